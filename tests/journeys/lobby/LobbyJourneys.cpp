/*
 * Exercises the lobby of a zone: bet tabs, the grid of rooms, joining, quick play and creating
 * tables, on one server or across two. The fixture logs in and enters the first zone, so a test
 * starts with one listing already requested. Actions go in as taps or as pushed server messages,
 * and results are read from the tiles, from the log of requests and from the server's own view of
 * the seat. Two derived fixtures repeat the start in basic mode and on a wide, notched screen.
 */
#include <fmt/format.h>

#include "LobbyJourney.h"
#include "entry/lobby/GMLobbyScene.h"
#include "services/GMCreateTableUI.h"
#include "support/Sight.h"

namespace vedo::test {
namespace {

constexpr auto kCreateTable = "res_taoban1.png";

class Lobby : public LobbyJourney {
protected:
    explicit Lobby(PlayerOptions options = {}) : LobbyJourney(std::move(options)) {
        enter("sl_binhdan1.png");
    }

    void enter(const std::string& zoneButton) {
        player.tap(zoneButton);
        player.waitForScene<GMLobbyScene>();
    }
    void leave() {
        // Back is pressed only once no dialog is showing, since an open one would keep the key
        // from leaving the lobby.
        player.waitUntil([this] { return !player.scene().IsDisPlayingDialog(); }, 1, "the dim layer to go");
        player.pressBack();
        player.waitForScene<GMSelectGame>();
    }

    // Returns a list and not a single bet, so that matching it against one element also proves
    // that no second tab is open.
    std::vector<int> openBets() const {
        std::vector<int> bets;
        for (const auto* tab : player.findAll<GMTabButtonLobby>()) {
            if (tab->IsOpen()) {
                bets.push_back(tab->getGMValue());
            }
        }
        return bets;
    }
    // The bet comes from the first tile, not from the tabs, so a test can tell whether the rooms
    // on show match the open tab.
    int listedBet() const { return tiles().front()->getRoomData().bet; }

    // The list on show must hold a room of that server, because the search result is dereferenced
    // without a check.
    const GMItemRoom& tileOnServer(int serverId) const {
        const auto all = tiles();
        return **std::find_if(all.begin(), all.end(),
                              [&](const auto* tile) { return tile->getRoomData().serverId == serverId; });
    }
    // The last tile is free as long as the grid keeps a slot open after its rooms, which
    // EmptySlotsFillTheGridAndOneIsAlwaysLeft checks.
    const GMItemRoom& emptySlot() const { return *tiles().back(); }

    // Counts the visible pictures only, so figures that are hidden for empty seats do not add to
    // the number.
    static int figuresOn(const engine::Node& tile) {
        const auto parts = visibleBelow(tile);
        return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](const auto* part) {
            return pictureOf(*part).starts_with("res_user");
        }));
    }
};

TEST_F(Lobby, ABetTabListsItsRoomsAndTheOpenOneAsksNothing) {
    EXPECT_FALSE(isWaiting());
    EXPECT_THAT(openBets(), ElementsAre(100));
    EXPECT_THAT(player.textsOf(*tiles()[0]), ElementsAre(text("table_type_tudo")));
    EXPECT_THAT(player.textsOf(*tiles()[3]), ElementsAre("3", text("table_type_4_11")));
    EXPECT_THAT(player.findAll("res_gavang.png"), SizeIs(1));
    photograph("lobby-commoners");

    player.tap("100");
    // Still the single request made on entry: tapping the tab that is already open sends nothing.
    EXPECT_THAT(player.requests("300"), SizeIs(1));
    player.tap("1.000");
    EXPECT_THAT(openBets(), ElementsAre(1000));
    EXPECT_EQ(listedBet(), 1000);

    // The next zone has that bet too, and the one after it has not.
    leave();
    EXPECT_THAT(player.requests("301"), SizeIs(1));
    enter("sl_thuongnhan1.png");
    EXPECT_THAT(openBets(), ElementsAre(1000));
    photograph("lobby-merchants");
    leave();
    enter("sl_quytoc1.png");
    EXPECT_THAT(openBets(), ElementsAre(10000));
    player.tap("res_tab_swap1.png");
    photograph("lobby-nobles-chips");
}

TEST_F(Lobby, EachCurrencyKeepsItsOwnOpenTab) {
    player.tap("500");
    player.tap("res_tab_swap1.png");
    EXPECT_FALSE(myData().isRealMoney);
    // The first listing in the other currency names no bet, so the remembered 500 is not carried
    // over and 1000 opens instead.
    EXPECT_THAT(player.requests("300").back(), Not(HasSubstr(R"("b")")));
    EXPECT_THAT(openBets(), ElementsAre(1000));

    player.tap("5.000");
    player.tap("res_tab_swap2.png");
    EXPECT_THAT(openBets(), ElementsAre(500));
    EXPECT_EQ(listedBet(), 500);
    player.tap("res_tab_swap1.png");
    EXPECT_EQ(listedBet(), 5000);
    EXPECT_THAT(player.findAll<GMTabButtonLobby>(), SizeIs(4));
}

