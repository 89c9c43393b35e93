#pragma once

#include <array>
#include <unordered_map>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/DrawList.h"

namespace engine {

struct Image;

/// Draws a DrawList with OpenGL ES 2. It lives within one context, which takes its objects with it.
class Renderer {
public:
    Renderer();

    /// False when the shaders did not compile, which is logged.
    bool isUsable() const;
    /// Draws into the window, whose size is given in pixels, with the design space on `area`, in pixels
    /// from the bottom left; the rest is black. Outside the `changed` areas, the list must look like the
    /// one drawn last.
    void draw(const DrawList& list, std::span<const Rect> changed, Size pixels, const Rect& area);
    /// Draws off screen and reads the pixels back.
    Image capture(const DrawList& list, Size pixels, const Rect& area);

private:
    /// The stages that a shader has; each one costs a software rasteriser time on every pixel.
    enum Feature : unsigned { kPicture = 1, kCoverage = 2, kGrey = 4, kStencil = 8, kFeatureSets = 16 };

    struct Program {
        unsigned id = 0;
        int toClip = -1;
        int toStencil = -1;
        int stencilUv = -1;
        int threshold = -1;
    };
    struct Uploaded {
        Weak<Texture> texture;
        unsigned id = 0;
    };

    static Program link(unsigned features);
    void paint(const DrawList& list, std::span<const Rect> areas, Size pixels, const Rect& designArea,
               bool topRowFirst);
    void upload(const DrawList& list);
    void prepare(const DrawList::Style& style, const Transform& toClip);
    void bind(Texture& texture, unsigned unit);
    void forgetDeadTextures();

    std::array<Program, kFeatureSets> programs_;
    std::unordered_map<std::uint64_t, Uploaded> textures_;
    std::vector<DrawList::Vertex> stream_;
    Size windowPixels_;
    Rect windowArea_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine
