// Decoding a table event should cost at most five times the fastest bare unpacking of its bytes.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <msgpack.hpp>

#include "Figures.h"
#include "net/GMJsonMessage.h"

namespace vedo::bench {
namespace {

template <class... Values>
void packEntries(msgpack::packer<msgpack::sbuffer>& packer, const Values&... keysAndValues) {
    packer.pack_map(sizeof...(keysAndValues) / 2);
    (packer.pack(keysAndValues), ...);
}

template <class... Values>
std::string tableEvent(const Values&... keysAndValues) {
    msgpack::sbuffer buffer;
    msgpack::packer packer(buffer);
    packer.pack_array(3).pack(1234).pack(5);
    packEntries(packer, keysAndValues...);
    return {buffer.data(), buffer.size()};
}

const std::string kDiscard = tableEvent("cmd", 5013, "uid", "1_100042", "dCS", 17, "sZz", 117);
const std::string kDeal = tableEvent("cmd", 5000, "cs", std::vector<int>(20, 11), "uid", "1_100042", "lpi",
                                     std::vector<std::string>(4, "1_100043"), "cC", 9, "tFDC", 5100);

bool referToFrame(msgpack::type::object_type /*type*/, std::size_t /*size*/, void* /*context*/) {
    return true;
}

/// The fastest unpack there is: one zone for every call, and texts left in the frame.
void bareUnpack(benchmark::State& state, const std::string& frame) {
    msgpack::zone memory;
    for (auto _ : state) {
        memory.clear();
        benchmark::DoNotOptimize(msgpack::unpack(memory, frame.data(), frame.size(), referToFrame));
    }
}

void decodeMessage(benchmark::State& state, const std::string& frame) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(vedo::GMJsonMessage::decode(frame));
    }
}

// Their ratio is a figure of its own, so the median of several runs stands for each.
BENCHMARK_CAPTURE(bareUnpack, discard, kDiscard)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(decodeMessage, discard, kDiscard)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(bareUnpack, deal, kDeal)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(decodeMessage, deal, kDeal)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

void reportDecoding(const Timings& nanoseconds) {
    for (const std::string_view frame : {"discard", "deal"}) {
        const auto bare = nanoseconds.find(fmt::format("bareUnpack/{}", frame));
        const auto decoded = nanoseconds.find(fmt::format("decodeMessage/{}", frame));
        if (bare != nanoseconds.end() && decoded != nanoseconds.end() && bare->second > 0) {
            reportAtMost(fmt::format("decoding a {}, over its fastest bare unpack", frame),
                         decoded->second / bare->second, 5, "×");
        }
    }
}

}  // namespace vedo::bench
