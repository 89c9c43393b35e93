/*
 * Pushes JSON messages to a logged-in client and checks what comes of them: the player's record,
 * local events, dialogs, scene changes and the requests sent back. ServerEvent supplies helpers
 * that build the longer messages and a list of overheard local events; BasicMode is the same
 * fixture with one switch set. A test that looks at events must call overhear before it pushes.
 * The sandbox server keeps its own account records, so some tests compare both sides after a
 * change of server or room.
 */
#include <fmt/format.h>

#include "SceneTest.h"
#include "engine/io/Settings.h"
#include "net/GMSendData.h"
#include "ui/dialogs/invite/GMInviteMe.h"
#include "ui/widgets/GMItemMovePot.h"

namespace vedo::test {
namespace {

class ServerEvent : public SceneTest {
protected:
    using SceneTest::SceneTest;

    // Searches upward from room 1 and returns the first room on that server; roomOn(2) gives a
    // room away from server 1, where the player starts. The loop has no limit of its own, so ask
    // only for a server that has a table.
    int roomOn(int serverId) {
        for (int roomId = 1;; ++roomId) {
            if (player.server().table(roomId).value().serverId == serverId) {
                return roomId;
            }
        }
    }

    // Doubled braces are fmt's way to write a literal brace; the three single pairs take the ids.
    // Inviter and stake are fixed, and currency 1 is the gold that basic mode turns away.
    void invite(int roomId, int serverId, int currency) {
        push(fmt::format(
            R"({{"cmd": 305, "fu": {{"u": "Xa#2"}}, "ri": {{"b": 2000, "rid": {}, "sid": {}, "aid": {}}}}})",
            roomId, serverId, currency));
    }

    // The message names the server before the room, the reverse of the parameters. Both are plain
    // ints, so the compiler would not notice a swap.
    void startTournament(int roomId, int serverId) {
        push(fmt::format(R"({{"cmd": 5021, "r": "vòng loại", "tournamentInfo":
            {{"tournamentId": "t1", "tournamentName": "Hội Xuân", "serverId": {}, "roomId": {}}}}})",
                         serverId, roomId));
    }

    /// Notes each of these local events with its count.
    void overhear(std::initializer_list<const char*> events) {
        for (const char* event : events) {
            scene().addGMEvent(event, [this](GMJsonMessage message) {
                // Name and count become one string, such as "ALERT_NEWS 2", so a single list
                // comparison checks names, counts and order.
                overheard.push_back(fmt::format("{} {}", message.getCMD(), message.readInt()));
            });
        }
    }

    std::vector<std::string> overheard;
};

class BasicMode : public ServerEvent {
protected:
    // The switch goes in through the options because SceneTest's constructor already logs the
    // player in; this body runs after that login.
    BasicMode() : ServerEvent({.sandbox = {.switches = {.basicMode = true}}}) {}
};

TEST_F(ServerEvent, LoginDataFillsThePlayerRecord) {
    overhear({kGMEventALERT_INBOX});
    // The id and the gold do not fit in 32 bits, so narrowing them on the way to the record would
    // show.
    push(
        R"({"cmd": 100, "u": "name", "uid": "u7", "id": 5000000000, "dn": "Tèo", "ph": "09", "pvr": true,
        "ur": 4, "am": "activate", "vm": "verify", "bcm": ["one", "two"],
        "As": {"gold": 6000000000, "chip": 2, "vipPoint": 3, "vip": 4, "exp": 5, "winTime": 6, "looseTime": 7},
        "lr": {"sid": 2, "rid": 9, "gid": 0}, "tournamentInfo": {"tournamentId": "t1", "roomId": 8}})");

    const GM_ME_Data& me = myData();
    EXPECT_EQ(std::tie(me.userName, me.uid, me.displayName, me.phone, me.activationMessage, me.verifyMessage),
              std::tuple("name", "u7", "Tèo", "09", "activate", "verify"));
    // playCount is a sum: 6 wins and 7 losses give 13.
    EXPECT_EQ(
        std::tie(me.accountId, me.gold, me.chip, me.vipPoint, me.vip, me.exp, me.winCount, me.playCount),
        std::tuple(5000000000, 6000000000, 2, 3, 4, 5, 6, 13));
    // A tournament with an id gives state 0 here; the empty tournamentInfo in the next test gives
    // 3.
    EXPECT_EQ(std::tie(me.tournamentId, me.tournamentRoomId, me.tournamentState), std::tuple("t1", 8, 0));
    EXPECT_EQ(GMCommon::getInstance().getServerMessageSlide(), "one     two");
    EXPECT_THAT(overheard, ElementsAre("ALERT_INBOX 4"));
    EXPECT_EQ(me.room.serverId, 1) << "a last room without a game does not change the server we are on";
    EXPECT_THAT(player.requests("join"), IsEmpty());
}

