#pragma once

#include <map>
#include <string>

#include "engine/gfx/SpriteFrame.h"

namespace engine {

class Plist;

/// The frames of sprite sheets, by name. A sheet is a property list:
/// `{metadata: {textureFileName, scale}, frames: {name: {x, y, width, height, scale}}}`, in texture
/// pixels from the top left, where the optional scales are pixels to a design unit.
class FrameCache {
public:
    using Frames = std::map<std::string, Ref<SpriteFrame>, std::less<>>;

    /// A name already held keeps its frame; a frame that lies outside the texture is logged and skipped.
    void addFrames(const Plist& sheet, const Ref<Texture>& texture);

    const Frames& frames() const { return frames_; }

private:
    Frames frames_;
};

}  // namespace engine
