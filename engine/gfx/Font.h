#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/gfx/Texture.h"

namespace engine {

/// A TrueType file. Its measures are in ems, so a layout is the same at every pixel density.
class Font {
public:
    /// One letter as white coverage; `bearing` leads from the pen to its bottom left, in pixels.
    struct Bitmap {
        Texture::Patch pixels;
        Vec2 bearing;
    };

    /// Null, and a log line, when the file is missing or is no font.
    static std::shared_ptr<Font> open(const std::string& file);

    explicit Font(std::string bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float ascent() const { return ascent_; }
    float height() const { return height_; }
    float advance(char32_t letter);
    float kerning(char32_t left, char32_t right);

    /// The letter at `size` pixels to the em, grown on every side by `outline` pixels.
    Bitmap rasterise(char32_t letter, int size, int outline);

private:
    struct Faces;

    std::string bytes_;
    std::unique_ptr<Faces> faces_;
    float ascent_ = 0;
    float height_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine
