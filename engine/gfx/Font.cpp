/*
 * Opens a TrueType file from memory and answers for it in two ways: layout measures in ems, cached
 * by letter or pair, and coverage bitmaps at a pixel size. Two faces are opened over the same
 * bytes, so changing size or outline for drawing leaves the measuring face at its fixed size. The
 * measuring methods and `rasterise` use the faces unchecked, relying on `Font::open` to hand out
 * no font whose faces failed to open.
 */
#include "engine/gfx/Font.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/gfx/TtfLibrary.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Large enough that whole-pixel measures are exact for any size on screen.
constexpr int kMeasuringSize = 1024;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The face keeps reading from `bytes`, which SDL does not copy, so the string must outlive it
// unchanged. The argument 1 hands the stream over to TTF, which closes it.
Face openFace(const std::string& bytes, int size) {
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size),
              TTF_CloseFont);
    // Hinting would bend outlines to the pixel grid, differently at each size, and drawn letters
    // would no longer match the measures.
    if (face) {
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    }
    return face;
}

float inEms(int measure) {
    return static_cast<float>(measure) / kMeasuringSize;
}

// Expects 32-bit pixels with alpha in the top byte, as TTF's blended rendering makes them. Rows
// lie `pitch` bytes apart, which may be more than four times the width.
std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

/// The part of a surface that has ink, with a clear rim so that filtering never reaches a neighbour.
Texture::Patch inkOf(const SDL_Surface& surface) {
    int left = surface.w;
    int top = surface.h;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows are visited downwards, so the last one with ink wins without a comparison.
                bottom = y;
            }
        }
    }
    // Nothing was found, as for a space; the empty patch later becomes an empty glyph.
    if (right < 0) {
        return {};
    }
    constexpr int kRim = 2;
    // Ink in columns 3 to 10 gives x = 1 and width 12. The position is relative to the surface and
    // may be negative: ink in column 0 gives x = -2.
    Texture::Patch ink{left - kRim, top - kRim, right - left + 1 + 2 * kRim, bottom - top + 1 + 2 * kRim, {}};
    // Resizing fills with zeros, so the rim needs no writing.
    ink.bytes.resize(static_cast<std::size_t>(ink.width) * ink.height);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            ink.bytes[static_cast<std::size_t>(y - ink.y) * ink.width + x - ink.x] = alphaAt(surface, x, y);
        }
    }
    return ink;
}

}  // namespace

// The library comes first so that it is destroyed last, after both faces are closed.
struct Font::Faces {
    TtfLibrary library;
    Face measuring{nullptr, TTF_CloseFont};
    Face drawing{nullptr, TTF_CloseFont};
    int drawingSize = kMeasuringSize;
};

std::shared_ptr<Font> Font::open(const std::string& file) {
    auto bytes = files::read(file);
    if (!bytes) {
        return nullptr;
    }
    auto font = std::make_shared<Font>(std::move(*bytes));
    if (!font->faces_->measuring || !font->faces_->drawing) {
        log::error("Cannot read the font {}: {}", file, TTF_GetError());
        return nullptr;
    }
    return font;
}

// The faces are opened on the member, since the parameter has been moved from. `bytes_` is
// declared before `faces_` and so outlives them.
Font::Font(std::string bytes) : bytes_(std::move(bytes)), faces_(std::make_unique<Faces>()) {
    faces_->measuring = openFace(bytes_, kMeasuringSize);
    faces_->drawing = openFace(bytes_, kMeasuringSize);
    if (TTF_Font* face = faces_->measuring.get()) {
        ascent_ = inEms(TTF_FontAscent(face));
        height_ = inEms(TTF_FontHeight(face));
    }
}

// Defined here because `Faces` is incomplete in the header, and deleting it needs the whole type.
Font::~Font() = default;

float Font::advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    // A new entry starts at 0, and that stays cached if TTF has no metrics for the letter.
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(faces_->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = inEms(advance);
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    // The left letter fills the upper 32 bits, so AV and VA get separate entries.
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second = inEms(TTF_GetFontKerningSizeGlyphs32(faces_->measuring.get(), left, right));
    }
    return entry->second;
}

Font::Bitmap Font::rasterise(char32_t letter, int size, int outline) {
    TTF_Font* face = faces_->drawing.get();
    if (std::exchange(faces_->drawingSize, size) != size) {
        TTF_SetFontSize(face, size);
    }
    // The metrics below must be those of the plain letter, because the outline is added to them by
    // hand.
    if (TTF_GetFontOutline(face) != 0) {
        TTF_SetFontOutline(face, 0);
    }
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
    // The surface starts at the pen and at the ascent, unless the letter reaches beyond them.
    const Vec2 topLeft{std::min(left, 0) - outline, std::max(top, TTF_FontAscent(face)) + outline};
    if (outline != 0) {
        TTF_SetFontOutline(face, outline);
    }
    const Surface surface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    Texture::Patch ink = inkOf(*surface);
    // Surface rows run down while the bearing runs up. With the top at 20, ink.y = 5 and a height
    // of 12, the patch's bottom lies at 20 - 17 = 3.
    const Vec2 bearing = topLeft + Vec2{ink.x, -(ink.y + ink.height)};
    return {std::move(ink), bearing};
}

}  // namespace engine
