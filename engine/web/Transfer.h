#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "engine/io/Handle.h"
#include "engine/web/Http.h"

namespace engine {

/// One HTTP exchange, carried out on the transport's thread.
class Transfer {
public:
    struct Order {
        http::Request request{};
        std::chrono::milliseconds connectTimeout{};
        /// For the whole exchange, and for a silence within it; zero is no limit.
        std::chrono::milliseconds totalTimeout{};
        std::chrono::seconds stallTimeout{};
        std::uint64_t maxBytes = 0;
        /// When given, the body is gathered in the temporary file and then moved to the path.
        std::string path{};
        std::string temporaryPath{};
    };

    struct Result {
        http::Response response{};
        CURLcode code = CURLE_OK;
    };

    struct Progress {
        std::uint64_t received = 0;
        std::uint64_t total = 0;
    };

    explicit Transfer(Order order) : order_(std::move(order)) {}
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Makes the handle ready to run.
    CURLcode prepare();
    CURL* handle() const { return handle_.get(); }

    /// Nothing until enough has arrived since the last report.
    std::optional<Progress> takeProgress();
    Result finish(CURLcode code);

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);

    void setLimits();
    void setMessage();
    void addHeader(const char* line);
    bool keepFile();
    std::string describe(CURLcode code) const;

    Order order_;
    Handle<curl_slist, curl_slist_free_all> headers_;
    Handle<CURL, curl_easy_cleanup> handle_;
    std::string body_;
    std::ofstream file_;
    std::uint64_t received_ = 0;
    std::uint64_t reported_ = 0;
};

}  // namespace engine
