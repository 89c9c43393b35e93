/*
 * Keeps a fixed price list, reports it after start, and answers each purchase as the shared script
 * says. Both reports are posted to the main thread, and the listener is looked up only when the
 * task runs, so one that is set in the meantime still hears them.
 */
#include "desktop/StoreStandIn.h"

#include <fmt/format.h>

#include <algorithm>

#include "desktop/StandIns.h"
#include "engine/core/MainThread.h"

namespace desktop {
namespace {

// Works on its own copy, so the listed product never carries a transaction. Each purchase gets a
// fresh id, which the receipt repeats as its orderId.
engine::Product paid(engine::Product product) {
    product.transactionId = randomId();
    product.receipt =
        fmt::format(R"({{"productId":"{}","orderId":"{}"}})", product.id, product.transactionId);
    product.receiptSignature = "sandbox-store";
    return product;
}

}  // namespace

StoreStandIn::StoreStandIn() {
    for (const float price : {0.99F, 4.99F, 9.99F, 49.99F, 99.99F}) {
        // Numbered by the products already in the list, so 0.99 becomes tier_1 and 99.99 becomes
        // tier_5.
        const std::string name = fmt::format("tier_{}", products_.size() + 1);
        products_.push_back({.name = name,
                             .id = name,
                             .title = name,
                             .priceValue = price,
                             .priceText = fmt::format("${:.2f}", price),
                             .currencyCode = "USD"});
    }
}

void StoreStandIn::start() {
    engine::postToMainThread([this] {
        if (listener()) {
            listener()->onProductRequestSuccess(products_);
        }
    });
}

void StoreStandIn::buy(const std::string& productName) {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const auto& product) { return product.name == productName; });
    // An unknown name ends here without a callback, and before the script is read, so it does not
    // use up the outcome set for the next purchase.
    if (found == products_.end()) {
        return;
    }
    const Outcome outcome = std::exchange(standInScript().nextPurchase, Outcome::Accepted);
    engine::postToMainThread([this, product = *found, outcome] {
        if (!listener()) {
            return;
        }
        if (outcome == Outcome::Accepted) {
            listener()->onSuccess(paid(product));
        } else if (outcome == Outcome::Cancelled) {
            listener()->onPurchaseCancelled(product);
        } else {
            listener()->onPurchaseFailed(product, "the payment was declined");
        }
    });
}

}  // namespace desktop
