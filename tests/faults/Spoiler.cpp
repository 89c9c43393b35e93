/*
 * Turns an honest value or byte string into a damaged one, with all choices drawn from the
 * Spoiler's own Chance. `spoil` first picks how dense the damage is, and `visit` and `visitParts`
 * then call each other down the tree, building a copy. At each part `visit` either hands over to
 * `replace`, which picks a substitute by key and kind, or goes deeper. The odd values come from
 * small fixed sets of extremes, so that rare edge cases turn up often.
 */
#include "Spoiler.h"

#include <limits>

#include "sandbox/base/Codec.h"

namespace vedo::test {
namespace {

using namespace std::string_literals;
using sandbox::List;
using sandbox::Map;
using sandbox::Value;
using Kind = Value::Kind;

template <class Number>
using Limits = std::numeric_limits<Number>;

/// Keeps a list of lists within what one frame can carry.
constexpr std::size_t kLargestListBytes = 30'000;

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) {
        all += text;
    }
    return all;
}

/// An address must stay on this machine, and a secret must not look like any other text of the log.
bool mustKeepItsStart(const Value& value, const std::string& key) {
    return value.text().starts_with("http") || key.ends_with("Token") || key == "signature";
}

}  // namespace

Value Spoiler::spoil(const Value& honest) {
    // With 3 about every third part is hit, with 1000 hardly one. The root goes straight to
    // `visitParts`, so it is never replaced as a whole.
    odds_ = chance_.among({3, 6, 6, 12, 12, 30, 1000});
    return visitParts(honest);
}

std::string Spoiler::spoilBytes(std::string bytes) {
    // An empty string must take this branch, as the other one needs a byte to overwrite. The cut
    // may also fall at the very end and leave everything in place.
    if (bytes.empty() || chance_.oneIn(2)) {
        return bytes.substr(0, chance_.index(bytes.size() + 1));
    }
    for (int n = chance_.between(1, 4); n > 0; --n) {
        bytes[chance_.index(bytes.size())] = static_cast<char>(chance_.between(0, 255));
    }
    return bytes;
}

Value Spoiler::visit(const Value& value, const std::string& key) {
    return chance_.oneIn(odds_) ? replace(value, key) : visitParts(value);
}

Value Spoiler::visitParts(const Value& value) {
    if (value.kind() == Kind::List) {
        List items;
        for (const Value& item : value.items()) {
            // Items have no key, so only their text can mark them as an address.
            items.push_back(visit(item, ""));
        }
        return items;
    }
    if (value.kind() == Kind::Map) {
        Map fields;
        for (const auto& [key, field] : value.fields()) {
            // The command name is copied as it is, neither dropped nor replaced. Any other field
            // is lost once in 3 * `odds_`, so with odds of 6 one in 18 goes missing, and one in 6
            // of the rest is replaced.
            if (key == "cmd") {
                fields.push_back({key, field});
            } else if (!chance_.oneIn(3 * odds_)) {
                fields.push_back({key, visit(field, key)});
            }
        }
        return fields;
    }
    return value;
}

Value Spoiler::replace(const Value& value, const std::string& key) {
    if (key == "host") {
        return noText();
    }
    // This comes before the roll for a value of any kind, which could otherwise put a different
    // text in place of an address or a secret.
    if (mustKeepItsStart(value, key)) {
        return chance_.oneIn(2) ? noText() : value.text() + oddText();
    }
    if (chance_.oneIn(4)) {
        return oddValue();
    }
    switch (value.kind()) {
        case Kind::Bool:
            return !value.flag();
        case Kind::Integer:
            return oddNumber();
        case Kind::Text:
            return oddText();
        case Kind::List:
            // The items are spoiled one by one before the list itself is cut, grown and shuffled.
            return disorder(visitParts(value).items());
        default:
            return oddValue();
    }
}

List Spoiler::disorder(List items) {
    if (items.empty() || chance_.oneIn(2)) {
        // Three items become 0 to 4, where a fourth is a default Value.
        items.resize(chance_.index(items.size() + 2));
    } else {
        const std::size_t wanted = chance_.oneIn(20) ? 1000 : chance_.between(2, 40);
        // Estimates from the average packed size how many items fit: 10 items in 600 bytes allow
        // 500, so a wish for 1000 stops there. A list already past the limit does not grow.
        const std::size_t fitting = items.size() * kLargestListBytes / toMsgPack(items).size();
        while (items.size() < std::min(wanted, fitting)) {
            items.push_back(Value(chance_.among(items)));
        }
    }
    chance_.shuffle(items);
    return items;
}

Value Spoiler::oddValue() {
    switch (chance_.between(0, 5)) {
        case 0:
            return oddNumber();
        case 1:
            return oddText();
        case 2:
            return chance_.oneIn(2);
        case 3:
            return List{oddNumber(), oddText(), noText()};
        default:
            return noText();
    }
}

Value Spoiler::oddNumber() {
    switch (chance_.between(0, 5)) {
        case 0:
            return chance_.among(
                {0.5, -1e30, 1e30, 1e300, Limits<double>::infinity(), Limits<double>::quiet_NaN()});
        case 1:
            return chance_.among({-1000, -2, 23, 24, 25, 47, 100, 500, 999, 1'000'000});
        case 2:
            // The lowest int has no positive counterpart, while the one after it can still be
            // negated.
            return chance_.among({Limits<int>::min(), Limits<int>::min() + 1, Limits<int>::max()});
        case 3:
            // The last of these, 4294967296, becomes 0 if it is cut to 32 bits.
            return chance_.among(
                {Limits<std::int64_t>::min(), Limits<std::int64_t>::max(), std::int64_t{1} << 32});
        default:
            return chance_.between(-1, 6);
    }
}

std::string Spoiler::oddText() {
    // The zero byte survives only thanks to the `s` suffix; as a plain literal that text would end
    // after its first letter.
    static const std::string kTexts[] = {"",
                                         " ",
                                         "-1",
                                         "99999999999999999999999",
                                         "%s%n%d{}{0}",
                                         "##1##2#,#",
                                         "/../../x",
                                         "\r\nHost: x\r\n",
                                         "a\0b"s,
                                         "\xff\xc3(\xed\xa0\x80\xf0",
                                         "\U0001F0CF\u200f\u0301",
                                         repeated("W", 400),
                                         repeated("\n", 300),
                                         repeated("chắn ù ", 60)};
    return chance_.oneIn(100) ? repeated("Bạch thủ chi ", 1500) : chance_.among(kTexts);
}

/// What no reader can take for the name of a host.
Value Spoiler::noText() {
    // The type is spelled out because the braces mix several, from which none could be deduced.
    return chance_.among<Value>({Value(), "", List(), Map()});
}

}  // namespace vedo::test
