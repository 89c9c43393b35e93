/*
 * Draws a finished hand and the stock as two views of prebuilt sprites, one of them shown at a
 * time. A new list of card numbers first hides every sprite of its view, then fills as many as it
 * needs and puts the marker on the last one. The hand is split into three rows before it is
 * placed, while the stock goes into two. Each sprite carries its card's number as its tag, and
 * shownCards reads the result back from there.
 */
#include "chan/GMLogicChan.h"
#include "chan/declaration/GMChanXuongCuoc.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr int kMarkerZ = 333;
constexpr float kTopRowY = 290;
constexpr float kRowStep = 90;

struct RowFit {
    float scale;
    float spacing;
};

/// The top row is the longest, and must fit between the columns of buttons.
RowFit fitFor(std::size_t topRowLength) {
    // Cards arrive here in pairs, so the length is even. The widths stay close: 18 cards at 39
    // span 663, 16 at 45 span 675 and 14 at 48.5 span 630.5.
    if (topRowLength > 17) {
        return {0.8F, 39};
    }
    return {1, topRowLength == 16 ? 45 : 48.5F};
}

/// The sprite stays hidden for a number that is no card's index.
void showFace(engine::Sprite& sprite, int index) {
    sprite.setVisible(GMCard::isIndex(index));
    sprite.setFrame(GMCard::faceFrame(index));
    sprite.setTag(index);
}

void markCard(engine::Sprite& marker, const engine::Sprite& card) {
    // A last card hidden for its invalid number leaves the marker hidden too.
    marker.setVisible(card.isVisible());
    marker.setPosition(card.position());
    marker.setScale(card.scale());
}

}  // namespace

GMChanXuongCuoc::CardView GMChanXuongCuoc::buildCardView(float y, int cardCount) {
    CardView view;
    view.node = addNode(root_, {0, y});
    for (int i = 0; i < cardCount; ++i) {
        view.cards.push_back(view.node->add(engine::Sprite::create(GMCard::faceFrame(0))));
    }
    view.marker = addSprite(view.node, kCardHighlight, {}, kMarkerZ);
    return view;
}

void GMChanXuongCuoc::CardView::hideCards() const {
    for (engine::Sprite* card : cards) {
        card->setVisible(false);
        // Cards of one z overlap in the order in which they were given it, so the last hand's must go.
        card->setZ(0);
    }
    marker->setVisible(false);
}

// Takes the hand by value, since it cuts cards off the end. The last two cards form the bottom row
// and the rest are read in pairs: 5 5 7 8 9 9 gives top 5 5, middle 7 8, bottom 9 9.
void GMChanXuongCuoc::processingCardXuongCuoc(Row& top, Row& middle, Row& bottom, std::vector<int> hand) {
    if (hand.size() < 2) {
        return;
    }
    bottom.assign(hand.end() - 2, hand.end());
    hand.resize(hand.size() - 2);
    const int winning = bottom.back();
    // Four equal cards at the end stay together: 5 5 9 9 9 9 gives a bottom row of four nines
    // instead of a pair of them in the top row.
    if (hand.size() >= 2 && bottom.front() == winning && hand.back() == winning &&
        hand.end()[-2] == winning) {
        bottom.resize(4, winning);
        hand.resize(hand.size() - 2);
    }
    for (std::size_t i = 0; i + 1 < hand.size(); i += 2) {
        Row& row = hand[i] == hand[i + 1] ? top : middle;
        row.insert(row.end(), {hand[i], hand[i + 1]});
    }
}

void GMChanXuongCuoc::setCardsXuongCuoc(const std::vector<int>& hand) {
    handView_.hideCards();
    // Below two cards there would be no last sprite to mark, and above the sprite count the
    // iterator would run past the end.
    if (hand.size() < 2 || hand.size() > handView_.cards.size()) {
        return;
    }
    std::array<Row, 3> rows;
    processingCardXuongCuoc(rows[0], rows[1], rows[2], hand);
    const RowFit fit = fitFor(rows[0].size());

    auto next = handView_.cards.begin();
    for (int r = 0; r < std::ssize(rows); ++r) {
        // Centres the row on x = 0: four cards at spacing 48.5 start at -1.5 * 48.5 = -72.75.
        Vec2 position{(1 - static_cast<float>(rows[r].size())) / 2 * fit.spacing,
                      kTopRowY - static_cast<float>(r) * kRowStep};
        for (const int index : rows[r]) {
            engine::Sprite& card = **next++;
            showFace(card, index);
            card.setScale(fit.scale);
            card.setPosition(position);
            // A lower row gets a higher z, so it covers the row above where they overlap.
            card.setZ(r + 1);
            position.x += fit.spacing;
        }
    }
    // The iterator stands one past the last card placed, which is the winning card at the end of
    // the bottom row.
    markCard(*handView_.marker, *next[-1]);
}

void GMChanXuongCuoc::setCardsTrenNoc(const std::vector<int>& stock) {
    stockView_.hideCards();
    if (stock.empty() || stock.size() > stockView_.cards.size()) {
        return;
    }
    const int count = static_cast<int>(stock.size());
    // The second row takes the surplus: 7 cards split into 3 and 4, 8 into 3 and 5.
    const int topLength = (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        engine::Sprite& card = *stockView_.cards[i];
        showFace(card, stock[i]);
        if (i < topLength) {
            GMLogicChan::showNoc(card, 0, i, 2, topLength);
        } else {
            GMLogicChan::showNoc(card, 1, i - topLength, 2, count - topLength);
        }
    }
    engine::Sprite& last = *stockView_.cards[count - 1];
    // One below the marker, which must stay on top of this card.
    last.setZ(kMarkerZ - 1);
    markCard(*stockView_.marker, last);
}

void GMChanXuongCuoc::cbTouchXemNoc() {
    showStock(!stockView_.node->isVisible());
}

void GMChanXuongCuoc::showStock(bool show) {
    stockView_.node->setVisible(show);
    handView_.node->setVisible(!show);
    stockToggle_->setArt(show ? ButtonArt{kKeyRes, "res_xuong_annoc1.png", "res_xuong_annoc2.png"}
                              : ButtonArt{kKeyRes, "res_xuong_xemnoc1.png", "res_xuong_xemnoc2.png"});
}

std::vector<int> GMChanXuongCuoc::shownCards() const {
    std::vector<int> indices;
    // The order is that of the sprites, so a hand comes back row by row and not as it was passed
    // in.
    for (const engine::Sprite* card : (stockView_.node->isVisible() ? stockView_ : handView_).cards) {
        if (card->isVisible()) {
            indices.push_back(card->tag());
        }
    }
    return indices;
}

}  // namespace vedo
