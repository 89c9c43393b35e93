/*
 * Runs actions and keyed timers on nodes and checks what they did after chosen amounts of
 * simulated time. Tests move that time with stage.step() or play(), so they can look at the exact
 * middle of an action or jump far past its end. Callbacks made by says() leave their word in
 * heard, which turns the order of calls into a list to compare.
 */
#include "StageTest.h"
#include "engine/scene/ProgressTimer.h"

namespace engine::test {
namespace {

class Actions : public StageTest {
protected:
    Ref<Sprite> node = scene().add(Sprite::create());
};

/// Counts the calls of its stop hook.
class Probe : public Action {
public:
    using Action::Action;
    int stops = 0;

private:
    void update(double) override {}
    void stop() override { ++stops; }
};

TEST_F(Actions, MovesPassThroughTheirMiddleAndEndExactly) {
    const Vec2 end{110, 10};
    // Rows pair an action of one second with its place after half of it, starting at {10, 10}. In
    // the sequence the first move is over after 0.25 s at {10, 40}, and 0.25 of the next 0.75 s is
    // a third of the way, which gives {43.33, 30}. The repeat has done 2.5 rounds of 20, so x is
    // 60.
    const std::pair<act::Step, Vec2> cases[] = {
        {act::moveTo(1, end), {60, 10}},
        {act::moveBy(1, {100, 0}), {60, 10}},
        {act::bezierTo(1, {10, 90}, {110, 90}, end), {60, 70}},
        {act::splineThrough(1, {{10, 10}, {30, 80}, end}), {30, 80}},
        {act::easeBackIn(act::moveTo(1, end)), {1.23, 10}},
        {act::easeBackOut(act::moveTo(1, end)), {118.77, 10}},
        {act::easeExponentialOut(act::moveTo(1, end)), {106.88, 10}},
        {act::sequence(act::moveTo(0.25, {10, 40}), act::moveTo(0.75, end)), {43.33, 30}},
        {act::together(act::moveBy(0.25, {40, 0}), act::moveBy(1, {60, 0})), {80, 10}},
        {act::repeat(act::moveBy(0.2, {20, 0}), 5), {60, 10}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        node->setPosition({10, 10});
        node->run(row.first);
        stage.step(0.5);
        EXPECT_THAT(node->position(), isNear(row.second));
        stage.step(0.5);
        EXPECT_THAT(node->position(), isNear(end, 1e-4F));
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Actions, ScaleTurnFlipFadeAndProgressStartFromWhatTheNodeHas) {
    auto* timer = scene().add(ProgressTimer::create(square(kRed), ProgressTimer::Kind::Bar));
    timer->setRotation(350);
    timer->setPercent(20);
    timer->run(act::together(act::scaleTo(1, 3), act::rotateTo(1, 30), act::flip(1, 0, 90),
                             act::fadeTo(1, 55), act::progressTo(1, 100)));
    stage.step(0.5);

    EXPECT_THAT(timer->scale(), isNear({2, 2}));
    // The short way from 350 to 30 is 40 degrees forwards, so its middle is 370; the remainder
    // makes 370 and 10 equal.
    EXPECT_NEAR(std::remainder(timer->rotation(), 360), 10, 0.01);
    EXPECT_NEAR(timer->yaw(), 45, 0.01);
    EXPECT_EQ(timer->opacity(), 155);
    EXPECT_NEAR(timer->percent(), 60, 0.01);
}

TEST_F(Actions, AnAnimationShowsItsFramesInTurnAndRestoresTheFirstPicture) {
    node->setFrame(square(kWhite));
    node->run(act::animate({square(kRed), square(kGreen)}, 1, true));
    // Samples at 0.7, 1.4 and 2.1 s fall into the red second, the green second and the time after
    // the end.
    for (const Color color : {kRed, kGreen, kWhite}) {
        stage.step(0.7F);
        expectPixels({{5, 5, color}});
    }
}

TEST_F(Actions, ALongFrameSkipsNoCallAndShortOnesDoNotDrift) {
    node->run(
        act::sequence(act::call(says("a")), act::repeat(act::after(1, says("b")), 2), act::call(says("c"))));
    stage.step(60);
    EXPECT_EQ(takeHeard(), (Words{"a", "b", "b", "c"}));

    node->run(act::forever(act::after(0.11, says("tick"))));
    // Eleven seconds hold 100 periods of 0.11 s; a loop that dropped what each short step leaves
    // over would tick less often.
    play(11);
    EXPECT_EQ(heard.size(), 100U);
}

TEST_F(Actions, OddDurationsEndAndAnEmptyLoopLetsTheFrameEnd) {
    // Durations of zero, below zero and NaN end at once, yet the moves still apply their whole {1,
    // 0}, so x ends at 3.
    for (const double seconds : {0.0, -1.0, std::nan("")}) {
        node->run(act::sequence(act::easeBackOut(act::moveBy(seconds, {1, 0})), act::call(says("done"))));
    }
    // A round of this loop takes no time, so going on until the frame's time is used up would
    // never return.
    node->run(act::forever(act::call([] {})));
    stage.step(kFrame);

    EXPECT_EQ(heard.size(), 3U);
    EXPECT_EQ(node->position(), (Vec2{3, 0}));
}

TEST_F(Actions, WaitOffStageAndGetOneStopHookHoweverTheyEnd) {
    const auto parent = make<Node>();
    Node* child = parent->add(make<Node>());
    const auto finished = make<Probe>(1);
    const auto tagged = make<Probe>(9);
    const auto removed = make<Probe>(9);
    child->run(finished);
    child->run(act::sequence(tagged, act::call(says("never"))), 7);
    child->run(removed);
    stage.step(5);
    EXPECT_EQ(finished->stops, 0);

    scene().add(parent);
    stage.step(1);
    child->stopActions(7);
    EXPECT_THAT((std::array{finished->stops, tagged->stops, removed->stops}), testing::ElementsAre(1, 1, 0));

    parent->removeFromParent();
    scene().add(parent);
    // Twenty seconds outlast the nine of removed; leaving the scene and ending may not add up to
    // two calls of its hook.
    stage.step(20);
    EXPECT_THAT((std::array{finished->stops, tagged->stops, removed->stops}), testing::Each(1));
    EXPECT_EQ(heard, Words{});
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartAnother) {
    const auto interrupt = [&] {
        node->stopActions();
        node->run(act::after(1, says("next")));
    };
    node->run(
        act::together(act::sequence(act::call(interrupt), act::call(says("rest"))), act::moveBy(1, {9, 9})));
    node->run(act::call(says("sibling")));
    // The new action gets none of the five seconds of the step that started it, so it needs one
    // more second to speak.
    stage.step(5);
    EXPECT_EQ(heard, Words{});
    stage.step(1);
    EXPECT_EQ(heard, Words{"next"});
    EXPECT_EQ(node->position(), Vec2{});
}

TEST_F(Actions, ACallbackMayRunItsOwnActionAgain) {
    act::Step round;
    // round is captured by reference because it is still empty while the lambda is made; a copy
    // would stay empty.
    round = act::sequence(act::moveBy(1, {10, 0}), act::call([&] { node->run(round); }));
    node->run(round);
    play(3);

    EXPECT_THAT(node->position(), isNear({30, 0}));
}

TEST_F(Actions, OneThatOutlivesItsNodeCanRunOnAnother) {
    const auto blink = act::animate({square(kRed)}, 1, true);
    Sprite::create()->run(blink);
    EXPECT_FALSE(blink->isRunning());

    node->run(blink);
    stage.step(0.5);
    EXPECT_TRUE(node->frame());
}

TEST_F(Actions, TimersAreReplacedByKeyAndMayCancelThemselves) {
    node->schedule("clock", 1, says("old"));
    node->schedule("clock", 1, says("tick"));
    node->schedule("once", 1.5, [&] {
        node->unschedule("once");
        heard.emplace_back("once");
    });
    node->stopActions();
    play(3);

    // once cancels itself at 1.5 s; otherwise it would be heard again at 3 s.
    EXPECT_EQ(heard, (Words{"tick", "once", "tick", "tick"}));
}

}  // namespace
}  // namespace engine::test
