/*
 * Checks the lobby's header, its drop-down menu and the popup that creates a table. Balances, mail
 * counts and broadcasts are pushed from the scripted server as JSON commands and show up once
 * simulated time has moved on, so an advance or settle comes before the expectations. Touches at
 * fixed coordinates are used where the place matters and not the node that is hit, as beside the
 * open menu.
 */
#include "ServicesJourney.h"
#include "common/GMAudio.h"
#include "common/GMImageManager.h"
#include "engine/io/Settings.h"
#include "engine/platform/System.h"
#include "services/GMCreateTableUI.h"
#include "services/GMHeaderBarLayer.h"
#include "services/GMScrollMenu.h"
#include "table/GMChanScene.h"
#include "ui/widgets/tabs/GMTabButton.h"
#include "wallet/store/GMInAppUI.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo::test {
namespace {

std::vector<std::string> headerTexts(const Player& player) {
    return player.textsOf(player.find<GMHeaderBarLayer>());
}

TEST(Header, FollowsTheServersBalancesMailAndBroadcasts) {
    Player player;
    arrive(player);
    EXPECT_THAT(headerTexts(player), testing::IsSupersetOf({"Ba_Kien", "500.000", "5.000.000", "2"}));
    EXPECT_TRUE(player.seesText("Chào mừng bạn đến với làng Chắn!"));

    // The two amounts lie on either side of the header's short form: 999999999 is still written
    // out, while one more becomes 1B.
    player.server().push("demo01", R"({"cmd":310,"As":{"gold":999999999,"chip":1000000000}})");
    player.server().push("demo01", R"({"cmd":104,"ur":128,"bcm":["Làng mở hội đêm rằm"]})");
    player.advance(3);
    EXPECT_THAT(headerTexts(player), testing::IsSupersetOf({"999.999.999", "1B", "128"}));
    EXPECT_TRUE(player.seesText("Làng mở hội đêm rằm"));
    player.screenshot("services-header");
    press(player, "sl_setting1.png");
    EXPECT_THAT(player.findAll("128"), SizeIs(2));
    player.screenshot("services-menu");

    player.server().push("demo01", R"({"cmd":104,"ur":0})");
    player.settle();
    // With no unread mail the count disappears instead of showing a zero.
    EXPECT_THAT(headerTexts(player), Not(Contains("0")));
}

TEST(Header, InTheBasicModeShowsChipsAloneAndItsOwnMarquee) {
    Player player(withSwitches({.basicMode = true}));
    arrive(player);
    EXPECT_TRUE(player.sees("5.000.000"));
    EXPECT_FALSE(player.sees("500.000"));
    EXPECT_FALSE(player.sees("data_facebook1.png"));
    EXPECT_TRUE(player.sees(text("sys_messnew1")));
    player.advance(4);
    player.screenshot("services-header-basic");

    press(player, "sl_kap1.png");
    EXPECT_THAT(player.findAll<GMInAppUI>(), SizeIs(1));
    press(player, kClose);

    press(player, "sl_rank1.png");
    EXPECT_THAT(player.findAll<GMTabButton>(), IsEmpty());
    EXPECT_FALSE(isSpinning(player));
    player.screenshot("services-ranking-basic");
    press(player, kClose);

    press(player, "avatar");
    EXPECT_FALSE(player.sees("Quan : "));
    player.screenshot("services-profile-basic");
    press(player, "pop_lichsu_1.png");
    player.screenshot("services-history-basic");
    // No currency was picked here, so the single request has to ask for chips by itself.
    EXPECT_THAT(player.requests("fetch-user-transaction"), ElementsAre(HasSubstr("chip")));
    EXPECT_TRUE(player.sees("Thắng ván Chắn ở bàn 25"));
}

TEST(Header, TheBalancesLeadToTheTopUpWindow) {
    Player player;
    arrive(player);
    EXPECT_THAT(player.findAll<DebugZudeviz>(), IsEmpty());
    press(player, "500.000");
    EXPECT_THAT(player.findAll<DebugZudeviz>(), SizeIs(1));
}

TEST(Header, ATouchBesideTheOpenMenuOnlyClosesIt) {
    Player player;
    arrive(player);
    press(player, "sl_setting1.png");
    player.tapAt({1208, 529});  // Between two entries, over the jackpot's bubble.
    player.advance(0.6);
    // The touch fell inside the menu but on none of its entries: the menu stays open, and the
    // bubble below it must not open a window.
    EXPECT_FALSE(player.sees(kClose));
    EXPECT_TRUE(player.sees("sl_email1.png"));

    player.tapAt({1016, 657});  // The fan page's button.
    player.advance(0.6);
    EXPECT_FALSE(player.sees("sl_email1.png"));
    EXPECT_THAT(engine::platform::takeOpenedUrls(), IsEmpty());
    // The same point works now that the menu is closed, which proves that the first touch was
    // swallowed and did not merely miss the button.
    player.tapAt({1016, 657});
    EXPECT_THAT(engine::platform::takeOpenedUrls(), ElementsAre("https://example.org/vedo"));

    useMenu(player, "sl_back1.png");
    EXPECT_TRUE(player.sees(text("logout_title")));
}

TEST(Header, AMenuWithoutItsBackgroundStillOpensAndCloses) {
    Player player;
    player.skipLoading();
    // Without this picture sheet the menu cannot find its background, and allowMissing keeps the
    // player from treating that as an error.
    GMImageManager::getInstance().unload_plist(kKeySelectGame);
    player.allowMissing("sl_croll_bg.png");
    auto* menu = player.scene().addAt(engine::make<GMScrollMenu>(), kScreenCentre);
    menu->pushBackButton(kOkButton, {});
    menu->cbOpen();
    player.advance(0.6);
    press(player, kOk);
    EXPECT_FALSE(player.sees(kOk));
}

TEST(Header, SoundAndInvitationSwitchesSurviveARestart) {
    Player player({.earlierRun = [](Player& earlier) {
        arrive(earlier);
        useMenu(earlier, "sl_soundwilloff1.png");
        useMenu(earlier, "sl_invite_off1.png");
    }});
    arrive(player);
    EXPECT_FALSE(GMAudio::getInstance().getEnableAudio());
    // The default is true, so a setting that was never saved would fail here instead of passing
    // for a switch that is off.
    EXPECT_FALSE(engine::settings::getBool(kInviteOn, true));

    useMenu(player, "sl_soundwillon1.png");
    useMenu(player, "sl_invite_on1.png");
    EXPECT_TRUE(GMAudio::getInstance().getEnableAudio());
    EXPECT_TRUE(engine::settings::getBool(kInviteOn));
    press(player, "sl_setting1.png");
    EXPECT_TRUE(player.sees("sl_soundwilloff1.png"));
}

// Drags from the middle of the bar to a fraction of its width, counted from the left edge: on a
// bar 200 wide, 0.8 ends at 160. A fraction above 1 ends beyond the right edge.
void slideTo(Player& player, float fraction) {
    const engine::Rect bar = player.find("bet").worldBounds();
    player.drag(bar.centre(), {bar.left() + fraction * bar.size.width, bar.centre().y});
}

TEST(CreateTable, OpensATableWithTheChosenSeatsAndBet) {
    Player player;
    arrive(player);
    press(player, "sl_thuongnhan1.png");
    press(player, "res_taoban1.png");
    const auto& popup = player.find<GMCreateTableUI>();
    EXPECT_THAT(player.textsOf(popup), testing::IsSupersetOf({"1K", "2K", "10K"}));
    // Both choices are tapped, and the later one has to replace the earlier, giving three seats.
    player.tap("create_table_2user");
    player.tap("create_table_3user");
    slideTo(player, 0.8F);
    player.screenshot("services-create-table");
    player.tap(kOk);

    player.waitForScene<GMChanScene>();
    EXPECT_EQ(player.server().tableOf("demo01").value().bet, 5000);
    EXPECT_EQ(currentRoom().maxUsers, 3);
}

TEST(CreateTable, CopesWithAnyNumberOfBets) {
    Player player;
    player.logIn();
    auto* popup = player.scene().add(GMCreateTableUI::create(&player.scene()), kZoderShadowExtend + 1);
    const auto submitTopBet = [&](std::vector<std::int64_t> bets) {
        popup->setRoomData(std::move(bets));
        popup->show();
        player.advance(0.5);
        // Ends past the bar, so the slider has to stop at the last bet instead of reaching for one
        // behind it.
        slideTo(player, 1.1F);
        press(player, kOk);
        EXPECT_FALSE(popup->isVisible());
    };
    submitTopBet({});
    submitTopBet({777});
    submitTopBet({1, 2, 3, 4, 5, 6, 7, 888});
    // An empty list after a full one must not send a bet left over from before. Of the four
    // submits, the two with empty lists close the popup without a request.
    submitTopBet({});
    EXPECT_THAT(player.requests("308"), ElementsAre(HasSubstr(":777"), HasSubstr(":888")));
}

}  // namespace
}  // namespace vedo::test
