/*
 * Takes a player through a tournament: registering in the event window, the start box, the
 * tournament lobby, the rounds and the final standings. Some tests let the test server run the
 * rounds; others push single messages to fix the times, tables and players exactly. Being enrolled
 * comes before any seat, and the tournament lobby needs its zone group set before it is opened.
 * The own table is identified by room id and server id together, which matters when tables on two
 * servers share an id.
 */
#include <fmt/format.h>

#include "LobbyJourney.h"
#include "support/TablePlayer.h"
#include "tournament/LobbyGDau.h"
#include "ui/Tournament.h"

namespace vedo::test {
namespace {

constexpr auto kEventButton = "sl_sukien1.png";
constexpr auto kRegister = "d_dangky1.png";
constexpr auto kJoin = "d_thamgia1.png";

/// Three tables, of which two share a room id and lie on servers beyond the usual ids.
constexpr auto kListing = R"({"cmd": 5026, "rId": 1, "rmT": 3725000,
    "lR": [{"rid": 12, "sid": 8, "rn": "Bàn Đình Bảng Đông Ngàn Kinh Bắc", "uC": 2}, 5,
           {"rid": 12, "sid": 9, "rn": "Bàn Phù Lưu", "uC": 1}, {"rid": 3, "sid": 1, "rn": "Bàn Ba", "uC": 4}],
    "uIs": [{"dn": "Nguyen_Thi_Minh_Khai", "rid": 12, "sid": 8, "scr": -1234, "trnC": 12}, "nobody",
            {"dn": "Đặng Thị Hường", "rid": 12, "sid": 9, "scr": 99999, "trnC": 7},
            {"dn": "Ly_Truong", "rid": 3, "sid": 1, "scr": 5, "trnC": 1},
            {"dn": "Chi_Pheo", "rid": 12, "sid": 8, "scr": 40, "trnC": 12}]})";

class Tournament : public LobbyJourney {
protected:
    // Longer steps of a twentieth of a second, shared by the tests here unless a derived fixture
    // passes its own options.
    explicit Tournament(PlayerOptions options = {.frameSeconds = 1.0 / 20})
        : LobbyJourney(std::move(options)) {}

    void enrol() { enrolInTournament(player); }
    void openLobby() {
        // Has to be set before the scene is opened, as the zone group tells it which lobby it
        // stands for.
        myData().zoneGroup = kLobbyZoneGDau;
        player.open<LobbyGDau>();
    }
    // Describes tournament 7 between a stray 0 and a tournament 8 without times, so the client has
    // to pick the usable entry. The ids go into the JSON as written, which lets a caller pass 7 as
    // a number or as a string.
    void announce(const std::string& registeredIds, int msToRegister, int msToStart) {
        push(fmt::format(R"({{"cmd": 5025, "rTd": [{}], "tms": [0, {{"tId": 7, "name": "Hội Lim",
                             "des": "Quan họ", "rET": {}, "sTT": {}}}, {{"tId": 8}}]}})",
                         registeredIds, msToRegister, msToStart));
    }

    // The clocks are the texts on the event button, so an empty result means that no countdown is
    // running.
    std::vector<std::string> clocks() const { return player.textsOf(player.find(kEventButton)); }
    bool spins() const { return !player.findAll<GMWaitNode>().empty(); }
    bool showsStandings() const { return player.sees("VÁN ĐÁNH"); }
    // Finds the label and takes its parent as the tile. It throws if the name is not on the
    // screen, or if its first occurrence is not on a tile, as the standings can show the same
    // name.
    const GMItemRoom& tileNamed(const std::string& name) const {
        return dynamic_cast<const GMItemRoom&>(*player.findAll(name).at(0)->parent());
    }
};

