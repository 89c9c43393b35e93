/*
 * Sends hand-written server commands to a table and reads what the seats, buttons, pot and result
 * lines make of them. The fixture sits the player down alone, `send` wraps the fields of a command
 * into a JSON object, and `sendRoom` fills the table with four users. The sandbox does not know of
 * these users, so the tests judge the scene by what it shows and not by the server's state. Later
 * events build on the room that was sent before them, so their order matters.
 */
#include <fmt/format.h>

#include "TableJourney.h"
#include "chan/deal/GMChanDealCard.h"
#include "chan/declaration/GMChanXuongCuoc.h"
#include "engine/stage/Stage.h"
#include "ui/dialogs/GMDialogSystem.h"

namespace vedo::test {
namespace {

/// Events that the sandbox's own rules never bring about, sent to a player who sits alone.
class TableEvents : public TableJourney {
protected:
    // The computer players are switched off before the table exists, so that none sits down and
    // starts a hand between the events.
    TableEvents() {
        player.server().setComputerPlayers(0);
        table.sitAtNewTable();
    }

    /// "ME" stands for the player's uid.
    void send(int command, std::string fields) {
        // `fields` is a copy because the mark is replaced in place. The whole text is searched, so
        // names in an event should not contain "ME".
        GMCommon::replaceString(fields, "ME", myData().uid);
        // Doubled braces give single ones: command 203 with the field "uid": "a" becomes {"cmd":
        // 203, "uid": "a"}.
        push(fmt::format(R"({{"cmd": {}, {}}})", command, fields));
    }

    /// Seats An, Bình, the player and Chi, in that order.
    void sendRoom(const std::string& settings) {
        // A comma follows the settings at once, so they must hold at least one field for the JSON
        // to stay valid.
        send(202, settings + R"(, "b": 1000, "aid": 1, "Mu": 4, "tft": 15000, "ps": [
            {"uid": "a", "dn": "An", "sit": 0, "pi": true}, {"uid": "b", "dn": "Bình", "sit": 1, "pi": true},
            {"uid": "ME", "dn": "Tôi", "sit": 2, "pi": true}, {"uid": "c", "dn": "Chi", "sit": 3, "pi": true}])");
    }

    std::vector<std::string> namesBySlot() const {
        std::vector<std::string> names;
        for (const GMChanUser* seat : table.scene().allSeats()) {
            // A free seat has no record; it is listed as an empty name to keep the slots
            // countable.
            names.push_back(seat->getGMUserDataChan() ? seat->shownName() : "");
        }
        return names;
    }
};

TEST_F(TableEvents, SeatsTurnAroundThePlayerAndChangeOnlyBetweenHands) {
    sendRoom(R"("gS": 4, "tfeg": -5000)");
    // The slots go round from the player's own seat 2: Chi on 3 comes to slot 1, An on 0 to slot 2
    // and Bình on 1 to slot 3.
    EXPECT_THAT(namesBySlot(), ElementsAre("Tôi", "Chi", "An", "Bình"));
    // Both changes arrive during the hand and have to add up. Afterwards An sits on 3, Bình on 0
    // and Chi on 1, which gives slots 1, 2 and 3 once the results are over.
    send(5042, R"("p": [{"uid": "a", "sit": 1}, {"uid": "b", "sit": 0}])");
    send(5042, R"("p": [{"uid": "a", "sit": 3}, {"uid": "c", "sit": 1}])");
    EXPECT_THAT(namesBySlot(), ElementsAre("Tôi", "Chi", "An", "Bình"));

    // Results with a negative time to show are over at once.
    send(5008, R"("xCP": "a")");
    player.advance(0.1);
    EXPECT_THAT(namesBySlot(), ElementsAre("Tôi", "An", "Bình", "Chi"));
    EXPECT_TRUE(player.sees(kReadyButton));

    send(200, R"("t": 2, "p": {"uid": "a", "sit": 3})");
    // With three users the seats close up and the last slot is free. With two, the other user has
    // slot 2 and slot 1 stays empty.
    EXPECT_THAT(namesBySlot(), ElementsAre("Tôi", "Bình", "Chi", ""));
    send(200, R"("t": 2, "rCP": 3, "p": {"uid": "b", "dn": "Bình", "sit": 0})");
    EXPECT_THAT(namesBySlot(), ElementsAre("Tôi", "", "Chi", ""));
    // The 3 shares that Bình gets back are told in money: 3 times the bet of 1000 from sendRoom.
    EXPECT_TRUE(player.sees(fillMarks(text("chan_user_gopga_thoatban"), {"Bình", "3.000"})));
}

TEST_F(TableEvents, SeatingStopsAtFourAndASeatKeepsTheRecordItShows) {
    // Five users for four slots. Going round from the player's seat 3, the seats 4, 0 and 1 are
    // filled, and Chi on seat 2 is left over.
    send(202, R"("gS": 4, "ps": [{"uid": "ME", "dn": "Tôi", "sit": 3}, {"dn": "Vô danh", "sit": 4},
        {"uid": "a", "dn": "An", "sit": 0}, {"uid": "b", "dn": "Bình", "sit": 1},
        {"uid": "c", "dn": "Chi", "sit": 2}])");

