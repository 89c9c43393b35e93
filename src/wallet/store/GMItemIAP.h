#pragma once

#include <functional>
#include <string>

#include "wallet/OfferTile.h"

namespace vedo {

/// One pack of the in-app store: its price, what it gives, and the button that buys it.
class GMItemIAP : public OfferTile {
public:
    struct IAP_DATA {
        /// As the phone's store words it; empty while that does not list the product.
        std::string price{};
        std::string description{};
        std::string productId{};
    };
    using PurchaseCallback = std::function<void(const std::string&, const std::string&)>;

    bool init();

    void refreshWithValue(IAP_DATA product);
    void onProcessItems() const;

    const IAP_DATA& getIAP_DATA() const { return product_; }
    /// Leaves the labels as they are.
    void setIAP_DATA(IAP_DATA product) { product_ = std::move(product); }
    /// Kept for a desktop store; a purchase through the plug-in does not call it.
    PurchaseCallback getCallBackWin32() const { return onDesktopPurchase_; }
    void setCallBackWin32(PurchaseCallback callback) { onDesktopPurchase_ = std::move(callback); }

private:
    engine::Label* price_ = nullptr;
    engine::Label* description_ = nullptr;
    IAP_DATA product_;
    PurchaseCallback onDesktopPurchase_;
};

}  // namespace vedo
