/*
 * Keeps the store's products and passes purchases on to the callback that is set. `doProcessIAP`
 * notes the buying account, `onSuccess` queues the purchase under it, and `deliverPurchases` hands
 * over what suits the current account. The rest waits for the next purchase or the next callback.
 * Prices and purchases by name need the product list to have arrived.
 */
#include "common/sdk/GMSDKInapp.h"

#include <algorithm>

#include "common/GMCommon.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Plugins.h"

namespace vedo {
namespace {

using engine::plugins::purchases;

void logProduct(const engine::Product& product) {
    engine::log::debug("IAP: ========= IAP Item =========");
    engine::log::debug("IAP: Name: {}", product.name);
    engine::log::debug("IAP: ID: {}", product.id);
    engine::log::debug("IAP: Title: {}", product.title);
    engine::log::debug("IAP: Desc: {}", product.description);
    engine::log::debug("IAP: Price: {}", product.priceText);
    engine::log::debug("IAP: Price Value: {:f}", product.priceValue);
}

}  // namespace

GMSDKInapp::GMSDKInapp() {
    purchases().setVerbose(true);
    purchases().setListener(this);
}

void GMSDKInapp::initSDK() {
    purchases().start();
    purchases().setClientVerifiesReceipts(true);
}

const engine::Product* GMSDKInapp::findProduct(const std::string& name) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const auto& product) { return product.name == name; });
    // Points into `products_`, so it is valid only until the next product list arrives.
    return found == products_.end() ? nullptr : &*found;
}

std::string GMSDKInapp::getPriceIAP(const std::string& name) const {
    const auto* product = findProduct(name);
    return product ? product->priceText : std::string();
}

void GMSDKInapp::doProcessIAP(const std::string& name) {
    if (findProduct(name)) {
        // Noted now, because another account may be logged in by the time the store answers.
        buyers_[name] = myData().accountId;
        purchases().buy(name);
    }
}

void GMSDKInapp::setCallBackSuccess(SuccessCallback callback, const void* owner) {
    onPurchased_ = std::move(callback);
    callbackOwner_ = owner;
    if (onPurchased_ && !undelivered_.empty()) {
        // Not at once: the store sets its callback while it is still being built.
        engine::postToMainThread([this] { deliverPurchases(); });
    }
}

void GMSDKInapp::releaseCallBackSuccess(const void* owner) {
    // An owner that goes after its successor has set a callback must not remove the successor's.
    if (owner == callbackOwner_) {
        setCallBackSuccess(nullptr);
    }
}

void GMSDKInapp::onProductRequestSuccess(const std::vector<engine::Product>& products) {
    products_.clear();
    for (const auto& product : products) {
        logProduct(product);
        // A product without a price above 0 is logged but not kept, so it can be neither found nor
        // bought.
        if (product.priceValue > 0) {
            products_.push_back(product);
        }
    }
}

void GMSDKInapp::onSuccess(const engine::Product& product) {
    const auto buyer = buyers_.find(product.name);
    // A purchase not started through `doProcessIAP` in this run has no noted buyer and counts for
    // the current account.
    undelivered_.push_back({buyer == buyers_.end() ? myData().accountId : buyer->second, product});
    deliverPurchases();
}

void GMSDKInapp::deliverPurchases() {
    // The list is emptied first, since both the loop and a callback that leads to another purchase
    // may append to it.
    for (auto& purchase : std::exchange(undelivered_, {})) {
        // Fetched anew for each purchase, because the previous callback may have released or
        // replaced it.
        const auto callback = getCallBackSuccess();
        // A purchase noted under account 0 goes to whichever account is current.
        if (callback && (purchase.accountId == 0 || purchase.accountId == myData().accountId)) {
            callback(purchase.product.receipt, purchase.product.receiptSignature);
        } else {
            undelivered_.push_back(std::move(purchase));
        }
    }
}

}  // namespace vedo
