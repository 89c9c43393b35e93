/*
 * Finds which scoring combinations a winning hand declares, and turns a list of their ids into
 * points and gà. A constant table holds the value and the id range of each combination, while a
 * tally of the win's cards is built once and then asked by all the conditions. The ids alone carry
 * the result: a combination that counts several times appears as one higher id, and the points
 * take that id apart again to weigh the repeats.
 */
#include "sandbox/rules/Combinations.h"

#include <algorithm>

namespace sandbox {
namespace {

struct Worth {
    int first = 0;
    int diem = 0;  ///< What it scores as the best of a hand.
    int dich = 0;  ///< What it adds to a better one.
    int run = 1;
};

// A run must end before the next id begins: kTom with 4 covers 26 to 29, and kLeo starts at 30.
constexpr Worth kWorths[] = {
    {kXuong, 2, 0},
    {kThong, 3, 1},
    {kChi, 3, 1},
    {kThienU, 3, 1},
    {kDiaU, 3, 1},
    {kUBon, 3, 1},
    {kBachThu, 4, 1},
    {kBachThuChi, 6, 3},
    {kBachDinh, 7, 4},
    {kTamDo, 8, 5},
    {kKinhTuChi, 12, 9},
    {kThapThanh, 12, 9},
    {kHoaRoiCuaPhat, 20, 17},
    {kNhaLauXeHoi, 30, 27},
    {kCaLoiSanDinh, 20, 17},
    {kNguOngBatCa, 30, 27},
    {kCaNhayDauThuyen, 20, 17},
    {kChuaDoNatHoa, 20, 17},
    {kThienY, 0, 0},
    {kChiuU, 3, 1},
    {kTom, 4, 1, 4},
    {kLeo, 5, 2, 4},
    {kChiu, 3, 1, 4},
    {kThienKhai, 3, 1, 5},
    {kAnBon, 3, 1, 4},
};

// The cards that combinations are named after, by what they picture.
constexpr Card kBlossom = 0;
constexpr Card kCart = 6;
constexpr Card kPagoda = 9;
constexpr Card kBoat = 11;
constexpr Card kCarp = 18;

// Null for an id outside all the ranges; pointsOf skips such an id and repeatOf returns nothing.
const Worth* worthOf(int id) {
    for (const Worth& worth : kWorths) {
        if (id >= worth.first && id < worth.first + worth.run) {
            return &worth;
        }
    }
    return nullptr;
}

/// The cards of a win, counted in the ways the combinations ask about.
struct Tally {
    explicit Tally(const Win& win) : concealed(win.concealed), all(concealed) {
        if (win.card) {
            ++all[*win.card];
        }
        for (const Cards& group : win.groups) {
            all.add(group);
            // A chíu is kept out of eatenChan, and its two pairs are added to chan after the loop.
            if (group.size() == kCopies) {
                ++chius;
            } else if (group[0] == group[1]) {
                ++eatenChan[group[0]];
            }
            // Unlike eatenChan, this includes a chíu, whose first two cards are equal as well.
            exposedChan[group[0]] += group[0] == group[1] ? 1 : 0;
        }
        for (Card card = kChiChi; card <= kLastCard; ++card) {
            red += isRed(card) ? all[card] : 0;
            // Three concealed copies and the winning card give (3 + 1) / 2 = 2 pairs; an odd copy
            // is dropped.
            chan += (concealed[card] + (win.card == card ? 1 : 0)) / 2 + eatenChan[card];
            concealedFours += concealed[card] / kCopies;
            eatenFours += eatenChan[card] / 2;
        }
        chan += 2 * chius;
    }

    // The scarcest card sets the limit: counts of 2, 1 and 3 give one set.
    int setsOf(Card a, Card b, Card c) const { return std::min({all[a], all[b], all[c]}); }