    // The user without a uid drops out of the room's list, but no look-up finds the seat.
    send(200, R"("t": 2)");
    send(200, R"("t": 1, "p": {"uid": "d", "dn": "Dung", "sit": 5})");
    EXPECT_THAT(namesBySlot(), ElementsAre("Tôi", "Vô danh", "An", "Bình"));
    // The user has gone from the room's list by now, so the seat must hold on to the record itself
    // for this to be readable.
    EXPECT_EQ(table.scene().allSeats()[1]->getGMUserDataChan()->displayName, "Vô danh");
}

TEST_F(TableEvents, ThePotButtonFollowsTheOwnerAndARefundEmptiesIt) {
    sendRoom(R"("gS": 1, "cKM": 2, "tCkP": 3)");
    // The node is looked up once and read until the end, so the events have to change this button
    // and not put a new one in its place.
    const engine::Node& pot = player.find("res_ga_on.png");
    // Returns the number of requests so far, not those of this tap alone; the expected values
    // therefore go from 0 to 1.
    const auto requestsAfterATap = [&] {
        player.tapAt(pot.toWorld(pot.size().centre()));
        return player.requests("5018").size();
    };
    send(5019, R"("tCkP": 5)");
    player.advance(1.2);
    // 5 shares at the bet of 1000.
    EXPECT_THAT(player.textsOf(pot), ElementsAre(GMCommon::convertMoney(5000)));
    // The refunds of 2 and 3 shares use up the 5 in the pot, so it must end at 0. Chi's entry has
    // neither money nor shares and must do no harm.
    send(205, R"("ps": [{"uid": "a", "m": 70, "rCP": 2}, {"uid": "b", "rCP": 3}, {"uid": "c"}])");
    EXPECT_EQ(table.scene().findUserByUID("a")->shownMoney(), "70");
    EXPECT_TRUE(player.sees(fillMark(text("chan_user_gopga_thoat_het"), "3.000")));
    player.advance(1.2);
    EXPECT_THAT(player.textsOf(pot), ElementsAre("0"));

    send(203, R"("uid": "a")");
    // While An is the owner, a tap on the pot asks for nothing; the same tap counts once the
    // player is the owner.
    EXPECT_EQ(requestsAfterATap(), 0);
    send(203, R"("uid": "ME")");
    EXPECT_FALSE(table.scene().findUserByUID("a")->IsOwner());
    EXPECT_EQ(requestsAfterATap(), 1);
}

TEST_F(TableEvents, RefusalsAndEmptyAnswersAreTold) {
    // An unknown code without words falls back to the general text. With words, the server's own
    // are shown.
    send(1, R"("c": 98765)");
    EXPECT_TRUE(player.sees(text("room_cmd_error_default")));
    send(1, R"("c": 98765, "mgs": "Chưa đến lượt")");
    EXPECT_TRUE(player.sees("Chưa đến lượt"));
    send(303, R"("us": [])");
    EXPECT_TRUE(player.sees(text("chan_invite_empty")));
}

TEST_F(TableEvents, WhoIsLeftOutOfADealOnlyWatches) {
    sendRoom(R"("gS": 1)");
    // The list of those in the hand leaves the player out, who therefore only watches and can go
    // back to the lobby without waiting for its end.
    send(5000, R"("gS": 3, "lpi": ["a", "b", "c"])");
    EXPECT_FALSE(table.mySeat().getGMUserDataChan()->inHand);
    player.pressBack();
    waitForLobby();
}

TEST_F(TableEvents, ATurnWithClaimsAddsTheirButtonsAndHalvesTheRing) {
    sendRoom(R"("gS": 4)");
    send(5013, R"("uid": "b", "cs": 5)");
    send(5002, R"("fP": {}, "tP": {"uid": "ME", "cHi": true, "cFL": true})");
    // The two checks close in on the end of the ring: the buttons are there after 6.8 seconds and
    // gone after 7.2, about half of the 15 seconds that sendRoom sets.
    player.advance(6.8);
    EXPECT_THAT(table.buttons(), ElementsAre("boc", "chiu", "u"));
    player.advance(0.4);
    EXPECT_THAT(table.buttons(), IsEmpty());

    // Two players are waited for. The notice must outlast the first answer and go with the second.
    send(5003, R"("ps": ["a", "b"])");
    send(5003, R"("iNFP": ["a"])");
    EXPECT_TRUE(player.sees(text("chan_wait_user4_11_u")));
    send(5003, R"("iNFP": ["b"])");
    EXPECT_FALSE(player.sees(text("chan_wait_user4_11_u")));
}

