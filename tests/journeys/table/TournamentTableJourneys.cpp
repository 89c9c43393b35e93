/*
 * Follows an enrolled player from the summons to the tournament table, by the straight way and by
 * the detours. The fixture enrols, acceptSummons starts the tournament and confirms, and
 * expectArrival waits for the table and compares it with the server. deferMove builds the hard
 * case: the summons is accepted in a hand on another game server, so the move is still owed when
 * the test goes on with a wait, a cut link or a removal.
 */
#include "TableJourney.h"
#include "net/GMConnection.h"
#include "support/EntrySteps.h"
#include "ui/widgets/notices/GMWaitNode.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo::test {
namespace {

class TournamentTable : public TableJourney {
protected:
    TournamentTable() {
        player.open<GMSelectGame>();
        enrolInTournament(player);
        player.advance(0.5);
    }

    void acceptSummons() {
        player.server().startTournament();
        player.tap(kOk);
        player.advance(0.5);
    }

    /// Leaves the player, on the other game server, in the results of a hand that put the move off.
    void deferMove() {
        // On server 2 the summons means a change of servers and not just of rooms.
        player.scene().connectToServer(2);
        player.settle();
        rigQuickWin();
        table.sitAtNewTable();
        winQuickly();
        // The hand is won but not yet declared, so the move has to wait until the results have
        // been shown.
        acceptSummons();
        table.declare({kXuong});
        ASSERT_EQ(currentRoom().serverId, 2);
    }

    void expectArrival() {
        player.waitUntil([this] { return player.seesText(text("chan_zone4")); }, 15, "the tournament table");
        EXPECT_EQ(table.state().roomId, myData().tournamentRoomId);
        EXPECT_EQ(table.differences(), "");
    }
};

TEST_F(TournamentTable, ItsClockRunsAndItsHandsFollowUnasked) {
    acceptSummons();
    expectArrival();
    EXPECT_TRUE(player.sees("00/02"));
    EXPECT_TRUE(player.sees("00:15:00"));
    EXPECT_FALSE(player.sees("res_ga_off.png"));
    player.screenshot("table-tournament");
    player.advance(31);
    // After 31 seconds the clock stands near 00:14:29; leaving out the last digit allows for a few
    // seconds more.
    EXPECT_TRUE(player.seesText("00:14:2"));
    EXPECT_THAT(player.requests("5032"), SizeIs(2));

    table.playHand();
    table.waitFor(Phase::Dealing);
    EXPECT_THAT(player.requests("5"), SizeIs(2));
    EXPECT_TRUE(player.sees("01/02"));
    EXPECT_NE(table.mySeat().getGMUserDataChan()->tournamentScore, 0);
    player.screenshot("table-tournament-scores");

    player.tap("data_zudeviz_in_1.png");
    EXPECT_THAT(player.findAll<DebugZudeviz>(), SizeIs(1));
}

TEST_F(TournamentTable, TheWinnerOfAHeatWaitsAloneForTheFinal) {
    // From seat 3 the dealer is (3 + 4 - 1) % 4 = 2, so the player again moves second.
    rigQuickWin(4, 3);
    acceptSummons();
    winQuickly();
    table.declare({kChi, kBachThu});
    waitForClearTable();
    player.server().endTournamentRound();
    // 3725900 milliseconds are 3725 whole seconds, or 1 hour, 2 minutes and 5 seconds; the rest is
    // cut off, not rounded up. After 1.2 seconds more, 3724.7 are left and the clock shows
    // 01:02:04.
    push(R"({"cmd": 5036, "rMT": 3725900})");
    EXPECT_TRUE(player.sees("01:02:05"));
    player.tap(kCancel);
    player.advance(1.2);
    EXPECT_TRUE(player.sees("01:02:04"));
    player.screenshot("table-finals");
}

TEST_F(TournamentTable, TheMoveWaitsForTheEndOfTheHand) {
    deferMove();
    // Five seconds into the results the player must still be on the old server.
    player.advance(5);
    EXPECT_EQ(currentRoom().serverId, 2);
    expectArrival();
}

TEST_F(TournamentTable, ARejoinLeadsToItsServer) {
    deferMove();
    player.server().cutLink(kUser);
    expectArrival();
}

TEST_F(TournamentTable, AMoveThatTheLinkCutShortIsMadeAgain) {
    table.sitAtNewTable();
    player.server().startTournament();
    player.advance(0.5);
    // The silence swallows the answer to the accepted move, so that it stays unfinished.
    player.server().setSilent(true);
    player.tap(kOk);
    player.advance(0.5);
    player.server().setSilent(false);
    push(R"([4, true, 0, 0, 0, ""])");
    // Makes sure that the later arrival is the work of the new link and not of the first attempt.
    ASSERT_FALSE(player.seesText(text("chan_zone4")));
    player.server().cutLink(kUser);
    expectArrival();
}

TEST_F(TournamentTable, AMoveToAnUnknownServerIsGivenUp) {
    table.sitAtNewTable();
    push(R"({"cmd": 5043, "i": {"tournamentId": "t1", "serverId": 9, "roomId": 1}})");
    player.tap(kOk);
    // Long enough for the attempt to be given up; the wait sign must then be gone and the old
    // login still good.
    player.advance(32);
    EXPECT_THAT(player.findAll<GMWaitNode>(), IsEmpty());
    EXPECT_TRUE(GMConnection::getInstance().getLoginSuccess());
}

TEST_F(TournamentTable, ARemovalCarriesTheMoveOut) {
    deferMove();
    // Without a move owed, this removal would end in the lobby.
    push(R"([4, true, 0, 0, 3, ""])");
    expectArrival();
}

TEST_F(TournamentTable, ARemovalBehindAServerBoxCarriesTheMoveOut) {
    deferMove();
    push(R"({"cmd": 7, "message": "Bảo trì lúc nửa đêm"})");
    push(R"([4, true, 0, 0, 3, ""])");
    // The results run out behind the open box. The move must wait until both the box and the
    // reason for the removal have been confirmed.
    player.advance(8);
    player.tap(kOk);
    player.waitForText(text("chan_exit_not_enough_money"));
    player.tap(kOk);
    expectArrival();
}

}  // namespace
}  // namespace vedo::test
