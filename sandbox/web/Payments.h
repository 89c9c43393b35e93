#pragma once

#include <list>
#include <set>

#include "sandbox/Options.h"
#include "sandbox/accounts/Accounts.h"
#include "sandbox/web/Call.h"

namespace sandbox {

/// The payment service: scratch cards, store receipts, gift codes, cash-outs and their refunds.
class Payments {
public:
    /// `pictures` is the URL that the data's picture names are appended to.
    Payments(const Value& data, const Options& options, Clock& clock, Accounts& accounts,
             std::string pictures);

    Value topUpOffers(const Call& call);
    Value chargeCard(const Call& call);
    Value verifyPurchase(const Call& call);
    Value redeemGiftCode(const Call& call);
    Value rewards(const Call& call);
    Value cashOut(const Call& call);
    Value cashOutHistory(const Call& call);
    Value refundCashOut(const Call& call);

private:
    enum class OrderStatus { Waiting = 0, Paid = 2, Refunded = 4 };

    struct Order {
        explicit Order(Clock& clock) : approval(clock) {}

        std::string id;
        Account* account = nullptr;
        Value item;
        OrderStatus status = OrderStatus::Waiting;
        Millis requested{}, answered{};
        Value result;
        Timer approval;
    };

    Order& placeOrder(Account& account, const Value& item);
    void fulfil(Order& order);
    /// The data's list, with each "picture" turned into a URL under that key.
    List withPictures(const char* list, const char* key) const;

    const Value data_;
    const Options& options_;
    Clock& clock_;
    Accounts& accounts_;
    const std::string pictures_;
    Random random_;
    std::set<std::string> spent_;  ///< Cards, receipts, and gift codes by account.
    std::list<Order> orders_;      ///< Latest first.
};

}  // namespace sandbox
