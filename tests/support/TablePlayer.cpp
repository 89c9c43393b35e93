/*
 * Plays a hand through the screen and holds what it shows against the server's state. The single
 * steps wait for a control, tap it and, where the server has to answer, wait for its state to
 * change. `act` chooses the step that is due, and `playUntil` repeats it until a condition holds.
 * `waitUntil` runs `check` before it asks its condition, so a difference stops the play by an
 * exception. The scene and the server's state are fetched anew by each accessor call, because both
 * change while time passes.
 */
#include "support/TablePlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "chan/deal/GMChanDealCard.h"
#include "chan/declaration/GMChanXuongCuoc.h"
#include "chan/declaration/GMChanXuongCuocButton.h"
#include "engine/stage/Stage.h"
#include "entry/GMSelectGame.h"
#include "entry/lobby/GMLobbyScene.h"
#include "support/Sight.h"

namespace vedo::test {
namespace {

using sandbox::Cards;
using sandbox::Phase;
using Kind = sandbox::Move::Kind;

/// In seconds of game time; enough for a hand in which every turn runs out.
constexpr double kPatience = 1200;
constexpr auto kReadyButton = "res_ready1.png";

// The part of a button's picture name that differs, which is also the name `buttons` reports.
// `play` looks a kind up with `at`, so a kind without an entry throws.
const std::map<Kind, std::string> kButtons{
    {Kind::Eat, "an"},    {Kind::Draw, "boc"},      {Kind::Pass, "duoi"},
    {Kind::Chiu, "chiu"}, {Kind::Discard, "danh"},  {Kind::DeclineChiu, "bochiu"},
    {Kind::Win, "u"},     {Kind::TraCua, "tracua"}, {Kind::DeclineWin, "bou"}};

std::string pictureOfButton(const std::string& button) {
    return fmt::format("res_btn_{}1.png", button);
}

// Sorts a copy, so that two hands compare equal whatever order their cards lie in.
Cards sorted(Cards cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Sorts inside the groups but leaves the groups in their places: {3, 1}, {2} becomes {1, 3}, {2},
// which still differs from {2}, {1, 3}.
std::vector<Cards> sortEach(std::vector<Cards> groups) {
    std::transform(groups.begin(), groups.end(), groups.begin(), sorted);
    return groups;
}

Cards shown(CardList cards) {
    std::erase_if(cards, [](const auto& card) { return !card->isShowing(); });
    return indicesOf(cards);
}

// The second node in drawing order. A hidden card has an empty list, and `at` then throws
// std::out_of_range.
const engine::Node& faceOf(const GMCard& card) {
    return *visibleBelow(card).at(1);
}

/// A point of the card that neither the cards after it in the fan nor a button covers.
Vec2 freeSpot(GMChanScene& scene, const CardList& hand, CardList::const_iterator card) {
    const engine::Node& face = faceOf(**card);
    // Nine points at most; on a face of 100 by 200 the first is (50, 180).
    for (const float y : {0.9F, 0.75F, 0.6F}) {
        for (const float x : {0.5F, 0.3F, 0.15F}) {
            const Vec2 point = face.toWorld({face.size().width * x, face.size().height * y});
            const auto covers = [&](const auto& other) { return faceOf(*other).containsWorldPoint(point); };
            // Cards further on in the hand lie on top, so those before this one need no test. Any
            // widget at the point rules it out, for it would take the tap.
            if (engine::Rect{{}, kDesignSize}.contains(point) && !engine::Widget::at(scene, point) &&
                std::none_of(card + 1, hand.end(), covers)) {
                return point;
            }
        }
    }
    throw std::runtime_error(fmt::format("No finger can reach the card {}", (*card)->getNameCard()));
}

}  // namespace

// --- Sitting down

void TablePlayer::enterLobby() {
    if (player_.isOn<GMLobbyScene>()) {
        return;
    }
    // The lobby is entered from the game selection, so that scene is opened first if another one
    // is on.
    if (!player_.isOn<GMSelectGame>()) {
        player_.open<GMSelectGame>();
    }
    player_.tap("sl_binhdan1.png");
    player_.waitForScene<GMLobbyScene>();
}

void TablePlayer::sitAtNewTable(int seats) {
    enterLobby();
    player_.tap("res_taoban1.png");
    player_.advance(0.5);
    // Four seats are the popup's own choice.
    if (seats != 4) {
        player_.tap(fmt::format("create_table_{}user", seats));
    }
    const engine::Node& bets = player_.find("bet");
    // Drags along the middle height from the centre of the bet slider to its end at x = 0.
    player_.drag(bets.toWorld(bets.size().centre()), bets.toWorld({0, bets.size().height / 2}));
    player_.tap("pop_ok1.png");
    player_.waitForScene<GMChanScene>();
}

void TablePlayer::join(int roomId) {
    enterLobby();
    for (const GMItemRoom* tile : player_.findAll<GMItemRoom>()) {
        if (tile->getRoomData().roomId == roomId) {
            player_.tap(*tile);
            player_.waitForScene<GMChanScene>();
            // Leaves the loop at once: the remaining tiles belong to the lobby, which the table
            // has just replaced.
            return;
        }
    }
    throw std::runtime_error(fmt::format("The lobby does not list room {}", roomId));
}

// --- Single steps

void TablePlayer::getReady() {
    waitUntil([this] { return player_.sees(kReadyButton); }, "the ready button");
    player_.tap(kReadyButton);
    waitFor(Phase::Dealing);
}

// True as soon as one pile's button shows; the others may still be hidden.
bool TablePlayer::mayPick() const {
    const auto& piles = scene().dealing().pickButtons();
    return std::any_of(piles.begin(), piles.end(), [](const auto* pile) { return pile->isShowing(); });
}

void TablePlayer::pickPiles() {
    // The stock, and then the dealer's pile.
    for (const int pile : {1, 3}) {
        // Asked again for the second pile, as the first tap has to take effect before the next one
        // counts.
        waitUntil([this] { return mayPick(); }, "the piles");
        player_.tap(*scene().dealing().pickButtons()[pile]);
    }
}

void TablePlayer::select(sandbox::Card card) {
    const CardList& hand = mySeat().hand();
    const auto moves = [](const auto& each) { return each->hasActions(); };
    // `freeSpot` measures where the cards are now, so a tap during a movement could land on a
    // neighbour.
    waitUntil([&] { return !mySeat().hasActions() && std::none_of(hand.begin(), hand.end(), moves); },
              "the fan to come to rest");
    // Tests for null because there may be no selected card. Cards are matched by index, so of two
    // equal ones either will do.
    const auto isWanted = [card](const auto& each) { return each && each->getIndex() == card; };
    if (isWanted(mySeat().getCurrentSelectedCardHand())) {
        return;
    }
    const auto found = std::find_if(hand.begin(), hand.end(), isWanted);
    if (found != hand.end()) {
        player_.tapAt(freeSpot(scene(), hand, found));
    }
    // Catches both a card that is not in the hand and a tap that did not lift it.
    if (!isWanted(mySeat().getCurrentSelectedCardHand())) {
        throw std::runtime_error(fmt::format("Could not select {} in {}", card, indicesOf(hand)));
    }
}

void TablePlayer::play(sandbox::Move move) {
    const std::string button = pictureOfButton(kButtons.at(move.kind));
    player_.waitFor(button, 10);
    // These three kinds need a card of the hand to be chosen; the others are played by the button
    // alone.
    if (move.kind == Kind::Discard || move.kind == Kind::Eat || move.kind == Kind::TraCua) {
        select(move.card);
    }
    // What the server changes when it takes a move. One of the four values is enough: a discard,
    // for instance, takes the hand from 12 cards to 11. It has to be read before the tap, or a
    // quick answer would already be in `before`.
    const auto situation = [this] {
        const sandbox::TableState now = state();
        const sandbox::MemberState& own = now.member(myData().userName);
        return std::tuple(now.step, now.stock.size(), own.hand.size(), own.suggestion.has_value());
    };
    const auto before = situation();
    player_.tap(button);
    // The server keeps a move until the cards have come to rest. Any longer, and it is the time-out's.
    player_.waitUntil([&] { return situation() != before; }, 3, "the server to take the move");
    check();
}

void TablePlayer::declare(const std::vector<int>& combinationIds) {
    const GMChanXuongCuoc& panel = scene().declarationPanel();
    waitUntil([&] { return panel.sendButton()->isShowing(); }, "the declaration panel");
    for (const int id : combinationIds) {
        const GMChanXuongCuocButton* button = panel.buttonFor(id);
        // One button stands for several combinations and shows another with each tap, so it is
        // tapped until the wanted id is up. An id without a button is passed over.
        while (button && button->getCurrentDataIndex() != id) {
            player_.tap(*button);
        }
    }
    player_.tap(*panel.sendButton());
}

// --- Sensible play

bool TablePlayer::act() {
    // A suggested move comes first, unless the player is barred. Then follow the ready button, the
    // piles and the declaration, for which the server's own right answer is used. False means that
    // nothing is due and time must pass.
    if (const sandbox::MemberState own = me(); own.suggestion && !own.barred) {
        play(*own.suggestion);
    } else if (player_.sees(kReadyButton)) {
        player_.tap(kReadyButton);
    } else if (mayPick()) {
        pickPiles();
    } else if (scene().declarationPanel().sendButton()->isShowing()) {
        declare(state().rightDeclaration);
    } else {
        return false;
    }
    return true;
}

void TablePlayer::playUntil(const Condition& condition) {
    // Steps follow each other without a pause while there is something to do. When `act` finds
    // nothing, false goes back to `waitUntil`, which lets time pass and tries again. The condition
    // is asked before each step, so none is taken once it holds.
    waitUntil([&] {
        while (!condition()) {
            if (!act()) {
                return false;
            }
        }
        return true;
    });
}

void TablePlayer::playHand() {
    // `before` is fixed when the lambda is made: with 3 hands played, it waits for the count to
    // reach 4.
    playUntil([this, before = state().handsPlayed] { return state().handsPlayed > before; });
    check();
}

// --- Looking

void TablePlayer::waitUntil(const Condition& condition, const std::string& goal) {
    player_.waitUntil(
        [&] {
            check();
            return condition();
        },
        kPatience, goal);
}

void TablePlayer::waitFor(Phase phase) {
    waitUntil([&] { return state().phase == phase; }, "the next phase of the hand");
}

void TablePlayer::check() const {
    if (const std::string found = differences(); !found.empty()) {
        throw std::runtime_error(fmt::format("At {:.2f} s:\n{}", player_.elapsed(), found));
    }
}

// Gathers all differences rather than stopping at the first, so that one report shows how they
// hang together. Error boxes count as differences too.
std::string TablePlayer::differences() const {
    std::string found;
    const auto compare = [&found](const std::string& what, const auto& onScreen, const auto& onServer) {
        if (onScreen != onServer) {
            found += fmt::format("{}: {} on the screen, {} on the server\n", what, onScreen, onServer);
        }
    };
    for (const auto& box : engine::stage().recordedMessageBoxes()) {
        found += fmt::format("An error box says: {}\n", box.text);
    }

    const sandbox::TableState table = state();
    // In other phases just the seats and the money are compared.
    const bool cardsAreOut = table.phase == Phase::Playing || table.phase == Phase::Declaring;
    std::size_t cardCount = 0;
    for (const sandbox::MemberState& member : table.members) {
        const GMChanUser* seat = scene().findUserByUID(member.uid);
        // A negative seat on the server means that the member has none, and the screen must then
        // show none either. Without a seat there is nothing more to compare.
        compare(member.displayName + " has a seat", seat != nullptr, member.seat >= 0);
        if (!seat) {
            continue;
        }
        compare(member.displayName + "'s money", seat->getGMUserDataChan()->money, member.money);
        compare(member.displayName + "'s plate", seat->shownMoney(), GMCommon::addDot(member.money));
        if (!cardsAreOut) {
            continue;
        }
        std::vector<Cards> groups;
        for (const CardList& group : seat->eatenGroups()) {
            // `emplace_back` returns the stored group, so the same visible cards are kept for the
            // comparison and counted.
            cardCount += groups.emplace_back(shown(group)).size();
        }
        compare(member.displayName + "'s groups", sortEach(groups), sortEach(member.groups));
        compare(member.displayName + "'s column", shown(seat->column()), member.column);
        // Only the player's own cards may be known: for the other seats the screen must yield no
        // indices at all.
        compare(member.displayName + "'s hand", sorted(indicesOf(seat->hand())),
                member.uid == myData().uid ? sorted(member.hand) : Cards());
        cardCount += member.column.size() + shown(seat->hand()).size();
    }
    if (cardsAreOut) {
        // Finds a visible card that belongs to no seat. Two groups of 2, a column of 1 and a hand
        // of 19 make 24, so a 25th card on show is a difference.
        compare("The number of cards", shown(scene().cards().allCards()).size(), cardCount);
    }
    return found;
}

std::vector<std::string> TablePlayer::buttons() const {
    std::vector<std::string> names;
    for (const auto& [kind, name] : kButtons) {
        if (player_.sees(pictureOfButton(name))) {
            names.push_back(name);
        }
    }
    // The map is ordered by kind, not by name.
    std::sort(names.begin(), names.end());
    return names;
}

GMChanScene& TablePlayer::scene() const {
    // Throws std::bad_cast when another scene than the table is on.
    return dynamic_cast<GMChanScene&>(player_.scene());
}

GMChanUser& TablePlayer::mySeat() const {
    return *scene().allSeats().front();
}

sandbox::TableState TablePlayer::state() const {
    // Throws std::bad_optional_access when the player sits at no table.
    return player_.server().tableOf(myData().userName).value();
}

sandbox::MemberState TablePlayer::me() const {
    return state().member(myData().userName);
}

}  // namespace vedo::test
