#pragma once

#include "engine/stage/Application.h"

namespace vedo {

/// Starts the game: the plug-in adapters, the view and the first scene.
class AppDelegate : public engine::Application {
public:
    AppDelegate();

    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunched() override;
};

/// The library's entry point. The application lives until the next call or the end of the program.
engine::Application& createApplication();

}  // namespace vedo
