/*
 * Plays thousands of hands between computer players on a simulated clock and checks along the way
 * that no card and no money is lost and that no hand stalls. After playUnattended() the table goes
 * on by itself; the loop moves the clock and looks at the round, the accounts and the pot in
 * between. One of the players also gets a session whose link is an Eavesdropper, which compares
 * what is sent with the hand held. A separate test plays rounds without a table to see how long
 * they last.
 */
#include <gmock/gmock.h>

#include "sandbox/base/Codec.h"
#include "sandbox/data/BuiltInData.h"
#include "sandbox/rules/Strategy.h"
#include "sandbox/table/Table.h"

namespace sandbox {
namespace {

constexpr int kHandsPerShare = 1'000;
constexpr int kShares = 10;

/// Listens in on a computer player, and checks each deal it is sent against its real hand.
class Eavesdropper : public Link {
public:
    // Keeps a reference and not a copy, because the hand is looked up anew at each deal; the
    // member has to stay in place while the listener is in use.
    explicit Eavesdropper(const Table::Member& member) : member_(member) {}

    void send(const std::string& payload) override {
        if (payload.find("lpi") != std::string::npos) {
            ++deals;
            const Cards& hand = member_.account.table->round()->players()[*member_.player].hand;
            EXPECT_EQ(asInts(fromMsgPack(payload)->at(2)["cs"]), hand);
        }
    }
    void close() override {}

    int deals = 0;

private:
    const Table::Member& member_;
};

// Each card must lie in exactly one of these places. Comparing with kCopies shows a lost card as
// too few and a doubled one as too many.
bool holdsOneWholeDeck(const Round& round) {
    CardCounts counts(round.stock());
    counts.add(round.unused());
    for (const Player& player : round.players()) {
        counts.add(player.hand);
        counts.add(player.columnCards());
        for (const Cards& group : player.groups) {
            counts.add(group);
        }
    }
    for (Card card = kChiChi; card <= kLastCard; ++card) {
        if (counts[card] != kCopies) {
            return false;
        }
    }
    return true;
}

/// The hands are shared out so that the tests can run side by side.
class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, ComputerHandsEndAndLoseNeitherCardsNorMoney) {
    const int seed = GetParam();
    // Seeds 0, 1 and 2 give 4, 3 and 2 seats, and so on in turn. Even seeds play with the pot,
    // seeds from 7 on with mode411.
    const int seats = 4 - seed % 3;
    const Stakes stakes{Currency::Gold, 1, 100};
    Clock clock(0ms);
    Accounts accounts(*fromJson(builtInData()), clock, seed, "");
    House house{clock, accounts, static_cast<std::uint64_t>(seed)};
    house.casualComputers = true;
    int won = 0;
    Table::Observers observers;
    observers.handEnded = [&](Table&, const HandResult& result) {
        won += result.declarer ? 1 : 0;
        EXPECT_EQ(result.verdict.fault, Fault::None);
    };
    Table table({.stakes = stakes, .seats = seats, .mode411 = seed >= 7, .potOn = seed % 2 == 0}, house,
                observers);
    for (int seat = 0; seat < seats; ++seat) {
        table.addComputer();
    }
    // To run dry, a seat would have to lose 10,000 units of 100 a hand on average, over 1,000
    // hands.
    const Money bankroll = 1'000'000'000;
    for (const Table::Member& member : table.members()) {
        member.account.gold = bankroll;
    }
    const auto listener = std::make_shared<Eavesdropper>(*std::next(table.members().begin(), seed % seats));
    Session session(listener, 1);
    std::next(table.members().begin(), seed % seats)->account.session = &session;
    table.playUnattended();

    while (table.handsPlayed() < kHandsPerShare) {
        clock.advance(5s);
        // Five simulated minutes a hand on average: with ten hands played, the clock must stand
        // below 55 minutes.
        ASSERT_LT(clock.now(), (table.handsPlayed() + 1) * 5min) << "a hand has stalled";
        // Units in the pot have left the accounts, so the sum stays constant only if they are
        // counted too.
        Money total = table.potUnits() * stakes.bet;
        for (const Table::Member& member : table.members()) {
            total += member.account.gold;
        }
        ASSERT_EQ(total, seats * bankroll);
        if (const auto& round = table.round()) {
            ASSERT_TRUE(holdsOneWholeDeck(*round));
            ASSERT_FALSE(round->firstBarred());
        }
    }
    EXPECT_EQ(listener->deals, kHandsPerShare);
    RecordProperty("won", won);
    // Seeds 0, 3 and 6 get here; the others have fewer seats or mode411.
    if (seats == 4 && !table.setup().mode411) {
        EXPECT_GT(won, kHandsPerShare / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(0, kShares));

TEST(Strategy, CasualPlayersLeaveTimeForSeveralTurns) {
    constexpr int kHands = 300;
    // Two draws for each of the four players; a hand that ends within them counts as short, and
    // fewer than 100 of the 300 may be.
    constexpr std::size_t kTwoTurnsEach = 8;
    Random random(1, "casual");
    int shortHands = 0;
    for (int hand = 0; hand < kHands; ++hand) {
        Round round(dealCards({0, 1, 2, 3}, 0, {}, random), std::nullopt);
        for (round.open(); round.step() != Step::Over;) {
            const int who = round.awaited().front();
            ASSERT_TRUE(round.play(who, casualMove(round, who, 0, random)));
        }
        shortHands += kStockSize - round.stock().size() <= kTwoTurnsEach ? 1 : 0;
    }
    EXPECT_LT(shortHands, kHands / 3);
}

}  // namespace
}  // namespace sandbox
