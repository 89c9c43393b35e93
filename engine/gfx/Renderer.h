#pragma once

#include <array>
#include <unordered_map>

#include "engine/gfx/DrawList.h"

namespace engine {

struct Image;

/// Draws a DrawList with OpenGL ES 2. It lives within one context, which takes its objects with it.
class Renderer {
public:
    Renderer();

    /// False when the shaders did not compile, which is logged.
    bool isUsable() const;
    /// Draws into the bound framebuffer, whose size is given in pixels.
    void draw(const DrawList& list, int width, int height);
    /// Draws off screen and reads the pixels back.
    Image capture(const DrawList& list, int width, int height);

private:
    /// The stages that a shader has; each one costs a software rasteriser time on every pixel.
    enum Feature : unsigned { kTextured = 1, kGrey = 2, kStencil = 4, kFeatureSets = 8 };

    struct Program {
        unsigned id = 0;
        int designSize = -1;
        int toStencil = -1;
        int stencilUv = -1;
        int threshold = -1;
    };
    struct Uploaded {
        Weak<Texture> texture;
        unsigned id = 0;
    };

    static Program link(unsigned features);
    void upload(const DrawList& list);
    void prepare(const DrawList::Batch& batch, Size designSize);
    void bind(Texture& texture, unsigned unit);
    void forgetDeadTextures();

    std::array<Program, kFeatureSets> programs_;
    std::unordered_map<std::uint64_t, Uploaded> textures_;
    std::vector<DrawList::Vertex> stream_;
};

}  // namespace engine
