#pragma once

#include <SDL_ttf.h>

namespace engine {

/// Keeps SDL_ttf started while it lives. Starts nest, so every user may hold one.
struct TtfLibrary {
    TtfLibrary() : started(TTF_Init() == 0) {}
    ~TtfLibrary() {
        if (started) {
            TTF_Quit();
        }
    }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

    bool started;
};

}  // namespace engine
