/*
 * Turns a letter at a design size into a textured quad, drawing each combination once per atlas.
 * `glyph` rounds the request to whole pixels, looks it up, and otherwise has the font draw it and
 * `store` pack it onto shelves. A full atlas or a new density drops texture and cached glyphs
 * together and raises the edition.
 */
#include "engine/gfx/FontLibrary.h"

namespace engine {
namespace {

constexpr int kAtlasSide = 2048;
constexpr float kLargestPixelSize = 256;

}  // namespace

std::shared_ptr<Font> FontLibrary::font(const std::string& file) {
    const auto [entry, isNew] = fonts_.try_emplace(file);
    // A failed open stays in the map as null, so the file is not tried again.
    if (isNew) {
        entry->second = Font::open(file);
    }
    return entry->second;
}

FontLibrary::Glyph FontLibrary::glyph(Font& font, char32_t letter, float size, float outline) {
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(size > 0)) {
        return {};
    }
    // Beyond 256 pixels the same bitmap is stretched, as glyph boxes are in ems.
    const float pixels = std::clamp(std::round(size * rasterDensity_), 1.0F, kLargestPixelSize);
    const int pixelSize = static_cast<int>(pixels);
    // An outline rounds up unless it is barely over a whole pixel: 2.2 gives 2, but 2.3 gives 3.
    const int pixelOutline = static_cast<int>(std::min(std::ceil(outline / size * pixels - 0.25F), pixels));
    const auto key = std::tuple(&font, pixelSize, pixelOutline, letter);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    ++rasterised_;
    Glyph stored = store(font.rasterise(letter, pixelSize, pixelOutline), pixelSize);
    // The entry is added only after `store`, which may start a new atlas and clear the map.
    return glyphs_[key] = std::move(stored);
}

// Density 1 gives 2, 1.05 gives 2.25 and 2 gives 3. The 0.01 keeps rounding noise from reaching
// the next quarter.
void FontLibrary::setPixelDensity(float density) {
    // Letters stand between pixels, where a coarse screen would blur them; there they are drawn at twice
    // its density. The steps spare the atlas while a window's edge is dragged.
    const float wanted = std::ceil((density < 1.4F ? density * 2 : density * 1.5F) * 4 - 0.01F) / 4;
    if (std::exchange(rasterDensity_, wanted) != wanted) {
        startNewAtlas();
    }
}

FontLibrary::Glyph FontLibrary::store(Font::Bitmap bitmap, int pixelSize) {
    Texture::Patch& patch = bitmap.pixels;
    if (patch.bytes.empty() || patch.width > kAtlasSide || patch.height > kAtlasSide) {
        return {};
    }
    // The row is full, so the next shelf starts below the tallest patch of this one.
    if (shelfX_ + patch.width > kAtlasSide) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (shelfY_ + patch.height > kAtlasSide) {
        startNewAtlas();
    }
    if (!atlas_) {
        atlas_ = make<Texture>(kAtlasSide, kAtlasSide, Texture::Format::Coverage);
    }
    patch.x = std::exchange(shelfX_, shelfX_ + patch.width);
    patch.y = shelfY_;
    shelfHeight_ = std::max(shelfHeight_, patch.height);

    // The quad ends half a pixel inside the patch, so it samples nothing beside it.
    const Size inner{patch.width - 1, patch.height - 1};
    const auto em = static_cast<float>(pixelSize);
    // Rows run down in the atlas, so uv starts at the bottom with a negative height: a patch at y
    // = 10, 12 high, spans 21.5 to 10.5.
    Glyph glyph{atlas_,
                {(bitmap.bearing + Vec2{0.5, 0.5}) / em, inner * (1 / em)},
                {Vec2{patch.x + 0.5, patch.y + patch.height - 0.5} / kAtlasSide,
                 Size{inner.width, -inner.height} * (1.0F / kAtlasSide)}};
    atlas_->addPatch(std::move(patch));
    return glyph;
}

void FontLibrary::startNewAtlas() {
    atlas_ = nullptr;
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++edition_;
}

}  // namespace engine
