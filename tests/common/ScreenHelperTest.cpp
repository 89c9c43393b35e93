#include "common/GMCommon.h"
#include "support/ServicesTest.h"

namespace vedo::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

auto isScale(float x, float y) {
    return testing::AllOf(testing::Field(&engine::Vec2::x, FloatNear(x, 1e-3F)),
                          testing::Field(&engine::Vec2::y, FloatNear(y, 1e-3F)));
}

class ScreenHelpers : public ServicesTest {
protected:
    void runFor(int hundredths) {
        for (int frame = 0; frame < hundredths; ++frame) {
            stage.step(0.01F);
        }
    }
};

TEST_F(ScreenHelpers, TheStretchOfTheLayoutIsUndone) {
    EXPECT_THAT(GMCommon::getScaleSmoothly(2), isScale(2, 2));
    stage.setFrameSize({2000, 1000});
    EXPECT_THAT(GMCommon::getScaleSmoothly(1), isScale(0.8889F, 1));

    stage.setFrameSize({1024, 768});
    const auto node = engine::make<engine::Node>();
    node->setScale({-1, 2});
    GMCommon::autoScaleNode(node.get());
    EXPECT_THAT(node->scale(), isScale(-1, 1.5F));
}

TEST_F(ScreenHelpers, APopupEndsAsItWasLastAskedTo) {
    stage.setFrameSize({1024, 768});
    auto* popup = screen->add(engine::make<engine::Node>());
    GMCommon::createActionShowPopup(popup, kDialogTimeShow);
    runFor(5);
    GMCommon::createActionHiddenPopup(popup, kDialogTimeHiden);
    runFor(30);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_THAT(popup->scale(), isScale(0.5F, 0.5F));

    GMCommon::createActionHiddenPopup(popup, kDialogTimeHiden);
    runFor(5);
    GMCommon::createActionShowPopup(popup, kDialogTimeShow);
    runFor(30);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->opacity(), 255);
    EXPECT_THAT(popup->scale(), isScale(1, 0.75F));
}

TEST_F(ScreenHelpers, QueuedEventsGoToTheSceneThatTakesOver) {
    auto& common = GMCommon::getInstance();
    GMCommon::replaceScene(screen.get(), nullptr);
    common.notificationUpdateMoney(100, 200, 5, 2);
    stage.step(0);
    EXPECT_THAT(screen->events, ElementsAre("UPDATE_MY_MONEY"));

    const auto next = engine::make<RecordingScreen>();
    common.notificationAddMoney(-150, 1);
    GMCommon::replaceScene(screen.get(), next);
    settle();
    EXPECT_THAT(screen->calls, ElementsAre("dim"));
    EXPECT_THAT(next->events, ElementsAre("UPDATE_MY_MONEY"));
    EXPECT_THAT((std::vector{common.me.gold, common.me.chip, common.me.vipPoint, common.me.vip}),
                ElementsAre(0, 201, 5, 2));
}

}  // namespace
}  // namespace vedo::test
