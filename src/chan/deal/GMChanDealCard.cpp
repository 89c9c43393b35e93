/*
 * Plays the deal as a chain of timed actions. startDeal sends both decks round their small piles
 * and gathers these into five, and the end of the first deck opens the picking. chonNoc and
 * chonCai then report the two picks: the stock goes to the middle, the dealer's card to its pile,
 * and the ring turns. After that stopDeal clears the scene and the last callback runs. Piles that
 * nobody picked here are chosen at random.
 */
#include "chan/deal/GMChanDealCard.h"

#include <algorithm>

#include "chan/GMLogicChan.h"
#include "chan/deal/GMChanCardDealRoot.h"
#include "common/GMCommon.h"
#include "common/GMEngine.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "net/GMSendData.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

// The step that goes with a shuffle of the usual length.
constexpr double kUsualShuffleMilliseconds = 5100;
constexpr double kUsualStep = 0.14;

constexpr Vec2 kRestPoint{5, 0};
constexpr float kCardAngle = 65;
constexpr int kCardAngleSpread = 20;
constexpr float kRingRadius = 130;
constexpr int kDirectionCount = 4;
constexpr int kRingZ = 100;

/// Counter-clockwise round the ring from the bottom.
Vec2 onRing(int place, int places) {
    const float degrees = 360 * static_cast<float>(place) / static_cast<float>(places);
    return GMLogicChan::pointOnFan({}, 180 - degrees, kRingRadius);
}

Vec2 pickPoint(int pile) {
    return onRing(pile, GMChanDealCard::kPileCount);
}

}  // namespace

struct GMChanDealCard::DeckPlan {
    int z = 0;
    int layers = 0;
    /// In steps. The second deck has less to lay and starts later, so that both end together.
    double startDelay = 0;
    // Serves both as the stops of the travelling deck and as the places of the small piles. The
    // two have different parents, but the ring lies unturned at the origin during the laying, so
    // the coordinates agree.
    std::array<Vec2, kPileCount> pilePoints;
    /// Which of its small piles goes into each of the five.
    std::array<int, kPileCount> share{};
};

GMChanDealCard::GMChanDealCard() : step_(kUsualStep) {
    static constexpr DeckPlan kFirstDeck{
        99,
        4,
        1,
        {{{239.02, -31.74}, {193.6, 67.52}, {149.82, 168.67}, {331.08, 209.79}, {373.69, 116.37}}},
        {0, 1, 2, 3, 4}};
    // With runDeck's 1.5 steps a card, 8.5 + 15 * 1.5 + 2 here and 1 + 20 * 1.5 + 2 for the first
    // deck both make 33 steps. Changing one plan alone breaks this tie, and the gathering moves
    // halves of both decks together.
    static constexpr DeckPlan kSecondDeck{
        98,
        3,
        8.5,
        {{{-200.77, 70.16}, {-156.98, -14.6}, {-113.73, -103.11}, {-291.58, -154.23}, {-340.75, -57.53}}},
        {3, 4, 2, 0, 1}};

    ring_ = addNode(this, {}, kRingZ);
    dealerCard_ = ring_->add(GMCard::create(), kRingZ);
    buildPickButtons();
    buildDeck(decks_[0], kFirstDeck);
    buildDeck(decks_[1], kSecondDeck);
    stopDeal();
}

// Fills cards layer by layer, so card i lies on pile i % kPileCount: card 7 is in the second layer
// of pile 2. runDeck relies on this order. The plan is kept by pointer and must outlive the deck.
void GMChanDealCard::buildDeck(Deck& deck, const DeckPlan& plan) {
    deck.plan = &plan;
    deck.root = add(engine::make<GMChanCardDealRoot>(), plan.z);
    for (engine::Node*& pile : deck.piles) {
        pile = addNode(ring_);
    }
    for (int layer = 0; layer < plan.layers; ++layer) {
        for (engine::Node* pile : deck.piles) {
            engine::Sprite* card = addSprite(pile, kCardBack, {});
            card->setScale(GMChanCardDealRoot::kScale);
            card->setRotation(kCardAngle +
                              static_cast<float>(GMCommon::random(-kCardAngleSpread, kCardAngleSpread)));
            deck.cards.push_back(card);
        }
    }
}

