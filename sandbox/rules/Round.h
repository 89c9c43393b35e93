#pragma once

#include "sandbox/rules/Deal.h"
#include "sandbox/rules/Move.h"
#include "sandbox/rules/Player.h"

namespace sandbox {

/// Something that a move brought about.
struct Event {
    enum class Kind {
        Discarded,
        Drew,
        Ate,
        Passed,
        ChiuMade,
        PutBack,
        Barred,
        WinDeclined,

        TurnChanged,
        ChiuOffered,
        WinOffered,
        Won,
        Exhausted,
    };

    Kind kind{};
    int player = 0;
    Card card = 0;      ///< The card that landed or was taken.
    Card handCard = 0;  ///< Ate.
    int column = 0;     ///< ChiuMade, PutBack.
    Fault fault = Fault::None;
};

using Events = std::vector<Event>;

/// One hand of Chắn from the deal to ù or a draw. It knows neither time nor money.
class Round {
public:
    /// The card that landed last, while it may still be taken.
    struct TableCard {
        Card card;
        int column;
        std::optional<int> giver;  ///< Whose hand it came from; nobody's when drawn.
        bool drawerDecides;        ///< The column's owner has drawn, and has yet to eat or pass.
    };

    Round(Deal deal, std::optional<int> previousWinner);

    /// Starts the play: the dealer is offered thiên ù, or simply has to discard.
    Events open();
    /// Nothing, and no change, when the move is not allowed.
    std::optional<Events> play(int who, Move move);

    Step step() const { return step_; }
    /// Who may move now: one player, or all who have yet to answer a win offer.
    std::vector<int> awaited() const;
    bool awaits(int who) const;
    bool mayEat(int who, Card handCard) const;
    /// The hand that this player would have with the table card.
    Win winOf(int who) const;

    const std::vector<Player>& players() const { return players_; }
    const Cards& stock() const { return stock_; }
    const Cards& unused() const { return unused_; }
    const std::optional<TableCard>& tableCard() const { return tableCard_; }
    int dealer() const { return dealer_; }
    std::optional<int> winner() const { return winner_; }
    std::optional<int> firstBarred() const { return firstBarred_; }

private:
    struct Candidate {
        int player;
        bool claimed;
    };

    bool isAllowed(int who, Move move) const;
    void draw();
    void eat(Card handCard);
    void chiu();
    void putDown(Card card, int column, Event::Kind kind);
    void answerWinOffer(int who, bool claimed);
    void punish(Fault fault);
    Card takeTableCard();

    void land(TableCard landed);
    bool offerWin();
    void offerChiuOrGoOn(bool announce);
    void goOn(bool announce);
    int after(int who) const;

    std::vector<Player> players_;
    Cards stock_, unused_;
    int dealer_;
    std::optional<int> previousWinner_;

    Step step_ = Step::Discard;
    int turn_;
    std::optional<TableCard> tableCard_;
    TableCard lastTaken_{};              ///< Whose place a trả cửa fills.
    std::vector<Candidate> candidates_;  ///< For ù, best claim first.
    std::optional<int> winner_, firstBarred_;
    Events events_;
};

}  // namespace sandbox
