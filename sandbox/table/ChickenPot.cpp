/*
 * Keeps the shared pot as units per account and books the money as it comes and goes. collect()
 * adds to the shares, and either awardTo() or refund() empties them and restarts the count of
 * deals. Shares point to their accounts, which must therefore outlive them.
 */
#include "sandbox/table/ChickenPot.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kMostCatchUp = 5;

}  // namespace

int ChickenPot::units() const {
    int total = 0;
    for (const auto& [id, share] : shares_) {
        total += share.units;
    }
    return total;
}

int ChickenPot::unitsOf(const Account& account) const {
    const auto found = shares_.find(account.id);
    return found == shares_.end() ? 0 : found->second.units;
}

int ChickenPot::catchUpFor(const Account& account) const {
    // After 3 deals a newcomer owes 3 units, after 8 deals 5; an account that already has a share
    // owes nothing.
    return unitsOf(account) > 0 ? 0 : std::min(deals_, kMostCatchUp);
}

std::optional<Map> ChickenPot::collect(const std::vector<Account*>& payers, int unitsEach) {
    List paid;
    for (Account* payer : payers) {
        // A payer who cannot cover the full amount is skipped, not charged in part.
        if (payer->balance(currency_) >= unitsEach * bet_) {
            accounts_.book(*payer, currency_, -unitsEach * bet_, "Góp gà");
            shares_.try_emplace(payer->id, Share{payer, 0}).first->second.units += unitsEach;
            paid.emplace_back(payer->uid);
        }
    }
    return paid.empty() ? std::nullopt
                        : std::optional(Map{{"pnt", unitsEach}, {"ps", paid}, {"tCkP", units()}});
}

Money ChickenPot::awardTo(Account& winner) {
    const Money prize = units() * bet_;
    accounts_.book(winner, currency_, prize, "Ăn gà nuôi");
    shares_.clear();
    deals_ = 0;
    return prize;
}

void ChickenPot::refund() {
    for (const auto& [id, share] : shares_) {
        accounts_.book(*share.account, currency_, share.units * bet_, "Hoàn tiền góp gà");
    }
    shares_.clear();
    deals_ = 0;
}

}  // namespace sandbox