    CardCounts concealed, all, eatenChan, exposedChan;
    int red = 0, chan = 0, chius = 0, concealedFours = 0, eatenFours = 0;
};

bool has(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

}  // namespace

std::optional<Repeat> repeatOf(int id) {
    const Worth* worth = worthOf(id);
    // Id 28 lies in the run that starts at 26, so it becomes kTom, 28 - 26 + 1 = 3 times.
    return worth ? std::optional(Repeat{worth->first, id - worth->first + 1}) : std::nullopt;
}

Combinations combinationsOf(const Win& win) {
    const Tally tally(win);
    const bool chi = win.card && win.inOwnColumn;
    const bool bachThu = isBachThu(win);
    const bool onBlossom = chi && bachThu && win.card == kBlossom;
    const bool onCarp = chi && bachThu && win.card == kCarp;
    const bool mansion = onBlossom && tally.concealed[kPagoda] >= 2 && tally.concealed[kCart] >= 2;
    // Stays 0 without a winning card, so that the kUBon condition never dereferences an empty
    // win.card.
    const int twins = win.card ? tally.concealed[*win.card] : 0;

    // The rows ascend by id and the result inherits that order. A plain condition counts as 0 or 1
    // times.
    const Repeat found[] = {
        {kThong, win.wonPreviousHand},
        {kChi, chi},
        {kThienU, !win.card},
        {kDiaU, win.card && win.beforeSecondDraw},
        {kUBon, twins == 1 && tally.eatenChan[*win.card] > 0},
        {kBachThu, bachThu && win.card != kChiChi},
        {kBachThuChi, bachThu && win.card == kChiChi},
        {kBachDinh, tally.red == 0},
        {kTamDo, tally.red == 8},
        {kKinhTuChi, tally.red == kCopies && tally.all[kChiChi] == kCopies},
        {kThapThanh, tally.chan == kPairsToWin},
        {kHoaRoiCuaPhat, onBlossom && !mansion && tally.exposedChan[kPagoda] > 0},
        {kNhaLauXeHoi, mansion},
        {kCaLoiSanDinh, onCarp && tally.exposedChan[kPagoda] > 0},
        {kNguOngBatCa, onCarp && tally.concealed[kChiChi] >= 2 && tally.concealed[kBoat] >= 2},
        {kCaNhayDauThuyen, onCarp && tally.exposedChan[kBoat] > 0},
        {kChuaDoNatHoa, onBlossom && has(win.discarded, kPagoda)},
        {kChiuU, twins == kCopies - 1},
        {kTom, tally.setsOf(3, 5, 16)},
        {kLeo, tally.setsOf(kChiChi, 20, 21)},
        {kChiu, tally.chius},
        {kThienKhai, tally.concealedFours},
        {kAnBon, tally.eatenFours},
    };
    Combinations ids;
    for (const Repeat& repeat : found) {
        if (repeat.times > 0) {
            // Two sets of kTom become 26 + 2 - 1 = 27.
            ids.push_back(repeat.first + repeat.times - 1);
        }
    }
    return ids.empty() ? Combinations{kXuong} : ids;
}

// Adds the dịch of every repeat, then swaps one dịch of the best for its điểm. For ids 2 and 27
// (kThong, and kTom twice) the dịch are 1 + 2 = 3 and the best điểm is 4, so the result is 4 + 3 -
// 1 = 6. An empty list gives 0.
int pointsOf(const Combinations& ids) {
    int allDich = 0;
    Worth best{};
    for (const int id : ids) {
        if (const Worth* worth = worthOf(id)) {
            allDich += worth->dich * (id - worth->first + 1);
            best = worth->diem > best.diem ? *worth : best;
        }
    }
    return best.diem + allDich - best.dich;
}

// Each id from 13 to 17 counts one. Either form of bạch thủ adds one more with kChi and another
// with kUBon, so ids 3 and 13 together make 2.
int gaOf(const Combinations& ids) {
    const auto big =
        std::count_if(ids.begin(), ids.end(), [](int id) { return id >= kBachThuChi && id <= kThapThanh; });
    const bool bachThu = has(ids, kBachThu) || has(ids, kBachThuChi);
    return static_cast<int>(big) + (bachThu && has(ids, kChi)) + (bachThu && has(ids, kUBon));
}

}  // namespace sandbox
