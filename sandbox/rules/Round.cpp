/*
 * Runs one hand as a state machine: step_ says what is awaited, turn_ from whom, and tableCard_
 * which card lies open; during a win offer the candidates are awaited instead. play checks a move,
 * applies it and hands over the events it caused. Each card drawn or put down passes through land,
 * which offers a win first, then chíu, and then moves the turn on; a declined offer resumes this
 * sequence where it stopped. open belongs before the first move, as it looks for a dealer who has
 * already won. The hand ends with a win or when one stock card is left.
 */
#include "sandbox/rules/Round.h"

#include <algorithm>
#include <utility>

namespace sandbox {

Round::Round(Deal deal, std::optional<int> previousWinner)
    : players_(deal.hands.size()),
      stock_(std::move(deal.stock)),
      unused_(std::move(deal.unused)),
      dealer_(deal.dealer),
      previousWinner_(previousWinner),
      turn_(deal.dealer) {
    for (std::size_t who = 0; who < players_.size(); ++who) {
        players_[who].hand = std::move(deal.hands[who]);
    }
}

Events Round::open() {
    // No card is on the table yet, so the dealer's cards are judged on their own.
    if (isWinning(winOf(dealer_))) {
        candidates_ = {{dealer_, false}};
        step_ = Step::WinOffer;
        events_.push_back({Event::Kind::WinOffered});
    }
    // Hands the collected events over and leaves the list empty for the next move.
    return std::exchange(events_, {});
}

std::optional<Events> Round::play(int who, Move move) {
    if (!isAllowed(who, move)) {
        return std::nullopt;
    }
    switch (move.kind) {
        case Move::Kind::Discard:
            putDown(move.card, who, Event::Kind::Discarded);
            break;
        case Move::Kind::TraCua:
            putDown(move.card, lastTaken_.column, Event::Kind::PutBack);
            break;
        case Move::Kind::Draw:
            draw();
            break;
        case Move::Kind::Eat:
            eat(move.card);
            break;
        case Move::Kind::Pass:
            events_.push_back({Event::Kind::Passed, who, tableCard_->card});
            // The card stays on the table. With the flag cleared, goOn turns to the next player
            // instead of asking the drawer again.
            tableCard_->drawerDecides = false;
            goOn(true);
            break;
        case Move::Kind::Chiu:
            chiu();
            break;
        case Move::Kind::DeclineChiu:
            // Goes straight on, because offering again would put the same question to the same
            // player.
            goOn(true);
            break;
        case Move::Kind::Win:
        case Move::Kind::DeclineWin:
            answerWinOffer(who, move.kind == Move::Kind::Win);
            break;
    }
    return std::exchange(events_, {});
}

std::vector<int> Round::awaited() const {
    if (step_ != Step::WinOffer) {
        return step_ == Step::Over ? std::vector<int>() : std::vector{turn_};
    }
    std::vector<int> undecided;
    for (const Candidate& candidate : candidates_) {
        // A candidate who has claimed is no longer awaited, so a claim cannot be taken back.
        if (!candidate.claimed) {
            undecided.push_back(candidate.player);
        }
    }
    return undecided;
}

bool Round::awaits(int who) const {
    const std::vector<int> all = awaited();
    return std::count(all.begin(), all.end(), who) > 0;
}

bool Round::mayEat(int who, Card handCard) const {
    const Player& player = players_[who];
    // More than one card is needed because a discard must follow the eating. The giver check
    // matters after trả cửa, when the turn can come round to the player who put the card back.
    return (step_ == Step::EatOrDraw || step_ == Step::EatOrPass) && !player.barred &&
           tableCard_->giver != who && player.hand.size() > 1 && player.count(handCard) > 0 &&
           rankOf(handCard) == rankOf(tableCard_->card);
}

Win Round::winOf(int who) const {
    const Player& player = players_[who];
    return {.concealed = player.hand,
            .groups = player.groups,
            .card = tableCard_ ? std::optional(tableCard_->card) : std::nullopt,
            .inOwnColumn = tableCard_ && tableCard_->column == who,
            .beforeSecondDraw = stock_.size() + 1 >= kStockSize,
            .wonPreviousHand = previousWinner_ == who,
            .discarded = player.discarded};
}

bool Round::isAllowed(int who, Move move) const {
    // Only numbers of awaited players get past this, so players_[who] below is never indexed with
    // another. Once the hand is over, nobody is awaited and every move is refused.
    if (!awaits(who)) {
        return false;
    }
    switch (move.kind) {
        case Move::Kind::Discard:
            return step_ == Step::Discard && players_[who].count(move.card) > 0;
        case Move::Kind::TraCua:
            return step_ == Step::TraCua && players_[who].count(move.card) > 0;
        case Move::Kind::Draw:
            return step_ == Step::EatOrDraw;
        case Move::Kind::Eat:
            return mayEat(who, move.card);
        case Move::Kind::Pass:
            return step_ == Step::EatOrPass;
        case Move::Kind::Chiu:
        case Move::Kind::DeclineChiu:
            return step_ == Step::ChiuOffer;
        case Move::Kind::Win:
        case Move::Kind::DeclineWin:
            return step_ == Step::WinOffer;
    }
    return false;
}

void Round::draw() {
    // The stock cannot be empty here: offerChiuOrGoOn ends the hand at one card, before anyone is
    // asked to draw.
    const Card card = stock_.front();
    stock_.erase(stock_.begin());
    events_.push_back({Event::Kind::Drew, turn_, card});
    land({card, turn_, std::nullopt, true});
}

void Round::eat(Card handCard) {
    Player& player = players_[turn_];
    const Card card = takeTableCard();
    // Both checks must come before expose, which takes the hand card away and would change the
    // counts they rest on.
    const Fault fault = player.faultOfEating(card, handCard);
    player.treoTranh |= player.isTreoTranh(card, handCard);
    player.expose(card, handCard, 1);
    events_.push_back({Event::Kind::Ate, turn_, card, handCard});
    punish(fault);
    step_ = Step::Discard;
}

void Round::chiu() {
    const Card card = takeTableCard();
    players_[turn_].expose(card, card, kCopies - 1);
    events_.push_back(
        {.kind = Event::Kind::ChiuMade, .player = turn_, .card = card, .column = lastTaken_.column});
    // The turn stays with the taker, who now owes a card to the column that the taken one came
    // from.
    step_ = Step::TraCua;
}

void Round::putDown(Card card, int column, Event::Kind kind) {
    Player& player = players_[turn_];
    // With nothing but faulty cards left, the player had no choice to be blamed for.
    const Fault fault = player.hasFaultlessDiscard() ? player.faultOfDiscarding(card) : Fault::None;
    // The fault is judged before this, since the card would otherwise find itself among the
    // discards and count as thrown twice.
    player.remove(card);
    player.discarded.push_back(card);
    events_.push_back({.kind = kind, .player = turn_, .card = card, .column = column});
    punish(fault);
    // A card put back into another player's column inherits the drawer's right to decide, if the
    // card taken still had it. A discard lands in the player's own column, so the next player is
    // asked.
    land({card, column, turn_, column != turn_ && lastTaken_.drawerDecides});
}

void Round::answerWinOffer(int who, bool claimed) {
    const auto candidate = std::find_if(candidates_.begin(), candidates_.end(),
                                        [&](const Candidate& each) { return each.player == who; });
    if (claimed) {
        candidate->claimed = true;
    } else {
        candidates_.erase(candidate);
        events_.push_back({Event::Kind::WinDeclined, who});
    }

    // The candidates stand in order of precedence, so a claim wins only once everyone ahead has
    // declined. If the second claims first, the hand waits for the first; should that one decline,
    // the second wins at once.
    if (candidates_.empty()) {
        offerChiuOrGoOn(true);
    } else if (candidates_.front().claimed) {
        winner_ = candidates_.front().player;
        step_ = Step::Over;
        events_.push_back({Event::Kind::Won, *winner_});
    }
}

// Only the first fault of a player is recorded and announced, and firstBarred_ keeps the earliest
// player barred in the hand.
void Round::punish(Fault fault) {
    if (fault == Fault::None || players_[turn_].barred) {
        return;
    }
    players_[turn_].barred = true;
    firstBarred_ = firstBarred_.value_or(turn_);
    events_.push_back({.kind = Event::Kind::Barred, .player = turn_, .fault = fault});
}

Card Round::takeTableCard() {
    // Remembers the card's column and drawerDecides, which trả cửa needs after the table card is
    // gone.
    lastTaken_ = *std::exchange(tableCard_, std::nullopt);
    // The table card is the last one that landed, so it is at the end of its column.
    players_[lastTaken_.column].column.pop_back();
    return lastTaken_.card;
}

void Round::land(TableCard landed) {
    players_[landed.column].column.push_back({landed.card, landed.giver.has_value()});
    // Must be set before offerWin, as winOf reads the winning card from it.
    tableCard_ = landed;
    if (!offerWin()) {
        // A draw leaves the turn where it is, and says so by itself.
        offerChiuOrGoOn(landed.giver.has_value());
    }
}

bool Round::offerWin() {
    candidates_.clear();
    int who = tableCard_->column;
    for (std::size_t seen = 0; seen < players_.size(); ++seen, who = after(who)) {
        // The giver is left out because someone who discards one of four copies still holds three.
        const bool byChiu = tableCard_->giver != who && players_[who].count(tableCard_->card) == kCopies - 1;
        // A drawn card can complete any hand, but one given from a hand can be won only by a
        // holder of the other three.
        if (!players_[who].barred && (byChiu || !tableCard_->giver) && isWinning(winOf(who))) {
            // Precedence runs from the column's owner in turn order, with a holder of three moved
            // to the front. If all four can win a card in column 2 and player 0 holds three, the
            // order is 0, 2, 3, 1.
            candidates_.insert(byChiu ? candidates_.begin() : candidates_.end(), {who, false});
        }
    }
    if (candidates_.empty()) {
        return false;
    }
    step_ = Step::WinOffer;
    events_.push_back({Event::Kind::WinOffered});
    return true;
}

void Round::offerChiuOrGoOn(bool announce) {
    // The last stock card is never drawn, only shown. A win on the final draw has been offered by
    // now, but nobody may eat or chíu that card.
    if (stock_.size() <= 1) {
        step_ = Step::Over;
        events_.push_back({.kind = Event::Kind::Exhausted, .card = stock_.back()});
        return;
    }
    // At most one player can match, as one copy lies on the table and only three others exist.
    // Without a table card, after the dealer's declined win, the loop is skipped.
    for (int who = 0; tableCard_ && who < static_cast<int>(players_.size()); ++who) {
        if (tableCard_->giver != who && players_[who].mayChiu(tableCard_->card)) {
            turn_ = who;
            step_ = Step::ChiuOffer;
            events_.push_back({Event::Kind::ChiuOffered, who, tableCard_->card});
            return;
        }
    }
    goOn(announce);
}

void Round::goOn(bool announce) {
    if (!tableCard_) {
        step_ = Step::Discard;  // The dealer turned down thiên ù.
    } else if (tableCard_->drawerDecides) {
        turn_ = tableCard_->column;
        step_ = Step::EatOrPass;
    } else {
        // Counts from the column and not from turn_, which a chíu offer may have moved. If player
        // 3 takes a discard from column 0 and puts a card back there, player 1 is next.
        turn_ = after(tableCard_->column);
        step_ = Step::EatOrDraw;
    }
    if (announce) {
        events_.push_back({Event::Kind::TurnChanged, turn_});
    }
}

int Round::after(int who) const {
    return (who + 1) % static_cast<int>(players_.size());
}

}  // namespace sandbox
