/*
 * Accepts TCP connections on loopback and carries frames over them, each a length of four bytes,
 * highest first, and then the payload. A single thread runs the io_context, so the handlers, reads
 * and writes of all links take turns there and need no locks. Each link reads in a circle of
 * header, payload and handler, and writes from a queue whose front stays in place until it is out.
 * Calls to send and close only post to that thread, which lets them come from others.
 */
#include "sandbox/transport/FrameServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <array>
#include <deque>
#include <thread>
#include <utility>

namespace sandbox {
namespace {

using asio::ip::tcp;

constexpr std::size_t kLongestRequest = 64 * 1024;
constexpr std::size_t kMostUnsentFrames = 10'000;
/// After a failed accept, mostly for want of descriptors: at once would only fail again, on a full core.
constexpr auto kAcceptPause = std::chrono::milliseconds(250);
/// How long a closing link waits for the other side to close, which an honest client does at once.
constexpr auto kLongestGoodbye = std::chrono::seconds(2);

// Each pending operation holds a shared pointer to the link, so it lives on until the last of them
// is done, even if nobody else keeps it.
class SocketLink : public Link, public std::enable_shared_from_this<SocketLink> {
public:
    // Only a reference to the handlers is kept, so they must outlive the link.
    SocketLink(tcp::socket socket, const FrameServer::Handlers& handlers)
        : socket_(std::move(socket)), executor_(socket_.get_executor()), handlers_(handlers) {
        socket_.set_option(tcp::no_delay(true), ignored_);
    }

    // Puts the length in front, highest byte first: 300 bytes of payload begin with 0, 0, 1, 44.
    void send(const std::string& payload) override {
        std::string frame;
        for (const int shift : {24, 16, 8, 0}) {
            frame += static_cast<char>(payload.size() >> shift);
        }
        enqueue(frame + payload);
    }

    // Cannot be mistaken for a message, since even an empty payload is sent with its four length
    // bytes.
    void close() override { enqueue(""); }

    void readFrame() { read(asio::buffer(header_), &SocketLink::readPayload); }

private:
    void read(asio::mutable_buffer buffer, void (SocketLink::*then)()) {
        asio::async_read(socket_, buffer,
                         [this, self = shared_from_this(), then](std::error_code error, std::size_t) {
                             error ? finish() : (this->*then)();
                         });
    }

    void readPayload() {
        std::size_t size = 0;
        for (const unsigned char byte : header_) {
            // The bytes 0, 0, 1, 44 give 1 << 8 | 44, which is 300.
            size = size << 8 | byte;
        }
        // Checked before the buffer grows, so that a mere claim of gigabytes takes no memory.
        if (size > kLongestRequest) {
            return finish();
        }
        payload_.resize(size);
        read(asio::buffer(payload_), &SocketLink::deliver);
    }

    // The next read starts only after the handler has returned, because it reuses payload_. A
    // handler that needs the text for longer must copy it.
    void deliver() {
        handlers_.received(*this, payload_);
        readFrame();
    }

    // Ends the reading, also when the other side has closed. Only one read is pending at a time
    // and none follows this, so closed is called at most once for a link.
    void finish() {
        handlers_.closed(*this);
        socket_.close(ignored_);
    }

    /// An empty frame stands for the end.
    void enqueue(std::string frame) {
        asio::post(executor_, [this, self = shared_from_this(), frame = std::move(frame)]() mutable {
            unsent_.push_back(std::move(frame));
            // A lone frame means that no write is under way. Otherwise the running write goes on
            // to this one by itself.
            if (unsent_.size() == 1) {
                writeNext();
            } else if (unsent_.size() > kMostUnsentFrames) {
                // The other side is not keeping up. Closing makes the pending read fail, and that
                // leads to finish.
                socket_.close(ignored_);
            }
        });
    }

    void writeNext() {
        // The empty frame is never taken off the queue, so anything sent after close stays
        // unwritten.
        if (unsent_.front().empty()) {
            // Reading goes on: closing over unread bytes would reset the link and lose the last frames.
            // But not for ever, or a client that never closes would keep the descriptor.
            socket_.shutdown(tcp::socket::shutdown_send, ignored_);
            goodbye_.expires_after(kLongestGoodbye);
            goodbye_.async_wait(
                [this, self = shared_from_this()](std::error_code) { socket_.close(ignored_); });
            return;
        }
        // The buffer points into the front element, which stays where it is while others are added
        // at the back.
        asio::async_write(socket_, asio::buffer(unsent_.front()),
                          [this, self = shared_from_this()](std::error_code error, std::size_t) {
                              unsent_.pop_front();
                              if (!error && !unsent_.empty()) {
                                  writeNext();
                              }
                          });
    }

    // The order counts: executor_ is taken from socket_, and goodbye_ is made from executor_.
    tcp::socket socket_;
    const tcp::socket::executor_type executor_;
    const FrameServer::Handlers& handlers_;
    std::array<unsigned char, 4> header_{};
    std::string payload_;
    std::deque<std::string> unsent_;
    asio::steady_timer goodbye_{executor_};
    std::error_code ignored_;
};

// A port outside 0 to 65535, such as 70000, is not tried at all and leads to a free one.
tcp::acceptor listen(asio::io_context& context, int wantedPort) {
    const auto loopback = asio::ip::address_v4::loopback();
    if (std::in_range<std::uint16_t>(wantedPort)) {
        try {
            return {context, {loopback, static_cast<std::uint16_t>(wantedPort)}};
        } catch (const std::system_error&) {
            // Clients learn the port from the configuration, so another one serves as well.
        }
    }
    return {context, {loopback, 0}};
}

}  // namespace

struct FrameServer::Parts {
    explicit Parts(int wantedPort) : acceptor(listen(context, wantedPort)) {}

    void accept() {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            // The acceptor was closed, so the circle of accepts ends here.
            if (error == asio::error::operation_aborted) {
                return;
            }
            if (error) {
                pause.expires_after(kAcceptPause);
                pause.async_wait([this](std::error_code) { accept(); });
                return;
            }
            const auto link = std::make_shared<SocketLink>(std::move(socket), handlers);
            // Comes before the first read, so that nothing is received from a link not yet
            // announced.
            handlers.opened(link);
            link->readFrame();
            accept();
        });
    }

    // The order counts here too: context must exist before acceptor, and port asks the bound
    // acceptor, as the wanted number may not be the real one. Being first, handlers outlives the
    // links still held by operations in context.
    Handlers handlers;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer pause{context};
    const int port = acceptor.local_endpoint().port();
    std::thread thread;
};

FrameServer::FrameServer(int wantedPort) : parts_(std::make_unique<Parts>(wantedPort)) {}

FrameServer::~FrameServer() {
    stop();
}

int FrameServer::port() const {
    return parts_->port;
}

void FrameServer::start(Handlers handlers) {
    parts_->handlers = std::move(handlers);
    // Needs to be pending before the thread starts, as run() returns at once when there is nothing
    // to wait for.
    parts_->accept();
    parts_->thread = std::thread([this] { parts_->context.run(); });
}

// Does no harm before start or a second time, thanks to joinable(). A handler must not call it, as
// the thread would be joining itself.
void FrameServer::stop() {
    parts_->context.stop();
    if (parts_->thread.joinable()) {
        parts_->thread.join();
    }
}

}  // namespace sandbox
