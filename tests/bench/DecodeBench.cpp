// Decoding a table event should cost at most five times the bare unpacking of its bytes.

#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include "net/GMJsonMessage.h"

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

void bareUnpack(benchmark::State& state, const std::string& frame) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(msgpack::unpack(frame.data(), frame.size()));
    }
}

void decodeMessage(benchmark::State& state, const std::string& frame) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(vedo::GMJsonMessage::decode(frame));
    }
}

BENCHMARK_CAPTURE(bareUnpack, discard, kDiscard);
BENCHMARK_CAPTURE(decodeMessage, discard, kDiscard);
BENCHMARK_CAPTURE(bareUnpack, deal, kDeal);
BENCHMARK_CAPTURE(decodeMessage, deal, kDeal);

}  // namespace
