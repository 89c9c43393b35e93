#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sandbox {

struct HttpRequest {
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string body;
};

struct HttpResponse {
    int code = 200;
    std::string body = {};
    std::string contentType = "application/json; charset=utf-8";
};

/// Answers GET and POST on a loopback port, from threads of its own.
class HttpServer {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    explicit HttpServer(int port);
    ~HttpServer();

    int port() const;
    void start(std::function<HttpResponse(const HttpRequest&)> handler);
    /// Waits for the handlers that are running.
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sandbox
