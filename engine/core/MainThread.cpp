/*
 * A queue of tasks behind a mutex, filled from any thread. Running and dropping both start by
 * taking the whole queue out under the lock, then run or destroy the tasks without it.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

std::vector<std::function<void()>> takeTasks() {
    auto& mailbox = immortal<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    return std::exchange(mailbox.tasks, {});
}

}  // namespace

void postToMainThread(std::function<void()> task) {
    auto& mailbox = immortal<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.tasks.push_back(std::move(task));
}

void runPostedTasks() {
    // The mutex is free by now, so a task may post another without a deadlock.
    for (const auto& task : takeTasks()) {
        task();
    }
}

bool hasPostedTasks() {
    auto& mailbox = immortal<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    return !mailbox.tasks.empty();
}

void dropPostedTasks() {
    // The returned tasks are destroyed here, outside the lock, so the destructor of something they
    // captured may still post.
    takeTasks();
}

}  // namespace engine
