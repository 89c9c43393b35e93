#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/gfx/Font.h"

namespace engine {

/// The open fonts, and one texture with every letter drawn so far, so that all labels share a draw call.
class FontLibrary {
public:
    /// `box` is measured from the pen, in ems; it is empty for a letter without ink.
    struct Glyph {
        Ref<Texture> texture;
        Rect box;
        Rect uv;
    };

    /// Null when it cannot be read, which is logged once.
    std::shared_ptr<Font> font(const std::string& file);

    /// The letter as it is drawn at that size and outline width, both in design units.
    Glyph glyph(Font& font, char32_t letter, float size, float outline);

    /// Screen pixels to a design unit.
    void setPixelDensity(float density);
    /// Changes whenever the glyphs handed out so far should be asked for again.
    std::uint64_t edition() const { return edition_; }
    std::size_t rasterisedCount() const { return rasterised_; }

private:
    Glyph store(Font::Bitmap bitmap, int pixelSize);
    void startNewAtlas();

    std::map<std::string, std::shared_ptr<Font>> fonts_;
    std::map<std::tuple<const Font*, int, int, char32_t>, Glyph> glyphs_;
    Ref<Texture> atlas_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    float rasterDensity_ = 2;
    std::uint64_t edition_ = 0;
    std::size_t rasterised_ = 0;
};

}  // namespace engine