void GMChanDealCard::buildPickButtons() {
    for (int pile = 0; pile < kPileCount; ++pile) {
        GMButtonFrame* button = add(GMButtonFrame::create(kCardBack.sheet, kCardBack.name));
        button->setOpacity(0);
        button->setScale(GMChanCardDealRoot::kScale);
        button->setRotation(kCardAngle);
        button->onTouch([this, pile](engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Began) {
                pick(pile);
            }
        });
        pickButtons_[pile] = button;
    }
}

// Scales the step in proportion: 10200 ms doubles it to 0.28 s, and a negative time counts as 0.
// Actions take step_ when they are built, so set it before startDeal.
void GMChanDealCard::setTimeTronBai(float milliseconds) {
    step_ = std::max(milliseconds, 0.0F) / kUsualShuffleMilliseconds * kUsualStep;
    engine::log::debug("GMChanDealCard::setTimeTronBai::{:.4f}", step_);
}

bool GMChanDealCard::checkPlaying(int slot) const {
    return std::find(playingSlots_.begin(), playingSlots_.end(), slot) != playingSlots_.end();
}

void GMChanDealCard::startDeal(bool picker) {
    stopDeal();
    picker_ = picker;
    started_ = true;
    runDeck(decks_[0], [this] {
        gatherPiles({3, 4});
        beginPicking();
    });
    runDeck(decks_[1], [this] { gatherPiles({0, 1, 2}); });
}

void GMChanDealCard::runDeck(const Deck& deck, Callback finished) {
    deck.root->setVisible(true);
    deck.root->setPosition(kRestPoint);
    deck.root->setRotation(kCardAngle);

    // One sequence for the whole round, so that no part of a frame is lost between its moves.
    std::vector<act::Step> steps{act::delay(deck.plan->startDelay * step_)};
    for (std::size_t i = 0; i < deck.cards.size(); ++i) {
        steps.push_back(act::moveTo(step_, deck.plan->pilePoints[i % kPileCount]));
        steps.push_back(act::after(step_ / 2, [card = deck.cards[i]] { card->setVisible(true); }));
    }
    steps.push_back(act::moveTo(step_, kRestPoint));
    steps.push_back(act::after(step_, std::move(finished)));
    deck.root->run(act::sequence(std::move(steps)));
}

void GMChanDealCard::gatherPiles(std::initializer_list<int> piles) {
    for (const int pile : piles) {
        movePile(pile, 2, pickPoint(pile));
    }
}

// Moves the halves that both decks contribute: pile 0 is small pile 0 of the first deck and small
// pile 3 of the second. Stopping earlier moves keeps two from pulling at one node.
void GMChanDealCard::movePile(int pile, int steps, Vec2 target) {
    for (const Deck& deck : decks_) {
        engine::Node* half = deck.piles[deck.plan->share[pile]];
        half->stopActions();
        half->run(act::moveTo(steps * step_, target));
    }
}

void GMChanDealCard::beginPicking() {
    showPickButtons(picker_);
    promptPicker("chan_dealcards_chonnoc");
    if (dealFinished_) {
        dealFinished_();
    }
}

void GMChanDealCard::showPickButtons(bool show) {
    for (GMButtonFrame* button : pickButtons_) {
        button->setVisible(show);
    }
}

void GMChanDealCard::promptPicker(const char* textKey) const {
    if (picker_) {
        GMEngine::getInstance().displayMessage(text(textKey));
    }
}

// The first tap names the stock, the second the dealer's pile. The buttons vanish at once, so one
// turn sends one message; separateStock brings back those of the other four. After an automatic
// pick a late tap sends nothing.
void GMChanDealCard::pick(int pile) {
    showPickButtons(false);
    if (automatic_) {
        return;
    }
    if (!stockPile_) {
        stockPile_ = pile;
        GMSendData::getInstance().chonNoc(currentRoom().roomId);
    } else {
        dealerPile_ = pile;
        GMSendData::getInstance().chonCai(currentRoom().roomId);
    }
}

void GMChanDealCard::chonNoc() {
    if (!started_) {
        return;
    }
    separateStock();
    // Three steps are what the stock takes to reach the middle, where the dealer's card then
    // appears.
    run(act::after(3 * step_, [this] {
        dealerCard_->setVisible(true);
        dealerCard_->hiden();
        dealerCard_->setPosition(kRestPoint);
        promptPicker("chan_dealcards_choncai");
    }));
}

