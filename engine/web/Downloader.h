#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Download {
    std::string url{};
    /// Where the file goes. It appears there only once it is whole.
    std::string path{};
    /// The caller's own name for the download.
    std::string id{};
    /// A longer answer fails the download.
    std::uint64_t maxBytes = std::uint64_t{1} << 30U;
};

struct DownloadError {
    enum class Kind { Network, HttpStatus, File };

    Kind kind = Kind::Network;
    /// The transport's error number, or the HTTP status.
    int detail = 0;
    std::string message{};
};

/// Fetches files to disk, a few at a time, and reports on the main thread in later frames. Destroying it,
/// which a handler may do, abandons its downloads. They count towards http::pendingCount.
class Downloader {
public:
    struct Options {
        int maxParallel = 6;
        /// For connecting, and for a transfer that has stalled.
        std::chrono::seconds timeout{10};
        std::string temporarySuffix = ".tmp";
    };

    /// Any of them may be empty. `total` is zero while the size is unknown.
    struct Handlers {
        std::function<void(const Download&)> onFinished{};
        std::function<void(const Download&, const DownloadError&)> onFailed{};
        std::function<void(const Download&, std::uint64_t received, std::uint64_t total)> onProgress{};
    };

    Downloader(Options options, Handlers handlers);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void start(Download download);

    /// This downloader's downloads, running or waiting.
    int pendingCount() const;

private:
    class Queue;
    std::shared_ptr<Queue> queue_;
};

}  // namespace engine