TEST_F(Tournament, FromRegistrationThroughAHandToTheFinalStandings) {
    const std::int64_t gold = myData().gold;
    player.tap(kEventButton);
    EXPECT_TRUE(player.seesText("Hội Chắn Làng Ta"));
    photograph("tournament-window");
    player.tap(kClose);
    photograph("tournament-registration-clock");
    enrol();
    // Registering costs 1000 gold, and the client's own figure has to follow.
    EXPECT_EQ(myData().gold, gold - 1000);

    player.tap(kEventButton);
    player.tap(kJoin);
    player.waitForText("Giải Hội Chắn Làng Ta sẽ bắt đầu sau 00:03:");
    photograph("tournament-not-started");
    player.tap(kOk);
    player.tap(kClose);

    player.server().startTournament();
    player.waitForText("Hội Chắn Làng Ta Vòng loại đã bắt đầu");
    photograph("tournament-start-box");
    // Turns down the direct way to the table, so that the test reaches it through the event window
    // and the lobby.
    player.tap(kCancel);
    player.tap(kEventButton);
    player.tap(kJoin);
    player.waitForScene<LobbyGDau>();
    EXPECT_THAT(tiles(), SizeIs(9));
    EXPECT_TRUE(player.sees("16"));
    photograph("tournament-lobby");

    // A foreign table is refused with a message that names the player's own one, and only then is
    // that one joined.
    player.tap(tileNamed("Bàn 2"));
    EXPECT_TRUE(player.sees(fillMark(packText("gdau_join_error"), "Bàn 1")));
    player.tap(tileNamed("Bàn 1"));
    EXPECT_EQ(waitForSeat().roomId, myData().tournamentRoomId);
    TablePlayer(player).playHand();

    // Both rounds end while the player sits at the table, so the boxes queue up and have to be
    // answered in this order before the lobby returns.
    player.server().endTournamentRound();
    player.server().endTournamentRound();
    player.waitForText("đã vào vòng trong");
    player.tap(kOk);
    acknowledge(player, packText("gdau_win2"));
    acknowledge(player, "Bàn đấu đã kết thúc.");
    player.waitForScene<LobbyGDau>();
    EXPECT_TRUE(showsStandings());
    photograph("tournament-over");
}

TEST_F(Tournament, TheStartBoxLeadsToTheOwnTableOnTheOtherServer) {
    enrol();
    // The tournament table is on server 1, so accepting the box from server 2 has to move the
    // player back before the join.
    player.scene().connectToServer(2);
    player.settle();
    player.server().startTournament();
    player.waitForText("đã bắt đầu");
    player.tap(kOk);
    EXPECT_EQ(waitForSeat().roomId, myData().tournamentRoomId);
    EXPECT_EQ(account().serverId, 1);
}

TEST_F(Tournament, TheLobbyMovesToServerOneAndFollowsTheRoundsToThePrizeBox) {
    enrol();
    player.scene().connectToServer(2);
    // The tournament is played for gold, so opening its lobby must undo this as well as change the
    // server.
    myData().isRealMoney = false;
    player.settle();
    openLobby();
    EXPECT_EQ(account().serverId, 1);
    EXPECT_TRUE(myData().isRealMoney);
    player.tap(*tiles().front());
    EXPECT_TRUE(player.sees(packText("gdau_join_error2")));

    player.server().startTournament();
    player.waitFor("Bàn 4");
    player.tap(kCancel);
    EXPECT_FALSE(showsStandings());
    player.server().endTournamentRound();
    player.waitForText("Chung kết đã bắt đầu");
    // The box for the next round comes before the one about the round just won, so it has to be
    // closed first.
    player.tap(kCancel);
    acknowledge(player, fillMark(packText("gdau_win1"), myData().displayName));
    EXPECT_TRUE(player.sees("Bàn vàng - Chung kết"));

    player.server().endTournamentRound();
    player.waitFor(packText("gdau_win2"));
    EXPECT_TRUE(player.seesText(" :  +100.000 Quan"));
    photograph("tournament-prizes");
    player.tap(kOk);
    player.tap(tileNamed("Bàn vàng"));
    EXPECT_TRUE(player.sees(packText("gdau_join_finish")));
    // Neither the tap before the start nor the one after the end may reach the server.
    EXPECT_THAT(player.requests("join"), IsEmpty());

    const std::size_t listings = player.requests("5026").size();
    player.server().cutLink(kUser);
    player.waitUntil([&] { return player.requests("5026").size() > listings; }, 20, "a new listing");
    player.advance(1);
    player.pressBack();
    player.waitForScene<GMSelectGame>();
}

