/*
 * Reads the socket on the receiver's thread and rebuilds frames from a stream that may split or
 * join them anywhere. `update` hands each read to `updateRecvData`, which appends it to `buffer_`,
 * and `updateRecvBuffer` queues the payloads that are complete. A stop, a closed connection or a
 * failed read ends the loop, and the client then sees that the receiver no longer runs.
 */
#include "net/socket/SystemSocketReceiver.h"

#include <arpa/inet.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

namespace vedo {
namespace {

constexpr std::size_t kReservedBufferSize = 1'048'576;
constexpr std::size_t kReadSize = 10'240;
constexpr std::size_t kImpossibleLength = 1U << 31U;
constexpr std::chrono::milliseconds kPauseBetweenReads{1};

// Needs at least `kFrameHeaderSize` bytes. The header bytes 0, 0, 1, 2 give 258.
std::size_t payloadLength(std::string_view frame) {
    std::uint32_t bigEndian = 0;
    std::memcpy(&bigEndian, frame.data(), kFrameHeaderSize);
    return ntohl(bigEndian);
}

}  // namespace

SystemSocketReceiver::SystemSocketReceiver() {
    buffer_.reserve(kReservedBufferSize);
}

SystemSocketReceiver::~SystemSocketReceiver() {
    engine::log::debug("delete SystemSocketReceiver");
}

void SystemSocketReceiver::update() {
    std::array<char, kReadSize> bytes{};
    while (isRunning()) {
        std::this_thread::sleep_for(kPauseBetweenReads);
        const auto count = ::recv(socket_->number(), bytes.data(), bytes.size(), 0);
        if (count > 0) {
            updateRecvData(bytes.data(), static_cast<int>(count));
        } else if (count == 0 || errno != EINTR) {
            engine::log::info("{}", count == 0 ? "server shutdown[1]" : "recv header error");
            break;
        }
    }
    socket_.reset();
}

void SystemSocketReceiver::updateRecvData(const char* bytes, int count) {
    buffer_.insert(buffer_.end(), bytes, bytes + count);
    updateRecvBuffer();
}

void SystemSocketReceiver::updateRecvBuffer() {
    std::string_view unread(buffer_.data(), buffer_.size());
    while (unread.size() >= kFrameHeaderSize) {
        const std::size_t length = payloadLength(unread);
        if (length >= kImpossibleLength) {
            engine::log::warn("The server announced a frame of {} bytes", length);
            // The stream cannot be cut into frames beyond this point; `update` leaves its loop at
            // the next check.
            setRunning(false);
            break;
        }
        if (unread.size() < kFrameHeaderSize + length) {
            break;
        }
        processMessage(unread.substr(kFrameHeaderSize, length));
        unread.remove_prefix(kFrameHeaderSize + length);
    }
    // `unread` points into the buffer, so the buffer is trimmed only after the loop. With 10 bytes
    // and a first length of 3, one frame of 7 bytes is erased and 3 bytes of the next header stay.
    buffer_.erase(buffer_.begin(), buffer_.end() - std::ssize(unread));
}

void SystemSocketReceiver::processMessage(std::string_view payload) {
    // An empty frame is consumed but neither queued nor counted.
    if (!payload.empty()) {
        pool_->push(std::make_unique<SocketDataHandle>(payload));
    }
}

}  // namespace vedo
