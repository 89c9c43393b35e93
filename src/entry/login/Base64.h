#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vedo {

/// Standard Base64 (RFC 4648); line breaks are skipped. Nothing for a text with any other character.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace vedo
