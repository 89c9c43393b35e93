/*
 * Turns cards, receipts and gift codes into balance, and Gold into rewards. Each way of paying in
 * looks its entry up in the data, marks it in the shared set spent_ and then books the amount;
 * inserting into the set is both the test and the mark, so it follows the other checks. A cash-out
 * books the price off at once and leaves an order waiting on its timer, until fulfil() pays it or
 * refundCashOut() returns the price.
 */
#include "sandbox/web/Payments.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/base/Codec.h"

namespace sandbox {
namespace {

/// Until then a cash-out can be taken back.
constexpr Millis kApprovalTime = 2min;
constexpr const char* kStoreSignature = "sandbox-store";
constexpr int kCardType = 1;  // Of an exchange rate and of a reward alike.

// The pointer leads into the list itself and is valid only as long as that list is. Null means no
// match; of several matches the first is taken.
const Value* entryWith(const Value& list, std::string_view key, const std::string& text) {
    const auto found = std::find_if(list.items().begin(), list.items().end(),
                                    [&](const Value& entry) { return entry[key].text() == text; });
    return found == list.items().end() ? nullptr : &*found;
}

// Goes from the right so that the places still to come are not shifted: 1234567 has seven digits,
// so dots go in at 4 and then at 1, giving 1.234.567. Up to three digits stay as they are. The
// amount must not be negative, as the sign would be counted as a digit.
std::string withDots(Money amount) {
    std::string digits = std::to_string(amount);
    for (auto place = static_cast<int>(digits.size()) - 3; place > 0; place -= 3) {
        digits.insert(place, ".");
    }
    return digits;
}

}  // namespace

Payments::Payments(const Value& data, const Options& options, Clock& clock, Accounts& accounts,
                   std::string pictures)
    : data_(data["payments"]),
      options_(options),
      clock_(clock),
      accounts_(accounts),
      pictures_(std::move(pictures)),
      random_(options.seed, "payments") {
    // Past orders are entered without booking any Gold. Those whose account or reward is unknown
    // are skipped, and the last one listed ends up as the latest.
    for (const Value& past : data_["paidOrders"].items()) {
        Account* account = accounts.find(past["userName"].text());
        const Value* item = entryWith(data_["rewards"], "id", past["itemId"].text());
        if (account && item) {
            Order& order = placeOrder(*account, *item);
            fulfil(order);
            // Has to follow fulfil(), which sets the answer time to now. The order then appears as
            // requested 25 hours ago and answered an hour later.
            order.requested -= 25h;
            order.answered -= 24h;
        }
    }
}

Value Payments::topUpOffers(const Call&) {
    List forms;
    for (const Value& provider : data_["providers"].items()) {
        // Each form is repeated for each provider with that provider's id added, so 3 providers
        // and 2 forms make 6 entries.
        for (const Value& form : data_["smsForms"].items()) {
            Map fields = form.fields();
            fields.push_back({"providerId", provider["id"]});
            forms.emplace_back(std::move(fields));
        }
    }
    return success(Map{{"providers", withPictures("providers", "url")},
                       {"exchangeRates", data_["exchangeRates"]},
                       {"smsForms", forms}});
}

Value Payments::chargeCard(const Call& call) {
    const Value* card = entryWith(data_["cards"], "serial", call["serial"]);
    if (!card || (*card)["code"].text() != call["code"] ||
        (*card)["providerId"].integer() != call.number("providerId")) {
        return failure(Status::Invalid, "Nhà mạng, số sê-ri hoặc mã thẻ không đúng.");
    }
    const Money value = (*card)["value"].integer();
    const List& rates = data_["exchangeRates"].items();
    // The rate is looked up by the card's own value from the data; the value the client chose is
    // only compared with it below.
    const auto rate = std::find_if(rates.begin(), rates.end(), [&](const Value& each) {
        return each["type"].integer() == kCardType && each["amount"].integer() == value;
    });
    if (value != call.number("value") || rate == rates.end()) {
        return failure(Status::Invalid, "Mệnh giá bạn chọn không đúng với thẻ.");
    }
    // Marked only now, so that a wrong code or value does not use the card up. The word in front
    // keeps serials apart from the receipts and gift codes in the same set.
    if (!spent_.insert("card " + call["serial"]).second) {
        return failure(Status::Taken, "Thẻ này đã được sử dụng.");
    }
    accounts_.book(*call.caller, Currency::Gold, (*rate)["gold"].integer(), "Nạp thẻ cào " + withDots(value));
    return success(Map{{"amount", (*rate)["gold"]}});
}

Value Payments::verifyPurchase(const Call& call) {
    const Value receipt = fromJson(call["receiptData"]).value_or(Value());
    const Value* product = entryWith(data_["products"], "id", receipt["productId"].text());
    if (call["signature"] != kStoreSignature || !product || receipt["orderId"].text().empty()) {
        return failure(Status::Invalid, "Hoá đơn không hợp lệ.");
    }
    // The order id is what counts, so the same product can be bought again under another order.
    if (!spent_.insert("receipt " + receipt["orderId"].text()).second) {
        return failure(Status::Taken, "Hoá đơn này đã được thanh toán.");
    }
    // A client without the extension pack knows only chips, and its store sold those.
    const bool chips = options_.switches.basicMode || options_.switches.webGate == WebGate::Closed;
    const Money amount = (*product)[chips ? "chip" : "gold"].integer();
    accounts_.book(*call.caller, chips ? Currency::Chip : Currency::Gold, amount, "Mua trong cửa hàng");
    // The amount goes out as "gold" even when it was booked as chips.
    return success(Map{{"gold", amount}, {"cost", (*product)["cost"]}});
}

Value Payments::redeemGiftCode(const Call& call) {
    const Value* gift = entryWith(data_["giftCodes"], "code", call["code"]);
    if (!gift) {
        return failure(Status::Invalid, "Mã quà tặng không đúng.");
    }
    // The uid is part of the key, unlike for cards and receipts: each account can use the same
    // gift code once.
    if (!spent_.insert(fmt::format("gift {} {}", call.caller->uid, call["code"])).second) {
        return failure(Status::Taken, "Bạn đã dùng mã quà tặng này rồi.");
    }
    const Money gold = (*gift)["gold"].integer();
    accounts_.book(*call.caller, Currency::Gold, gold, "Mã quà tặng");
    return successSaying(fmt::format("Chúc mừng! Bạn nhận được {} Quan.", withDots(gold)));
}

Value Payments::rewards(const Call&) {
    return success(Map{{"items", withPictures("rewards", "image")}});
}

Value Payments::cashOut(const Call& call) {
    Account& account = *call.caller;
    const Value* item = entryWith(data_["rewards"], "id", call["itemId"]);
    if (!item) {
        return failure(Status::Invalid, "Phần thưởng này không còn nữa.");
    }
    if (account.phone.empty()) {
        return failure(Status::Denied, "Bạn cần kích hoạt số điện thoại trước khi đổi thưởng.");
    }
    if (account.table) {
        return failure(Status::Denied, "Bạn hãy rời bàn trước khi đổi thưởng.");
    }
    const Money price = (*item)["price"].integer();
    if (account.gold < price) {
        return failure(Status::TooPoor, "Bạn không đủ Quan để đổi phần thưởng này.");
    }
    // Taken at the request and not at the approval, so the Gold cannot be spent elsewhere while
    // the order waits.
    accounts_.book(account, Currency::Gold, -price, "Đổi " + (*item)["displayName"].text());
    Order& order = placeOrder(account, *item);
    // The callback keeps a reference to the order. That holds because elements of a std::list stay
    // in place when others are added, and orders are not removed.
    order.approval.start(kApprovalTime, [this, &order] {
        fulfil(order);
        accounts_.sendMail(
            *order.account, "Đổi thưởng thành công",
            order.item["displayName"].text() + " của bạn đã được duyệt. Hãy xem trong lịch sử đổi thưởng.");
    });
    return success();
}

Value Payments::cashOutHistory(const Call& call) {
    List items;
    for (const Order& order : orders_) {
        if (order.account == call.caller) {
            // A waiting order reports a response time of 0, as the time is set only once it is
            // paid or refunded.
            items.emplace_back(Map{{"id", order.id},
                                   {"userId", order.account->id},
                                   {"status", static_cast<int>(order.status)},
                                   {"requestTime", order.requested.count()},
                                   {"responseTime", order.answered.count()},
                                   {"item", order.item},
                                   {"result", order.result}});
        }
    }
    return success(Map{{"items", items}});
}

Value Payments::refundCashOut(const Call& call) {
    const auto order = std::find_if(orders_.begin(), orders_.end(), [&](const Order& each) {
        return each.id == call["id"] && each.account == call.caller;
    });
    // Only a waiting order passes, so the price is returned at most once and never for a reward
    // already paid out.
    if (order == orders_.end() || order->status != OrderStatus::Waiting) {
        return failure(Status::Denied, "Đơn này không thể huỷ được nữa.");
    }
    // Without this the timer would still call fulfil() and mark the order as paid after its price
    // went back.
    order->approval.cancel();
    order->status = OrderStatus::Refunded;
    order->answered = clock_.now();
    accounts_.book(*call.caller, Currency::Gold, order->item["price"].integer(),
                   "Huỷ đổi " + order->item["displayName"].text());
    return success(Map{{"amount", order->item["price"]}});
}

Payments::Order& Payments::placeOrder(Account& account, const Value& item) {
    Order& order = orders_.emplace_front(clock_);
    // The size already includes the new order, so the ids run o1, o2 and so on. They are unique
    // only as long as no order is taken out of the list.
    order.id = fmt::format("o{}", orders_.size());
    order.account = &account;
    order.item = item;
    order.requested = clock_.now();
    return order;
}

void Payments::fulfil(Order& order) {
    order.status = OrderStatus::Paid;
    order.answered = clock_.now();
    // Only a card has something to hand over, a random code and serial; other rewards keep the
    // default result.
    if (order.item["type"].integer() == kCardType) {
        order.result = Map{{"code", random_.digits(12)}, {"serial", random_.digits(10)}};
    }
}

List Payments::withPictures(const char* list, const char* key) const {
    List entries;
    for (const Value& entry : data_[list].items()) {
        // A copy, so the data stays unchanged. The original "picture" field remains beside the
        // added URL.
        Map fields = entry.fields();
        fields.push_back({key, pictures_ + entry["picture"].text()});
        entries.emplace_back(std::move(fields));
    }
    return entries;
}

}  // namespace sandbox
