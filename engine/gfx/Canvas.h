#pragma once

#include <memory>

namespace engine {

struct Image;

/// An off-screen picture to draw into, with its top row first. Unlike a window's own buffer it keeps its
/// pixels from one frame to the next.
class Canvas {
public:
    /// One that can be shown; null where the driver cannot copy it to the window.
    static std::unique_ptr<Canvas> forWindow(int width, int height);

    /// `format` is GL's name for the order of a pixel's bytes.
    Canvas(int width, int height, unsigned format);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Makes it the place where GL draws.
    void bind() const;
    void copyToWindow() const;
    Image read() const;

private:
    int width_;
    int height_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace engine
