/*
 * Converts between Value and JSON text with RapidJSON. Writing walks the value recursively into
 * one writer; reading parses the whole text into a document and then copies that into a Value,
 * counting the depth as it goes. Both directions keep the order of fields, on which signatures
 * made over the JSON depend. Text that cannot be read gives an empty optional, and the reason if
 * the caller asks for it.
 */
#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <stdexcept>

#include "sandbox/base/Codec.h"

namespace sandbox {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(Writer& writer, const std::string& text) {
    // The length is passed along, so a text with a zero byte inside is written whole.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& writer, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            writer.Null();
            break;
        case Value::Kind::Bool:
            writer.Bool(value.flag());
            break;
        case Value::Kind::Integer:
            // Integers and reals are written differently, so that the kind survives a round trip:
            // 2 is read back as an integer and 2.0 as a real.
            writer.Int64(value.integer());
            break;
        case Value::Kind::Real:
            writer.Double(value.real());
            break;
        case Value::Kind::Text:
            writeText(writer, value.text());
            break;
        case Value::Kind::List:
            writer.StartArray();
            for (const Value& item : value.items()) {
                write(writer, item);
            }
            writer.EndArray();
            break;
        case Value::Kind::Map:
            writer.StartObject();
            for (const Field& field : value.fields()) {
                writeText(writer, field.key);
                write(writer, field.value);
            }
            writer.EndObject();
            break;
    }
}

std::string textOf(const rapidjson::Value& json) {
    return {json.GetString(), json.GetStringLength()};
}

Value read(const rapidjson::Value& json, int depth) {
    // The outermost value has depth 0. A number inside 16 nested lists has depth 16 and passes;
    // inside 17 it has depth 17, and the exception ends the whole reading.
    if (depth > kMaxNesting) {
        throw std::length_error("nested too deeply");
    }
    if (json.IsObject()) {
        Map fields;
        for (const auto& member : json.GetObject()) {
            fields.push_back({textOf(member.name), read(member.value, depth + 1)});
        }
        return fields;
    }
    if (json.IsArray()) {
        List items;
        for (const auto& item : json.GetArray()) {
            items.push_back(read(item, depth + 1));
        }
        return items;
    }
    if (json.IsString()) {
        return textOf(json);
    }
    if (json.IsNumber()) {
        // A whole number too large for 64 signed bits, such as 9223372036854775808, becomes a real
        // and may lose digits.
        return json.IsInt64() ? Value(json.GetInt64()) : Value(json.GetDouble());
    }
    // Only true, false and null are left here.
    return json.IsBool() ? Value(json.GetBool()) : Value();
}

}  // namespace

std::string toJson(const Value& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

std::optional<Value> fromJson(std::string_view text, std::string* whyNot) {
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap. The default one recurses at each level, so
    // deeply nested text could exhaust the stack before read gets to count the depth.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError()) {
        if (whyNot) {
            const std::size_t offset = std::min(document.GetErrorOffset(), text.size());
            const std::string_view before = text.substr(0, offset);
            std::string what = rapidjson::GetParseError_En(document.GetParseError());
            if (what.ends_with('.')) {
                what.pop_back();
            }
            *whyNot = fmt::format("{} at offset {} (line {}, column {})", what, offset,
                                  std::count(before.begin(), before.end(), '\n') + 1,
                                  offset - (before.find_last_of('\n') + 1) + 1);
        }
        return std::nullopt;
    }
    try {
        return read(document, 0);
    } catch (const std::length_error&) {
        if (whyNot) {
            *whyNot = fmt::format("it nests deeper than {} levels", kMaxNesting);
        }
        return std::nullopt;
    }
}

}  // namespace sandbox
