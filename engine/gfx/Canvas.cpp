#include "engine/gfx/Canvas.h"

#include <GLES3/gl3.h>
// It builds on the header above.
#include <GLES2/gl2ext.h>

#include <string_view>

#include "engine/io/Image.h"

namespace engine {
namespace {

std::string_view glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "";
}

}  // namespace

std::unique_ptr<Canvas> Canvas::forWindow(int width, int height) {
    // Copying came with ES 3, which most drivers give when they are asked for ES 2.
    if (!glText(GL_VERSION).starts_with("OpenGL ES 3") ||
        glText(GL_EXTENSIONS).find("GL_EXT_texture_format_BGRA8888") == std::string_view::npos) {
        return nullptr;
    }
    // With a window's order of rows and of bytes, a software rasteriser copies it fifty times faster.
    auto canvas = std::make_unique<Canvas>(width, height, GL_BGRA_EXT);
    glGetError();
    canvas->copyToWindow();
    return glGetError() == GL_NO_ERROR ? std::move(canvas) : nullptr;
}

Canvas::Canvas(int width, int height, unsigned format) : width_(width), height_(height) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    glGenFramebuffers(1, &framebuffer_);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

Canvas::~Canvas() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void Canvas::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void Canvas::copyToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, height_, width_, 0, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Canvas::read() const {
    Image image{width_, height_, std::vector<std::uint8_t>(std::size_t{4} * width_ * height_)};
    bind();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace engine
