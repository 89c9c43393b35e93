/*
 * Checks a winner's declaration against the true combinations and moves the resulting money.
 * judge() tidies the declaration, lists what is wrong or missed and settles on one outcome,
 * counted in bets per opponent. settle() takes an amount of money per opponent, so the bets have
 * to be converted between the two. Neither keeps any state.
 */
#include "sandbox/rules/Settlement.h"

#include <algorithm>
#include <set>

namespace sandbox {
namespace {

constexpr int kPointsPerGa = 5;
constexpr int kPenalty411 = 11;
constexpr int kFiveThienKhai = kThienKhai + 4;

// The set holds the base of each id, so two different repeat counts of one combination clash as
// well.
bool isWellFormed(const Combinations& declared) {
    std::set<int> seen;
    return std::all_of(declared.begin(), declared.end(), [&](int id) {
        const auto repeat = repeatOf(id);
        return repeat && seen.insert(repeat->first).second;
    });
}

bool has(const Combinations& ids, int id) {
    return std::count(ids.begin(), ids.end(), id) > 0;
}

/// Understating is allowed, but not claiming both the lesser and the greater.
bool isJustified(int id, const Combinations& truth, const Combinations& declared) {
    const auto standsFor = [&](int greater) { return has(truth, greater) && !has(declared, greater); };
    // A repeat count may be understated but not overstated: the real id must share the base and be
    // no smaller.
    const auto covers = [&](int real) { return repeatOf(real)->first == repeatOf(id)->first && real >= id; };
    return id == kXuong || (id == kBachThu && standsFor(kBachThuChi)) ||
           (id == kHoaRoiCuaPhat && standsFor(kNhaLauXeHoi)) ||
           std::any_of(truth.begin(), truth.end(), covers);
}

}  // namespace

std::optional<Verdict> judge(const Combinations& truth, Combinations declared, Terms terms) {
    if (!isWellFormed(declared)) {
        return std::nullopt;
    }
    if (declared.empty()) {
        declared = {kXuong};
    }
    // The swap comes before the comparison, so a claim of four is not wrong, leaves no five in
    // missed, and scores as five.
    if (has(truth, kFiveThienKhai)) {
        // The client's button stops at four.
        std::replace(declared.begin(), declared.end(), kFiveThienKhai - 1, kFiveThienKhai);
    }

    Verdict verdict;
    verdict.declared = declared;
    std::copy_if(declared.begin(), declared.end(), std::back_inserter(verdict.wrong),
                 [&](int id) { return !isJustified(id, truth, declared); });
    std::copy_if(truth.begin(), truth.end(), std::back_inserter(verdict.missed),
                 [&](int id) { return id != kXuong && !has(declared, id); });

    const int points = pointsOf(declared);
    // The first matching branch decides. A wrong entry costs the points of the whole declaration,
    // right entries included, even under treo tranh, which by itself leaves unitsEach at 0.
    if (!verdict.wrong.empty()) {
        verdict.fault = Fault::WrongDeclaration;
        verdict.unitsEach = -points;
    } else if (terms.treoTranh) {
        verdict.fault = Fault::TreoTranh;
    } else if (terms.mode411 && points < kLeastPoints411) {
        verdict.fault = Fault::UnderFourPoints;
        verdict.unitsEach = -kPenalty411;
    } else {
        verdict.points = points;
        verdict.gaPoints = terms.potOn ? kPointsPerGa * gaOf(declared) : 0;
        verdict.unitsEach = verdict.points + verdict.gaPoints;
    }
    return verdict;
}

std::vector<std::int64_t> settle(const std::vector<std::int64_t>& balances, int declarer, std::int64_t each,
                                 std::optional<int> barred) {
    const int players = static_cast<int>(balances.size());
    std::vector<std::int64_t> changes(players);
    const auto transfer = [&](int from, int to, std::int64_t amount) {
        // Earlier transfers of this call count too: a barred player with 25 who owes 10 three
        // times pays 10, 10 and 5.
        const std::int64_t paid = std::min(amount, balances[from] + changes[from]);
        changes[from] -= paid;
        changes[to] += paid;
    };
    for (int opponent = 0; opponent < players; ++opponent) {
        if (opponent == declarer) {
            continue;
        }
        if (each >= 0) {
            transfer(barred.value_or(opponent), declarer, each);
        } else {
            // Capping at an even share keeps the first opponents from taking everything: a balance
            // of 50 against three opponents gives each at most 16.
            transfer(declarer, opponent, std::min(-each, balances[declarer] / (players - 1)));
        }
    }
    return changes;
}

}  // namespace sandbox
