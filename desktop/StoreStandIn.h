#pragma once

#include "engine/platform/PurchasePlugin.h"

namespace desktop {

/// An app store that sells the game's five packs and charges nothing.
class StoreStandIn : public engine::PurchasePlugin {
public:
    StoreStandIn();

    void start() override;
    void setVerbose(bool /*verbose*/) override {}
    void setClientVerifiesReceipts(bool /*enabled*/) override {}
    void buy(const std::string& productName) override;

private:
    std::vector<engine::Product> products_;
};

}  // namespace desktop
