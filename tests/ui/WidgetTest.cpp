/*
 * Exercises the widgets, actions and picture handling through touches, simulated time and a
 * sandbox web host. Widgets offers builders for the parts that need several setup calls, and
 * StretchedWidgets repeats the fixture in a window of another shape. Time moves only when a test
 * advances it or waits, which lets the tests check positions and counters at a chosen moment. The
 * PictureCache and Counting tests call plain functions and need no player.
 */
#include <filesystem>

#include "SceneTest.h"
#include "common/sdk/GMSDKFacebook.h"
#include "engine/io/Files.h"
#include "ui/PictureCache.h"
#include "ui/actions/Counting.h"
#include "ui/actions/GMActionText.h"
#include "ui/actions/GMActionTextMoney.h"
#include "ui/actions/GMShake.h"
#include "ui/widgets/GMAvatarCircles.h"
#include "ui/widgets/GMButtonFrameWithLabel.h"
#include "ui/widgets/GMItemMovePot.h"
#include "ui/widgets/GMMenuSelect.h"
#include "ui/widgets/GMSliderFrame.h"
#include "ui/widgets/notices/GMChatToast.h"
#include "ui/widgets/notices/GMClippingText.h"
#include "ui/widgets/tabs/GMTabButtonServer.h"
#include "ui/widgets/tabs/TabRow.h"

namespace vedo::test {
namespace {

using engine::TouchPhase;

class Widgets : public SceneTest {
protected:
    using SceneTest::SceneTest;

    // Points at the sandbox's own web host, so a test can count, hold or replace the answers.
    std::string pictureUrl(const std::string& name) {
        return player.sandbox().webHost() + "/pictures/" + name;
    }

    // Returns a styled menu without rows; each test pushes its own.
    GMMenuSelect* addMenu(Vec2 position) {
        auto* menu = scene().addAt(GMMenuSelect::create(kKeyRes, "res_slmenu_bg.png", 354, 55, 3), position);
        menu->setKeyItems(kKeyRes);
        menu->setPathItems("res_slmenu_item.png");
        menu->setFontNameItems(kFontSystem3Medium);
        menu->setFontSizeItems(24);
        menu->setFontColorItems(engine::kWhite);
        return menu;
    }

