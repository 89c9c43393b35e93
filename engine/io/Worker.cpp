/*
 * Runs jobs one by one on a thread that starts with the first job. Each job has a completion
 * queued on the main thread in the same order, so the task posted after a job takes the front one.
 */
#include "engine/io/Worker.h"

#include "engine/core/MainThread.h"

namespace engine {

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void Worker::drain(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, patience, [this] { return jobs_.empty(); });
}

void Worker::enqueue(std::function<void()> job, std::function<void()> completion) {
    // Only the main thread touches this queue, so it needs no lock.
    completions_->push_back(std::move(completion));
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
    if (!thread_.joinable()) {
        thread_ = std::thread(&Worker::work, this, std::weak_ptr(completions_));
    }
}

void Worker::work(const std::weak_ptr<Tasks>& completions) {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        // The emptied slot stays in jobs_ until the job ends, or drain would return too early.
        const auto job = std::move(jobs_.front());
        lock.unlock();
        job();
        postToMainThread([completions] {
            // Fails once the Worker is gone, which drops the result.
            if (const auto waiting = completions.lock()) {
                const auto completion = std::move(waiting->front());
                waiting->pop_front();
                completion();
            }
        });
        lock.lock();
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace engine
