#pragma once

#include "sandbox/base/Value.h"

namespace sandbox {

/// No honest request nests deeper; the decoders refuse what does.
constexpr int kMaxNesting = 16;

std::string toJson(const Value& value);
std::optional<Value> fromJson(std::string_view text);

std::string toMsgPack(const Value& value);
std::optional<Value> fromMsgPack(std::string_view bytes);

}  // namespace sandbox