TEST_F(Tournament, TheOwnTileJoinsATableOnTheOtherServer) {
    openLobby();
    push(R"({"cmd": 5021, "tournamentInfo": {"roomId": 2, "serverId": 2}})");
    player.tap(kCancel);
    // Both tables have room id 2, so only the server id tells the player's own table from the
    // other.
    push(
        R"({"cmd": 5026, "lR": [{"rid": 2, "sid": 1, "rn": "Bàn kia"}, {"rid": 2, "sid": 2, "rn": "Bàn ta"}]})");
    player.tap(tileNamed("Bàn kia"));
    EXPECT_TRUE(player.sees(fillMark(packText("gdau_join_error"), "Bàn ta")));
    player.tap(tileNamed("Bàn ta"));
    EXPECT_EQ(waitForSeat().serverId, 2);
}

TEST_F(Tournament, StandingsAreByRoomAndServerAndNeverPileUp) {
    openLobby();
    push(kListing);
    // Has players but no tables: the players are replaced, while the tables from the message
    // before stay. "Bàn Ba" is found twice, on its tile and in the standings.
    push(R"({"cmd": 5026, "uIs": [{"dn": "Thi_No", "rid": 3, "sid": 1}]})");
    EXPECT_FALSE(player.sees("Ly_Truong"));
    EXPECT_THAT(player.findAll("Bàn Ba"), SizeIs(2));
    push(kListing);
    EXPECT_FALSE(player.sees("Thi_No"));
    EXPECT_TRUE(player.sees("Nguyen_Thi_Minh"));
    photograph("tournament-players");

    player.tap(packText("gdau_tab2"));
    std::vector<std::string> lines = player.texts();
    // Keeps the table headings and two players of one table, which is enough to show the order.
    // The name is cut to 12 characters here, but to 15 in the list of players.
    std::erase_if(lines, [](const std::string& line) {
        return !line.ends_with("Vòng loại") && line != "Nguyen_Thi_M" && line != "Chi_Pheo";
    });
    // "Bàn Ba" comes first although it was listed last, and the two tables with room id 12 stay
    // apart by their servers, 8 before 9.
    EXPECT_THAT(lines, ElementsAre("Bàn Ba - Vòng loại", "Bàn Đình Bảng Đông Ngàn Kinh Bắc - Vòng loại",
                                   "Nguyen_Thi_M", "Chi_Pheo", "Bàn Phù Lưu - Vòng loại"));
    photograph("tournament-standings");
}

TEST_F(Tournament, TheLobbysClockHasItsCaptionInTheFirstRoundOnly) {
    openLobby();
    const std::string caption = packText("gdau_time_ck");
    // 360000000 ms are exactly 100 hours, so the hours must run past 24 and take a third digit.
    push(R"({"cmd": 5026, "rId": 2, "rmT": 360000000})");
    EXPECT_TRUE(player.sees("100:00:00"));
    EXPECT_FALSE(player.sees(caption));

    // After 1.5 s about 1499 ms are left, shown as one second because fractions are dropped. One
    // second later less than a full second remains, and the clock goes away together with its
    // caption.
    push(R"({"cmd": 5026, "rId": 1, "rmT": 2999})");
    player.advance(1.5);
    EXPECT_TRUE(player.sees("00:00:01"));
    EXPECT_TRUE(player.sees(caption));
    player.advance(1);
    EXPECT_FALSE(player.seesText("00:00:0"));
    EXPECT_FALSE(player.sees(caption));
}

