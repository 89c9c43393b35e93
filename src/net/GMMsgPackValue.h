#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace vedo {

class GMMsgPackValue;
using GMValueMap = std::unordered_map<std::string, GMMsgPackValue>;
using GMValueVector = std::vector<GMMsgPackValue>;

/// How deeply the maps and lists of a server message or a web answer may nest.
inline constexpr int kMaxValueDepth = 64;

/// One element of a server message or a web answer. No conversion fails: a value of an unrelated
/// kind reads as 0, false, "" or an empty container. Copies are deep.
class GMMsgPackValue {
public:
    enum class Type { NONE, BOOLEAN, FLOAT, DOUBLE, INTEGER, INT64, STRING, MAP, VECTOR };

    // Implicit, so that any of these can be assigned to a value or listed in a map.
    GMMsgPackValue();
    GMMsgPackValue(bool value);
    GMMsgPackValue(float value);
    GMMsgPackValue(double value);
    GMMsgPackValue(int value);
    GMMsgPackValue(std::int64_t value);
    GMMsgPackValue(const char* text);
    GMMsgPackValue(std::string text);
    GMMsgPackValue(GMValueMap map);
    GMMsgPackValue(GMValueVector vector);

    /// There is no move constructor: only assignment takes the payload away from its source.
    GMMsgPackValue(const GMMsgPackValue& other);
    GMMsgPackValue& operator=(const GMMsgPackValue& other);
    GMMsgPackValue& operator=(GMMsgPackValue&& other) noexcept;
    ~GMMsgPackValue();

    Type getType() const { return static_cast<Type>(payload_.index()); }
    bool isMap() const { return getType() == Type::MAP; }
    bool isVector() const { return getType() == Type::VECTOR; }

    /// Becomes the empty value of `type`, unless it is of that type already.
    void reset(Type type);
    void clear();

    bool asBool() const;
    /// Keeps the low 32 bits of a 64-bit integer; floats and texts saturate.
    int asInt() const;
    /// Unlike `asInt`, does not parse texts.
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    const GMValueMap& asValueMap() const;
    const GMValueVector& asValueVector() const;
    /// For a value of another kind these give a scratch container, emptied by the next such call.
    GMValueMap& asValueMap();
    GMValueVector& asValueVector();

    std::vector<int> asValueVectorInt() const;
    std::vector<std::string> asValueVectorString() const;

    bool operator==(const GMMsgPackValue& other) const;

private:
    template <class T>
    const T& held() const;

    /// The alternatives are in the order of `Type`.
    std::variant<std::monostate, bool, float, double, int, std::int64_t, std::unique_ptr<std::string>,
                 std::unique_ptr<GMValueMap>, std::unique_ptr<GMValueVector>>
        payload_;
};

}  // namespace vedo
