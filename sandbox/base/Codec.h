#pragma once

#include "sandbox/base/Value.h"

namespace sandbox {

/// No honest request nests deeper; the decoders refuse what does.
constexpr int kMaxNesting = 16;

std::string toJson(const Value& value);
/// Nothing when the text is not JSON or nests too deeply; then `whyNot` learns what and where.
std::optional<Value> fromJson(std::string_view text, std::string* whyNot = nullptr);

std::string toMsgPack(const Value& value);
std::optional<Value> fromMsgPack(std::string_view bytes);

}  // namespace sandbox
