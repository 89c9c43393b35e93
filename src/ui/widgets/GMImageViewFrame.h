#pragma once

#include <string>

#include "engine/widgets/ImageView.h"
#include "ui/Art.h"

namespace vedo {

/// An image view of a sheet frame. If it is made touchable, a tap counts as the player's activity.
class GMImageViewFrame : public engine::ImageView {
public:
    explicit GMImageViewFrame(const Art& art = {}) : ImageView(frameOf(art)) {}
    static engine::Ref<GMImageViewFrame> create(const std::string& key, const std::string& frame) {
        return engine::make<GMImageViewFrame>(Art{key, frame});
    }

    void loadFrameTexture(const std::string& key, const std::string& frame) {
        setFrame(frameOf({key, frame}));
    }
    /// Shows `art` stretched to `size` as a nine-slice.
    void loadBox(const Art& art, engine::Size size);

protected:
    void touchEnded(const engine::Touch& touch) override;
};

}  // namespace vedo
