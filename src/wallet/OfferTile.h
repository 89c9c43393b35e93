#pragma once

#include "ui/Layout.h"

namespace vedo {

/// The card on which a store pack or an SMS offer is shown, with its button at the foot.
class OfferTile : public GMImageViewFrame {
protected:
    void buildTile(const ButtonArt& button, Callback onBuy);
};

}  // namespace vedo
