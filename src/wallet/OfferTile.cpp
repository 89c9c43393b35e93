#include "wallet/OfferTile.h"

namespace vedo {

void OfferTile::buildTile(const ButtonArt& button, Callback onBuy) {
    constexpr float kRestScale = 0.7F;
    constexpr float kPressedScale = 0.72F;
    loadFrameTexture(kKeyPopups, "pop_inapp_bg.png");
    addButton(this, button, {150.45, 50.74}, std::move(onBuy), kPressedScale / kRestScale)
        ->setScale(kRestScale);
}

}  // namespace vedo
