#include "sandbox/transport/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLongestBody = 64 * 1024;
/// More parts than this are no honest download's; each could ask for the whole body again.
constexpr std::size_t kMostRanges = 4;

/// Whether the library may cut the body by these ranges, which it would do after the handler, one copy
/// per range. Overlapping ones, or too many, would multiply the answer; one range costs a body at most.
bool isSafeToCut(httplib::Ranges ranges, std::size_t bodySize) {
    if (ranges.size() <= 1) {
        return true;
    }
    if (ranges.size() > kMostRanges) {
        return false;
    }
    const auto size = static_cast<ssize_t>(bodySize);
    for (auto& [first, last] : ranges) {
        // As the library reads them: "-n" is the last n bytes, "n-" runs to the end.
        if (first < 0) {
            first = std::max<ssize_t>(0, size - last);
            last = size - 1;
        } else if (last < 0 || last >= size) {
            last = size - 1;
        }
        if (first > last) {
            return false;
        }
    }
    std::sort(ranges.begin(), ranges.end());
    return std::adjacent_find(ranges.begin(), ranges.end(), [](const auto& one, const auto& next) {
               return next.first <= one.second;
           }) == ranges.end();
}

}  // namespace

struct HttpServer::Parts {
    httplib::Server server;
    socket_t socket = INVALID_SOCKET;
    int port = 0;
    std::thread thread;
};

HttpServer::HttpServer(int port) : parts_(std::make_unique<Parts>()) {
    httplib::Server& server = parts_->server;
    // The library's own options would let a second sandbox share a taken port.
    server.set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        parts_->socket = socket;
    });
    // An idle connection that is kept alive would occupy a worker and delay stop().
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kLongestBody);

    parts_->port = port == 0                              ? server.bind_to_any_port(kLoopback)
                   : server.bind_to_port(kLoopback, port) ? port
                                                          : -1;
    if (parts_->port <= 0) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}; is another program using that port?", kLoopback, port));
    }
    // Its backlog of five would make a screenful of picture requests wait a second.
    listen(parts_->socket, SOMAXCONN);
}

HttpServer::~HttpServer() {
    stop();
    if (parts_->socket != INVALID_SOCKET) {
        close(parts_->socket);
    }
}

int HttpServer::port() const {
    return parts_->port;
}

void HttpServer::start(std::function<HttpResponse(const HttpRequest&)> handler) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request,
                                                      httplib::Response& response) {
        const HttpResponse answer = handler({request.path,
                                             {request.params.begin(), request.params.end()},
                                             request.get_header_value("Authorization"),
                                             request.body});
        if (!isSafeToCut(request.ranges, answer.body.size())) {
            // An empty body is left alone by the library, ranges or not.
            response.status = 416;
            response.set_header("Content-Range", fmt::format("bytes */{}", answer.body.size()));
            return;
        }
        // Where the ranges are out of the body, the library makes it a 416 itself.
        response.status = answer.code == 200 && !request.ranges.empty() ? 206 : answer.code;
        response.set_content(answer.body, answer.contentType);
    };
    httplib::Server& server = parts_->server;
    server.Get(".*", serve).Post(".*", serve);
    parts_->socket = INVALID_SOCKET;  // From here on the server closes it.
    parts_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Until it runs, it would ignore being stopped.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

void HttpServer::stop() {
    if (parts_->thread.joinable()) {
        parts_->server.stop();
        parts_->thread.join();
    }
}

}  // namespace sandbox