TEST_F(Lobby, EmptySlotsFillTheGridAndOneIsAlwaysLeft) {
    // Rows hold three tiles, there are at least five of them, and one slot stays free: 14 rooms
    // fit in 15 tiles, but 15 rooms need 18, and 18 rooms need 21.
    const std::pair<int, std::size_t> roomsAndTiles[] = {{0, 15}, {14, 15}, {15, 18}, {17, 18}, {18, 21}};
    for (const auto& [rooms, expected] : roomsAndTiles) {
        // An entry that is not an object has to be skipped; if it took a tile, 14 rooms would
        // already need 18.
        std::string list = R"("not a room")";
        for (int id = 1; id <= rooms; ++id) {
            list += fmt::format(R"(, {{"rid": {}}})", id);
        }
        push(fmt::format(R"({{"cmd": 300, "dfB": 100, "b": [7], "rs": [{}]}})", list));
        EXPECT_EQ(tiles().size(), expected) << rooms << " rooms";
    }
    // A listing without "rs" leaves the rooms as they are, unlike one with an empty list, which
    // clears them.
    push(R"({"cmd": 300, "dfB": 200})");
    EXPECT_THAT(tiles(), SizeIs(21));
    EXPECT_THAT(player.findAll<GMTabButtonLobby>(), SizeIs(4));
}

TEST_F(Lobby, SeatCountsFollowTheServer) {
    const GMItemRoom& tile = *tiles()[1];
    EXPECT_EQ(figuresOn(tile), 3);
    // Counts are held between 0 and 4 figures: 7 shows four and -2 shows none.
    for (const auto& [count, figures] : {std::pair(1, 1), {7, 4}, {-2, 0}}) {
        push(fmt::format(R"({{"cmd": 302, "rid": {}, "uC": {}}})", tile.getRoomData().roomId, count));
        EXPECT_EQ(figuresOn(tile), figures);
    }
    // Neither id is a listed room. The free slot at index 6 must stay without figures, so id 0 may
    // not be matched to a slot that has no room.
    push(R"({"cmd": 302, "rid": 0, "uC": 4})");
    push(R"({"cmd": 302, "rid": 9999, "uC": 4})");
    EXPECT_EQ(figuresOn(*tiles()[0]), 3);
    EXPECT_EQ(figuresOn(*tiles()[6]), 0);
}

TEST_F(Lobby, ARoomOfThisServerIsJoinedAtOnceAndLeftForTheSameBet) {
    player.tap("500");
    // Copied before the tap, since the tile belongs to the lobby, which the tap leaves.
    const int roomId = tileOnServer(1).getRoomData().roomId;
    player.tap(tileOnServer(1));
    EXPECT_EQ(waitForSeat().roomId, roomId);
    // One accepted link in total means that the join used the existing connection.
    EXPECT_EQ(player.sandbox().traffic().linksAccepted, 1);

    player.tap("res_gameback1.png");
    player.waitForScene<GMLobbyScene>();
    EXPECT_THAT(openBets(), ElementsAre(500));
    EXPECT_EQ(listedBet(), 500);
}

TEST_F(Lobby, ARoomOfTheOtherServerIsJoinedAfterLoggingInThere) {
    const int roomId = tileOnServer(2).getRoomData().roomId;
    player.tap(tileOnServer(2));
    EXPECT_EQ(waitForSeat().roomId, roomId);
    EXPECT_EQ(account().serverId, 2);
    EXPECT_THAT(player.requests("join"), SizeIs(1));
}

TEST_F(Lobby, ARefusedJoinLeavesTheLobbyAndIsNotRepeatedByAReconnect) {
    player.tap("200");
    player.server().setBalances(kUser, 0, 0);
    player.tap(tileOnServer(2));
    player.waitFor(kOk);
    photograph("lobby-refused-join");
    player.tap(kOk);
    player.advance(7);
    EXPECT_TRUE(player.isOn<GMLobbyScene>());
    EXPECT_EQ(listedBet(), 200);

    const std::size_t listings = player.requests("300").size();
    // A reconnect could take up the refused join again. Once the new listing is in, the count of
    // joins must still be one.
    player.server().cutLink(kUser);
    player.waitUntil([&] { return player.requests("300").size() > listings; }, 20, "a new listing");
    EXPECT_THAT(player.requests("join"), SizeIs(1));
    EXPECT_THAT(openBets(), ElementsAre(200));
}

