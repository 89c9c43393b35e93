#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// A warning with one OK button, in a small window of its own that is modal for `owner`. It returns when
/// it is confirmed or closed, or when the program is asked to end, which it leaves in the event queue.
/// Meanwhile nothing that is typed or clicked reaches the owner. It draws without OpenGL, but may change
/// the current context.
void showBlockingBox(SDL_Window& owner, const std::string& text, const std::string& title);

}  // namespace engine
