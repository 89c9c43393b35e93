#pragma once

#include <httplib.h>

#include <future>
#include <string>
#include <thread>

namespace engine::test {

/// A real HTTP server on a free loopback port. Give it its routes, then start it.
class WebServer {
public:
    WebServer() : port_(routes.bind_to_any_port("127.0.0.1")) { routes.set_keep_alive_max_count(1); }
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    ~WebServer() {
        release_.set_value();
        routes.stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    void start() {
        thread_ = std::thread([this] { routes.listen_after_bind(); });
        while (!routes.is_running()) {
            std::this_thread::yield();
        }
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// For a route that must not answer: returns when the server stops.
    void hang() const { released_.wait(); }

    httplib::Server routes;

private:
    int port_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
    std::thread thread_;
};

}  // namespace engine::test