TEST_F(ServerEvent, LoginDataResumesAGameOnItsServerInPlaceOfTheCallback) {
    int logins = 0;
    scene().setCallBackLoginSuccess([&] { ++logins; });
    // The non-zero gid marks a game to resume. The player is already on server 1, so the join for
    // room 999 needs no change of server.
    push(R"({"cmd": 100, "u": "demo01", "lr": {"sid": 1, "rid": 999, "gid": 2}, "tournamentInfo": {}})");
    EXPECT_THAT(player.requests("join"), ElementsAre(HasSubstr("999")));
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(myData().tournamentState, 3);

    // Now the game is on server 2, so the client has to move there, and the server's account must
    // agree with the client's current room.
    push(R"({"cmd": 100, "u": "demo01", "lr": {"sid": 2, "rid": 999, "gid": 2}})");
    EXPECT_EQ(player.server().account(kUser).serverId, 2);
    EXPECT_EQ(currentRoom().serverId, 2);
}

TEST_F(ServerEvent, BalancesCountsAndBroadcastsReachTheHeaderBar) {
    overhear(
        {kGMEventUpdateMyMoney, kGMEventALERT_INBOX, kGMEventAlertNews, kGMEventBROADCAST_REFRESH_HEADER});
    player.server().setBalances(kUser, 11, 22);
    GMSendData::getInstance().getMyMoney();
    player.settle();
    EXPECT_EQ(std::tie(myData().gold, myData().chip), std::tuple(11, 22));

    // Drops whatever the balance request set off, so that the list checked below holds only the
    // effects of the three pushes.
    overheard.clear();
    push(R"({"cmd": 310, "As": {"gold": 1}})");
    push(R"({"cmd": 101, "bcm": ["news"]})");
    // The empty bcm raises no second header refresh and leaves "news" in the slide.
    push(R"({"cmd": 104, "na": 2, "ur": 3, "bcm": []})");
    EXPECT_THAT(overheard, ElementsAre("UPDATE_MY_MONEY 0", "BROADCAST_REFRESH_HEADER 0", "ALERT_NEWS 2",
                                       "ALERT_INBOX 3"));
    EXPECT_EQ(GMCommon::getInstance().getServerMessageSlide(), "news");
}

TEST_F(ServerEvent, AServerPopupReplacesTheLastOne) {
    push(R"({"cmd": 6, "mgs": "sale"})");
    EXPECT_TRUE(player.sees("sale"));
    push(R"({"cmd": 7, "t": 1, "message": "Tối nay làng mở hội, mời bà con vào chiếu!"})");
    photograph("ui-server-box");
    EXPECT_TRUE(player.seesText("Tối nay"));
    press(kOk);
    // A single OK empties the screen, so "sale" was really replaced and not just covered.
    EXPECT_THAT(player.texts(), IsEmpty());
}

