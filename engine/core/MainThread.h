#pragma once

#include <functional>

namespace engine {

/// Queues a task for the start of the next frame. Callable from any thread.
void postToMainThread(std::function<void()> task);

/// Runs the tasks queued so far, in order; those that they post wait for the next call.
void runPostedTasks();

bool hasPostedTasks();

/// Forgets the queued tasks without running them, when the stage closes.
void dropPostedTasks();

}  // namespace engine
