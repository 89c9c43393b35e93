#include "engine/web/Transport.h"

#include <algorithm>
#include <utility>

#include "engine/core/MainThread.h"

namespace engine {

Transport& Transport::instance() {
    static Transport transport;
    return transport;
}

Transport::Transport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
}

Transport::~Transport() {
    cancelAll();
}

template <typename Change>
void Transport::send(Change change) {
    const std::lock_guard lock(mutex_);
    change(inbox_);
    curl_multi_wakeup(multi_.get());
}

Transport::Id Transport::start(Transfer::Order order, Handlers handlers) {
    const Id id = ++lastId_;
    handlers_.emplace(id, std::move(handlers));
    send([&](Inbox& inbox) { inbox.started.emplace(id, std::make_unique<Transfer>(std::move(order))); });
    if (!thread_.joinable()) {
        thread_ = std::thread(&Transport::run, this);
    }
    return id;
}

void Transport::cancel(Id id) {
    if (const auto abandoned = handlers_.extract(id)) {
        send([id](Inbox& inbox) {
            inbox.started.erase(id);
            inbox.cancelled.push_back(id);
        });
    }
}

void Transport::cancelAll() {
    if (thread_.joinable()) {
        send([](Inbox& inbox) { inbox.stop = true; });
        thread_.join();
    }
    // Out of the map first: a handler may own a downloader, which calls back here as it dies.
    std::exchange(handlers_, {});
}

void Transport::run() {
    constexpr int kLongestWaitMs = 60'000;
    while (readInbox()) {
        int active = 0;
        curl_multi_perform(multi_.get(), &active);
        reportProgress();
        reportFinished();
        curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
    }
    while (!running_.empty()) {
        drop(running_.begin()->first);
    }
}

bool Transport::readInbox() {
    Inbox inbox;
    {
        const std::lock_guard lock(mutex_);
        std::swap(inbox, inbox_);
    }
    if (inbox.stop) {
        return false;
    }
    // Cancelled ones first, since a new transfer may want the same temporary file.
    for (const Id id : inbox.cancelled) {
        drop(id);
    }
    for (auto& [id, transfer] : inbox.started) {
        begin(id, std::move(transfer));
    }
    return true;
}

void Transport::begin(Id id, std::unique_ptr<Transfer> transfer) {
    CURLcode code = transfer->prepare();
    if (code == CURLE_OK && curl_multi_add_handle(multi_.get(), transfer->handle()) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
    }
    if (code == CURLE_OK) {
        running_.emplace(id, std::move(transfer));
    } else {
        report(id, transfer->finish(code));
    }
}

void Transport::drop(Id id) {
    if (const auto entry = running_.extract(id)) {
        curl_multi_remove_handle(multi_.get(), entry.mapped()->handle());
    }
}

void Transport::reportProgress() {
    for (auto& entry : running_) {
        if (const auto progress = entry.second->takeProgress()) {
            postToMainThread([this, id = entry.first, progress] {
                const auto found = handlers_.find(id);
                // A copy, because the handler may cancel its own transfer.
                if (const auto handler = found != handlers_.end() ? found->second.onProgress : nullptr) {
                    handler(*progress);
                }
            });
        }
    }
}

void Transport::reportFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
        const auto found = std::find_if(running_.begin(), running_.end(), [message](const auto& entry) {
            return entry.second->handle() == message->easy_handle;
        });
        const Id id = found->first;
        Transfer::Result result = found->second->finish(message->data.result);
        drop(id);
        report(id, std::move(result));
    }
}

void Transport::report(Id id, Transfer::Result result) {
    postToMainThread([this, id, result = std::move(result)] {
        if (const auto entry = handlers_.extract(id)) {
            entry.mapped().onDone(result);
        }
    });
}

}  // namespace engine
