/*
 * Turns an XML property list into a tree of Plist values and reads that tree leniently. parsePlist
 * bounds the input, lets libplist build its own tree, and copies that through convert, which calls
 * itself by way of convertArray and convertDictionary; one value nested too deeply fails the whole
 * parse. The conversions to flag, number and text happen at each read and leave the stored value
 * alone, and a lookup that finds nothing gives a shared null value, so lookups can be chained.
 */
#include "engine/io/Plist.h"

#include <fmt/format.h>
#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Handle.h"

namespace engine {
namespace {

constexpr std::size_t kMaxBytes = std::size_t{16} << 20U;
constexpr std::size_t kMaxContainers = 8192;
// The root is at depth 0, so 33 levels pass and the 34th is refused.
constexpr int kMaxDepth = 32;

std::size_t occurrences(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

std::optional<Plist> convert(plist_t node, int depth);

std::optional<Plist> convertArray(plist_t node, int depth) {
    Plist::Array items;
    for (std::uint32_t index = 0; index < plist_array_get_size(node); ++index) {
        auto item = convert(plist_array_get_item(node, index), depth + 1);
        if (!item) {
            return std::nullopt;
        }
        items.push_back(std::move(*item));
    }
    return Plist(std::move(items));
}

std::optional<Plist> convertDictionary(plist_t node, int depth) {
    plist_dict_iter position = nullptr;
    plist_dict_new_iter(node, &position);
    const Handle<void, std::free> ownedPosition(position);

    Plist::Dictionary members;
    while (true) {
        char* key = nullptr;
        plist_t child = nullptr;
        plist_dict_next_item(node, position, &key, &child);
        // The key is a copy that the caller must free; the child still belongs to the tree. Both
        // are null past the last entry.
        const Handle<char, std::free> ownedKey(key);
        if (key == nullptr || child == nullptr) {
            return Plist(std::move(members));
        }
        auto member = convert(child, depth + 1);
        if (!member) {
            return std::nullopt;
        }
        // A repeated key keeps its last value.
        members.insert_or_assign(key, std::move(*member));
    }
}

template <typename Scalar>
Scalar scalar(plist_t node, void (*get)(plist_t, Scalar*)) {
    Scalar value{};
    get(node, &value);
    return value;
}

std::optional<Plist> convert(plist_t node, int depth) {
    if (depth > kMaxDepth) {
        return std::nullopt;
    }
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN:
            // The comparison makes a real bool; the library's byte would land in the variant as an
            // integer.
            return Plist(scalar(node, plist_get_bool_val) != 0);
        case PLIST_UINT:
            // The bits are kept, so 18446744073709551615 becomes -1.
            return Plist(static_cast<std::int64_t>(scalar(node, plist_get_uint_val)));
        case PLIST_REAL:
            return Plist(scalar(node, plist_get_real_val));
        case PLIST_STRING: {
            const char* text = plist_get_string_ptr(node, nullptr);
            return Plist(std::string(text != nullptr ? text : ""));
        }
        case PLIST_ARRAY:
            return convertArray(node, depth);
        case PLIST_DICT:
            return convertDictionary(node, depth);
        default:
            // Dates, raw data and other kinds become null and do not fail the parse.
            return Plist();
    }
}

}  // namespace

// A text counts as true when it is exactly "true" or starts with a number other than zero: "1" is
// true, "yes" is false.
bool Plist::asBool() const {
    return asDouble() != 0 || asString() == "true";
}

// Clamps before the cast, since casting a double outside the range of int is undefined: 3e9 gives
// 2147483647, and 2.9 gives 2.
int Plist::asInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(asDouble(), Limits::min(), Limits::max()));
}

double Plist::asDouble() const {
    double number = 0;
    if (const auto* flag = std::get_if<bool>(&value_)) {
        number = *flag ? 1 : 0;
    } else if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        number = static_cast<double>(*integer);
    } else if (const auto* real = std::get_if<double>(&value_)) {
        number = *real;
    } else if (const auto* text = std::get_if<std::string>(&value_)) {
        // On failure from_chars leaves the 0 in place; otherwise it takes the leading number, so
        // "12px" gives 12 but " 5" gives 0.
        std::from_chars(text->data(), text->data() + text->size(), number);
    }
    return std::isfinite(number) ? number : 0;
}

std::string Plist::asString() const {
    return std::visit(
        []<typename Kind>(const Kind& value) {
            if constexpr (std::is_arithmetic_v<Kind> || std::is_same_v<Kind, std::string>) {
                return fmt::to_string(value);
            } else {
                return std::string();
            }
        },
        value_);
}

const Plist::Array& Plist::asArray() const {
    static const Array none;
    return isArray() ? std::get<Array>(value_) : none;
}

const Plist::Dictionary& Plist::asDictionary() const {
    static const Dictionary none;
    return isDictionary() ? std::get<Dictionary>(value_) : none;
}

bool Plist::contains(std::string_view key) const {
    return asDictionary().contains(key);
}

// The reference points into this value or at the shared null, so the list must stay alive while it
// is used.
const Plist& Plist::operator[](std::string_view key) const {
    static const Plist null;
    const Dictionary& members = asDictionary();
    const auto found = members.find(key);
    return found != members.end() ? found->second : null;
}

// Every level of nesting needs an opening tag, so counting "<dict" and "<array" gives an upper
// bound on the depth; closing tags do not match. A count of 8192 passes, 8193 does not.
std::optional<Plist> parsePlist(std::string_view bytes) {
    // libplist frees its tree by recursion, so the nesting needs a bound before it builds one.
    if (bytes.size() > kMaxBytes ||
        occurrences(bytes, "<dict") + occurrences(bytes, "<array") > kMaxContainers) {
        return std::nullopt;
    }
    // Its number parser reads up to a terminator, which a view need not have.
    const std::string text(bytes);
    plist_t root = nullptr;
    plist_from_xml(text.c_str(), static_cast<std::uint32_t>(text.size()), &root);
    // The conversion copies everything it keeps, so libplist's tree can go when this returns.
    const Handle<void, plist_free> ownedRoot(root);
    return root != nullptr ? convert(root, 0) : std::nullopt;
}

Plist loadPlist(const std::string& file) {
    const auto bytes = files::read(file);
    if (!bytes) {
        return {};
    }
    auto list = parsePlist(*bytes);
    if (!list) {
        log::error("Not a property list: {}", file);
        return {};
    }
    return std::move(*list);
}

}  // namespace engine
