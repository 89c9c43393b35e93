/*
 * Supplies the server side of a TCP link for tests, together with functions that build what goes
 * over it. A frame is a four-byte length, highest byte first, followed by the payload; framed
 * writes this form and Peer::receive takes it apart. LoopbackServer binds a port, and its accept
 * wraps the next connection in a Peer.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>

#include <sstream>
#include <string>

#include "net/socket/SocketDescriptor.h"

namespace vedo::test {

/// Bytes from words: hexadecimal pairs, or 'text for a short msgpack string. "92 01 'ok" is [1, "ok"].
inline std::string bytes(const std::string& words) {
    std::string result;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        if (word.front() == '\'') {
            // The msgpack marker for short text is 0xa0 plus the length, and the quote must not be
            // counted: 'ok has size 3, which gives 0xa2. The format allows at most 31 bytes here.
            result += static_cast<char>(0xa0 + word.size() - 1) + word.substr(1);
            continue;
        }
        for (std::size_t i = 0; i < word.size(); i += 2) {
            result += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
        }
    }
    return result;
}

inline std::string framed(const std::string& payload) {
    const auto size = payload.size();
    // Each cast keeps the low eight bits, so a size of 258 becomes 00 00 01 02.
    return std::string{static_cast<char>(size >> 24U), static_cast<char>(size >> 16U),
                       static_cast<char>(size >> 8U), static_cast<char>(size)} +
           payload;
}

/// The server's end of one connection. Its calls block.
class Peer {
public:
    explicit Peer(int descriptor) : socket_(std::make_unique<SocketDescriptor>(descriptor)) {}

    // MSG_NOSIGNAL makes writing to a closed link return an error; otherwise SIGPIPE would end the
    // test process.
    void write(const std::string& raw) const {
        ::send(socket_->number(), raw.data(), raw.size(), MSG_NOSIGNAL);
    }
    void send(const std::string& words) const { write(framed(bytes(words))); }
    // Ends the sending direction alone: the client still reads what was written before, and
    // receive still works here.
    void hangUp() const { ::shutdown(socket_->number(), SHUT_WR); }

    /// The next payload; "" once the client has closed the link.
    std::string receive() const {
        std::size_t length = 0;
        for (const char byte : read(4)) {
            // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and
            // overwrite the higher bits.
            length = length << 8U | static_cast<unsigned char>(byte);
        }
        return length == 0 ? "" : read(length);
    }

private:
    std::string read(std::size_t count) const {
        std::string buffer(count, '\0');
        // MSG_WAITALL holds the call until count bytes are there; a shorter result means the
        // stream ended or failed, and the partial bytes are dropped.
        return ::recv(socket_->number(), buffer.data(), count, MSG_WAITALL) == std::ssize(buffer) ? buffer
                                                                                                  : "";
    }

    std::unique_ptr<SocketDescriptor> socket_;
};

/// A TCP port on the loopback interface.
class LoopbackServer {
public:
    static constexpr auto kHost = "127.0.0.1";

    explicit LoopbackServer(bool listening = true) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port in address is still 0, so bind picks a free one and getsockname writes it back.
        if (::bind(socket_.number(), generic, size) != 0 ||
            ::getsockname(socket_.number(), generic, &size) != 0 ||
            (listening && ::listen(socket_.number(), SOMAXCONN) != 0)) {
            throw std::runtime_error("No loopback port is free");
        }
        port_ = ntohs(address.sin_port);
    }

    /// Keeps its port, so that nobody else can listen there, but accepts nothing.
    static LoopbackServer refusing() { return LoopbackServer(false); }

    int port() const { return port_; }
    Peer accept() const { return Peer(::accept(socket_.number(), nullptr, nullptr)); }

private:
    SocketDescriptor socket_{::socket(AF_INET, SOCK_STREAM, 0)};
    int port_ = 0;
};

}  // namespace vedo::test