void GMChanDealCard::separateStock() {
    // Both chonNoc and chonCai come through here, but the piles part once per deal; stopDeal
    // clears the flag.
    if (std::exchange(stockMoved_, true)) {
        return;
    }
    if (!stockPile_) {
        stockPile_ = GMCommon::random(0, kPileCount - 1);
    }
    for (const Deck& deck : decks_) {
        deck.root->stopActions();
        deck.root->run(act::moveTo(step_, {}));
    }
    for (int pile = 0; pile < kPileCount; ++pile) {
        pickButtons_[pile]->setVisible(picker_ && pile != stockPile_);
        if (pile == stockPile_) {
            movePile(pile, 3, kRestPoint);
        } else {
            // The other piles close the gap in the numbering: with pile 2 as the stock, piles 0,
            // 1, 3 and 4 take directions 0, 1, 2 and 3.
            const Vec2 target = onRing(directionOf(pile), kDirectionCount);
            // Needed for onlookers too, since chonCai and turnToFirstPlayer read the place of the
            // dealer's pile from its button.
            pickButtons_[pile]->setPosition(target);
            movePile(pile, 2, target);
        }
    }
}

void GMChanDealCard::chonCai() {
    if (!started_) {
        return;
    }
    // In case the report of the stock's pick never came.
    separateStock();
    if (!dealerPile_) {
        // An offset of 1 to 4 cannot land on the stock, which has no direction: stock 3 and offset
        // 4 give 7 % 5 = 2.
        dealerPile_ = (*stockPile_ + GMCommon::random(1, kPileCount - 1)) % kPileCount;
    }
    dealerCard_->stopActions();
    dealerCard_->run(act::sequence(act::moveTo(3 * step_, pickButtons_[*dealerPile_]->position()),
                                   act::call([this] { turnToFirstPlayer(); })));
}

// Direction 3 and first slot 1 give (1 - 3 + 4) % 4 = 2 quarters, so 180 degrees in 6 steps;
// adding 4 keeps the remainder from going negative. A slot outside 0 to 3 means no turn.
void GMChanDealCard::turnToFirstPlayer() {
    const bool isSlot = firstSlot_ >= 0 && firstSlot_ < kDirectionCount;
    const int quarters =
        isSlot ? (firstSlot_ - directionOf(*dealerPile_) + kDirectionCount) % kDirectionCount : 0;
    const double seconds = 3 * quarters * step_;
    const float degrees = 90 * static_cast<float>(quarters);

    // What lies on the ring turns the other way, and so stays upright.
    ring_->run(act::rotateBy(seconds, -degrees));
    for (const auto& child : ring_->children()) {
        child->run(act::rotateBy(seconds, degrees));
    }
    // Repeated here because the delayed step of chonNoc may have put the card back in the middle
    // meanwhile, or not have run if chonCai came alone.
    dealerCard_->setPosition(pickButtons_[*dealerPile_]->position());
    dealerCard_->setVisible(true);
    dealerCard_->show();

    run(act::after(seconds + 2 * step_, [this] {
        // Cleared before the callback, so that a new deal started from it is not wiped.
        stopDeal();
        if (allFinished_) {
            allFinished_();
        }
    }));
}

void GMChanDealCard::autoChonNocChonCai() {
    if (!started_) {
        return;
    }
    picker_ = false;
    automatic_ = true;
    chonNoc();
    run(act::after(3 * step_, [this] { chonCai(); }));
}

// Brings the scene back to its state before a deal, without calling either callback. The step, the
// callbacks and the first slot stay, so they may be set ahead of startDeal.
void GMChanDealCard::stopDeal() {
    automatic_ = stockMoved_ = picker_ = false;
    stockPile_.reset();
    dealerPile_.reset();
    stopActions();
    ring_->stopActions();
    ring_->setRotation(0);

    for (const Deck& deck : decks_) {
        deck.root->stopActions();
        deck.root->setVisible(false);
        for (engine::Node* card : deck.cards) {
            card->setVisible(false);
        }
        for (int pile = 0; pile < kPileCount; ++pile) {
            deck.piles[pile]->stopActions();
            deck.piles[pile]->setPosition(deck.plan->pilePoints[pile]);
            deck.piles[pile]->setRotation(0);
        }
    }

    dealerCard_->stopActions();
    dealerCard_->setVisible(false);
    dealerCard_->hiden();
    dealerCard_->setPosition(kRestPoint);
    dealerCard_->setScale(GMChanCardDealRoot::kScale);
    dealerCard_->setRotation(kCardAngle);

    showPickButtons(false);
    for (int pile = 0; pile < kPileCount; ++pile) {
        pickButtons_[pile]->setPosition(pickPoint(pile));
    }
}

}  // namespace vedo
