/*
 * Writes queued payloads from the sender's thread, one frame after another in queue order.
 * `update` sleeps in `take` and ends when the pool is cleared, the adapter is stopped or a write
 * fails.
 */
#include "net/socket/SystemSocketSender.h"

#include <arpa/inet.h>

#include <array>
#include <bit>
#include <cerrno>

#include "engine/core/Log.h"

namespace vedo {
namespace {

constexpr std::size_t kReservedFrameSize = 102'400;
constexpr auto kFrameSentMark = "---------------------";

}  // namespace

SystemSocketSender::~SystemSocketSender() {
    engine::log::debug("delete SystemSocketSender");
}

void SystemSocketSender::update() {
    std::vector<char> frame;
    frame.reserve(kReservedFrameSize);
    while (isRunning()) {
        const SocketPayload payload = pool_->take();
        if (!payload) {
            break;
        }
        // Replaces the previous frame, header included, while the vector can keep its storage.
        payload->getBytes(frame);
        // The size is taken before the header is inserted, so it counts the payload alone: 258
        // bytes give the header 0, 0, 1, 2.
        const auto header = std::bit_cast<std::array<char, kFrameHeaderSize>>(
            htonl(static_cast<std::uint32_t>(frame.size())));
        frame.insert(frame.begin(), header.begin(), header.end());
        if (!sendAll(frame)) {
            break;
        }
        engine::log::debug("{}", kFrameSentMark);
        engine::log::debug("{}", kFrameSentMark);
    }
    socket_.reset();
}

bool SystemSocketSender::sendAll(std::span<const char> bytes) const {
    while (!bytes.empty()) {
        // May take only part of the bytes, hence the loop. Without `MSG_NOSIGNAL`, writing to a
        // broken connection would raise `SIGPIPE`, which by default ends the process.
        const auto sent = ::send(socket_->number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(sent));
        } else if (sent == 0 || errno != EINTR) {
            engine::log::info("{}", sent == 0 ? "server shutdown[2]" : "send error");
            return false;
        }
    }
    return true;
}

}  // namespace vedo
