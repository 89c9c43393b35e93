/*
 * Shows one store pack and starts its purchase: `init` creates the labels that `refreshWithValue`
 * later fills, so it has to run first, and a press sends the stored product id to the in-app SDK.
 */
#include "wallet/store/GMItemIAP.h"

#include "common/sdk/GMSDKInapp.h"

namespace vedo {

bool GMItemIAP::init() {
    buildTile({kKeyPopups, "pop_kap1.png", "pop_kap2.png"}, [this] { onProcessItems(); });
    price_ = addLabel(this, "", {.size = 26, .fitWidth = 275}, {150.68, 185.33});
    description_ = addLabel(
        this, "", {.size = 26, .color = engine::kYellow, .align = engine::Align::Centre, .wrapWidth = 275},
        {150.68, 133.6});
    return true;
}

void GMItemIAP::refreshWithValue(IAP_DATA product) {
    setIAP_DATA(std::move(product));
    price_->setText(product_.price);
    description_->setText(product_.description);
}

void GMItemIAP::onProcessItems() const {
    GMSDKInapp::getInstance().doProcessIAP(product_.productId);
}

}  // namespace vedo
