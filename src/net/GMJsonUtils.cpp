#include "net/GMJsonUtils.h"

#include <rapidjson/document.h>

#include <charconv>
#include <cmath>

#include "net/Numbers.h"

namespace vedo {
namespace {

constexpr double kLargestFloat = 3.4028234e38;

template <class Integer>
bool parseWhole(std::string_view digits, Integer& result) {
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, result);
    return parsed.ec == std::errc() && parsed.ptr == end;
}

}  // namespace

/// A document that is safe to fill from hostile text: it bounds the nesting, and it converts numbers
/// itself, because the library's conversion reads outside its table for an extreme exponent.
class GMJsonUtils::Document : public rapidjson::Document {
public:
    bool read(const std::string& text) {
        bool complete = false;
        auto generate = [&](rapidjson::Document& /*self*/) {
            constexpr auto kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
            rapidjson::StringStream stream(text.c_str());
            complete =
                !rapidjson::Reader().Parse<kFlags>(stream, *this).IsError() && stream.Tell() == text.size();
            return complete;
        };
        Populate(generate);
        return complete;
    }

    bool StartObject() { return ++depth_ <= kMaxValueDepth && Base::StartObject(); }
    bool StartArray() { return ++depth_ <= kMaxValueDepth && Base::StartArray(); }
    bool EndObject(rapidjson::SizeType count) { return depth_-- > 0 && Base::EndObject(count); }
    bool EndArray(rapidjson::SizeType count) { return depth_-- > 0 && Base::EndArray(count); }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        const std::string_view digits(text, length);
        if (std::int64_t whole = 0; parseWhole(digits, whole)) {
            return Int64(whole);
        }
        if (std::uint64_t whole = 0; parseWhole(digits, whole)) {
            return Int64(static_cast<std::int64_t>(whole));
        }
        const double number = leadingDecimal(std::string(digits));
        return std::isfinite(number) && Double(number);
    }

private:
    using Base = rapidjson::Document;

    int depth_ = 0;
};

template <class Json>
GMMsgPackValue GMJsonUtils::getValue(const Json& json) {
    if (json.IsObject()) {
        return getValueMap(json);
    }
    if (json.IsArray()) {
        return getValueVector(json);
    }
    if (json.IsBool()) {
        return json.GetBool();
    }
    if (json.IsString()) {
        return json.GetString();
    }
    if (json.IsInt64()) {
        return json.GetInt64();
    }
    if (json.IsNumber()) {
        const double number = json.GetDouble();
        return std::abs(number) <= kLargestFloat ? GMMsgPackValue(static_cast<float>(number)) : number;
    }
    return {};
}

template <class Json>
GMMsgPackValue GMJsonUtils::getValueMap(const Json& object) {
    GMValueMap map;
    for (const auto& member : object.GetObject()) {
        if (const auto [place, isNew] = map.try_emplace(member.name.GetString()); isNew) {
            place->second = getValue(member.value);
        }
    }
    return map;
}

template <class Json>
GMMsgPackValue GMJsonUtils::getValueVector(const Json& array) {
    GMValueVector vector(array.Size());
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i) {
        vector[i] = getValue(array[i]);
    }
    return vector;
}

std::optional<GMValueMap> GMJsonUtils::parseObject(const std::string& text) {
    Document document;
    if (!document.read(text) || !document.IsObject()) {
        return std::nullopt;
    }
    return std::move(getValueMap<rapidjson::Value>(document).asValueMap());
}

GMValueMap GMJsonUtils::parseValueMap(const std::string& text) {
    return parseObject(text).value_or(GMValueMap{{"status", kStatusUnreadable}});
}

}  // namespace vedo