TEST_F(ServerEvent, ARefusedJoinLeadsToTheZonesLobbyUnlessOneIsRunning) {
    const auto refuse = [this] {
        push(R"([3, false, 12345, 7, ""])");
        EXPECT_TRUE(player.sees(text("join_room_error_999")));
        press(kOk);
    };
    myData().zoneGroup = kLobbyZoneThuongNhan;
    refuse();
    EXPECT_TRUE(player.isOn<Blank<Screen::Lobby>>());
    // This refusal arrives in the lobby itself. One 300 request in total shows that the lobby is
    // not entered a second time.
    refuse();
    EXPECT_THAT(player.requests("300"), SizeIs(1));

    player.open<Blank<Screen::Table>>();
    myData().zoneGroup = kLobbyZoneGDau;
    // Starts out false, so the check below proves that the way to the tournament lobby sets it.
    myData().isRealMoney = false;
    refuse();
    EXPECT_TRUE(player.isOn<Blank<Screen::TournamentLobby>>());
    EXPECT_TRUE(myData().isRealMoney);
    EXPECT_THAT(player.requests("5026"), SizeIs(1));
}

TEST_F(ServerEvent, AnAcceptedInvitationSwitchesServerAndJoinsAfterTheLogin) {
    const int roomId = roomOn(2);
    // An invitation that comes too soon after the scene was made is dropped, so some time must
    // pass first.
    player.advance(2);
    invite(roomId, 2, 1);
    photograph("ui-invitation");
    EXPECT_THAT(player.texts(), Contains(AllOf(HasSubstr("Xa#2"), HasSubstr("2.000"), HasSubstr("Quan"))));

    press(kOk);
    EXPECT_TRUE(player.isOn<Blank<Screen::Table>>());
    EXPECT_EQ(player.server().account(kUser).roomId, roomId);
    EXPECT_EQ(std::tie(currentRoom().serverId, currentRoom().roomId, myData().zoneGroup),
              std::tuple(2, roomId, 1));
    EXPECT_THAT(player.requests("301"), SizeIs(1));
}

TEST_F(BasicMode, InvitationsAreThrottledAndFilteredAndTournamentsIgnored) {
    const auto isShownAfter = [this](double seconds, int currency) {
        // Earlier boxes are closed first, so an invitation found afterwards can only be the one
        // just pushed.
        scene().forceCloseAllDialog();
        player.advance(seconds);
        invite(1, 1, currency);
        return !player.findAll<GMInviteMe>().empty();
    };
    EXPECT_FALSE(isShownAfter(1, 2)) << "too soon after the scene was made";
    // One second is too short and 1.6 in all are enough, so the dropped invitation did not restart
    // the wait. The next two checks measure the same wait from an invitation that was shown.
    EXPECT_TRUE(isShownAfter(0.6, 2));
    EXPECT_FALSE(isShownAfter(1, 2));
    EXPECT_TRUE(isShownAfter(0.6, 2));
    // Two seconds are past the wait, so the currency alone is the reason here, and the setting
    // alone in the check after it.
    EXPECT_FALSE(isShownAfter(2, 1)) << "there is no gold in this mode";
    engine::settings::setBool(kInviteOn, false);
    EXPECT_FALSE(isShownAfter(2, 2));

    startTournament(1, 1);
    scene().addItemMoveFrame(kScreenCentre);
    push(R"({"cmd": 5041, "m": 5})");
    EXPECT_THAT(player.texts(), IsEmpty());
}

TEST_F(ServerEvent, TheTournamentsStartBoxLeadsToItsRoom) {
    push(R"({"cmd": 6, "mgs": "sale"})");
    startTournament(1, 1);
    photograph("ui-tournament-start");
    EXPECT_TRUE(player.seesText("Hội Xuân vòng loại"));
    press(kCancel);
    EXPECT_FALSE(scene().hasServerBox()) << "the popup gave way";

    const int roomId = roomOn(2);
    // This message carries no "r", yet the box must still end in "vòng loại".
    push(fmt::format(R"({{"cmd": 5043, "i": {{"tournamentName": "Hội Thu", "serverId": 2, "roomId": {}}}}})",
                     roomId));
    EXPECT_TRUE(player.seesText("Hội Thu vòng loại"));
    press(kOk);
    EXPECT_EQ(player.server().account(kUser).roomId, roomId);
    EXPECT_EQ(myData().zoneGroup, kLobbyZoneGDau);
}

