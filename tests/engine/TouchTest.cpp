/*
 * Drives touch listeners and widgets with taps and drags, then checks both the callbacks they made
 * and the pixels they drew. Nearly all of it happens around the middle of the stage, where nodes
 * are stacked to see which one gets the touch. Widget pictures are plain coloured squares centred
 * on that point, so their edges are easy to work out: 40 units wide means 80 to 120.
 */
#include "StageTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextButton.h"

namespace engine::test {
namespace {

using enum TouchPhase;

class Touches : public StageTest {
protected:
    static constexpr Vec2 kMiddle{100, 100};

    Button* addButton(Node& parent, const std::string& name, int z = 0) {
        Button* button = parent.addAt(make<Button>(square(kRed), square(kGreen)), parent.toLocal(kMiddle), z);
        button->onClick(says(name));
        return button;
    }
};

// The front node claims the touch without swallowing it, so it travels on. The parent declines,
// which makes its swallowing count for nothing, and the node behind claims and swallows, so
// "shielded" hears nothing. Only the two that claimed are told of the end.
TEST_F(Touches, GoFrontToBackUntilAListenerSwallowsThem) {
    const auto listen = [&](Node& parent, const std::string& name, int z, bool claims, bool swallows) {
        Node* node = parent.add(make<Node>(), z);
        const auto began = [this, name, claims](const Touch&) {
            heard.push_back(name);
            return claims;
        };
        node->setTouchListener({.began = began, .ended = says(name + " ended"), .swallows = swallows});
        return node;
    };
    Node* parent = listen(scene(), "parent", 1, false, true);
    listen(*parent, "behind", -1, true, true);
    listen(*parent, "front", 0, true, false);
    listen(scene(), "shielded", 0, true, true);
    tap(kMiddle);

    EXPECT_EQ(heard, (Words{"front", "parent", "behind", "front ended", "behind ended"}));
}

TEST_F(Touches, AButtonShowsItsStateAndClicksOnlyWhenReleasedInside) {
    Button* button = addButton(scene(), "click");
    std::vector<TouchPhase> phases;
    button->onTouch([&](TouchPhase phase) { phases.push_back(phase); });
    press(kMiddle);
    expectPixels({{100, 100, kGreen}});
    // The button reaches from 80 to 120, so 150 is outside and 115, used below, is inside again.
    // Leaving does not end the press: coming back before the release still clicks.
    slide({150, 100});
    expectPixels({{100, 100, kRed}});
    lift({150, 100});
    EXPECT_EQ(heard, Words{});

    press(kMiddle);
    slide({150, 100});
    lift({115, 100});
    EXPECT_EQ(heard, Words{"click"});
    EXPECT_EQ(phases, (std::vector{Began, Moved, Cancelled, Began, Moved, Ended}));

    button->setEnabled(false);
    expectPixels({{100, 100, {76, 76, 76}}});
}

// In each round the first tap clicks "front". The press that follows is interrupted by the
// obstacle and clicks nothing, and the last tap falls through to "back". Earlier panels stay
// obstructed or removed, so they don't disturb later rounds.
TEST_F(Touches, AHiddenDisabledOrClippingAncestorShieldsItsWidgetsEvenInMidPress) {
    const Button* back = addButton(scene(), "back");
    const std::function<void(Panel&)> obstacles[] = {
        [](Panel& panel) { panel.setVisible(false); },      [](Panel& panel) { panel.setEnabled(false); },
        [](Panel& panel) { panel.setClipsChildren(true); }, [](Panel& panel) { panel.setScale(0); },
        [](Panel& panel) { panel.removeFromParent(); },
    };
    for (const auto& obstruct : obstacles) {
        SCOPED_TRACE(&obstruct - obstacles);
        Panel* panel = scene().add(make<Panel>());
        addButton(*panel, "front");
        tap(kMiddle);
        press(kMiddle);
        obstruct(*panel);
        lift(kMiddle);
        tap(kMiddle);

        EXPECT_EQ(takeHeard(), (Words{"front", "back"}));
        EXPECT_EQ(Widget::at(scene(), kMiddle), back);
    }
}

// The panel lies over the button from the start, but only the second tap meets it as touchable, so
// one click is heard.
TEST_F(Touches, APanelShieldsOnlyOnceItIsTouchable) {
    scene().addAt(make<TextButton>("Chơi", Label::kDefaultFont, 30), kMiddle)->onClick(says("click"));
    Panel* panel = scene().add(make<Panel>());
    panel->setSize({kSide, kSide});
    tap(kMiddle);
    panel->setTouchable(true);
    tap(kMiddle);

    EXPECT_EQ(heard, Words{"click"});
}

// Checking from code draws the mark but calls nothing. A release at the corner leaves the box
// checked, so the tap after it reports "off".
TEST_F(Touches, ACheckBoxReportsTapsButNotChangesFromCode) {
    auto* box = scene().addAt(make<CheckBox>(), kMiddle);
    box->setBoxFrame(square(kWhite));
    box->setMarkFrame(square(kRed, 10));
    box->onToggle([&](bool checked) { heard.emplace_back(checked ? "on" : "off"); });
    box->setChecked(true);
    EXPECT_EQ(areaOf(kRed), (Rect{{95, 95}, {10, 10}}));

    press(kMiddle);
    lift({0, 0});
    tap(kMiddle);
    EXPECT_EQ(heard, Words{"off"});
    expectPixels({{100, 100, kWhite}});
}

// The bar spans 50 to 150. 500 percent is held at 100, which puts the knob at 140 to 160, so a
// press at 157 hits it beyond the bar. Sliding to 0 gives 0 percent, and 80 gives (80 - 50) / 100,
// or 30, whatever the height.
TEST_F(Touches, ASliderFollowsTheFingerAndIsHitOnItsOverhangingKnob) {
    auto* slider = scene().addAt(make<Slider>(), kMiddle);
    slider->setBarFrame(square(kBlue, 100));
    slider->setFillFrame(square(kGreen, 100));
    slider->setKnobFrames(square(kRed, 20), nullptr);
    slider->onChange([&](int percent) { heard.push_back(std::to_string(percent)); });
    slider->setPercent(500);

    press({157, 100});
    slide({0, 0});
    slide({80, 190});
    lift({80, 190});
    EXPECT_EQ(heard, (Words{"0", "30"}));
    expectPixels({{60, 100, kGreen}, {80, 100, kRed}, {100, 100, kBlue}});
}

}  // namespace
}  // namespace engine::test
