#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does slow jobs in order and hands their results to the main thread. Destroying it waits
/// for the job at hand, and drops the other jobs and all results.
class Worker {
public:
    Worker() = default;
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// `onDone` never leaves the main thread, so it may hold nodes; `job` must not.
    template <typename Job, typename OnDone>
    void run(Job job, OnDone onDone) {
        auto result = std::make_shared<decltype(job())>();
        enqueue([result, job = std::move(job)] { *result = job(); },
                [result, onDone = std::move(onDone)] { onDone(*result); });
    }

    /// Jobs whose results have not been handed over yet.
    int pendingCount() const { return static_cast<int>(completions_->size()); }

    /// Waits for the jobs to be done, but no longer than `patience`.
    void drain(std::chrono::milliseconds patience);

private:
    using Tasks = std::deque<std::function<void()>>;

    void enqueue(std::function<void()> job, std::function<void()> completion);
    void work(const std::weak_ptr<Tasks>& completions);

    std::shared_ptr<Tasks> completions_ = std::make_shared<Tasks>();
    std::mutex mutex_;
    std::condition_variable changed_;
    /// The job at hand stays at the front until it is done.
    Tasks jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
