/*
 * Builds a user's record from the server's map. The snapshot variant starts from the plain one and
 * adds the status and the card lists, each of which passes through one filter, so what rebuilds a
 * seat later sees only valid indices and at most a deck of them per list.
 */
#include "chan/seat/GMUserDataChan.h"

#include <algorithm>
#include <limits>

#include "chan/GMCard.h"
#include "net/Fields.h"

namespace vedo {
namespace {

/// What no deck could hold is left out: the pool would raise a box for every such card.
std::vector<int> readCards(const Fields& user, const char* key) {
    std::vector<int> cards = user.integers(key);
    std::erase_if(cards, [](int index) { return !GMCard::isIndex(index); });
    // Invalid indices are dropped first, so they do not use up the limit. The smaller size is
    // taken, so the list is never padded.
    cards.resize(std::min(cards.size(), kDeckSize));
    return cards;
}

}  // namespace

engine::Ref<GMUserDataChan> GMUserDataChan::create(const Fields& user) {
    auto record = engine::make<GMUserDataChan>();
    record->accountId = user.int64("id");
    record->uid = user.text("uid");
    record->displayName = user.text("dn");
    record->money = user.int64("m");
    record->seat = user.integer("sit");
    record->isOwner = user.flag("C");
    record->isReady = user.flag("r");
    record->inHand = user.flag("pi");
    record->avatar = user.text("a");

    const Fields assets = user.map("As");
    record->gold = assets.int64("gold");
    record->chip = assets.int64("chip");
    record->vip = assets.int64("vip");
    record->exp = assets.int64("exp");
    record->winCount = assets.integer("winTime");
    // Added in 64 bits, as two large int counts would overflow. A sum beyond the int range becomes
    // its maximum, and a negative one becomes 0.
    const std::int64_t played = std::int64_t{record->winCount} + assets.integer("looseTime");
    record->playCount =
        static_cast<int>(std::clamp<std::int64_t>(played, 0, std::numeric_limits<int>::max()));
    return record;
}

engine::Ref<GMUserDataChan> GMUserDataChan::createFromSnapshot(const Fields& user) {
    auto record = create(user);
    record->status = user.integer("pS");
    record->eatenCards = readCards(user, "cCs");
    record->columnCards = readCards(user, "cTs");
    record->handCards = readCards(user, "cs");
    record->groupIndices = readCards(user, "stCs");
    record->ownDiscards = readCards(user, "dCS");
    return record;
}

}  // namespace vedo
