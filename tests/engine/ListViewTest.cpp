/*
 * Exercises a scrolling list through touches, wheel events and direct calls, checking its offset,
 * its pixels and which rows were clicked. The y axis points up, so a finger moving up raises the
 * offset of a vertical list. Rows write their number into heard when clicked, which tells a click
 * from a drag. Tests let time pass before lifting the finger when they want no coasting.
 */
#include "StageTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

namespace engine::test {
namespace {

/// A list over x and y from 50 to 150, with twenty rows of 40.
class Lists : public StageTest {
protected:
    Lists() { scene().addAt(list, {50, 50}); }

    // Rows are 40 units square in a list 100 wide, so x = 70 hits a row's button and x = 120 the
    // bare list in a vertical list.
    Ref<ListView> makeList(Axis axis) {
        auto made = make<ListView>(axis);
        made->setSize({100, 100});
        for (int row = 0; row < 20; ++row) {
            made->append(make<Button>(square(row % 2 == 0 ? kRed : kGreen)))
                ->onClick(says(std::to_string(row)));
        }
        return made;
    }

    /// Leaves the finger down, and returns where.
    Vec2 drag(Vec2 from, Vec2 step, int frames) {
        press(from);
        for (int frame = 0; frame < frames; ++frame) {
            slide(from += step);
        }
        return from;
    }

    Ref<ListView> list = makeList(Axis::Vertical);
};

TEST_F(Lists, RowsRunFromTheTopAndAreClippedForEyeAndFinger) {
    list->setItemSpacing(5);
    // With a spacing of 5 the first row covers y 110 to 150, the gap 105 to 110 and the second row
    // 65 to 105. The third would reach down to 25 but is cut off at 50.
    expectPixels({{50, 149, kRed}, {70, 107, kBlack}, {70, 104, kGreen}, {70, 50, kRed}, {70, 49, kBlack}});
    tap({70, 90});
    tap({70, 45});
    list->jumpToEnd();
    tap({70, 55});

    EXPECT_EQ(heard, (Words{"1", "19"}));
}

TEST_F(Lists, FollowRowsThatChangeSizeOrGo) {
    list->jumpToEnd();
    list->items().back()->setSize({40, 10});
    list->items().front()->removeFromParent();
    stage.step(kFrame);
    // 18 rows of 40 and one of 10 make 730, less the visible 100.
    EXPECT_EQ(list->offset(), 630);

    // The clicked button is itself among the rows that clear() removes, so the list empties itself
    // in the middle of a click.
    list->append(make<Button>(square(kBlue)))->onClick([&] { list->clear(); });
    list->jumpToEnd();
    tap({70, 55});
    list->append(make<Button>(square(kBlue)));
    EXPECT_EQ(areaOf(kBlue), (Rect{{50, 110}, {40, 40}}));
}

TEST_F(Lists, AWobbleStillClicksButADragScrollsAndCancelsThePress) {
    lift(drag({70, 80}, {0, 3}, 2));
    EXPECT_EQ(takeHeard(), Words{"1"});
    EXPECT_EQ(list->offset(), 0);

    const Vec2 finger = drag({70, 80}, {0, 15}, 2);
    EXPECT_FALSE(Widget::at(scene(), finger)->isPressed());
    // Resting the finger lets its speed die away, so lifting it starts no coasting and the offset
    // stays at the 30 dragged.
    play(0.5);
    lift(finger);
    play(1);
    EXPECT_EQ(heard, Words{});
    EXPECT_EQ(list->offset(), 30);
}

TEST_F(Lists, AFlickCoastsAndCatchingItClicksNothing) {
    lift(drag({120, 60}, {0, 15}, 5));
    play(0.2F);
    // The finger covered 75, so the list has coasted at least as far again.
    EXPECT_GT(list->offset(), 150);

    tap({70, 100});
    const float caught = list->offset();
    play(1);
    EXPECT_EQ(list->offset(), caught);
    EXPECT_EQ(heard, Words{});
}

TEST_F(Lists, GoPastAnEndOnlyWhenBouncingAndThenComeToRest) {
    lift(drag({70, 140}, {0, -20}, 3));
    EXPECT_EQ(list->offset(), 0);

    list->setBounces(true);
    const Vec2 finger = drag({70, 140}, {0, -20}, 3);
    // The finger went 60 past the start, but the list gives way by less than that.
    EXPECT_THAT(list->offset(), testing::AllOf(testing::Lt(-10), testing::Gt(-60)));
    lift(finger);
    play(1);
    EXPECT_EQ(list->offset(), 0);

    lift(drag({70, 60}, {0, 90}, 5));
    // A single long frame must still end exactly at the limit rather than overshoot it.
    stage.step(3);
    EXPECT_EQ(list->offset(), list->maxOffset());
    play(1);
    stage.drawFrame();
    play(kFrame);
    // Once at rest the list asks for no redraw, so drawFrame() has nothing to do.
    EXPECT_FALSE(stage.drawFrame());
}

TEST_F(Lists, TheWheelScrollsWithAPassingBarUnlessAPanelIsInFront) {
    send(WheelEvent{{70, 100}, -1});
    EXPECT_EQ(list->offset(), 60);
    // The scroll bar shows here while scrolling and is gone a second later.
    EXPECT_NE(pixel(stage.screenshot(), 144, 130), kBlack);
    play(1);
    expectPixels({{144, 130, kBlack}});

    send(WheelEvent{{10, 10}, -1});
    Panel* shield = scene().add(make<Panel>());
    shield->setSize({kSide, kSide});
    shield->setTouchable(true);
    send(WheelEvent{{70, 100}, -1});
    EXPECT_EQ(list->offset(), 60);
}

TEST_F(Lists, NestedListsEachTakeTheirOwnAxisAndPassOnTheWheelAtAnEnd) {
    list->clear();
    ListView* inner = list->append(makeList(Axis::Horizontal));
    list->append(makeList(Axis::Vertical));
    // The larger part of each movement decides the axis: the first drag moves just the inner list
    // by 40, the second just the outer one by 30.
    for (const Vec2 step : {Vec2{-20, 4}, Vec2{-4, 15}}) {
        const Vec2 finger = drag({120, 120}, step, 2);
        play(0.5);
        lift(finger);
    }
    EXPECT_EQ(inner->offset(), 40);
    EXPECT_EQ(list->offset(), 30);

    // The inner list uses up this turn going from 40 back to 0. Being at its end, it passes the
    // next one on to the outer list.
    send(WheelEvent{{100, 120}, 1});
    EXPECT_EQ(inner->offset(), 0);
    EXPECT_EQ(list->offset(), 30);
    send(WheelEvent{{100, 120}, 1});
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(Lists, StillWorkAfterLosingTheRowUnderADrag) {
    const Vec2 finger = drag({70, 130}, {0, 15}, 1);
    // Removes the row on which the finger went down, so the drag must go on without it and leave
    // the list able to take a new tap.
    list->removeItem(list->items().front().get());
    slide(finger + Vec2{0, 15});
    lift(finger);
    play(2);

    tap({70, 100});
    EXPECT_EQ(heard.size(), 1U);
}

}  // namespace
}  // namespace engine::test