TEST_F(Tournament, TheWindowOffersWhatTheDeadlinesAllow) {
    player.tap(kEventButton);
    // 999 ms is less than a whole second and counts as closed, while 1000 ms below still allows a
    // registration.
    announce("", 999, 60000);
    EXPECT_TRUE(player.seesText("\nHội Lim\n"));
    EXPECT_FALSE(player.sees(kRegister) || player.sees(kJoin));
    EXPECT_THAT(clocks(), IsEmpty());

    // Being registered for tournament 8 does not count for tournament 7, so the button to register
    // stays.
    announce("8", 1000, 60000);
    EXPECT_TRUE(player.sees(kRegister));
    EXPECT_THAT(clocks(), ElementsAre("00:00:01"));
    player.advance(2.5);
    EXPECT_THAT(clocks(), IsEmpty());

    announce(R"("7")", 0, 3725000);
    EXPECT_TRUE(player.sees(kJoin));
    player.waitUntil([this] { return !clocks().empty(); }, 2, "the start clock");
    // 3725000 ms are 01:02:05, and by the time the clock shows up one second has gone.
    EXPECT_THAT(clocks(), ElementsAre("01:02:04"));
    announce("7", 0, 0);
    EXPECT_THAT(clocks(), IsEmpty());

    push(R"({"cmd": 5025, "tms": []})");
    EXPECT_FALSE(player.sees(kJoin) || player.seesText("Hội Lim") || player.seesText("##"));
}

TEST_F(Tournament, ARefusedOrGarbledRegistrationIsNoSuccessAndCanBeRepeated) {
    player.server().setBalances(kUser, 0, 0);
    player.tap(kEventButton);
    player.tap(kRegister);
    EXPECT_TRUE(player.sees(packText("gdau_resdangky1")));

    // An answer with no status and one with an unknown status must both count as failures. The
    // server is kept silent, so that the pushed text is the only reply to the tap.
    for (const char* answer : {R"({"cmd": 5022})", R"({"cmd": 5022, "status": 77})"}) {
        player.server().setSilent(true);
        player.tap(kRegister);
        EXPECT_TRUE(spins());
        EXPECT_FALSE(player.canTap(kRegister));
        player.server().setSilent(false);
        push(answer);
        EXPECT_FALSE(spins() || player.scene().hasServerBox()) << answer;
        EXPECT_TRUE(player.sees(packText("gdau_resdangky")));
    }
    EXPECT_TRUE(player.canTap(kRegister));
}

TEST_F(Tournament, EmptyAnswersLeaveTheWindowAndTheLobbyUsable) {
    player.server().setSilent(true);
    player.tap(kEventButton);
    player.server().setSilent(false);
    // An array around the answer does not end the wait; the bare message does, even though it
    // lists no tournament.
    push(R"([5, {}, {"cmd": 5025}])");
    EXPECT_TRUE(spins());
    push(R"({"cmd": 5025})");
    EXPECT_FALSE(spins() || player.sees(kRegister) || player.sees(kJoin));
    player.tap(kClose);

    player.server().setSilent(true);
    openLobby();
    player.server().setSilent(false);
    for (const char* answer : {R"([5, {}, {"cmd": 5026}])", R"({"cmd": 5026})"}) {
        push(answer);
        player.advance(1);
        EXPECT_FALSE(isWaiting()) << answer;
    }
    player.pressBack();
    player.waitForScene<GMSelectGame>();
}

class BasicTournament : public Tournament {
protected:
    BasicTournament() : Tournament(withSwitches({.basicMode = true})) {}
};

TEST_F(BasicTournament, ShowsTheHelpAloneAndALobbyWithoutItsPanel) {
    EXPECT_THAT(player.requests("5025"), IsEmpty());
    player.tap(kEventButton);
    // A successful registration that was never asked for must not raise a box in this mode.
    push(R"({"cmd": 5022, "status": 0})");
    EXPECT_FALSE(player.scene().hasServerBox());
    EXPECT_TRUE(player.seesText("HỘI THI CHẮN"));
    EXPECT_FALSE(player.sees(kRegister) || player.seesText("16 người"));
    photograph("tournament-window-basic");

    // Opens the lobby in its final state with a full listing, where the standings would have
    // something to show; the tiles appear, but the panel does not.
    myData().tournamentState = kTournamentPrizesGiven;
    openLobby();
    push(kListing);
    EXPECT_THAT(tiles(), SizeIs(9));
    EXPECT_FALSE(player.sees("STT"));
}

}  // namespace
}  // namespace vedo::test
