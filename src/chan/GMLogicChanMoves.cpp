/*
 * Works out where cards lie on the table and animates them there. Positions come from
 * getDefaultPosByIndex(), and the moves are built from three helpers: settle() for cards joining a
 * group or shifting along a column, playFrom() for another seat's discard or pass-on, and
 * liftThenFly() for cards leaving the own fan. The first two place and reveal the card before it
 * moves, while liftThenFly() starts from the card as it stands. The returned seconds are the
 * length of the animation, which goes on after the call returns.
 */
#include <cmath>

#include "chan/GMLogicChan.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

using Group = GMLogicChan::Group;

constexpr float kColumnStep = 42;
constexpr float kRowStep = 46;
// Rows 0 to 3 of a chíu thus span 46, the same as rows 0 to 1 of a pair.
constexpr float kChiuRowStep = kRowStep / 3;
constexpr Vec2 kStockGridStep{48.5, 60};
constexpr Vec2 kStockPlace{53.02, 87.02};
constexpr float kLiftRadius = 250;

constexpr float kLaidScale = 0.85F;
/// The table card is a little larger than those that have settled.
constexpr float kPlayedScale = 0.9F;

constexpr float kLiftTime = 0.1F;
constexpr float kMoveTime = 0.35F;
constexpr float kPassOnTime = 0.525F;

float eatTime(bool slow) {
    return slow ? 2 * kMoveTime : kMoveTime;
}

Vec2 columnPoint(Vec2 base, bool flip, float column) {
    return GMLogicChan::getDefaultPosByIndex(base, flip, 0, column, Group::Column);
}

void reveal(GMCard& card, float scale, Vec2 position) {
    // An action still running would go on changing the position or scale set below.
    card.stopActions();
    card.setVisible(true);
    card.show();
    card.setScale(scale);
    card.setPosition(position);
}

void lay(GMCard& card, Vec2 target) {
    reveal(card, kLaidScale, target);
    card.setRotation(0);
}

float settle(GMCard& card, Vec2 start, Vec2 target, float seconds) {
    reveal(card, kLaidScale, start);
    card.run(act::together(act::moveTo(seconds, target), act::rotateTo(seconds, 0)));
    return seconds;
}

// Unlike settle(), this leaves the card's rotation as it is and ends at the larger scale of the
// table card.
float playFrom(GMCard& card, Vec2 start, Vec2 target, float seconds) {
    reveal(card, kPlayedScale, start);
    card.run(act::moveTo(seconds, target));
    return seconds;
}

float liftThenFly(GMCard& card, Vec2 target, float scale, float flight) {
    // The tilt in the fan sets the direction of the lift, so the card slides out along its own
    // axis before it flies. It is then straightened in two halves: a card at 20 degrees passes 10
    // midway and lands at 0.
    const float angle = card.rotation();
    card.stopActions();
    card.run(act::sequence(
        act::moveTo(kLiftTime, GMLogicChan::pointOnFan(card.getGMCirclePos(), angle, kLiftRadius)),
        act::together(act::scaleTo(flight, scale), act::moveTo(flight, target),
                      act::sequence(act::rotateTo(flight / 2, angle / 2), act::rotateTo(flight / 2, 0)))));
    return kLiftTime + flight;
}

}  // namespace

// Rows run downward and columns away from the base, leftward with flip; a fractional column falls
// between two places. With base (100, 200), flip, row 1, column 2 and Group::Pair the result is
// (100 - 84, 200 - 46) = (16, 154).
Vec2 GMLogicChan::getDefaultPosByIndex(Vec2 base, bool flip, int row, float column, Group group) {
    const float rowStep = group == Group::Chiu ? kChiuRowStep : kRowStep;
    return base + Vec2{column * (flip ? -kColumnStep : kColumnStep), static_cast<float>(-row) * rowStep};
}

Vec2 GMLogicChan::pointOnFan(Vec2 centre, float degrees, float radius) {
    // Sine goes to x and cosine to y, the reverse of the usual polar form, so that 0 degrees
    // points up and 90 to the right.
    return centre + Vec2{std::sin(engine::radians(degrees)), std::cos(engine::radians(degrees))} * radius;
}

void GMLogicChan::setPosCardCuaTri(Vec2 base, GMCard& card, bool flip, float column) {
    lay(card, columnPoint(base, flip, column));
}

