#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace vedo {

/// An open socket. Shared by the threads that use it, so that its number cannot be closed, and
/// given to another file, while one of them is still in a system call.
class SocketDescriptor {
public:
    explicit SocketDescriptor(int number) : number_(number) {}
    SocketDescriptor(const SocketDescriptor&) = delete;
    SocketDescriptor& operator=(const SocketDescriptor&) = delete;
    ~SocketDescriptor() { ::close(number_); }

    int number() const { return number_; }
    /// Ends both directions and wakes whoever is blocked on the socket.
    void shutdown() const { ::shutdown(number_, SHUT_RDWR); }

private:
    int number_;
};

using SharedSocket = std::shared_ptr<const SocketDescriptor>;

}  // namespace vedo
