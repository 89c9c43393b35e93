#pragma once

#include <string>

#include "engine/scene/StencilNode.h"

namespace vedo {

/// A player's picture cut to a circle around this node's origin.
class GMAvatarCircles : public engine::StencilNode {
public:
    GMAvatarCircles();

    /// Each change voids the downloads that are under way. Null shows the empty circle.
    void changeAvatar(engine::Ref<engine::Node> picture);
    void changeAvatar(engine::Ref<engine::SpriteFrame> frame);
    void resetAvatar();
    engine::Ref<engine::SpriteFrame> getAvatarFrame() const;

    /// The picture stays until the new one has arrived; only the newest download counts.
    void downloadAvatar(const std::string& url);
    void downloadAvatarWith_fbID(const std::string& facebookId);
    /// The game's own accounts have no pictures.
    void downloadAvatarWith_BaseID(const std::string& /*accountId*/) {}

private:
    engine::Node* holder_ = nullptr;
    unsigned newestRequest_ = 0;
};

}  // namespace vedo