TEST_F(ServerEvent, TheTournamentsEndWithdrawsItsStartBoxAndNamesTheWinners) {
    const struct {
        const char* fields;
        int state;
        // Compared with the full list of texts on the screen, so a start box left open fails the
        // case too.
        std::vector<std::string> shown;
    } ends[] = {
        {R"("t": 2, "pr": [{"u": "Tí", "m": 500}, 7, {"u": "Sửu", "m": 2000}, {"u": "Dần", "m": 1000}])",
         2,
         {packText("gdau_win2"), "Sửu :  +2.000 Quan\nDần :  +1.000 Quan\nTí :  +500 Quan\n"}},
        {R"("t": 2)", 2, {text("system_pop_title"), packText("gdau_win2")}},
        {R"("t": 1, "psd": ["Tí", "Sửu"])",
         1,
         {text("system_pop_title"), fillMark(packText("gdau_win1"), "Tí, Sửu")}},
        {R"("t": 1, "psd": [])", 1, {}},
        {R"("t": 3)", 4, {}},
    };
    for (const auto& end : ends) {
        startTournament(1, 1);
        // In the first case prizes of 500, 2000 and 1000 come out as 2000, 1000, 500, and the
        // stray 7 is skipped. Without "pr" a plain box appears, and an empty "psd" opens nothing.
        push(fmt::format(R"({{"cmd": 5033, {}}})", end.fields));
        // The loop variable is a reference into the array, so its address picks out the first
        // case; a copy would never match.
        if (&end == ends) {
            photograph("ui-tournament-prizes");
        }
        EXPECT_EQ(player.texts(), end.shown) << end.fields;
        EXPECT_EQ(myData().tournamentState, end.state);
        scene().closeAllDialogSystem();
    }
}

TEST_F(ServerEvent, TheJackpotCountsUpAndCarriesOverToTheNextScene) {
    scene().addItemMoveFrame(kScreenCentre);
    push(R"({"cmd": 5041, "m": 5000})");
    EXPECT_TRUE(player.sees("5.000"));
    push(R"({"cmd": 5041, "m": 6000})");
    // A quarter of a second into the count from 5.000 to 6.000, the label has reached 5.2 and
    // something.
    player.advance(0.25);
    EXPECT_TRUE(player.seesText("5.2"));
    // The new scene opens while the count is still running and must show the final value at once.
    player.open<GMBaseScene>().addItemMoveFrame(kScreenCentre);
    EXPECT_TRUE(player.sees("6.000"));
}

TEST_F(ServerEvent, MistypedEventsDoNoHarm) {
    scene().addItemMoveFrame(kScreenCentre);
    for (const char* value : {"null", "-9223372036854775808", "2147483647", R"("text")", "[[], {}]", "{}"}) {
        for (const int command : {100, 310, 104, 101, 305, 6, 7, 5021, 5043, 5033, 5041}) {
            // The numbered placeholders put one value into many fields. "t" stays 2 so that
            // command 5033 still takes the branch that reads "pr".
            push(fmt::format(
                R"({{"cmd": {0}, "As": {{"winTime": {1}, "looseTime": {1}}}, "lr": {1}, "bcm": {1},
                "fu": {1}, "ri": {{"b": {1}}}, "tournamentInfo": {1}, "i": {1}, "t": 2, "pr": {1}, "m": {1}}})",
                command, value));
            // Lets whatever the message started run for a moment on the odd value before the next
            // one arrives.
            player.advance(0.2);
        }
    }
    EXPECT_TRUE(GMConnection::getInstance().isConnected());
}

}  // namespace

}  // namespace vedo::test
