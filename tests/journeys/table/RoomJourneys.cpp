/*
 * Plays a logged-in player's way into a room and out of it: watching a running hand, paying into a
 * pot, chatting, inviting and kicking, getting ready, leaving and being removed. The tests act
 * through the screen with `player` and `table`, then compare what is shown with the sandbox
 * server's own state. Where a server setting such as the number of computer players or a rigged
 * deal matters, it is made before the table is entered. Messages that the server would not send by
 * itself are pushed as raw text.
 */
#include <fmt/format.h>

#include "TableJourney.h"
#include "chan/declaration/GMChanXuongCuoc.h"
#include "services/account/GMUserMeInfoUI.h"
#include "table/GMBaseChatUI.h"
#include "ui/widgets/notices/GMChatToast.h"

namespace vedo::test {
namespace {

using Room = TableJourney;

/// Standing tables of the lowest bet.
constexpr int kPotRoom = 3, kFullRoom = 6;

TEST_F(Room, AWatcherFollowsTheRunningHandAndIsSeatedForTheNext) {
    player.server().startComputerHands(kFullRoom);
    // The wait ends only if a check falls while the stock holds exactly 18 cards, which puts the
    // join in the middle of a hand.
    player.waitUntil([this] { return player.server().table(kFullRoom)->stock.size() == 18; }, 300);
    table.join(kFullRoom);
    EXPECT_EQ(table.scene().findUserByUID(myData().uid), nullptr);

    // The expectation runs again at every check, so a watcher must have no buttons at any moment.
    // HasFailure() ends the wait on the first breach instead of repeating it until the limit.
    table.waitUntil([this] {
        EXPECT_THAT(table.buttons(), IsEmpty());
        return HasFailure() || table.state().stock.size() < 6 || table.state().phase != Phase::Playing;
    });
    player.advance(0.5);
    player.screenshot("table-watching");
    // A watcher's seat is negative; it turns to nought or more when the next hand takes the player
    // in.
    table.waitUntil([this] { return table.me().seat >= 0; });
    table.playHand();
    EXPECT_EQ(table.mySeat().getGMUserDataChan()->uid, myData().uid);
}

TEST_F(Room, ALatecomerAgreesToPayIntoThePotOrLeaves) {
    player.server().setComputerPlayers(2);
    player.server().startComputerHands(kPotRoom);
    player.waitUntil([this] { return player.server().table(kPotRoom)->phase == Phase::Playing; });
    table.join(kPotRoom);
    player.waitFor("chan_gopga_title", 300);
    player.advance(0.5);
    player.screenshot("table-pot-question");
    player.tap(kCancel);
    waitForLobby();

    table.join(kPotRoom);
    player.waitFor("chan_gopga_title", 300);
    player.tap(kOk);
    // The count covers both visits, so a single request also proves that cancelling the first
    // question sent none.
    EXPECT_THAT(player.requests("5"), SizeIs(1));
    table.waitUntil([this] { return table.me().playing; });
}

TEST_F(Room, ChatGoesOutFilteredAndComesBackAsBubblesAndHistory) {
    table.sitAtNewTable(2);
    player.tap("res_btn_chat1.png");
    player.tap("res_chat_send.png");
    // An empty message is answered with a notice and leaves the chat open, which is why typing can
    // go on without another tap on the chat button.
    EXPECT_TRUE(player.seesText(text("chan_chat_null")));
    player.type("chat", "Bài VCL thật");
    player.tap("res_chat_send.png");
    EXPECT_THAT(player.findAll<GMBaseChatUI>(), IsEmpty());
    // The filter puts stars over the word and sends the rest in small letters: "Bài VCL thật"
    // comes back as "bài *** thật".
    EXPECT_THAT(player.textsOf(table.mySeat()), Contains("bài *** thật"));

    player.tap("res_btn_chat1.png");
    player.tap("Hẹn gặp lại cả làng!");
    EXPECT_THAT(player.textsOf(table.mySeat()), Contains("Hẹn gặp lại cả làng!"));

    // Onlookers share three places.
    for (const char* words : {"một", "hai", "ba", "bốn"}) {
        // Doubled braces come out of fmt as single ones; only the last pair takes the words.
        push(fmt::format(R"({{"cmd": 102, "uid": "x", "dn": "Nguoi_Dung_Xem_Bai", "mgs": "{}"}})", words));
    }
    EXPECT_THAT(player.findAll<GMChatToast>(), SizeIs(4));
    // Three places for four messages: "bốn" takes over the place of "một". The fourth bubble in
    // the count is the player's own. The long name is cut to its first 12 characters,
    // "Nguoi_Dung_X".
    EXPECT_FALSE(player.seesText("một"));
    EXPECT_TRUE(player.sees("Nguoi_Dung_X : bốn"));
    player.advance(2.5);
    player.screenshot("table-bubbles");

    player.tap("res_btn_chat1.png");
    EXPECT_TRUE(player.sees("Ba_Kien :  bài *** thật"));
    player.type("chat", "Đang gõ dở");
    player.advance(1);
    player.screenshot("table-chat");
}

TEST_F(Room, TheOwnerInvitesPlayersAndKicksThem) {
    // Without computer players the second seat can only be filled by the invitation.
    player.server().setComputerPlayers(0);
    table.sitAtNewTable(2);
    player.tap("res_ingame_add1.png");
    player.advance(0.5);
    player.screenshot("table-invite");
    player.tap(kOk);
    ASSERT_THAT(table.state().members, SizeIs(2));
    EXPECT_EQ(table.differences(), "");
    EXPECT_TRUE(player.sees("15")) << "company starts the ready clock";

    player.tap(kKickButton);
    EXPECT_THAT(table.state().members, SizeIs(1));
    EXPECT_EQ(table.scene().allSeats()[2]->getGMUserDataChan(), nullptr);
    // The clock may have gone from 15 to 14 during the tap, so both readings must be absent.
    EXPECT_FALSE(player.sees("15") || player.sees("14"));
}

TEST_F(Room, AnAvatarOpensThatPlayersProfile) {
    table.sitAtNewTable(2);
    table.waitUntil([this] { return table.state().members.size() == 2; });
    // A copy, so that the loop's members stay put while the taps and waits below let the table go
    // on.
    const sandbox::TableState state = table.state();
    for (const sandbox::MemberState& member : state.members) {
        player.tapAt(table.scene().findUserByUID(member.uid)->toWorld({}));
        player.advance(0.5);
        player.screenshot("table-profile");
        const auto profile = player.textsOf(player.find<GMUserMeInfoUI>());
        EXPECT_THAT(profile, Contains(HasSubstr(member.displayName)));
        EXPECT_THAT(profile, Contains(HasSubstr(GMCommon::addDot(member.money))));
        player.tap(kClose);
        player.advance(0.5);
    }
}

TEST_F(Room, ReadinessCanBeWithdrawnOrLeftToTheSettings) {
    table.sitAtNewTable();
    player.tap(kReadyButton);
    player.tap("res_unready1.png");
    EXPECT_FALSE(table.me().ready);

    // Rows count from nought, so 2 is auto-ready. Nothing taps the ready button after this, so the
    // deal awaited below has to come from the setting.
    changeSettings({2});
    EXPECT_TRUE(table.me().ready);
    table.playHand();
    table.waitFor(Phase::Dealing);
}

TEST_F(Room, LeavingIsAtOnceBetweenHandsAndWaitsDuringOne) {
    table.sitAtNewTable(2);
    player.tap(kBackButton);
    waitForLobby();

    table.sitAtNewTable(2);
    table.getReady();
    // Pressing back during a hand turns the wish to leave on and off. An odd number of presses
    // leaves it on, so the player goes when the hand is over.
    for (const char* answer : {"chan_register_outroom", "chan_unregister_outroom", "chan_register_outroom"}) {
        player.pressBack();
        EXPECT_TRUE(player.seesText(text(answer)));
    }
    table.playHand();
    EXPECT_THAT(player.requests("leave"), SizeIs(1));
    waitForLobby();
    EXPECT_EQ(player.server().account(kUser).roomId, 0);
}

TEST_F(Room, ARemovalWaitsForTheResultsAndIsExplainedInTheLobby) {
    rigQuickWin();
    table.sitAtNewTable();
    winQuickly();
    table.declare({kXuong});
    // The removal carries the reason 3 and no words, so the lobby has to explain it with the
    // game's own text.
    push(R"([4, true, 0, 0, 3, ""])");
    player.advance(5);
    // The results are still up after five seconds, and the removal must not cut them short.
    EXPECT_TRUE(player.isOn<GMChanScene>());
    waitForLobby();
    EXPECT_TRUE(player.seesText(text("chan_exit_not_enough_money")));
}

TEST_F(Room, ARemovalWaitsBehindAServerBox) {
    table.sitAtNewTable();
    push(R"({"cmd": 7, "message": "Bảo trì lúc nửa đêm"})");
    push(R"([4, true, 0, 0, 9, "Bàn đã đóng"])");
    // The first OK closes the server's box and lets the removal's words appear; the second one
    // leads to the lobby. Having been read at the table, they are not repeated there.
    player.tap(kOk);
    player.waitForText("Bàn đã đóng");
    EXPECT_TRUE(player.isOn<GMChanScene>());
    player.tap(kOk);
    waitForLobby();
    EXPECT_FALSE(player.seesText("Bàn đã đóng"));
}

}  // namespace
}  // namespace vedo::test
