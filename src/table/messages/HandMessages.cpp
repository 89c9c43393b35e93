/*
 * Reads the fields of hand events into plain records, so that the table's handlers need not know
 * the message keys. The work is done in the constructors, mostly in their initialiser lists.
 * Optional members keep a missing map or list apart from an empty one. The deck's size limits the
 * card lists, negative declaration times become 0, and the money changes are sorted.
 */
#include "table/messages/HandMessages.h"

#include <algorithm>

#include "table/messages/Decoding.h"

namespace vedo {
namespace {

/// No list can name more cards than the deck has.
std::optional<Cards> optionalCards(const Fields& fields, const std::string& key) {
    // A missing list stays unset, while a longer one loses its tail and keeps its first kDeckSize
    // entries.
    auto cards = optionalIntegers(fields, key);
    if (cards && cards->size() > kDeckSize) {
        cards->resize(kDeckSize);
    }
    return cards;
}

}  // namespace

PotPayment::PotPayment(const Fields& fields)
    : unitsEach(fields.integer("pnt")), payers(fields.texts("ps")), potUnits(fields.integer("tCkP")) {}

Deal::Deal(const Fields& fields)
    : hand(optionalCards(fields, "cs")),
      players(optionalTexts(fields, "lpi")),
      dealerCard(fields.integer("cC")),
      picker(fields.text("sNP")),
      gameState(fields.integer("gS")),
      gameMode(fields.integer("gM")) {
    // Indices that name no card are dropped and the rest keep their order. A hand with none left
    // is empty but still present.
    if (hand) {
        std::erase_if(*hand, [](int index) { return !GMCard::isIndex(index); });
    }
    // Without this map the dealer stays unset, which differs from an empty uid.
    if (fields.hasMap("tP")) {
        dealer = fields.map("tP").text("uid");
    }
    // Up to two payments are kept, always with vGf before nVGf.
    for (const char* key : {"vGf", "nVGf"}) {
        if (fields.hasMap(key)) {
            payments.emplace_back(fields.map(key));
        }
    }
}

Turn::Turn(const Fields& fields)
    : uid(fields.text("uid")), mayChiu(fields.flag("cHi")), mayWin(fields.flag("cFL")) {}

// The mere presence of fP ends the turn; its content is not read. The next turn is set only if tP
// is a map.
TurnChange::TurnChange(const Fields& fields)
    : endsTurn(fields.hasMap("fP")), next(optionalRecord<Turn>(fields, "tP")) {}

Discard::Discard(const Fields& fields) : uid(fields.text("uid")), card(fields.integer("cs")) {}

StockDraw::StockDraw(const Fields& fields)
    : turn(fields),
      card(fields.integer("cs")),
      stockSize(fields.integer("nSz")),
      payment(optionalRecord<PotPayment>(fields, "vGf")) {}

Eat::Eat(const Fields& fields)
    : uid(fields.text("uid")),
      tableCard(fields.integer("cTc")),
      handCard(fields.integer("cOH")),
      flag(fields.flag("iFN")) {}

// Here tP is a text with the receiver's uid, whereas in a deal or a turn change the same key holds
// a map.
PassOn::PassOn(const Fields& fields)
    : giver(fields.text("cPr")), receiver(fields.text("tP")), card(fields.integer("cs")) {}

// Type 1 is an offer, and any other number counts as a chíu that was made.
Chiu::Chiu(const Fields& fields)
    : isOffer(fields.integer("t") == 1),
      uid(fields.text("uid")),
      card(fields.integer("cs")),
      payment(optionalRecord<PotPayment>(fields, "vGf")) {}

WinWindow::WinWindow(const Fields& fields)
    : declined(optionalTexts(fields, "iNFP")), candidates(optionalTexts(fields, "ps")) {}

Penalty::Penalty(const Fields& fields)
    : uid(fields.text("uid")), applies(fields.flag("iSh")), fault(fields.integer("rId")) {}

Declaration::Declaration(const Fields& fields)
    : winner(fields.text("uid")),
      delay(std::max(0, fields.integer("dlT"))),
      timeLeft(std::max(0, fields.integer("rmT"))),
      hand(optionalCards(fields, "cs")),
      stock(optionalCards(fields, "nCs")) {}

MoneyChange::MoneyChange(const Fields& fields) : uid(fields.text("uid")), amount(fields.int64("mX")) {}

HandResult::LatePenalty::LatePenalty(const Fields& fields)
    : uid(fields.text("uid")), fault(fields.integer("mTk")) {}

HandResult::HandResult(const Fields& fields)
    : winner(fields.text("xCP")),
      points(fields.integer("pnt")),
      potPoints(fields.integer("cKPt")),
      fault(fields.integer("mTk")),
      counted(optionalIntegers(fields, "lC")),
      wrong(optionalIntegers(fields, "wCs")),
      missed(optionalIntegers(fields, "mCs")),
      latePenalty(optionalRecord<LatePenalty>(fields, "lBb")),
      changes(records<MoneyChange>(fields, "ps")),
      takesPot(fields.flag("iECJ")),
      potMoney(fields.int64("eCJM")),
      lastStockCard(fields.integer("ldc")) {
    // Amounts of -500, 1500 and -1000 become 1500, -500, -1000. The sort is stable, so equal
    // amounts keep the order of the message.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const MoneyChange& a, const MoneyChange& b) { return a.amount > b.amount; });
}

}  // namespace vedo
