/*
 * Keeps a card's identity and its two pictures, back and face, of which show() and hiden() leave
 * exactly one visible. Number, kind and name are derived from the index in setServerIndex(), which
 * setIndexHidden() calls after changing the face, and setIndex() goes through that before turning
 * the card up. In circle mode the node itself stays put, and selection slides both pictures along
 * it. Touches are tested against the face and passed to a callback that the owner sets.
 */
#include "chan/GMCard.h"

#include <fmt/format.h>

#include <array>

#include "engine/action/Actions.h"
#include "net/GMConnection.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr std::array kRankWords{"NHỊ", "TAM", "TỨ", "NGŨ", "LỤC", "THẤT", "BÁT", "CỬU"};
constexpr std::array kKindWords{" VẠN", " VĂN", " SÁCH"};
constexpr int kChiChiFrame = 24;
constexpr Color kShadowTint{191, 191, 191};
constexpr Vec2 kCircleRest{0, 150};
constexpr Vec2 kCircleSelected{0, 200};
constexpr TextStyle kDebugStyle{.font = kFontSystem3Bold,
                                .size = 20,
                                .outline = 2,
                                .outlineColor = engine::kRed,
                                .align = engine::Align::Centre};
constexpr double kSelectTime = 0.1;
constexpr double kHalfFlipTime = 0.25;

}  // namespace

Ref<engine::SpriteFrame> GMCard::faceFrame(int index) {
    if (!isIndex(index)) {
        return nullptr;
    }
    // The index of chi chi is -1, but its picture is numbered 24, right after the last ordinary
    // index.
    const int number = index == kChiChi ? kChiChiFrame : index;
    return frameOf({kKeyCards, fmt::format("card_{}.png", number)});
}

std::string GMCard::nameOf(int index) {
    if (!isIndex(index)) {
        return {};
    }
    // Chi chi is picked out first because -1 % 3 is -1 and would read before the array. Index 7
    // gives rank word 7 / 3 = 2 and kind word 7 % 3 = 1, "TỨ VĂN".
    return index == kChiChi ? "CHI CHI" : std::string(kRankWords[index / 3]) + kKindWords[index % 3];
}

GMCard::GMCard()
    : back_(addSprite(this, kCardBack, {})),
      face_(add(engine::Sprite::create(faceFrame(0)))),
      outline_(addSprite(this, kCardHighlight, {}, 10)),
      debugLabel_(addLabel(face_, "", kDebugStyle, {27.34, 194.27})) {
    setCascadesOpacity(true);
    face_->setVisible(false);
    outline_->setVisible(false);
    debugLabel_->setVisible(false);
    // On the card and not on its face, which is hidden, and so deaf, while the card lies face down.
    setTouchListener({.began = [this](const engine::Touch& touch) { return touchBegan(touch); }});
}

void GMCard::setIndex(int index) {
    if (isIndex(index)) {
        setIndexHidden(index);
        show();
    }
}

void GMCard::setIndexHidden(int index) {
    if (isIndex(index)) {
        face_->setFrame(faceFrame(index));
        hiden();
        setServerIndex(index);
    }
}

// The face keeps its old picture, so a card that is to be seen needs setIndexHidden() or
// setIndex() instead. Index 7 becomes number 7 / 3 + 2 = 4 and kind 7 % 3 + 1 = 2.
void GMCard::setServerIndex(int index) {
    if (!isIndex(index)) {
        return;
    }
    index_ = index;
    if (index == kChiChi) {
        number_ = kind_ = 0;
    } else {
        number_ = index / 3 + 2;
        kind_ = index % 3 + 1;
    }
    cardName_ = nameOf(index);
    debugLabel_->setText(fmt::format("{}-{}", number_, kind_));
}

void GMCard::set(int rank, int kind) {
    // Rank 3 and kind 2 give (3 - 1) * 3 + 2 - 1 = 7, the inverse of the split in
    // setServerIndex().
    setIndex(rank == 0 && kind == 0 ? kChiChi : (rank - 1) * 3 + kind - 1);
}

void GMCard::show() {
    face_->setVisible(true);
    back_->setVisible(false);
}

void GMCard::hiden() {
    face_->setVisible(false);
    back_->setVisible(true);
}

void GMCard::enableShadown(bool on) {
    face_->setTint(on ? kShadowTint : engine::kWhite);
}

// The back turns edge-on in 0.25 s and is hidden; the face waits just as long, then turns from
// edge-on to flat, so the two never overlap.
void GMCard::runEffectFlipCard() {
    hiden();
    back_->run(act::sequence(act::flip(kHalfFlipTime, 0, 90), act::hide()));
    face_->run(act::sequence(act::delay(kHalfFlipTime), act::show(), act::flip(kHalfFlipTime, -90, 0)));
}

void GMCard::reset() {
    stopActions();
    // A flip that is stopped halfway leaves a picture turned, so the yaw is cleared by hand.
    for (engine::Sprite* picture : {face_, back_}) {
        picture->stopActions();
        picture->setYaw(0);
    }
    hiden();
    enableShadown(false);
    index_ = number_ = kind_ = 0;
    selected_ = false;
    setCircleMode(false);
    setRotation(0);
}

void GMCard::setCircleMode(bool on) {
    circleMode_ = on;
    for (engine::Sprite* picture : {face_, back_}) {
        picture->setPosition(on ? kCircleRest : Vec2{});
    }
}

void GMCard::setSelected(bool selected) {
    selected_ = selected;
    // Outside circle mode only the flag changes, and the pictures stay where they are.
    if (!circleMode_) {
        return;
    }
    for (engine::Sprite* picture : {face_, back_}) {
        picture->stopActions();
        picture->run(act::moveTo(kSelectTime, selected ? kCircleSelected : kCircleRest));
    }
}

bool GMCard::touchBegan(const engine::Touch& touch) {
    // The touch is brought into the card's own space, so the test holds wherever the card lies and
    // however it is rotated.
    if (!face_->bounds().contains(toLocal(touch.location))) {
        return false;
    }
    if (touchCallback_) {
        touchCallback_(this);
    }
    GMConnection::getInstance().ActiveClient();
    return true;
}

std::vector<int> indicesOf(const CardList& cards) {
    std::vector<int> indices;
    indices.reserve(cards.size());
    for (const auto& card : cards) {
        indices.push_back(card->getIndex());
    }
    return indices;
}

}  // namespace vedo