    GMClippingText* addMarquee(Vec2 position) {
        auto background = engine::Sprite::create(frameOf({kKeyRes, "res_input.png"}));
        auto* marquee = scene().addAt(engine::make<GMClippingText>(), position);
        marquee->initWithSpriteBG(background);
        return marquee;
    }
};

/// In a window of 4:3, where aspect corrections scale nodes unevenly.
class StretchedWidgets : public Widgets {
protected:
    StretchedWidgets() : Widgets({.frameSize = {960, 720}}) {}
};

TEST_F(StretchedWidgets, AButtonSwellsClicksAndActsOnlyOnARelease) {
    auto* button = addProbe();
    // Gives the button an uneven resting scale. Swelling must therefore multiply that scale by
    // 1.05 and later restore it, not set a fixed number.
    GMCommon::autoScaleNode(button);
    const Vec2 rest = button->scale();
    // Taking the sounds also empties the list, so the next look sees only what this touch plays.
    engine::audio::takePlayed();

    player.touch(TouchPhase::Began, button->position());
    EXPECT_EQ(button->scale(), rest * 1.05F);
    EXPECT_THAT(engine::audio::takePlayed(), ElementsAre(HasSubstr("click")));
    // The finger leaves the button before it lifts, so the touch does not count as a tap.
    player.touch(TouchPhase::Moved, kScreenCentre);
    player.touch(TouchPhase::Ended, kScreenCentre);
    EXPECT_EQ(button->scale(), rest);
    EXPECT_EQ(probeTaps, 0);

    button->setEnableSound(false);
    player.tap("probe");
    EXPECT_EQ(button->scale(), rest);
    // Sound is back on, so the silence that follows is due to the disabled state and not to
    // muting.
    button->setEnableSound(true);
    button->loadFrameTextureDisabled(kKeyPopups, kCancel);
    button->setEnabled(false);
    player.tapAt(button->position());
    EXPECT_EQ(probeTaps, 1);
    EXPECT_THAT(engine::audio::takePlayed(), IsEmpty());
    // Although a picture for the disabled state was loaded, the button shows its normal one in
    // grey.
    EXPECT_TRUE(button->picture().grey && button->picture().frame == button->normalFrame());
}

TEST_F(StretchedWidgets, TheJackpotBubbleFollowsADragAndOpensItsWindowOnATap) {
    router().routeJackpotWindow<GMDialogExtend>();
    scene().addItemMoveFrame({1208, 549});
    const auto& bubble = player.find<GMItemMovePot>();
    // Measured afresh at each call, because the bubble moves between the checks.
    const auto centre = [&] { return bubble.worldBounds().centre(); };

    // Each pair holds where the bubble is dropped and where it comes to rest. A drop well inside
    // stays put, while one too near an edge is moved back: x 1250 becomes 1225 and y 30 becomes
    // 55.
    const std::pair<Vec2, Vec2> drops[] = {
        {{600, 400}, {600, 400}}, {{1250, 400}, {1225, 400}}, {{600, 30}, {600, 55}}};
    for (const auto& [drop, rest] : drops) {
        player.drag(centre(), drop);
        pause();
        EXPECT_LT((centre() - rest).length(), 0.1);
    }
    // None of the three drags may count as a tap.
    EXPECT_THAT(player.findAll<GMDialogExtend>(), IsEmpty());

    // Even after a short drag of 15 units, the next tap opens just one window.
    player.drag(centre(), centre() + Vec2{15, 0});
    player.tap(bubble);
    EXPECT_THAT(player.findAll<GMDialogExtend>(), SizeIs(1));
}

TEST_F(Widgets, OneTabOfARowIsOpen) {
    std::vector<int> selections;
    TabRow row([&](int index) { selections.push_back(index); });
    for (const char* caption : {"Một", "Hai", "Ba"}) {
        addCaption(row.add(&scene(), kBlankTab), caption, kTabCaptionStyle);
    }
    row.select(0);
    // The row has tabs 0 to 2, so 3 is ignored. The second tap on "Ba" is not reported either, as
    // that tab is already open.
    row.select(3);
    player.tap("Ba");
    player.tap("Ba");
    EXPECT_THAT(selections, ElementsAre(0, 2));
    EXPECT_THAT(player.findAll(kBlankTab.open), ElementsAre(row.tabs()[2].get()));
}

TEST_F(Widgets, ADropDownReportsARowOrGivesWayToATouchBesideIt) {
    addProbe();
    auto* menu = addMenu(kScreenCentre);
    std::vector<int> chosen;
    menu->setCallBackOnSelect([&](const auto& row) { chosen.push_back(row.value); });
    menu->setDataDefault({"none", -1});
    menu->pushback({{"a", 1}, {"b", 2}}, true);
    // Pushing no rows must leave the size as it was.
    menu->pushback({}, true);
    EXPECT_EQ(menu->size(), Size(374, 134));

    menu->pushback({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}, false);
    EXPECT_EQ(menu->size(), Size(374, 134)) << "once shrunk, it scrolls";
    player.tap("e");
    // The default row's -1 is reported without any tap; 5 comes from the tap on "e".
    EXPECT_THAT(chosen, ElementsAre(-1, 5));
    EXPECT_FALSE(menu->isVisible());

    menu->setVisible(true);
    // A touch just inside the corner hits no row, yet it is still within the menu and must not
    // close it.
    player.tapAt(menu->bounds().origin + Vec2{3, 3});
    EXPECT_TRUE(menu->isVisible());
    player.tap("probe");
    EXPECT_FALSE(menu->isVisible());
    // The touch that closed the menu also reached the button beneath it.
    EXPECT_EQ(probeTaps, 1);

    menu->clear();
    // Clearing undoes the shrinking, so the menu is taller than 134 again.
    EXPECT_GT(menu->size().height, 134);
}

TEST(PictureCache, NamesAFileInsideTheWritableFolder) {
    using namespace std::string_literals;
    // A name starts at the last slash or backslash and ends in .png. A known ending is dropped
    // wherever it stands, so a.png.b gives a.b.png, but the match is case-sensitive and .JPG
    // stays. Text without a separator leaves only the ending. The last entry needs the s suffix,
    // since a plain literal would be cut at its null character, which the result must not contain.
    const std::pair<std::string, std::string> names[] = {{"http://h/icons/a1.jpg", "/a1.png"},
                                                         {"http://h/icon.JPG", "/icon.JPG.png"},
                                                         {"http://h/a.png.b", "/a.b.png"},
                                                         {"c:\\b.jpeg", "\\b.png"},
                                                         {"plain", ".png"},
                                                         {"http://h/..", "/...png"},
                                                         {"http://h/settings\0"s, "/settings.png"}};
    for (const auto& [url, name] : names) {
        EXPECT_EQ(cachedPictureName(url), name);
    }
}

TEST_F(Widgets, AnIconIsDownloadedOnceAndAFailureLeavesNoFile) {
    const auto addTab = [this](const std::string& picture) {
        auto* tab = scene().add(engine::make<GMTabButtonServer>());
        tab->setGMSize({90, 40});
        tab->setUrl(pictureUrl(picture));
        return tab;
    };
    // The tab is gone before its picture arrives; the download must finish without it and still
    // fill the cache.
    addTab("provider_1.png")->removeFromParent();
    player.server().answerNext("/pictures/provider_2.png", "not a picture");
    const auto* broken = addTab("provider_2.png");
    player.settle();
    EXPECT_FALSE(broken->frame());
    EXPECT_FALSE(engine::files::exists(engine::files::writableFolder() + "provider_2.png"));

    const auto* cached = addTab("provider_1.png");
    // Checked without settling first, so the picture can only come from the cache.
    EXPECT_TRUE(cached->frame());
    EXPECT_EQ(cached->size(), Size(90, 40));
    EXPECT_THAT(player.requests("/pictures/provider_1.png"), SizeIs(1));
}

TEST_F(Widgets, OnlyAnAvatarsNewestDownloadCounts) {
    auto* avatar = scene().add(engine::make<GMAvatarCircles>());
    // Holds back the answer for the first avatar, lets something newer happen, and only then
    // releases it. What was shown before the release must still be shown afterwards.
    const auto overtakenBy = [&](const std::function<void()>& newer) {
        player.server().holdNext("/pictures/avatar_1.png");
        avatar->downloadAvatar(pictureUrl("avatar_1.png"));
        player.settle();
        newer();
        player.settle();
        const auto shown = avatar->getAvatarFrame();
        player.server().releaseHeld();
        player.settle();
        EXPECT_EQ(avatar->getAvatarFrame(), shown);
        return shown;
    };
    // After a reset the avatar is empty and must stay so when the late picture arrives.
    EXPECT_FALSE(overtakenBy([&] { avatar->resetAvatar(); }));
    const auto newest = overtakenBy([&] { avatar->downloadAvatar(pictureUrl("avatar_2.png")); });
    EXPECT_TRUE(newest);

    avatar->downloadAvatarWith_fbID("1?x=2");
    EXPECT_THAT(player.requests("/v2.7/1?x=2/picture"), SizeIs(1)) << "the id must stay within the path";
    EXPECT_EQ(avatar->getAvatarFrame(), newest) << "a failed download changes nothing";
}

TEST_F(Widgets, ASeatShowsOneChatBubbleForThreeSeconds) {
    auto* seat = addNode(&scene(), {500, 300});
    engine::make<GMChatToast>()->show(seat, "old");
    player.advance(2);
    engine::make<GMChatToast>()->show(seat, "new");
    // Five seconds after "old" and three after "new": the later bubble is still up, and it has
    // taken the place of the earlier one.
    player.advance(3);
    EXPECT_THAT(player.texts(), ElementsAre("new"));
    EXPECT_NEAR(player.find("new").worldBounds().right(), 500, 0.01) << "on the right it reaches to the left";
    // A little beyond three seconds the bubble is gone, and the seat can take another.
    pause();
    EXPECT_TRUE(GMChatToast::IsFreeTarget(seat));
}

TEST_F(Widgets, TheMarqueeSpacesItsPartsAndStartsOverAfterAPause) {
    auto* marquee = addMarquee({});
    marquee->runWithText("replaced");
    // The middle entry is empty and must add neither text nor space. Parts of one entry stand 8
    // apart, and separate entries 24.
    marquee->runWithData({{.second = "a", .fourth = "b"}, {}, {.first = "c"}});
    const auto box = [this](const char* part) { return player.find(part).worldBounds(); };
    EXPECT_THAT(player.texts(), ElementsAre("a", "b", "c"));
    EXPECT_NEAR(box("b").left() - box("a").right(), 8, 0.01);
    EXPECT_NEAR(box("c").left() - box("b").right(), 24, 0.01);

    const float start = box("a").left();
    // The text travels at 80 units a second, and a pass ends when the last part and a gap of 24
    // have gone by, so distance over speed gives its length in seconds.
    const float pass = (marquee->size().width + box("c").right() + 24 - start) / 80;
    player.advance(pass + 0.5);
    EXPECT_NEAR(box("a").left(), start, 0.01);
    // Two seconds after the pass the text has moved 80 units, one second of travel; the other
    // second was the pause.
    player.advance(1.5);
    EXPECT_NEAR(box("a").left(), start - 80, 0.1);
}

TEST(Counting, RoundsTowardZeroAndIsExactAtItsEnds) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Halfway from 5 to 2 is 3.5, which becomes 3, and -3.5 becomes -3. In the widest case the
    // difference between the ends does not fit in 64 bits, and the last case needs more digits
    // than a double holds.
    EXPECT_EQ(countBetween(5, 2, 0.5), 3);
    EXPECT_EQ(countBetween(10, 0, 0.001), 9);
    EXPECT_EQ(countBetween(-5, -2, 0.5), -3);
    EXPECT_EQ(countBetween(-kMax, kMax, 1), kMax);
    EXPECT_EQ(countBetween(kMax - 1, kMax, 0.5), kMax - 1);
}

TEST_F(Widgets, ActionsCountLabelsAndAShakeLeavesNoTrace) {
    // The fractional position would betray rounding if the shake were undone by subtracting its
    // offsets.
    auto* clock = addLabel(&scene(), "10", {}, {100.1, 200.7});
    auto* amount = addLabel(&scene(), "", {}, {});
    const Vec2 rest = clock->position();
    clock->run(GMActionText::create(10, 0));
    clock->run(GMShake::create(10, 5, 0));
    // This count is over after one second. Its end, 2^30 + 1, has more digits than a float can
    // hold, so the label must be exact.
    amount->run(GMActionTextMoney::create(1, 0, (1 << 30) + 1, false));
    player.advance(2.5);
    // The clock has gone from 10 to 7.5, shown as 7.
    EXPECT_THAT(player.texts(), ElementsAre("7", "1.073.741.825"));
    EXPECT_NE(clock->position().x, rest.x);
    EXPECT_EQ(clock->position().y, rest.y);
    clock->stopActions();
    EXPECT_EQ(clock->position(), rest);
}

// Puts the kit on one sheet and photographs it. As Player fails a run that misses a picture, a
// wrong picture name in any of these widgets fails this test.
TEST_F(Widgets, TheWholeKitFindsItsPicturesAndTakesInput) {
    auto* sheet = addImage(&scene(), {kPlainFile, "loading/popup_bg2.png"}, {640, 338.68});
    TabRow row([](int) {});
    for (const char* caption : {"Luật chơi", "Vinh danh"}) {
        addCaption(row.add(sheet, kBlankTab), caption, kTabCaptionStyle);
    }
    row.select(0);
    auto* account = addEditBox(sheet, {.name = "account", .maxLength = 7}, {250, 420});
    addEditBox(sheet, {.name = "password", .password = true}, {250, 360});
    addEditBox(sheet, {.placeholder = "Mã xác nhận", .fieldSize = Size{227, 49}}, {250, 300});
    addCheckBox(sheet, {120, 240}, true, {});
    addLink(sheet, text("forgot_pass"), {.color = engine::kYellow}, {290, 240}, {});
    addButton(sheet, kOkButton, {160, 160}, {})->setEnabled(false);
    auto* titled = sheet->addAt(GMButtonFrameWithLabel::create(kKeyPopups, "pop_news2.png"), {400, 160});
    titled->setTitleFontPath(kFontSystem3Bold);
    titled->setTitleFontSize(24);
    titled->setTitleText("Nút có chữ");
    auto* slider = sheet->addAt(engine::make<GMSliderFrame>(), {250, 90});
    slider->GMloadBarTexture(kKeyRes, "res_input.png");
    slider->GMloadProgressBarTexture(kPlainFile, "loading/load_progress2.png");
    slider->GMloadSlidBallTextures(kKeyRes, "res_check1.png", "res_check1.png");
    addSpinner(sheet, {620, 120})->startWait();
    addMarquee({900, 540})->runWithData({{"Chúc mừng", "Ba_Kien", "thắng", "50.000"}});
    sheet->addAt(engine::make<GMAvatarCircles>(), {980, 380})->downloadAvatar(pictureUrl("avatar_3.png"));
    sheet->addAt(engine::make<GMAvatarCircles>(), {1100, 250});
    auto* icon = sheet->addAt(engine::make<GMTabButtonServer>(), {800, 120});
    icon->setGMSize({150, 70});
    icon->setUrl(pictureUrl("provider_1.png"));
    scene().addItemMoveFrame({1150, 130});
    push(R"({"cmd": 5041, "m": 12345678})");

    player.type("password", "hidden words");
    player.type("account", "Thị Mầu lên chùa");
    player.tap(*slider);
    // The toast and the menu come after this wait, because a toast lasts only about three seconds
    // and must still be up in the photograph.
    player.advance(4);
    engine::make<GMChatToast>()->show(addNode(&scene(), {1100, 230}), "Ù rồi!");
    addMenu({700, 350})->pushback({{"10.000"}, {"20.000"}, {"50.000"}, {"100.000"}}, false);
    photograph("ui-kit");
    // The limit of 7 counts characters and not bytes: "Thị Mầu" takes 11 bytes in UTF-8.
    EXPECT_EQ(account->text(), "Thị Mầu");
    // A tap lands on the slider's centre, hence half.
    EXPECT_EQ(slider->percent(), 50);
}

}  // namespace

}  // namespace vedo::test
