#pragma once

#include <string>
#include <vector>

#include "engine/platform/Plugin.h"

namespace engine {

/// Something the store sells. The last three members are filled in by a purchase.
struct Product {
    enum class Type { Consumable, Permanent };

    std::string name{};
    std::string id{};
    Type type = Type::Consumable;
    std::string title{};
    std::string description{};
    float priceValue = 0;
    std::string priceText{};
    std::string currencyCode{};
    std::string receiptSignature{};
    std::string receipt{};
    std::string transactionId{};
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    /// The store's whole list of products, some time after the plug-in has started.
    virtual void onProductRequestSuccess(const std::vector<Product>& products) = 0;
    virtual void onSuccess(const Product& product) = 0;
    virtual void onPurchaseFailed(const Product& /*product*/, const std::string& /*reason*/) {}
    virtual void onPurchaseCancelled(const Product& /*product*/) {}
};

/// The phone's app store.
class PurchasePlugin : public Plugin<PurchaseListener> {
public:
    virtual void setVerbose(bool verbose) = 0;
    /// Hands receipts to the listener, whose job it then is to have them verified.
    virtual void setClientVerifiesReceipts(bool enabled) = 0;
    virtual void buy(const std::string& productName) = 0;
};

}  // namespace engine
