#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/platform/PurchasePlugin.h"

namespace vedo {

/// Connects the game's store to the phone's: prices, purchases and their receipts.
class GMSDKInapp : public Singleton<GMSDKInapp>, private engine::PurchaseListener {
public:
    using SuccessCallback = std::function<void(const std::string& receipt, const std::string& signature)>;

    GMSDKInapp();
    void initSDK();

    /// "" for a product that is not on sale.
    std::string getPriceIAP(const std::string& name) const;
    /// Starts the purchase of a product that is on sale.
    void doProcessIAP(const std::string& name);

    SuccessCallback getCallBackSuccess() const { return onPurchased_; }
    /// Purchases of this account that were confirmed while no callback was set follow in the next frame.
    void setCallBackSuccess(SuccessCallback callback, const void* owner = nullptr);
    /// Drops the callback, unless another owner has set its own since.
    void releaseCallBackSuccess(const void* owner);

private:
    struct Purchase {
        /// 0 when nobody was logged in; then any account may take it.
        std::int64_t accountId = 0;
        engine::Product product;
    };

    void onProductRequestSuccess(const std::vector<engine::Product>& products) override;
    void onSuccess(const engine::Product& product) override;

    const engine::Product* findProduct(const std::string& name) const;
    void deliverPurchases();

    std::vector<engine::Product> products_;
    SuccessCallback onPurchased_;
    const void* callbackOwner_ = nullptr;
    /// Who last asked for each product; by the time it is paid, someone else may be logged in.
    std::map<std::string, std::int64_t> buyers_;
    std::vector<Purchase> undelivered_;
};

}  // namespace vedo
