#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/web/Transfer.h"

namespace engine {

/// The one thread that carries out all transfers, side by side. It is used from the main thread, and the
/// handlers never leave that thread: only numbers and results cross over.
class Transport {
public:
    using Id = std::uint64_t;

    struct Handlers {
        std::function<void(const Transfer::Result&)> onDone{};
        std::function<void(const Transfer::Progress&)> onProgress{};
    };

    static Transport& instance();

    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    Id start(Transfer::Order order, Handlers handlers);
    void cancel(Id id);
    void cancelAll();

    int pendingCount() const { return static_cast<int>(handlers_.size()); }

private:
    using Transfers = std::map<Id, std::unique_ptr<Transfer>>;

    /// What the main thread has asked for since the transport's thread last looked.
    struct Inbox {
        Transfers started;
        std::vector<Id> cancelled;
        bool stop = false;
    };

    Transport();

    template <typename Change>
    void send(Change change);

    void run();
    bool readInbox();
    void begin(Id id, std::unique_ptr<Transfer> transfer);
    void drop(Id id);
    void reportProgress();
    void reportFinished();
    void report(Id id, Transfer::Result result);

    std::map<Id, Handlers> handlers_;
    Id lastId_ = 0;

    std::mutex mutex_;
    Inbox inbox_;

    Handle<CURLM, curl_multi_cleanup> multi_;
    Transfers running_;
    std::thread thread_;
};

}  // namespace engine
