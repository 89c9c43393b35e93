#pragma once

#include <rapidjson/document.h>

#include <string>

namespace vedo {

/// A document that is safe to fill from hostile text: it bounds the nesting, and it converts numbers
/// itself, because the library's conversion reads outside its table for an extreme exponent.
class JsonDocument : public rapidjson::Document {
public:
    /// False unless the text is exactly one JSON value.
    bool read(const std::string& text);

    // The parser's callbacks.
    bool StartObject();
    bool StartArray();
    bool EndObject(rapidjson::SizeType count) { return depth_-- > 0 && Base::EndObject(count); }
    bool EndArray(rapidjson::SizeType count) { return depth_-- > 0 && Base::EndArray(count); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy);

private:
    using Base = rapidjson::Document;

    int depth_ = 0;
};

}  // namespace vedo
