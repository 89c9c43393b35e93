#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

/// The HTTP client: http and https only, certificates verified. Called on the main thread, where the
/// answers arrive too, always in a later frame.
namespace engine::http {

enum class Method { Get, Post };

struct Request {
    std::string url{};
    Method method = Method::Get;
    /// Whole header lines, sent as they are. A line with a line break in it fails the request.
    std::vector<std::string> headers{};
    std::string body{};
};

struct Response {
    /// An answer arrived whole, with a status of 2xx.
    bool succeeded = false;
    /// Zero when no answer came.
    int status = 0;
    std::string body{};
    /// Why it failed; holds "Connection refused" when that is the reason, and never the URL.
    std::string error{};
};

/// May be empty. It is called at most once, and destroyed on the main thread.
using ResponseHandler = std::function<void(const Response&)>;

void send(Request request, ResponseHandler onResponse);
void get(std::string url, ResponseHandler onResponse);

/// For all later requests: the time to connect, and the time until the whole answer has been read.
void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read);

/// Requests and downloads whose handler has not run yet.
int pendingCount();

/// Abandons every request and download at once, without calling back.
void shutdown();

}  // namespace engine::http
