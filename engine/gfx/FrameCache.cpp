/*
 * Turns a sprite sheet's property list into named frames of one texture, checking each rectangle
 * against the texture first.
 */
#include "engine/gfx/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/io/Plist.h"

namespace engine {
namespace {

// The range also turns away zero and NaN, which matters because `SpriteFrame` divides by the
// density.
float densityOf(const Plist& holder, float fallback) {
    const double scale = holder["scale"].asDouble();
    return scale >= 0.01 && scale <= 100 ? static_cast<float>(scale) : fallback;
}

}  // namespace

void FrameCache::addFrames(const Plist& sheet, const Ref<Texture>& texture) {
    if (!texture) {
        return;
    }
    const float density = densityOf(sheet["metadata"], 1);
    const Rect whole{{}, {texture->width(), texture->height()}};
    for (const auto& [name, entry] : sheet["frames"].asDictionary()) {
        const Rect pixels{{entry["x"].asInt(), entry["y"].asInt()},
                          {entry["width"].asInt(), entry["height"].asInt()}};
        if (pixels.empty() || whole.intersection(pixels) != pixels) {
            log::error("Frame {} does not lie within its sheet", name);
            continue;
        }
        // A frame's own scale goes before the sheet's, and without either the density is 1.
        frames_.try_emplace(name, make<SpriteFrame>(name, texture, pixels, densityOf(entry, density)));
    }
}

}  // namespace engine
