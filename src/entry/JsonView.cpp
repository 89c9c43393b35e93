/*
 * Reads and prints JSON through light views. parse() puts the document on the heap, and each view
 * made from it, by member or by element, shares that document and points at one value, so the
 * pointer holds as long as the view does.
 */
#include "entry/JsonView.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/io/Json.h"
#include "net/JsonDocument.h"

namespace vedo {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// A secret member keeps its name but shows an empty string whatever its type, and its value is not
// entered. With "pin" secret, {"a":{"pin":[1,2]}} becomes {"a":{"pin":""}}.
void write(Writer& writer, const rapidjson::Value& value, const std::set<std::string>& secrets) {
    if (value.IsObject()) {
        writer.StartObject();
        for (const auto& member : value.GetObject()) {
            member.name.Accept(writer);
            if (secrets.contains(member.name.GetString())) {
                writer.String("");
            } else {
                write(writer, member.value, secrets);
            }
        }
        writer.EndObject();
    } else if (value.IsArray()) {
        writer.StartArray();
        for (const auto& element : value.GetArray()) {
            write(writer, element, secrets);
        }
        writer.EndArray();
    } else {
        value.Accept(writer);
    }
}

}  // namespace

std::optional<JsonView> JsonView::parse(const std::string& body) {
    const auto document = std::make_shared<JsonDocument>();
    if (!document->read(body)) {
        return std::nullopt;
    }
    return JsonView(document, *document);
}

JsonView JsonView::operator[](const char* name) const {
    return {document_, engine::json::member(*value_, name)};
}

bool JsonView::isObject() const {
    return value_->IsObject();
}

std::optional<bool> JsonView::flag() const {
    return value_->IsBool() ? std::optional(value_->GetBool()) : std::nullopt;
}

// 3.0 and numbers beyond the range of int, such as 3000000000, count as missing too.
std::optional<int> JsonView::integer() const {
    return value_->IsInt() ? std::optional(value_->GetInt()) : std::nullopt;
}

std::optional<std::string> JsonView::text() const {
    return value_->IsString() ? std::optional<std::string>(value_->GetString()) : std::nullopt;
}

// An empty array gives an empty list, which a caller can tell from nothing, the result for a value
// of another type.
std::optional<std::vector<JsonView>> JsonView::elements() const {
    if (!value_->IsArray()) {
        return std::nullopt;
    }
    std::vector<JsonView> views;
    for (const auto& element : value_->GetArray()) {
        views.push_back({document_, element});
    }
    return views;
}

std::string JsonView::compact(const std::set<std::string>& secrets) const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, *value_, secrets);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace vedo
