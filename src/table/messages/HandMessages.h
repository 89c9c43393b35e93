#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chan/GMCard.h"
#include "net/Fields.h"

/// The events of a hand, from the deal to the results. Cards are indices and times are in milliseconds.
namespace vedo {

using Cards = std::vector<int>;
using Uids = std::vector<std::string>;
using CombinationIds = std::vector<int>;

/// Payments into the chicken pot (gà), in units of the bet.
struct PotPayment {
    explicit PotPayment(const Fields& fields);

    int unitsEach;
    Uids payers;
    int potUnits;
};

struct Deal {
    explicit Deal(const Fields& fields);

    std::optional<Cards> hand;
    std::optional<Uids> players;
    std::optional<std::string> dealer;
    /// The card that is turned up to find the dealer (cái).
    int dealerCard;
    std::string picker;
    int gameState;
    int gameMode;
    std::vector<PotPayment> payments;
};

/// Whose move it is, and what they may claim besides.
struct Turn {
    explicit Turn(const Fields& fields);

    std::string uid;
    bool mayChiu;
    bool mayWin;
};

struct TurnChange {
    explicit TurnChange(const Fields& fields);

    bool endsTurn;
    std::optional<Turn> next;
};

struct Discard {
    explicit Discard(const Fields& fields);
    bool cardsExist() const { return GMCard::isIndex(card); }

    std::string uid;
    int card;
};

struct StockDraw {
    explicit StockDraw(const Fields& fields);
    bool cardsExist() const { return GMCard::isIndex(card); }

    Turn turn;
    int card;
    int stockSize;
    std::optional<PotPayment> payment;
};

struct Eat {
    explicit Eat(const Fields& fields);
    bool cardsExist() const { return GMCard::isIndex(tableCard) && GMCard::isIndex(handCard); }

    std::string uid;
    int tableCard;
    int handCard;
    /// Handed to the seat, which has no use for it.
    bool flag;
};

/// Trả cửa: after a chíu, a hand card replaces the one that was taken.
struct PassOn {
    explicit PassOn(const Fields& fields);
    bool cardsExist() const { return GMCard::isIndex(card); }

    std::string giver;
    std::string receiver;
    int card;
};

struct Chiu {
    explicit Chiu(const Fields& fields);
    bool cardsExist() const { return GMCard::isIndex(card); }

    /// Otherwise the chíu was made.
    bool isOffer;
    std::string uid;
    int card;
    std::optional<PotPayment> payment;
};

/// Opens the window in which players may claim ù or, with `declined`, narrows it.
struct WinWindow {
    explicit WinWindow(const Fields& fields);

    std::optional<Uids> declined;
    std::optional<Uids> candidates;
};

/// Báo: a breach of the rules, which bars the player for the rest of the hand.
struct Penalty {
    explicit Penalty(const Fields& fields);

    std::string uid;
    bool applies;
    int fault;
};

struct Declaration {
    explicit Declaration(const Fields& fields);

    std::string winner;
    int delay;
    int timeLeft;
    /// The winning card comes last.
    std::optional<Cards> hand;
    std::optional<Cards> stock;
};

struct MoneyChange {
    explicit MoneyChange(const Fields& fields);

    std::string uid;
    std::int64_t amount;
};

struct HandResult {
    struct LatePenalty {
        explicit LatePenalty(const Fields& fields);

        std::string uid;
        int fault;
    };

    explicit HandResult(const Fields& fields);

    /// Of no seat when the hand is drawn.
    std::string winner;
    int points;
    int potPoints;
    int fault;
    std::optional<CombinationIds> counted;
    std::optional<CombinationIds> wrong;
    std::optional<CombinationIds> missed;
    std::optional<LatePenalty> latePenalty;
    /// The largest gain first. The winner's includes `potMoney`.
    std::vector<MoneyChange> changes;
    bool takesPot;
    std::int64_t potMoney;
    int lastStockCard;
};

}  // namespace vedo
