#include "engine/web/Downloader.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/web/Transport.h"

namespace engine {
namespace {

DownloadError errorOf(const Transfer::Result& result) {
    using Kind = DownloadError::Kind;
    if (result.code == CURLE_HTTP_RETURNED_ERROR) {
        return {Kind::HttpStatus, result.response.status, result.response.error};
    }
    return {result.code == CURLE_WRITE_ERROR ? Kind::File : Kind::Network, result.code,
            result.response.error};
}

}  // namespace

/// Shared with the handlers of its transfers, so that it outlives a downloader destroyed from one of them.
class Downloader::Queue : public std::enable_shared_from_this<Queue> {
public:
    Queue(Options options, Handlers handlers)
        : options_(std::move(options)), handlers_(std::move(handlers)) {}

    void add(Download download) {
        waiting_.push_back(std::move(download));
        startWaiting();
    }

    void abandon() {
        for (const auto& [path, id] : running_) {
            transport_.cancel(id);
        }
    }

    int size() const { return static_cast<int>(waiting_.size() + running_.size()); }

private:
    void startWaiting() {
        // Two downloads to one path would share a temporary file, so the second waits.
        while (!waiting_.empty() && std::ssize(running_) < std::max(options_.maxParallel, 1) &&
               !running_.contains(waiting_.front().path)) {
            begin(waiting_.front());
            waiting_.pop_front();
        }
    }

    void begin(const Download& download) {
        const auto self = shared_from_this();
        running_[download.path] = transport_.start(
            {.request = {.url = download.url},
             .connectTimeout = options_.timeout,
             .stallTimeout = options_.timeout,
             .maxBytes = download.maxBytes,
             .path = download.path,
             .temporaryPath = download.path + options_.temporarySuffix},
            {.onDone = [self, download](const Transfer::Result& result) { self->finish(download, result); },
             .onProgress =
                 [self, download](const Transfer::Progress& progress) {
                     if (self->handlers_.onProgress) {
                         self->handlers_.onProgress(download, progress.received, progress.total);
                     }
                 }});
    }

    void finish(const Download& download, const Transfer::Result& result) {
        running_.erase(download.path);
        startWaiting();
        if (result.response.succeeded && handlers_.onFinished) {
            handlers_.onFinished(download);
        } else if (!result.response.succeeded && handlers_.onFailed) {
            handlers_.onFailed(download, errorOf(result));
        }
    }

    // Taken at construction, so that the transport outlives even a downloader in a static.
    Transport& transport_ = Transport::instance();
    Options options_;
    Handlers handlers_;
    std::deque<Download> waiting_;
    std::map<std::string, Transport::Id> running_;
};

Downloader::Downloader(Options options, Handlers handlers)
    : queue_(std::make_shared<Queue>(std::move(options), std::move(handlers))) {}

Downloader::~Downloader() {
    queue_->abandon();
}

void Downloader::start(Download download) {
    queue_->add(std::move(download));
}

int Downloader::pendingCount() const {
    return queue_->size();
}

}  // namespace engine
