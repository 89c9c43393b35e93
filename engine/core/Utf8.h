#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The letters of a text; each invalid sequence becomes U+FFFD.
std::u32string decode(std::string_view text);

std::string encode(std::u32string_view letters);

}  // namespace engine::utf8
