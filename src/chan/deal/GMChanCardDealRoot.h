#pragma once

#include "engine/scene/Sprite.h"

namespace vedo {

/// A deck that travels from pile to pile while the cards are dealt.
class GMChanCardDealRoot : public engine::Sprite {
public:
    /// Of every card back in the deal.
    static constexpr float kScale = 0.65F;

    GMChanCardDealRoot();
};

}  // namespace vedo
