/*
 * Stores one dynamically typed value in a variant whose index doubles as its `Type`. Numbers and
 * bools lie in the variant itself, while texts and containers sit behind owning pointers that
 * `held` hides from the conversions. Each conversion switches on the type and passes kinds it does
 * not handle to a more general one, down to a default of 0, "" or an empty container. Copying
 * recurses through nested containers, so two values never share a payload.
 */
#include "net/GMMsgPackValue.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "net/Numbers.h"

namespace vedo {
namespace {

// Two 8-byte words: the payload or a pointer to it, and the index. A larger alternative must go
// behind a pointer, or every element of every container grows.
static_assert(sizeof(GMMsgPackValue) <= 2 * sizeof(std::int64_t));

constexpr std::size_t kTextDecimals = 7;

template <class T>
constexpr bool kInline = std::is_trivially_copyable_v<T>;

// The first test also covers equal infinities, whose difference is NaN. The tolerance is absolute,
// about 1.2e-7: 1.0 equals 1.00000005, but large numbers must match almost exactly.
bool nearlyEqual(double a, double b) {
    return a == b || std::abs(a - b) <= std::numeric_limits<float>::epsilon();
}

// One container per thread and type. Clearing it on each call keeps one caller's writes from
// showing up in the next caller's empty result.
template <class Container>
Container& emptyScratch() {
    thread_local Container scratch;
    scratch.clear();
    return scratch;
}

// Elements that do not convert still add their default, so results keep the size and positions of
// `values`.
template <class Result>
std::vector<Result> convertAll(const GMValueVector& values, Result (GMMsgPackValue::*convert)() const) {
    std::vector<Result> results;
    results.reserve(values.size());
    for (const auto& value : values) {
        results.push_back((value.*convert)());
    }
    return results;
}

}  // namespace

// `std::get` throws if the payload is of another type, so callers check `getType()` first.
template <class T>
const T& GMMsgPackValue::held() const {
    if constexpr (kInline<T>) {
        return std::get<T>(payload_);
    } else {
        return *std::get<std::unique_ptr<T>>(payload_);
    }
}

GMMsgPackValue::GMMsgPackValue() = default;
GMMsgPackValue::GMMsgPackValue(bool value) : payload_(value) {}
GMMsgPackValue::GMMsgPackValue(float value) : payload_(value) {}
GMMsgPackValue::GMMsgPackValue(double value) : payload_(value) {}
GMMsgPackValue::GMMsgPackValue(int value) : payload_(value) {}
GMMsgPackValue::GMMsgPackValue(std::int64_t value) : payload_(value) {}
GMMsgPackValue::GMMsgPackValue(const char* text) : GMMsgPackValue(std::string(text ? text : "")) {}
GMMsgPackValue::GMMsgPackValue(std::string text) : payload_(std::make_unique<std::string>(std::move(text))) {}
GMMsgPackValue::GMMsgPackValue(GMValueMap map) : payload_(std::make_unique<GMValueMap>(std::move(map))) {}
GMMsgPackValue::GMMsgPackValue(GMValueVector vector)
    : payload_(std::make_unique<GMValueVector>(std::move(vector))) {}
GMMsgPackValue::~GMMsgPackValue() = default;

// The new payload starts as monostate, and each alternative is copied by its kind: inline ones
// directly, the others into a fresh allocation.
GMMsgPackValue::GMMsgPackValue(const GMMsgPackValue& other) {
    std::visit(
        [this]<class T>(const T& source) {
            if constexpr (kInline<T>) {
                payload_.emplace<T>(source);
            } else {
                payload_ = std::make_unique<typename T::element_type>(*source);
            }
        },
        other.payload_);
}

GMMsgPackValue& GMMsgPackValue::operator=(const GMMsgPackValue& other) {
    // The copy is complete before the old payload goes, so a value can be assigned one of its own
    // elements.
    if (this != &other) {
        *this = GMMsgPackValue(other);
    }
    return *this;
}

// Leaves the source as NONE, except in a self-move, where the value gets its own payload back.
GMMsgPackValue& GMMsgPackValue::operator=(GMMsgPackValue&& other) noexcept {
    // Taken first, because `other` may be this value or one of its elements.
    payload_ = std::exchange(other.payload_, std::monostate());
    return *this;
}

// `kEmpty` is indexed by `Type` and must follow its order. Assigning from it copies, so later
// writes to this value do not reach the shared entry.
void GMMsgPackValue::reset(Type type) {
    static const GMMsgPackValue kEmpty[] = {{}, false,        0.0F,           0.0, 0, std::int64_t{0},
                                            "", GMValueMap(), GMValueVector()};
    if (type != getType()) {
        *this = kEmpty[static_cast<std::size_t>(type)];
    }
}

void GMMsgPackValue::clear() {
    payload_ = std::monostate();
}

// A text is false only if it is exactly "0" or "false"; "" and "0.0" are true.
bool GMMsgPackValue::asBool() const {
    if (getType() == Type::STRING) {
        return held<std::string>() != "0" && held<std::string>() != "false";
    }
    return asDouble() != 0.0;
}

int GMMsgPackValue::asInt() const {
    switch (getType()) {
        case Type::FLOAT:
        case Type::DOUBLE:
            return saturate<int>(asDouble());
        case Type::STRING:
            return saturate<int>(leadingInteger(held<std::string>()));
        default:
            // An INT64 of 4294967301, which is 2^32 + 5, gives 5.
            return static_cast<int>(asInt64());
    }
}

std::int64_t GMMsgPackValue::asInt64() const {
    switch (getType()) {
        case Type::BOOLEAN:
            return held<bool>() ? 1 : 0;
        case Type::FLOAT:
        case Type::DOUBLE:
            return saturate<std::int64_t>(asDouble());
        case Type::INTEGER:
            return held<int>();
        case Type::INT64:
            return held<std::int64_t>();
        default:
            return 0;
    }
}

float GMMsgPackValue::asFloat() const {
    return static_cast<float>(asDouble());
}

// Shares the work with `asInt64` without looping: that one calls back only for FLOAT and DOUBLE,
// which are answered here directly.
double GMMsgPackValue::asDouble() const {
    switch (getType()) {
        case Type::FLOAT:
            return held<float>();
        case Type::DOUBLE:
            return held<double>();
        case Type::STRING:
            return leadingDecimal(held<std::string>(), kTextDecimals);
        default:
            return static_cast<double>(asInt64());
    }
}

// The number of decimals is fixed by the type, so a float of 0.5 gives "0.5000000".
std::string GMMsgPackValue::asString() const {
    switch (getType()) {
        case Type::BOOLEAN:
            return held<bool>() ? "true" : "false";
        case Type::FLOAT:
            return fmt::format("{:.7f}", asDouble());
        case Type::DOUBLE:
            return fmt::format("{:.16f}", asDouble());
        case Type::INTEGER:
        case Type::INT64:
            return std::to_string(asInt64());
        case Type::STRING:
            return held<std::string>();
        default:
            return {};
    }
}

const GMValueMap& GMMsgPackValue::asValueMap() const {
    static const GMValueMap kEmpty;
    return isMap() ? held<GMValueMap>() : kEmpty;
}

const GMValueVector& GMMsgPackValue::asValueVector() const {
    static const GMValueVector kEmpty;
    return isVector() ? held<GMValueVector>() : kEmpty;
}

// Does not convert the value: what is written for another kind lands in the scratch map and is
// lost. Call `reset(Type::MAP)` first to keep it.
GMValueMap& GMMsgPackValue::asValueMap() {
    return isMap() ? *std::get<std::unique_ptr<GMValueMap>>(payload_) : emptyScratch<GMValueMap>();
}

GMValueVector& GMMsgPackValue::asValueVector() {
    return isVector() ? *std::get<std::unique_ptr<GMValueVector>>(payload_) : emptyScratch<GMValueVector>();
}

std::vector<int> GMMsgPackValue::asValueVectorInt() const {
    return convertAll(asValueVector(), &GMMsgPackValue::asInt);
}

std::vector<std::string> GMMsgPackValue::asValueVectorString() const {
    return convertAll(asValueVector(), &GMMsgPackValue::asString);
}

bool GMMsgPackValue::operator==(const GMMsgPackValue& other) const {
    if (this == &other) {
        return true;
    }
    // No conversion between types: an INTEGER 1 differs from an INT64 1.
    if (getType() != other.getType()) {
        return false;
    }
    switch (getType()) {
        case Type::FLOAT:
        case Type::DOUBLE:
            return nearlyEqual(asDouble(), other.asDouble());
        case Type::STRING:
            return held<std::string>() == other.held<std::string>();
        case Type::MAP:
            return asValueMap() == other.asValueMap();
        case Type::VECTOR:
            return asValueVector() == other.asValueVector();
        default:
            // Two NONE values both read as 0 here and so are equal.
            return asInt64() == other.asInt64();
    }
}

}  // namespace vedo
