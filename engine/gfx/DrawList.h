#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// One frame as quads in design coordinates, gathered into as few batches as keep the picture the same.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;  ///< Premultiplied.

        bool operator==(const Vertex&) const = default;
    };

    /// Lets through only what lies over a picture's pixels of more than `threshold` alpha.
    struct Stencil {
        Ref<Texture> texture;
        Transform toPicture;  ///< From the design space to fractions of the picture.
        Rect uv;
        float threshold = 0;

        bool operator==(const Stencil&) const = default;
    };

    struct Quad {
        std::array<Vertex, 4> corners;
        Rect bounds;  ///< Of what the clip leaves of it.

        bool operator==(const Quad&) const = default;
    };

    /// What the quads of a batch have in common.
    struct Style {
        Ref<Texture> texture;  ///< Null for plain colour.
        bool grey = false;
        Rect clip;
        std::optional<Stencil> stencil;

        bool operator==(const Style&) const = default;
    };

    /// One draw call.
    struct Batch {
        Style style;
        Rect bounds;
        std::vector<Quad> quads;

        bool touches(const Rect& area) const;
    };

    /// Narrows what is drawn while it lives.
    class Clip {
    public:
        Clip(DrawList& list, const Rect& area);
        /// Within another stencil, that one goes on clipping only by its area.
        Clip(DrawList& list, const Rect& area, Stencil stencil);
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        DrawList& list_;
        Rect outerArea_;
        std::optional<Stencil> outerStencil_;
    };

    /// Starts a frame, keeping the memory of the last.
    void reset(Size designSize);

    void addRect(Texture* texture, const Transform& transform, const Rect& box, const Rect& uv, Color color,
                 bool grey = false);
    /// Corners in order around the quad; a triangle repeats its last.
    void addQuad(Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                 Color color, bool grey = false);

    Size designSize() const { return designSize_; }
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }

private:
    Batch& batchFor(Texture* texture, bool grey, const Rect& bounds);

    Size designSize_;
    Rect clip_;
    std::optional<Stencil> stencil_;
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};

}  // namespace engine
