#include "engine/web/Transfer.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kProgressStep = std::uint64_t{64} << 10U;
constexpr long kMaxRedirects = 5;

/// A token from a server must not be able to add lines to a request.
bool isOneLine(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool isContentType(const std::string& line) {
    constexpr std::string_view kName = "content-type:";
    return ::strncasecmp(line.c_str(), kName.data(), kName.size()) == 0;
}

/// No proxy can reach this machine's own services.
std::string hostsWithoutProxy() {
    const char* named = std::getenv("no_proxy");
    named = named != nullptr ? named : std::getenv("NO_PROXY");
    const std::string_view hosts = named != nullptr ? named : "";
    return hosts == "*" ? "*" : fmt::format("localhost,127.0.0.1,::1,{}", hosts);
}

}  // namespace

Transfer::~Transfer() {
    if (file_.is_open()) {
        std::error_code error;
        fs::remove(order_.temporaryPath, error);
    }
}

CURLcode Transfer::prepare() {
    const http::Request& request = order_.request;
    if (!isOneLine(request.url) || !std::all_of(request.headers.begin(), request.headers.end(), isOneLine)) {
        return CURLE_BAD_FUNCTION_ARGUMENT;
    }
    if (!order_.path.empty()) {
        std::error_code error;
        fs::create_directories(fs::path(order_.temporaryPath).parent_path(), error);
        file_.open(order_.temporaryPath, std::ios::binary);
        if (!file_) {
            return CURLE_WRITE_ERROR;
        }
    }
    handle_.reset(curl_easy_init());
    if (!handle_) {
        return CURLE_FAILED_INIT;
    }
    setLimits();
    setMessage();
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    return CURLE_OK;
}

void Transfer::setLimits() {
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle(), CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a transfer waits for its name lookup.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(order_.connectTimeout.count()));
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(order_.totalTimeout.count()));
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_LIMIT, order_.stallTimeout.count() > 0 ? 1L : 0L);
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(order_.stallTimeout.count()));
}

void Transfer::setMessage() {
    const http::Request& request = order_.request;
    curl_easy_setopt(handle(), CURLOPT_URL, request.url.c_str());
    for (const std::string& line : request.headers) {
        addHeader(line.c_str());
    }
    if (request.method == http::Method::Post) {
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, request.body.data());
        // A name without a value keeps curl from adding a line of its own.
        addHeader("Expect:");
        if (std::none_of(request.headers.begin(), request.headers.end(), isContentType)) {
            addHeader("Content-Type:");
        }
    }
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
}

void Transfer::addHeader(const char* line) {
    curl_slist* list = curl_slist_append(headers_.get(), line);
    if (!headers_) {
        headers_.reset(list);
    }
}

std::size_t Transfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    transfer.received_ += length;
    if (transfer.received_ > transfer.order_.maxBytes) {
        return 0;
    }
    if (transfer.file_.is_open()) {
        return transfer.file_.write(data, static_cast<std::streamsize>(length)) ? length : 0;
    }
    transfer.body_.append(data, length);
    return length;
}

std::optional<Transfer::Progress> Transfer::takeProgress() {
    if (received_ - reported_ < kProgressStep) {
        return std::nullopt;
    }
    reported_ = received_;
    curl_off_t total = 0;
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return Progress{received_, static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0))};
}

Transfer::Result Transfer::finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && (status < 200 || status > 299)) {
        code = CURLE_HTTP_RETURNED_ERROR;
    } else if (received_ > order_.maxBytes) {
        code = CURLE_FILESIZE_EXCEEDED;
    } else if (code == CURLE_OK && file_.is_open() && !keepFile()) {
        code = CURLE_WRITE_ERROR;
    }

    http::Response response{code == CURLE_OK, static_cast<int>(status), std::move(body_)};
    if (code == CURLE_HTTP_RETURNED_ERROR) {
        response.error = fmt::format("HTTP status {}", status);
    } else if (code != CURLE_OK) {
        response.error = describe(code);
    }
    return {std::move(response), code};
}

bool Transfer::keepFile() {
    file_.close();
    const bool kept = file_ && std::rename(order_.temporaryPath.c_str(), order_.path.c_str()) == 0;
    if (!kept) {
        std::error_code error;
        fs::remove(order_.temporaryPath, error);
    }
    return kept;
}

/// Not curl's detailed message, which may quote the URL and with it a password.
std::string Transfer::describe(CURLcode code) const {
    long systemError = 0;
    curl_easy_getinfo(handle(), CURLINFO_OS_ERRNO, &systemError);
    const bool refused = code == CURLE_COULDNT_CONNECT && systemError == ECONNREFUSED;
    return fmt::format("{}{}", curl_easy_strerror(code), refused ? ": Connection refused" : "");
}

}  // namespace engine
