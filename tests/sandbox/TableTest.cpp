/*
 * Drives a table through the messages of a client and checks the messages, the table state and the
 * money that come back. AtTable holds a Sandbox, its Controls and one logged-in client, and a test
 * moves time on by advancing the box, so waits and time limits can be checked exactly. The usual
 * path is to rig the cards, report ready, move for each seat in turn and then declare. The client
 * collects messages until forget() clears them, so the place of that call decides what a later
 * look at commands() finds.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Hands.h"
#include "WireClient.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum Move::Kind;

constexpr std::int64_t kGold = 500'000;

/// demo01 at a table of its own, with a bet of 100.
class AtTable : public testing::Test {
protected:
    // Asks for the state anew at each call and returns it by value, so what a test keeps from it
    // does not follow later moves.
    TableState table() { return controls.table(me->room).value(); }
    MemberState mine() { return table().member("demo01"); }

    void runUntil(const std::function<bool()>& done) {
        // Simulated time, in steps of 100 ms. The condition is tested first, so no time passes if
        // it holds already. A failed ASSERT leaves only this function, not the test that called
        // it.
        for (Millis waited{}; !done(); waited += 100ms) {
            ASSERT_LT(waited, 30min);
            box.advance(100ms);
        }
    }

    void runUntil(Phase phase) {
        runUntil([&] { return table().phase == phase; });
    }

    /// With one computer player for each further hand; the test moves for them.
    void deal(std::map<int, Cards> hands, Cards stock, bool potOn = false) {
        // The order matters: the computers are held before they can act, and the cards are rigged
        // before kReady sets the deal going. Seat 0 is demo01, and in these tests the hand with
        // the extra card belongs to the player who moves first. A cKM of 2 turns the pot on, 1
        // turns it off.
        controls.holdComputers(true);
        me->createTable(static_cast<int>(hands.size()));
        me->toTable(cmd::kPotMode, {{"cKM", potOn ? 2 : 1}});
        controls.rigDeal({std::move(hands), std::move(stock)});
        me->toTable(cmd::kReady);
        runUntil(Phase::Dealing);
    }

    void move(int seat, Move move) {
        // Waits out the deal if it is still running. Only the result of playFor() is checked; a
        // refused move of seat 0 passes unnoticed here, and the test has to look at the messages.
        runUntil(Phase::Playing);
        box.advance(2s);
        if (seat == 0) {
            me->play(move);
        } else {
            EXPECT_TRUE(controls.playFor(me->room, seat, move));
        }
    }

    void winOn16(bool potOn = false) {
        deal({{0, kWaitsFor16}, {1, with(kScattered, 6)}}, {16}, potOn);
        move(1, {Discard, 6});
        move(0, {Draw});
        move(0, {Win});
    }

    /// Gives the snapshot.
    Value rejoin() {
        // The new client learns from lr in the login data which room its hand is in, and joins
        // that. forget() comes before join() so that commands() then starts with the answer to the
        // join.
        controls.cutLink("demo01");
        me.emplace(box, "demo01");
        const Value room = me->last(cmd::kLoginData)["lr"];
        EXPECT_GE(room["gid"].integer(), 1);
        me->forget();
        me->join(*room["rid"].asInt());
        return me->last(cmd::kSnapshot);
    }

    // The order of these members matters: controls and me are made from box, and are destroyed
    // before it. me is an optional so that rejoin() can put a new client in its place.
    Sandbox box;
    Controls controls = box.controls();
    std::optional<WireClient> me{std::in_place, box, "demo01"};
};

TEST_F(AtTable, AWonHandRunsFromTheDealToTheMoney) {
    deal({{0, kWaitsFor16}, {1, with(kScattered, 6)}}, {16});
    EXPECT_EQ(asInts(me->last(cmd::kDeal)["cs"]), kWaitsFor16);
    EXPECT_EQ(me->last(cmd::kDeal)["sNP"].text(), mine().uid);
    me->forget();
    me->toTable(cmd::kPickStock);
    EXPECT_THAT(me->commands(), IsEmpty()) << "an early request waits for the cards to rest";
    box.advance(6s);
    me->toTable(cmd::kPickCai);
    move(1, {Discard, 6});
    move(0, {Draw});
    move(0, {Win});
    // The truth has 5 as well, but the player declares only 3, 11 and 26. So 5 comes back in mCs,
    // and 6 points at a bet of 100 bring 600 from the one opponent.
    EXPECT_EQ(table().rightDeclaration, (std::vector{3, 5, 11, 26}));
    me->toTable(cmd::kDeclare, {{"lC", List{3, 11, 26}}});

    // Everything received since forget(), in order: one message more or less, or two that change
    // places, fail the test.
    EXPECT_THAT(me->commands(), ElementsAre(5016, 5001, 5013, 5002, 5011, 5003, 5009, 5008, 205, 5041));
    EXPECT_EQ(toJson(me->last(cmd::kResults)),
              fmt::format(R"({{"cmd":5008,"xCP":"{0}","pnt":6,"cKPt":0,"mTk":0,"lC":[3,11,26],"mCs":[5],)"
                          R"("ps":[{{"uid":"{0}","mX":600}},{{"uid":"{1}","mX":-600}}]}})",
                          mine().uid, table().members[1].uid));
    EXPECT_EQ(controls.account("demo01").gold, kGold + 600);

    // The client is ready a second before the results end; the winner picks and may make thông.
    controls.rigDeal({{{0, with(kWaitsFor16, 16)}}});
    box.advance(7s);
    me->toTable(cmd::kReady);
    move(0, {Win});
    EXPECT_EQ(table().rightDeclaration, (std::vector{2, 4, 26}));
}

TEST_F(AtTable, ThePotIsFedByDealsAndChiuAndTakenByGa) {
    deal({{0, kWaitsFor16}, {1, with(kThreeEights, 6)}}, {8, 16}, true);
    // One unit from each of the two players. The chíu on demo01's draw then costs demo01 another,
    // which makes three.
    EXPECT_EQ(me->last(cmd::kDeal)["vGf"]["tCkP"].integer(), 2);
    move(1, {Discard, 6});
    move(0, {Draw});
    move(1, {Chiu});
    EXPECT_EQ(toJson(me->last(cmd::kChiu)["vGf"]),
              fmt::format(R"({{"pnt":1,"ps":["{}"],"tCkP":3}})", mine().uid));
    move(1, {TraCua, 23});
    move(0, {Pass});
    move(1, {Draw});
    move(0, {Win});
    me->toTable(cmd::kDeclare, {{"lC", List{11, 26}}});
    EXPECT_FALSE(me->last(cmd::kResults)["iECJ"].flag()) << "no gà";

    // The pot was not taken, so its three units stay for this hand, and the new deal adds two.
    controls.rigDeal({{{0, kWaitsFor16}, {1, with(kScattered, 6)}}, {16}});
    me->toTable(cmd::kReady);
    move(1, {Discard, 6});
    move(0, {Draw});
    move(0, {Win});
    me->toTable(cmd::kDeclare, {{"lC", List{3, 11}}});
    EXPECT_EQ(me->last(cmd::kResults)["eCJM"].integer(), 500);
    // In hundreds: two deals and the chíu cost 3; 11 and 26 win 5; then 3 and 11 win 5 for points
    // and 5 for the gà; and the pot of 3 + 2 units gives 5. Together that is 1,700 more than at
    // the start.
    EXPECT_EQ(mine().money, kGold - 300 + 500 + (500 + 500) + 500);
}

TEST_F(AtTable, SwitchingThePotOffRefundsIt) {
    winOn16(true);
    me->toTable(cmd::kDeclare, {{"lC", List{17}}});
    EXPECT_EQ(me->last(cmd::kResults)["mTk"].integer(), 101);
    me->forget();
    me->toTable(cmd::kPotMode, {{"cKM", 1}});
    EXPECT_EQ(me->events(cmd::kSeatMoney).at(0)["ps"].at(0)["rCP"].integer(), 1);
    // Declaring 17 wrongly costs its 12 points, 1,200 at this bet. The unit paid in at the deal
    // has come back, so it does not show.
    EXPECT_EQ(mine().money, kGold - 1'200);
}

TEST_F(AtTable, ARefusalChangesNothingAndGivesTheButtonsBack) {
    deal({{0, kThreeEights}, {1, with(kScattered, 8)}}, {});
    move(1, {Discard, 8});
    move(0, {Chiu});
    const Cards hand = mine().hand;
    me->forget();
    // First the very card that was taken, then something that is no number. Each brings a refusal,
    // 1, and the chíu message, 5005, once more, so that the client can choose again.
    move(0, {TraCua, 8});
    me->toTable(cmd::kTraCua, {{"dCS", "eleven"}});
    EXPECT_THAT(me->commands(), ElementsAre(1, 5005, 1, 5005));
    EXPECT_EQ(me->last(cmd::kChiu)["t"].integer(), 2);

    me->forget();
    // Requests that do not fit the moment get a refusal and nothing else. Leaving has an answer of
    // its own, which is false while the hand runs.
    me->toTable(cmd::kReady);
    me->toTable(cmd::kDeclare, {{"lC", List{1}}});
    me->toTable(cmd::kPickStock);
    me->toTable(cmd::kPotMode, {{"cKM", 2}});
    me->request(type::kLeave, {me->room});
    EXPECT_THAT(me->commands(), ElementsAre(1, 1, 1, 1, type::kLeave));
    EXPECT_FALSE(me->lastAnswer(type::kLeave).at(0).flag());
    EXPECT_EQ(mine().hand, hand);
}

TEST_F(AtTable, TheServerMovesForABarredPlayer) {
    deal({{0, kWaitsFor16}, {1, with(kScattered, 6)}}, {});
    move(1, {Discard, 6});
    move(0, {Eat, 7});
    EXPECT_EQ(me->last(cmd::kBarred)["rId"].integer(), 2);
    // After eating, the player has to discard. Within 3 s the server has done so, although the
    // computers are held, and the card lies in the column.
    box.advance(3s);
    EXPECT_EQ(mine().column.size(), 1U);
}

TEST_F(AtTable, TimeOutsPlayAHandToADrawAndThenUnseatTheIdle) {
    deal({{0, kWaitsFor16}, {1, with(kScattered, 6)}}, {16});
    // Nobody moves, so each step runs out its time and the server acts for both seats, without a
    // fault on the way. The hand ends with no winner after 22 draws, and no money changes hands.
    runUntil(Phase::Results);
    EXPECT_THAT(me->commands(), Contains(cmd::kAutoPick));
    EXPECT_THAT(me->commands(), Not(Contains(cmd::kBarred)));
    EXPECT_EQ(me->events(cmd::kDraw).size(), 22U);
    EXPECT_EQ(me->last(cmd::kResults)["xCP"].text(), "");
    EXPECT_EQ(mine().money, kGold);

    // Reason 2 goes to a player put out for idleness; one who is kicked by the owner gets 9.
    box.advance(24s);
    EXPECT_EQ(me->lastAnswer(type::kLeave).at(3).integer(), 2);
    box.advance(2min);
    EXPECT_FALSE(controls.table(me->room));
}

TEST_F(AtTable, APlayerComesBackInEveryPhase) {
    deal({{0, kWaitsFor16}, {1, with(kThreeEights, 6)}}, {8, 16, 16});
    Value snapshot = rejoin();
    EXPECT_EQ(snapshot["gS"].integer(), 3);
    EXPECT_EQ(asInts(snapshot["ps"].at(0)["cs"]), kWaitsFor16);
    EXPECT_EQ(snapshot["ps"].at(1)["cs"].kind(), Value::Kind::Null);
    // tFSG is exact to the millisecond: one short of it the cards are still being dealt, and at it
    // the phase is over.
    box.advance(Millis(snapshot["tFSG"].integer() - 1));
    EXPECT_EQ(table().phase, Phase::Dealing);
    box.advance(1ms);
    EXPECT_EQ(rejoin()["ps"].at(1)["pS"].asInt(), 0);

    move(1, {Discard, 6});
    box.advance(5s);
    snapshot = rejoin();
    EXPECT_EQ(snapshot["cP"].text(), mine().uid);
    // 5 s of the turn have passed and 15 s are left: the limit is 20 s, and logging in again does
    // not restart it.
    EXPECT_EQ(snapshot["tRMT"].integer(), 15'000);
    EXPECT_EQ(asInts(snapshot["ps"].at(1)["dCS"]), Cards{6});

    // Another's offer leaves the client without a table card, so a fresh snapshot follows it.
    move(0, {Draw});
    EXPECT_EQ(rejoin()["cIf"]["cs"].integer(), 8);
    move(1, {Chiu});
    EXPECT_THAT(me->commands(), ElementsAre(type::kJoin, 202, 5005, type::kJoin, 202));
    // Cards(4, 8) means four 8s, the three held and the one drawn, while Cards{6} further up is a
    // single 6.
    EXPECT_EQ(asInts(me->last(cmd::kSnapshot)["ps"].at(1)["cCs"]), Cards(4, 8));
    move(1, {TraCua, 23});
    EXPECT_EQ(rejoin()["ps"].at(0)["pS"].integer(), 13);

    move(0, {Pass});
    move(1, {Draw});
    EXPECT_EQ(rejoin()["fLIf"]["ps"].at(0).text(), mine().uid);
    move(0, {Win});
    EXPECT_THAT(me->commands(), ElementsAre(type::kJoin, 202, 5009));
    // The client comes back in the middle of declaring, and is told the time that remains as well
    // as the snapshot.
    box.advance(12s);
    rejoin();
    EXPECT_EQ(me->last(cmd::kDeclaration)["dlT"].asInt(), 0);
    EXPECT_EQ(me->last(cmd::kDeclaration)["rmT"].integer(), 20'000);

    runUntil(Phase::Results);
    EXPECT_EQ(asInts(me->last(cmd::kResults)["lC"]), std::vector{1}) << "no declaration means xuông";
    controls.cutLink("demo01");
    WireClient again(box, "demo01");
    // With the hand over, the login names no room to return to, but the table can still be joined
    // by its number.
    EXPECT_EQ(again.last(cmd::kLoginData)["lr"].kind(), Value::Kind::Null);
    again.join(me->room);
    EXPECT_EQ(again.last(cmd::kSnapshot)["gS"].integer(), 1);
}

TEST_F(AtTable, AWatcherSeesNoHandAndAComputerMakesRoomAfterIt) {
    winOn16();
    WireClient guest(box, "demo02");
    guest.join(me->room);
    // Whoever joins during a hand gets seat -1 and watches; cs is null for each player in the
    // snapshot.
    EXPECT_EQ(table().member("demo02").seat, -1);
    const Value snapshot = guest.last(cmd::kSnapshot);
    for (const Value& user : snapshot["ps"].items()) {
        EXPECT_EQ(user["cs"].kind(), Value::Kind::Null);
    }
    guest.toTable(cmd::kChat, {{"mgs", "hay quá"}});
    EXPECT_EQ(me->last(cmd::kChat)["mgs"].text(), "hay quá");

    // When the table waits again, the guest takes seat 1 from the computer, and the next deal goes
    // to both clients.
    runUntil(Phase::Waiting);
    EXPECT_EQ(guest.last(cmd::kTransfer)["p"]["sit"].integer(), 1);
    me->toTable(cmd::kReady);
    guest.toTable(cmd::kReady);
    EXPECT_EQ(asInts(guest.last(cmd::kDeal)["cs"]), table().member("demo02").hand);
    // Both seats belong to clients now, so each plays what is suggested to it until the second
    // hand is over. The members looped over are a copy from the start of the pass, while the clock
    // moves on inside it.
    runUntil([&] {
        for (const MemberState& member : table().members) {
            if (member.suggestion) {
                box.advance(1s);
                (member.userName == "demo01" ? *me : guest).play(*member.suggestion);
            }
        }
        return table().handsPlayed == 2;
    });
    EXPECT_THAT(guest.events(cmd::kRefusal), IsEmpty());
}

TEST_F(AtTable, OnlyTheOwnerKicksAndSetsModes) {
    // Without computers the guest is the only other member, so ownership can pass to nobody else
    // at the end.
    controls.setComputerPlayers(0);
    me->createTable(4);
    WireClient guest(box, "demo02", 2);
    me->toPlugin(cmd::kInviteList, {{"rid", me->room}});
    EXPECT_EQ(me->last(cmd::kInviteList)["us"].at(0)["u"].text(), "demo02");
    me->toPlugin(cmd::kInvite, {{"rid", me->room}, {"us", List{"demo02"}}});
    EXPECT_EQ(guest.last(cmd::kInvited)["ri"]["sid"].integer(), 1);
    guest.join(me->room);
    EXPECT_FALSE(guest.lastAnswer(type::kJoin).at(0).flag()) << "the room is on the other server";

    // The same account once more, now on the server that has the room.
    WireClient moved(box, "demo02", 1);
    moved.join(me->room);
    moved.toTable(cmd::kGameMode, {{"gM", 2}, {"gSd", 2}});
    moved.toTable(cmd::kKick, {{"uid", mine().uid}});
    EXPECT_EQ(moved.events(cmd::kRefusal).size(), 2U);
    me->toTable(cmd::kGameMode, {{"gM", 2}, {"gSd", 2}});
    EXPECT_EQ(moved.last(cmd::kGameMode)["spd"]["tft"].integer(), 10'000);
    me->toTable(cmd::kKick, {{"uid", controls.account("demo02").uid}});
    EXPECT_EQ(moved.lastAnswer(type::kLeave).at(3).integer(), 9);

    // A kick does not keep the player from joining again. The owner may leave here because no hand
    // is running, and ownership passes on.
    moved.join(me->room);
    me->request(type::kLeave, {me->room});
    EXPECT_EQ(moved.last(cmd::kNewOwner)["uid"].text(), controls.account("demo02").uid);
}

TEST_F(AtTable, AFixedDealIsDealtIfADeckAllowsIt) {
    me->createTable(4);
    const std::string cards = fmt::format("{}", fmt::join(kWaitsFor16, ","));
    // Three ways to be refused: the hand already holds at least two 1s, so three more in the stock
    // are too many for a deck; 24 is no card to be dealt; and the last list cannot be read as
    // numbers.
    me->toTable(cmd::kFixDeal, {{"cards", cards}, {"dIds", "1,1,1"}});
    me->toTable(cmd::kFixDeal, {{"cards", cards}, {"noc", 24}});
    me->toTable(cmd::kFixDeal, {{"cards", "1,x,"}});
    EXPECT_EQ(me->events(cmd::kRefusal).size(), 3U);
    // noc is the card added to the hand, and dIds are the first draws in their order, so 16 is the
    // second card of the stock.
    me->toTable(cmd::kFixDeal, {{"cards", cards}, {"noc", 8}, {"dIds", "-1,16"}});
    me->toTable(cmd::kReady);
    runUntil(Phase::Dealing);
    EXPECT_EQ(table().members.size(), 4U);
    EXPECT_EQ(mine().hand, with(kWaitsFor16, 8));
    EXPECT_EQ(table().stock.at(1), 16);
}

TEST_F(AtTable, AJackpotIsPaidAnnouncedAndRemembered) {
    const std::int64_t jar = me->last(cmd::kJackpotValue)["m"].integer();
    // Has to come before the win that it applies to. The jar read at the start is paid in full on
    // top of the 400 for combination 11.
    controls.forceJackpot();
    winOn16();
    me->toTable(cmd::kDeclare, {{"lC", List{11}}});
    EXPECT_EQ(me->last(cmd::kJackpotHit)["m"].integer(), jar);
    EXPECT_EQ(mine().money, kGold + 400 + jar);
    EXPECT_LT(me->last(cmd::kJackpotValue)["m"].integer(), jar);
    me->toPlugin(cmd::kJackpotHistory, {}, "chanJar");
    EXPECT_EQ(me->last(cmd::kJackpotHistory)["h"].at(0)["dn"].text(), mine().displayName);
}

TEST_F(AtTable, ATournamentRunsFromRegistrationToPrizes) {
    WireClient absent(box, "demo02"), poor(box, "nogold");
    me->toPlugin(cmd::kTournamentInfo, {}, "chanTournament");
    const Value event = me->last(cmd::kTournamentInfo)["tms"].at(0);
    // demo01 is in the list twice: the first registration counts, and the second is refused, as is
    // that of the player without gold.
    for (WireClient* client : {&*me, &*me, &absent, &poor}) {
        client->toPlugin(cmd::kRegister, {{"tId", event["tId"]}}, "chanTournament");
    }
    EXPECT_EQ(me->events(cmd::kRegister).at(0)["status"].asInt(), 0);
    EXPECT_NE(me->last(cmd::kRegister)["status"].integer(), 0);
    EXPECT_NE(poor.last(cmd::kRegister)["status"].integer(), 0);
    // sTT is the time left until the start, so this jump ends just when the tournament begins.
    box.advance(Millis(event["sTT"].integer()));

    for (const char* round : {"Vòng loại", "Chung kết"}) {
        runUntil([&] { return me->last(cmd::kTournamentStart)["r"].text() == round; });
        const int room = *me->last(cmd::kTournamentStart)["tournamentInfo"]["roomId"].asInt();
        poor.join(room);
        EXPECT_FALSE(poor.lastAnswer(type::kJoin).at(0).flag());
        // Clears the messages of the round before, so that the kSeats counted below belong to this
        // round alone.
        me->forget();
        me->join(room);
        for (int hand = 0; hand < 2; ++hand) {
            // The tournament gives out the seats, so the seat is looked up and not taken to be 0.
            // The hand is complete as dealt and wins with the first move.
            controls.rigDeal({{{mine().seat, with(kWaitsFor16, 16)}}});
            me->toTable(cmd::kReady);
            runUntil(Phase::Playing);
            me->play({Win});
            me->toTable(cmd::kDeclare, {{"lC", List{4}}});
            me->toPlugin(cmd::kTournamentScores, {{"rId", room}}, "chanTournament");
            // Scores start from zero in each round: 9 after the first hand and 18 after the
            // second.
            EXPECT_EQ(me->last(cmd::kTournamentScores)["uIs"].at(0)["scr"].integer(), 9 * (hand + 1));
            runUntil(Phase::Waiting);
        }
        EXPECT_EQ(me->events(cmd::kSeats).size(), 1U);
    }
    EXPECT_EQ(me->last(cmd::kTournamentEnd)["pr"].at(0)["u"].text(), controls.account("demo01").displayName);
    // Only the entry fee of 1,000 and the prize of 100,000 touch the account; the hands won on the
    // way count as score.
    EXPECT_EQ(controls.account("demo01").gold, kGold - 1'000 + 100'000);
    EXPECT_EQ(controls.account("demo01").roomId, 0);
    EXPECT_EQ(absent.events(cmd::kTournamentEnd).size(), 3U) << "heat over, knocked out, prizes";

    box.advance(3min);
    me->toPlugin(cmd::kTournamentInfo, {}, "chanTournament");
    EXPECT_THAT(me->last(cmd::kTournamentInfo)["rTd"].items(), IsEmpty());
}

}  // namespace
}  // namespace sandbox
