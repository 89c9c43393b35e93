/*
 * Checks in which order a stage runs things within a frame, and that nodes survive being removed
 * by their own callbacks. Witness nodes and the says() callbacks write into the shared list heard,
 * which is then compared with the expected sequence. Tests clear that list after the setup,
 * because entering a scene writes to it as well. Freed nodes are detected by a "gone" entry, the
 * count of live nodes or a weak reference.
 */
#include "StageTest.h"
#include "engine/widgets/Button.h"

namespace engine::test {
namespace {

using LifeCycle = StageTest;

/// Writes down what happens to it.
class Witness : public Scene {
public:
    // Keeps a reference to the diary, which must outlive the node because even the destructor
    // writes to it.
    Witness(std::string name, std::vector<std::string>& diary) : diary_(diary) { setName(std::move(name)); }
    ~Witness() override { note("gone"); }

private:
    void onEnter() override { note("entered"); }
    void onEnterFinished() override { note("ready"); }
    void onExit() override { note("left"); }
    void update(float) override { note("updated"); }
    void note(const std::string& event) { diary_.push_back(name() + " " + event); }

    std::vector<std::string>& diary_;
};

TEST_F(LifeCycle, AFrameChangesSceneThenRunsResultsInputActionsAndUpdates) {
    stage.replaceScene(make<Witness>("old", heard));
    stage.step(0);
    const auto next = make<Witness>("new", heard);
    next->add(make<Witness>("child", heard));
    next->setUpdating(true);
    next->run(act::call(says("action")));
    next->setKeyListener(says("input"));
    stage.post(KeyEvent{Key::Back});
    postToMainThread(says("result"));
    heard.clear();
    // The replacement only takes effect in the next step, so nothing is heard yet. Everything else
    // was queued beforehand to make that one step show the full order, with children entering
    // before their parent.
    stage.replaceScene(next);
    EXPECT_EQ(heard, Words{});

    stage.step(kFrame);
    EXPECT_EQ(heard, (Words{"old left", "old gone", "child entered", "new entered", "child ready",
                            "new ready", "result", "input", "action", "new updated"}));
}

TEST_F(LifeCycle, ANodeAndItsAncestorsOutliveTheCallbackThatRemovesThem) {
    using Callback = std::function<void()>;
    const std::function<void(Button&, Callback)> triggers[] = {
        [](Button& button, Callback close) { button.onClick(close); },
        [](Button& button, Callback close) { button.onTouch([close](TouchPhase) { close(); }); },
        [](Button& button, Callback close) { button.run(act::call(close)); },
        [](Button& button, Callback close) { button.schedule("close", 0, close); },
        [](Button& button, Callback close) { button.setKeyListener([close](const KeyEvent&) { close(); }); },
    };
    for (const auto& trigger : triggers) {
        SCOPED_TRACE(&trigger - triggers);
        const std::size_t nodes = Node::liveCount();
        Node* dialog = scene().add(make<Witness>("dialog", heard));
        // Removing the dialog drops it from the tree while one of its button's callbacks is still
        // running. Reading its name afterwards works only if the stage keeps the dialog alive
        // until the callback returns, which is why "dialog gone" must come last.
        trigger(*dialog->add(make<Button>(square(kRed))), [this, dialog] {
            dialog->removeFromParent();
            heard.push_back(dialog->name() + " closed");
        });
        heard.clear();
        tap({5, 5});
        // Both a tap and a key are sent for each trigger, so the loop needs no knowledge of which
        // of them the trigger waits for.
        strike(Key::Back);

        EXPECT_THAT(heard, testing::Contains("dialog closed"));
        EXPECT_EQ(heard.back(), "dialog gone");
        EXPECT_EQ(Node::liveCount(), nodes);
    }
}

TEST_F(LifeCycle, ARemovedSiblingIsNotCalledLaterInTheSameFrame) {
    // The first node's action removes its sibling too, before the sibling's action and timer are
    // due in that same step.
    scene().add(make<Node>())->run(act::call([&] { scene().removeChildren(); }));
    Node* sibling = scene().add(make<Node>());
    sibling->run(act::call(says("action")));
    sibling->schedule("timer", 0, says("timer"));
    stage.step(kFrame);

    EXPECT_EQ(heard, Words{});
}

TEST_F(LifeCycle, ANodeMayRemoveItsParentOrReplaceTheSceneAsItEnters) {
    Node* parent = scene().add(make<Node>());
    const auto child = make<Node>();
    child->setEnterCallback([parent] { parent->removeFromParent(); });
    parent->add(child);
    // The test's own reference keeps the child alive, but its parent is gone, so the child must
    // have been detached even though add() was still at work.
    EXPECT_FALSE(child->isOnStage() || child->parent());

    auto passing = make<Scene>();
    passing->setEnterCallback([&] { stage.replaceScene(make<Witness>("last", heard)); });
    stage.replaceScene(std::move(passing));
    play(2 * kFrame);
    EXPECT_EQ(scene().name(), "last");
}

TEST_F(LifeCycle, ADoubleClickOpensTheNextSceneOnceAndTheOldOneIsFreed) {
    const Weak<Scene> old = &scene();
    // The scene owns an action that owns the scene. Only dropping the actions of a scene that has
    // left breaks this cycle, since the action itself would run for 99 seconds.
    scene().run(act::after(99, [held = old.lock()] {}));
    scene().add(make<Button>(square(kRed)))->onClick([&] {
        heard.emplace_back("click");
        stage.replaceScene(make<Scene>());
    });
    // Both clicks are posted before the next frame, so the second one finds the scene change
    // already requested and must not reach the button.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        stage.post(PointerEvent{phase, {5, 5}});
    }
    play(2 * kFrame);

    EXPECT_EQ(heard, Words{"click"});
    EXPECT_FALSE(old.get());
}

TEST_F(LifeCycle, AHeadlessStageKeepsItsOwnTimeAndRecordsMessageBoxes) {
    const auto start = stage.now();
    stage.step(3600);
    stage.showMessageBox("text", "title");

    // One step of 3600 seconds moves the stage's clock by exactly an hour, without waiting for
    // real time.
    EXPECT_EQ(stage.now() - start, std::chrono::hours(1));
    EXPECT_EQ(stage.recordedMessageBoxes().at(0).text, "text");
}

}  // namespace
}  // namespace engine::test
