#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory. Any thread may decode and save.
struct Image {
    /// Larger pictures are refused before any of their pixels are decoded.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    /// RGBA, a byte each, straight alpha; rows from the top, without padding.
    std::vector<std::uint8_t> pixels;

    /// Decodes PNG or JPEG. A failure is logged.
    static std::optional<Image> decode(std::string_view bytes);
    /// Decodes a file found through the search folders.
    static std::optional<Image> load(const std::string& file);
    /// The same as far as the file's header goes: a picture with its size, and no pixels.
    static std::optional<Image> loadHeader(const std::string& file);

    /// Writes the file whole or not at all. A failure is logged.
    bool savePng(const std::string& path) const;
};

}  // namespace engine