void GMLogicChan::setPosCardCuaTrenAn(Vec2 base, GMCard& card, bool flip, float column, int row) {
    lay(card, getDefaultPosByIndex(base, flip, row, column, Group::Pair));
}

void GMLogicChan::setPosCardCuaTrenChiu(Vec2 base, GMCard& card, bool flip, float column, int row) {
    lay(card, getDefaultPosByIndex(base, flip, row, column, Group::Chiu));
}

void GMLogicChan::showNoc(engine::Node& sprite, int row, int column, int rows, int columns) {
    // Dividing by 2.0 keeps the half steps of an even count: in 4 columns, column 0 lies at -1.5 *
    // 48.5 = -72.75 and column 3 at +72.75. Row 0 is the top one.
    sprite.setPosition(
        {(column - (columns - 1) / 2.0) * kStockGridStep.x, ((rows - 1) / 2.0 - row) * kStockGridStep.y});
    // Numbers the cards row by row, so each lies above those before it.
    sprite.setZ(row * columns + column);
    sprite.setScale(1);
}

float GMLogicChan::runEffectAnBai1(Vec2 base, GMCard& card, bool flip, float column, int row, bool slow) {
    const Vec2 target = getDefaultPosByIndex(base, flip, row, column, Group::Pair);
    return settle(card, card.position(), target, eatTime(slow));
}

float GMLogicChan::runEffectCHIU1(Vec2 base, GMCard& card, bool flip, float column, int row, bool slow) {
    const Vec2 target = getDefaultPosByIndex(base, flip, row, column, Group::Chiu);
    return settle(card, card.position(), target, eatTime(slow));
}

float GMLogicChan::runEffectAnBai2(Vec2 base, GMCard& card, bool flip, float column, bool slow) {
    // A card from the own hand goes to row 1 of the pair, so there is no row to pass.
    const Vec2 target = getDefaultPosByIndex(base, flip, 1, column, Group::Pair);
    // liftThenFly() adds the lift to the flight, so it is taken off here. The total of 0.1 + 0.25
    // = 0.35 s, or 0.7 s when slow, equals that of runEffectAnBai1(), and cards moved by both
    // arrive together if started together.
    return liftThenFly(card, target, kLaidScale, eatTime(slow) - kLiftTime);
}

float GMLogicChan::runEffectCHIU2(Vec2 base, GMCard& card, bool flip, float column, int row, bool slow) {
    const Vec2 target = getDefaultPosByIndex(base, flip, row, column, Group::Chiu);
    return liftThenFly(card, target, kLaidScale, eatTime(slow) - kLiftTime);
}

float GMLogicChan::me_runEffectDanhBai(Vec2 base, GMCard& card, bool flip, float column) {
    // Here the lift comes on top: 0.1 + 0.35 = 0.45 s, against 0.35 s for the same discard from
    // another seat.
    return liftThenFly(card, columnPoint(base, flip, column), kPlayedScale, kMoveTime);
}

float GMLogicChan::me_runEffectTraCua(Vec2 base, GMCard& card, bool flip, float column) {
    return liftThenFly(card, columnPoint(base, flip, column), kPlayedScale, kPassOnTime);
}

float GMLogicChan::runEffectDanhBai(Vec2 start, Vec2 base, GMCard& card, bool flip, float column) {
    return playFrom(card, start, columnPoint(base, flip, column), kMoveTime);
}

float GMLogicChan::runEffectTraCua(Vec2 start, Vec2 base, GMCard& card, bool flip, float column) {
    return playFrom(card, start, columnPoint(base, flip, column), kPassOnTime);
}

float GMLogicChan::runEffectSortCardCuaTri(Vec2 start, Vec2 base, GMCard& card, bool flip, float column) {
    return settle(card, start, columnPoint(base, flip, column), kMoveTime);
}

void GMLogicChan::runEffectBocBai(Vec2 base, GMCard& card, bool flip, float column) {
    // The card starts small and almost on its side at the stock, then grows, turns upright and
    // moves within the same 0.35 s. Scale and rotation must be set before the actions start, since
    // they run from the current values.
    reveal(card, 0.7F, kStockPlace);
    card.setRotation(87);
    card.run(act::together(act::moveTo(kMoveTime, columnPoint(base, flip, column)),
                           act::scaleTo(kMoveTime, kPlayedScale), act::rotateTo(kMoveTime, 0)));
}

}  // namespace vedo
