/*
 * Holds the steps that the table tests share, from the log-in to the way back to the lobby. A
 * quick win takes a fixed order: rigQuickWin before the table is made, then winQuickly, which lets
 * the held computer players make harmless moves until the player can draw the winning card. The
 * waiting steps watch the scene or the router, with a limit, instead of counting frames.
 */
#include "TableJourney.h"

#include "chan/declaration/GMChanXuongCuoc.h"
#include "ui/Router.h"

namespace vedo::test {

TableJourney::TableJourney(Size frameSize) : Journey({.frameSize = frameSize, .frameSeconds = 1.0 / 20}) {
    player.logIn();
}

void TableJourney::rigQuickWin(int seats, int ownSeat) {
    player.server().holdComputers(true);
    // The 19 cards lack one, and the 16 on the stock pairs with the 16 in hand. The dealer sits
    // just before the player: for seat 0 of 4 that is (0 + 4 - 1) % 4 = 3. Adding `seats` first
    // keeps seat 0 from going negative.
    player.server().rigDeal(
        {.hands = {{ownSeat, {1, 1, 3, 3, 4, 5, 7, 7, 9, 10, 12, 13, 13, 14, 16, 19, 20, 22, 22}}},
         .stock = {16},
         .dealerSeat = (ownSeat + seats - 1) % seats});
}

void TableJourney::winQuickly() {
    table.playUntil([this] { return table.state().phase == Phase::Playing; });
    letOthersStall();
    table.play({Kind::Draw});
    table.play({Kind::Win});
}

sandbox::Move TableJourney::stallingMove(const sandbox::MemberState& member) const {
    switch (table.state().step) {
        case Step::EatOrDraw:
            return {Kind::Draw};
        case Step::EatOrPass:
            return {Kind::Pass};
        case Step::ChiuOffer:
            return {Kind::DeclineChiu};
        case Step::WinOffer:
            return {Kind::DeclineWin};
        default:
            // Other steps need a real move, so the server's suggestion is taken. value() throws if
            // there is none; letOthersStall only passes members who have one.
            return member.suggestion.value();
    }
}

void TableJourney::letOthersStall() {
    // The state is read afresh on each round, as a move may hand the turn to another computer
    // player.
    for (;;) {
        const sandbox::TableState state = table.state();
        const auto other = std::find_if(state.members.begin(), state.members.end(), [](const auto& member) {
            return member.computer && member.suggestion;
        });
        if (other == state.members.end()) {
            return;
        }
        player.advance(0.8);
        ASSERT_TRUE(player.server().playFor(state.roomId, other->seat, stallingMove(*other)));
        player.settle();
        // Comparing after each move shows which one made scene and server differ. A failed ASSERT
        // also returns, which ends the loop.
        ASSERT_EQ(table.differences(), "");
    }
}

void TableJourney::loseLink() {
    // The old table is a GMChanScene too, so isOn alone would be true at once. Only when the weak
    // pointer is empty has the rejoin made a new scene.
    const engine::Weak<GMChanScene> before(&table.scene());
    player.server().cutLink(kUser);
    player.waitUntil([&] { return !before.get() && player.isOn<GMChanScene>(); }, 10, "the rejoin");
}

std::vector<std::string> TableJourney::resultLines() const {
    return table.scene().declarationPanel().resultLines();
}

void TableJourney::waitForClearTable() {
    table.waitUntil([this] { return table.scene().cards().usedCards().empty(); }, "the table to be cleared");
}

void TableJourney::waitForLobby() {
    player.waitUntil([this] { return router().is(&player.scene(), Screen::Lobby); }, 30, "the lobby");
}

void TableJourney::changeSettings(const std::vector<int>& rows) {
    player.tap("sl_setting1.png");
    player.advance(0.5);
    for (const int row : rows) {
        // at() throws for a row that is not there, instead of tapping something else.
        player.tap(*player.findAll<GMCheckBoxFrame>().at(row));
    }
    player.screenshot("table-settings");
    player.tap(kOk);
    player.advance(0.5);
}

}  // namespace vedo::test
