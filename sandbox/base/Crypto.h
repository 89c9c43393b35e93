/*
 * Declares Base64 encoding and the making and checking of keyed signatures, with bytes held in
 * strings.
 */
#pragma once

#include <string>
#include <string_view>

namespace sandbox {

std::string toBase64(std::string_view bytes);

/// HMAC-SHA-256, in Base64.
std::string sign(std::string_view key, std::string_view text);
bool isSigned(std::string_view key, std::string_view text, std::string_view signature);

}  // namespace sandbox
