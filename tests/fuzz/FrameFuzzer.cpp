/*
 * Feeds the input to a socket receiver as one stream, once whole and once in small reads, and
 * aborts unless both give the same frames. Each frame, and then the raw input, goes through the
 * message decoder.
 */
#include "Values.h"
#include "engine/core/Log.h"
#include "net/GMJsonMessage.h"
#include "net/socket/SystemSocketReceiver.h"

namespace {

constexpr int kValuesRead = 8;

std::vector<std::vector<char>> cutFrames(std::string_view stream, std::size_t readSize) {
    const auto receiver = vedo::makeSocketRef<vedo::SystemSocketReceiver>();
    receiver->setRunning(true);
    // An empty input gives a readSize of 0, but then the loop does not run at all, so the zero
    // step cannot spin.
    for (std::size_t start = 0; start < stream.size() && receiver->isRunning(); start += readSize) {
        const auto read = stream.substr(start, readSize);
        receiver->updateRecvData(read.data(), static_cast<int>(read.size()));
    }
    std::vector<vedo::SocketPayload> payloads;
    receiver->popAllMessage(payloads);
    std::vector<std::vector<char>> frames;
    for (const auto& payload : payloads) {
        payload->getBytes(frames.emplace_back());
    }
    return frames;
}

void decode(std::string_view frame) {
    if (auto message = vedo::GMJsonMessage::decode(frame)) {
        fuzzing::require(!message->getCMD().empty());
        for (int i = 0; i < kValuesRead; ++i) {
            fuzzing::readEverything(message->readValue(), 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::setConsoleLevel(engine::log::Level::Error);
    const std::string_view stream = fuzzing::bytesOf(data, size);

    const auto frames = cutFrames(stream, size);
    // These reads are 1 to 7 bytes long: a 10-byte input gives 1 + 10 % 7 = 4, so it is read as 4,
    // 4 and 2.
    fuzzing::require(frames == cutFrames(stream, 1 + size % 7));
    for (const auto& frame : frames) {
        decode({frame.data(), frame.size()});
    }
    // Unframed too, so that a mutation need not get a length right to reach the decoder.
    decode(stream);
    return 0;
}
