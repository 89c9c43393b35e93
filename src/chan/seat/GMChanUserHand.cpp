/*
 * Keeps the hand sorted, spreads it as a fan and handles the selection. A card's place in hand_
 * decides its angle and its z-order, so a change of the list calls for a new layout. Each layout
 * first runs readyForFan on the card, which sets the centre that the arc positions are measured
 * from, and then places or animates it. While a layout is animated, a flag blocks touches, and a
 * tagged timer on the seat lifts it again.
 */
#include <algorithm>

#include "chan/GMLogicChan.h"
#include "chan/seat/GMChanUser.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr std::size_t kDealerHandSize = 20;
constexpr float kFanStep = 12.7F;
constexpr float kFanRadius = 140;
constexpr float kSelectedRadius = 190;
constexpr float kHandScale = 1.15F;
constexpr int kHandZ = 600;

constexpr float kOpenTimePerCard = 0.09F;
constexpr float kCloseUpTime = 0.3F;
constexpr float kCloseUpBlockTime = 0.25F;
constexpr float kSelectTime = 0.1F;
constexpr int kUnblockTag = 1;

Vec2 onArc(const GMCard& card, float angle) {
    return GMLogicChan::pointOnFan(card.getGMCirclePos(), angle, kFanRadius);
}

/// In two halves, because a single turn takes the shorter way and a full fan spans over 180 degrees.
act::Step sweep(float seconds, float from, float to) {
    // From -100 to 100 the card turns to 0 first and then on to 100, two turns of 100 degrees in
    // place of one of 200.
    return act::sequence(act::rotateTo(seconds / 2, (from + to) / 2), act::rotateTo(seconds / 2, to));
}

}  // namespace

void GMChanUser::push_backCardHands(const CardList& cards) {
    for (const auto& card : cards) {
        tagCard(*card);
    }
    hand_ = GMLogicChan::sortCardsHand(cards);
    // The old selection may belong to the hand just replaced.
    selected_ = nullptr;
}

bool GMChanUser::checkReconnectNhaCaiDanhDautien() const {
    return hand_.size() == kDealerHandSize;
}

void GMChanUser::reconnectShowCardHands(bool show) {
    for (const auto& card : hand_) {
        card->setVisible(show);
    }
}

float GMChanUser::fanAngle(std::size_t place) const {
    // Spreads the places evenly round the seat's angle: with five cards the middle is 2, so the
    // ends lie 25.4 degrees to either side. The hand must not be empty, or the unsigned size would
    // wrap.
    const float middle = static_cast<float>(hand_.size() - 1) / 2;
    return layout().fanAngle + (static_cast<float>(place) - middle) * kFanStep;
}

void GMChanUser::readyForFan(std::size_t place) {
    GMCard& card = *hand_[place];
    card.setGMCirclePos(position() + layout().fanOffset);
    // A move still running would pull the card away from its new place.
    card.stopActions();
    card.setVisible(true);
    card.show();
    card.setScale(kHandScale);
    card.setZ(kHandZ + static_cast<int>(place));
    card.setSelected(false);
    // Goes with the cleared flag on the card, so every layout ends the selection.
    selected_ = nullptr;
}

void GMChanUser::showEffectOpenCardHandsNew() {
    // The block outlasts the animation: with 20 cards it holds 1.8 seconds, and the last card
    // arrives after 1.71.
    blockTouchCardsHandByTime(static_cast<float>(hand_.size()) * kOpenTimePerCard);
    std::vector<Vec2> path;
    for (std::size_t i = 0; i < hand_.size(); ++i) {
        readyForFan(i);
        GMCard& card = *hand_[i];
        // The path gains one point per card, so card i starts at the first place and passes every
        // place up to its own. Its time grows with i as well, which makes the cards move together
        // and drop off one by one.
        path.push_back(onArc(card, fanAngle(i)));
        card.setPosition(path.front());
        card.setRotation(fanAngle(0));
        if (i > 0) {
            const float seconds = static_cast<float>(i) * kOpenTimePerCard;
            card.run(
                act::together(act::splineThrough(seconds, path), sweep(seconds, fanAngle(0), fanAngle(i))));
        }
    }
}

void GMChanUser::showEffectReconnectCardHandsNew() {
    for (std::size_t i = 0; i < hand_.size(); ++i) {
        readyForFan(i);
        hand_[i]->setPosition(onArc(*hand_[i], fanAngle(i)));
        hand_[i]->setRotation(fanAngle(i));
    }
}

void GMChanUser::refreshDisplayCardHands() {
    blockTouchCardsHandByTime(kCloseUpBlockTime);
    hand_ = GMLogicChan::sortCardsHand(hand_);
    for (std::size_t i = 0; i < hand_.size(); ++i) {
        readyForFan(i);
        GMCard& card = *hand_[i];
        const float from = card.rotation() + layout().fanAngle;
        const float to = fanAngle(i);
        // The two control points lie on the arc a quarter of the way in from each end, so the card
        // follows the bend of the fan instead of cutting across it.
        const float quarter = (to - from) / 4;
        card.run(act::together(act::bezierTo(kCloseUpTime, onArc(card, from + quarter),
                                             onArc(card, to - quarter), onArc(card, to)),
                               sweep(kCloseUpTime, from, to)));
    }
}

void GMChanUser::refreshHandAfter(float seconds) {
    // Runs on the seat, so a reset cancels a refresh that is still waiting.
    run(act::after(seconds, [this] { refreshDisplayCardHands(); }));
}

void GMChanUser::blockTouchCardsHandByTime(float seconds) {
    handTakesTouches_ = false;
    // An older timer would lift the new block too early. The tag limits this to that timer and
    // spares a waiting refresh.
    stopActions(kUnblockTag);
    run(act::after(seconds, [this] { handTakesTouches_ = true; }), kUnblockTag);
}

void GMChanUser::handleTouchCards(GMCard* card) {
    if (!handTakesTouches_ || std::find(hand_.begin(), hand_.end(), card) == hand_.end()) {
        return;
    }
    // A second touch on the selected card deselects it.
    selected_ = card->getSelected() ? nullptr : card;
    for (const auto& each : hand_) {
        const bool selected = each == selected_;
        // Moves just the cards whose state changes: choosing B while A is raised lowers A and
        // raises B, and the others stay untouched.
        if (each->getSelected() != selected) {
            setCardSelected(each.get(), selected);
        }
    }
}

void GMChanUser::setCardSelected(GMCard* card, bool on) {
    card->setSelected(on);
    if (!card->getCircleMode()) {
        // The angle stays the same and the radius grows from 140 to 190, so the card slides 50
        // outwards. A card in circle mode changes its flag but does not move.
        const float radius = on ? kSelectedRadius : kFanRadius;
        card->stopActions();
        card->run(act::moveTo(kSelectTime,
                              GMLogicChan::pointOnFan(card->getGMCirclePos(), card->rotation(), radius)));
    }
}

GMCard* GMChanUser::takeFromHand(int index) {
    // The hand may hold several cards of one index, so the selected one is preferred: the card
    // that the player raised is the one that leaves.
    const bool isSelected = selected_ && selected_->getIndex() == index;
    GMCard* card = isSelected ? selected_.get() : GMLogicChan::findCardByIndex(hand_, index);
    // From here on neither the hand nor the selection holds the card, so the returned pointer
    // relies on another owner. When no card was found, null passes through and nothing is removed.
    removeFromHand(card);
    return card;
}

void GMChanUser::removeFromHand(GMCard* card) {
    std::erase(hand_, card);
    if (selected_ == card) {
        selected_ = nullptr;
    }
}

}  // namespace vedo
