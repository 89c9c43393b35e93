#pragma once

namespace engine {

/// Bits a pixel that the drawing surface should have.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;

    constexpr bool operator==(const SurfaceFormat&) const = default;
};

/// The program that the stage drives.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the surface is made.
    virtual SurfaceFormat surfaceFormat() const { return {}; }
    /// Opens the view and gives the stage its first scene; false ends the program.
    virtual bool onLaunched() = 0;
    /// The window was minimised, or restored.
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

}  // namespace engine
