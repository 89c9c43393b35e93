/*
 * Resolves the host and tries its addresses in turn until one connects. Each socket is stored in
 * `socket_` before the blocking connect, so that `closeSocket` on another thread can interrupt it.
 * After success both adapters share the descriptor, which is closed when its last holder lets go.
 */
#include "net/socket/SystemSocketClient.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <cerrno>

#include "engine/core/Log.h"
#include "net/socket/SystemSocketReceiver.h"
#include "net/socket/SystemSocketSender.h"

namespace vedo {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList resolve(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    const bool found = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) == 0;
    // On failure the pointer is null, and a `unique_ptr` does not run its deleter for null.
    return {found ? first : nullptr, freeaddrinfo};
}

SharedSocket openSocket(const addrinfo& address) {
    const int number = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (number < 0) {
        return nullptr;
    }
    // Each request is written whole, so waiting to merge it with the next would only add delay.
    const int on = 1;
    ::setsockopt(number, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return std::make_shared<SocketDescriptor>(number);
}

bool connectSocket(const SocketDescriptor& socket, const addrinfo& address) {
    while (::connect(socket.number(), address.ai_addr, address.ai_addrlen) != 0) {
        if (errno != EINTR) {
            // A connect interrupted by a signal may still complete. The repeated call then fails
            // with `EISCONN`, which means success here.
            return errno == EISCONN;
        }
    }
    return true;
}

}  // namespace

SystemSocketClient::~SystemSocketClient() {
    // The base destructor only stops the adapters. A thread blocked in `recv` or `send` also needs
    // the shutdown to wake up.
    closeSocket();
}

bool SystemSocketClient::connectThread(const Attempt& attempt) {
    const AddressList addresses = resolve(attempt.host, attempt.port);
    if (!addresses) {
        engine::log::warn("getaddrinfo failure {}", 1);
        return false;
    }
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        const SharedSocket socket = openSocket(*address);
        if (!socket) {
            engine::log::warn("create socket failure");
        } else if (!adopt(attempt, socket)) {
            // The attempt is stale, so the remaining addresses are not tried.
            return false;
        } else if (connectSocket(*socket, *address)) {
            return true;
        }
    }
    engine::log::warn("connection failure 3");
    return false;
}

bool SystemSocketClient::adopt(const Attempt& attempt, SharedSocket socket) {
    const std::lock_guard lock(adapterMutex_);
    // The check and the store share one lock: a close either finds this socket and shuts it down,
    // or has already made the attempt stale.
    if (!isCurrent(attempt.number)) {
        return false;
    }
    socket_ = std::move(socket);
    return true;
}

void SystemSocketClient::createAdapter() {
    sender_ = makeSocketRef<SystemSocketSender>();
    receiver_ = makeSocketRef<SystemSocketReceiver>();
}

void SystemSocketClient::attachSocket() {
    // The casts hold because `createAdapter` makes exactly these two types.
    static_cast<SystemSocketSender&>(*sender_).setSocket(socket_);
    static_cast<SystemSocketReceiver&>(*receiver_).setSocket(socket_);
}

void SystemSocketClient::closeSocket() {
    if (socket_) {
        // Dropping the reference alone would not end the connection while a thread still holds the
        // descriptor, so the shutdown comes first.
        socket_->shutdown();
        resetSocket();
    }
}

}  // namespace vedo