TEST_F(TableEvents, AnUnknownPlayerIsNotTheWatchersOwnSeat) {
    // The player has the seat -1 and so watches, and another user has no uid. A look-up that fails
    // must end at neither of them, or the events for "nobody" would bring up buttons.
    send(202, R"("gS": 4, "ps": [{"uid": "a", "sit": 0}, {"sit": 1}, {"uid": "ME", "sit": -1}])");
    send(5002, R"("tP": {"uid": "nobody"})");
    send(5012, R"("uid": "nobody", "cTc": 1, "cOH": 1)");
    send(5005, R"("t": 2, "uid": "nobody")");
    EXPECT_THAT(table.buttons(), IsEmpty());

    // Nor does the empty winner of a drawn hand name the user who has no uid.
    send(5008, R"("xCP": "")");
    player.waitForText(text("chan_tongket_hoa"), 2);
}

TEST_F(TableEvents, ResultLinesComeInTheirOrderWithTheLargestGainFirst) {
    sendRoom(R"("gS": 4, "tfeg": 9000)");
    send(5009, R"("uid": "b", "cs": [0, 0, -1, -1], "dlT": -1, "rmT": 4999)");
    EXPECT_TRUE(table.scene().declarationPanel().isVisible());
    EXPECT_TRUE(player.seesText("CHI CHI"));
    send(5008, R"("xCP": "b", "pnt": 3, "cKPt": 5, "mTk": 1, "lC": [3], "wCs": [], "mCs": [2, 5],
        "lBb": {"uid": "c", "mTk": 4}, "iECJ": true, "eCJM": 300,
        "ps": [{"uid": "ME", "mX": -3000000000}, 7, {"uid": "b", "mX": 1500}, {"uid": "a", "mX": 0}])");
    EXPECT_THAT(
        resultLines(),
        ElementsAre("Bình : " + fillMark(text("chan_u_scores"), "8"),
                    text("chan_xuongcuoc_xuongloi") + text("play_error_code1"),
                    text("chan_xuongcuoc_xuongsai"), text("chan_xuongcuoc_xuongthieu") + "Thông, Địa ù",
                    "Chi" + text("chan_xuongcuoc_batbaocuoi") + text("play_error_code4"),
                    "Bình : +1.200 Quan", text("chan_xuongcuoc_anganuoi") + "+300 Quan", "An : 0 Quan",
                    "Tôi : -3.000.000.000 Quan"));
    player.advance(1);
    player.screenshot("table-every-line");
}

TEST_F(TableEvents, TheRoomsSettingsKeepWhatAnEventLeavesOutOrGetsWrong) {
    sendRoom(R"("gS": 1, "grI": 3, "gSd": 2)");
    EXPECT_TRUE(player.sees(text("chan_zone3")));
    player.screenshot("table-nobles");
    // There is no zone text for 7, so the room must go on showing zone 3.
    sendRoom(R"("gS": 1, "grI": 7, "gSd": 2)");
    EXPECT_TRUE(player.sees(text("chan_zone3")));

    // The event names only gM; the 15 seconds and the second time setting have to survive from
    // sendRoom.
    send(5017, R"("gM": 1)");
    EXPECT_TRUE(player.sees(text("table_type_tudo") + ", 15s"));
    EXPECT_TRUE(player.seesText(text("chan_setting_time2")));
}

TEST_F(TableEvents, OnlyOnePotConfirmationIsOpenAtATime) {
    // The request to leave goes unheard, so the ready button has to ask again.
    sendRoom(R"("gS": 1, "cKM": 2, "cKPt": 2)");
    // With the server silent, the request sent by cancelling has no effect and the player stays at
    // the table with the pot still unpaid.
    player.server().setSilent(true);
    player.tap(kCancel);
    player.advance(0.5);
    player.tap(kReadyButton);
    player.server().setSilent(false);
    // A user who comes in without a seat is one more event that must not open a second box over
    // the first.
    send(200, R"("t": 1, "p": {"uid": "d", "sit": -1})");
    EXPECT_THAT(player.findAll<GMDialogSystem>(), SizeIs(1));
}

TEST_F(TableEvents, TheTestLayoutsNeedNoServer) {
    GMChanScene& scene = table.scene();
    scene.testDisPlay4USerAllCards();
    EXPECT_THAT(player.findAll<GMCard>(), SizeIs(91));
    EXPECT_THAT(engine::stage().recordedMessageBoxes(), IsEmpty());
    player.screenshot("table-full");
    scene.testGuestCards();
    EXPECT_THAT(table.mySeat().getGMUserDataChan()->eatenCards, SizeIs(10));

    // A drawn hand clears the table. The next two layouts need it empty, hence the wait for the
    // used cards to go.
    send(5008, R"("xCP": "")");
    player.waitUntil([&] { return scene.cards().usedCards().empty(); });
    scene.testFireCards();
    scene.testDealCard();
    // Gives the dealt cards time to arrive before the column is read.
    player.advance(8);
    EXPECT_THAT(indicesOf(scene.allSeats()[3]->column()), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(scene.dealing().pickButtons().front()->isShowing());
}

}  // namespace
}  // namespace vedo::test