TEST_F(Lobby, ATableCanStillBeCreatedAfterARefusalOnTheOtherServer) {
    leave();
    enter("sl_quytoc1.png");
    // Sends the player to server 2 for a room that is refused there. The new table must then be
    // created on that server, with nothing left over from the failed join.
    push(R"({"cmd": 307, "ri": {"rid": 9999, "sid": 2}})");
    player.tap(kOk);
    player.tap(emptySlot());
    EXPECT_EQ(waitForSeat().bet, 10000);
    EXPECT_EQ(account().serverId, 2);
}

TEST_F(Lobby, QuickPlayShowsARefusalOrTakesTheServersChoice) {
    player.server().setBalances(kUser, 0, 0);
    quickPlay(player);
    acknowledge(player, "Bạn không đủ tiền để chơi ở khu này.");
    // A message takes precedence over a room given along with it, so this one shows a box and
    // joins nothing.
    push(R"({"cmd": 307, "mgs": "Hết chỗ.", "ri": {"rid": 1, "sid": 1}})");
    acknowledge(player, "Hết chỗ.");
    // A room that is not an object is ignored, and must not leave the waiting dialog up either.
    push(R"({"cmd": 307, "ri": 1})");
    EXPECT_THAT(player.requests("join"), IsEmpty());
    EXPECT_FALSE(isWaiting());

    player.server().setBalances(kUser, 50000, 0);
    quickPlay(player);
    EXPECT_EQ(waitForSeat().bet, 100);
}

TEST_F(Lobby, ARoomOnAnUnknownServerEndsInAReconnect) {
    push(R"({"cmd": 307, "ri": {"rid": 1, "sid": 99}})");
    EXPECT_TRUE(isWaiting());
    // The first listing came on entry, so the second one marks the end of the reconnect, which
    // brings the player back to server 1.
    player.waitUntil([this] { return player.requests("300").size() == 2; }, 20, "a new listing");
    EXPECT_EQ(account().serverId, 1);
    EXPECT_THAT(player.requests("join"), IsEmpty());
    player.tap(tileOnServer(1));
    waitForSeat();
}

TEST_F(Lobby, AnEmptySlotCreatesATableAtTheListedBet) {
    // No tab has the bet 12345, and without a matching tab an empty slot asks for no table.
    push(R"({"cmd": 300, "dfB": 12345, "rs": []})");
    player.tap(emptySlot());
    EXPECT_THAT(player.requests("308"), IsEmpty());

    player.tap("100");
    // The listing decides over the tab tapped before it: 100 was tapped, but 500 opens, and the
    // new table takes that bet.
    push(R"({"cmd": 300, "dfB": 500, "rs": []})");
    EXPECT_THAT(openBets(), ElementsAre(500));
    player.tap(emptySlot());
    EXPECT_EQ(waitForSeat().bet, 500);
    EXPECT_EQ(currentRoom().maxUsers, 4);
}

TEST_F(Lobby, ThePopupCreatesATableInTheCurrencyOnShow) {
    player.tap(kCreateTable);
    const auto* popup = &player.find<GMCreateTableUI>();
    player.pressBack();
    // Leaving the lobby sends a 301, so its absence means that Back stayed with the popup.
    EXPECT_THAT(player.requests("301"), IsEmpty());
    player.tap(kClose);

    player.tap("res_tab_swap1.png");
    player.tap(kCreateTable);
    // The popup is kept and shown again, so it has to pick up the change of currency made while it
    // was closed.
    EXPECT_EQ(&player.find<GMCreateTableUI>(), popup);
    player.tap("create_table_2user");
    photograph("lobby-create-table");
    player.tap(kOk);
    EXPECT_EQ(waitForSeat().bet, 2000);
    EXPECT_EQ(currentRoom().maxUsers, 2);
}

class BasicLobby : public Lobby {
protected:
    BasicLobby() : Lobby(withSwitches({.basicMode = true})) {}
};

TEST_F(BasicLobby, OffersChipsOnlyAndNoJackpot) {
    EXPECT_FALSE(player.sees("res_tab_swap2.png"));
    EXPECT_FALSE(player.sees("data_coffer.png"));
    photograph("lobby-basic");
    quickPlay(player);
    // The same bet that the lobby opens with in chips, so quick play did not fall back to the gold
    // tabs.
    EXPECT_EQ(waitForSeat().bet, 1000);
}

class NotchedLobby : public Lobby {
protected:
    NotchedLobby() : Lobby({.frameSize = {2436, 1125}}) {}
};

TEST_F(NotchedLobby, KeepsItsListsClearOfTheEdges) {
    // The frame is 2436 wide, but the bounds are measured on a smaller scale, so the limits 40 and
    // 1240 do not refer to its pixels.
    for (const auto* list : player.findAll<engine::ListView>()) {
        EXPECT_GE(list->bounds().left(), 40);
        EXPECT_LE(list->bounds().right(), 1240);
    }
    photograph("lobby-notched");
}

}  // namespace
}  // namespace vedo::test
