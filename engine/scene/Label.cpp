/*
 * Turns a text into rectangles of glyph texture. A change of text, font or layout setting runs
 * layOut(), which measures the letters, breaks them into lines and gives each letter its pen
 * position. draw() then builds quads from those pens, but only when quadsEdition_ is empty or no
 * longer matches the font library's edition. While there is no font, both layout and drawing
 * return early.
 */
#include "engine/scene/Label.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/stage/Stage.h"

namespace engine {
namespace {

/// Far more than a screen can show; it bounds what a text from outside can cost.
constexpr std::size_t kMostLetters = 20'000;

/// A comma or a colon stays with the word before it, even when a blank parts them.
bool mayBeginLine(char32_t code) {
    return code != U',' && code != U':';
}

// Control characters count as blanks too, the line feed among them; a no-break space does not.
bool isBlank(char32_t code) {
    return code <= U' ';
}

/// The share of the spare room that goes before the text.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Rests on the order of both enums: Left and Top give 0, Centre 0.5, Right and Bottom 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

// A missing colour is resolved in draw(), so setTextColor() takes effect without new quads.
struct Label::GlyphQuad {
    FontLibrary::Glyph glyph;  // Its box is in the label's space.
    bool isOutline = false;
    std::optional<Color> color;
};

// setText() returns early for an empty text, so the layout of an empty label comes from setFont().
Label::Label(std::string text, std::string fontFile, float fontSize) {
    setAnchor(kAnchorCentre);
    setFont(std::move(fontFile), fontSize);
    setText(std::move(text));
}

// Defined here because the vector of GlyphQuad needs the complete type to be destroyed.
Label::~Label() = default;

void Label::setText(std::string text) {
    // styleLetters() gives a colour to each letter it touches, so a colour marks a styled letter
    // even if only its scale was wanted. The same text must then be set again to drop the styles.
    const bool styled =
        std::any_of(letters_.begin(), letters_.end(), [](const Letter& letter) { return letter.color; });
    if (text == text_ && !styled) {
        return;
    }
    text_ = std::move(text);
    letters_.clear();
    // text_ keeps the whole text; only the letters are cut off, so letterCount() can be smaller
    // than the text.
    for (const char32_t code : utf8::decode(text_).substr(0, kMostLetters)) {
        letters_.push_back({.code = code});
    }
    layOut();
}

void Label::setFont(std::string fontFile, float fontSize) {
    fontFile_ = std::move(fontFile);
    // Written so that a NaN ends up as 1 as well.
    fontSize_ = fontSize > 1 ? fontSize : 1;
    font_ = stage().fonts().font(fontFile_);
    layOut();
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    // An outline moves no letter, so the layout stands and only the quads are dropped.
    quadsEdition_.reset();
}

void Label::setAlign(Align horizontal, VerticalAlign vertical) {
    align_ = horizontal;
    verticalAlign_ = vertical;
    layOut();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void Label::setBreaksWithinWords(bool on) {
    breaksWithinWords_ = on;
    layOut();
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    layOut();
}

void Label::setFitWidth(float width) {
    fitWidth_ = width;
    layOut();
}

void Label::styleLetters(std::size_t first, std::size_t count, Color color, float scale) {
    // Comparing the difference avoids first + count, which could wrap around for a huge count.
    for (std::size_t i = first; i < letters_.size() && i - first < count; ++i) {
        letters_[i].color = color;
        letters_[i].scale = scale;
    }
    layOut();
}

float Label::caretX(std::size_t letter) const {
    if (letter < letters_.size()) {
        return letters_[letter].pen.x;
    }
    return letters_.empty() ? 0 : letters_.back().pen.x + letters_.back().advance;
}

void Label::onResize() {
    // Reached through setSize(); from now on the box's width replaces wrapWidth_ in layOut().
    box_ = size();
    layOut();
}

void Label::layOut() {
    quadsEdition_.reset();
    if (!font_) {
        return;
    }
    // Leaves shownFontSize_ and the letters' advances at the size of the last call, and
    // placeLines() and buildQuads() go on from there.
    const auto measure = [this](float fontSize) {
        shownFontSize_ = fontSize;
        measureLetters();
        auto lines = breakLines(box_ ? box_->width : wrapWidth_);
        textSize_ = {};
        for (const Line& line : lines) {
            textSize_.width = std::max(textSize_.width, line.width);
        }
        return lines;
    };
    auto lines = measure(fontSize_);
    // At size 24, a text 300 wide with a limit of 200 is measured again at 24 * 200 / 300 = 16.
    // The lines are broken anew as well, since smaller letters may fit differently.
    if (fitWidth_ > 0 && textSize_.width > fitWidth_) {
        // Whole sizes, so that a changing amount does not fill the atlas with near copies.
        lines = measure(std::max(1.0F, std::floor(fontSize_ * fitWidth_ / textSize_.width)));
    }
    placeLines(lines);
}

void Label::measureLetters() {
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        Letter& letter = letters_[i];
        float ems = letter.code < U' ' ? 0 : font_->advance(letter.code);
        // Kerning goes into the advance of the left letter of a pair, so later steps need only add
        // up advances.
        if (ems > 0 && i + 1 < letters_.size()) {
            ems += font_->kerning(letter.code, letters_[i + 1].code);
        }
        letter.advance = ems * shownFontSize_ * letter.scale;
    }
}

// Each line starts where the last one ended, so no letter is skipped, blanks included. With
// letters 10 wide and a limit of 50, "abc defg" overflows at "e"; the line falls back to the gap
// after the blank, with an ink width of 30, and the next starts at "d". With breaks within words
// it ends after "d" instead, 50 wide.
std::vector<Label::Line> Label::breakLines(float maxWidth) const {
    std::vector<Line> lines;
    for (std::size_t next = 0; next < letters_.size();) {
        Line line{next, next, 0};
        std::optional<Line> upToLastGap;
        float inkWidth = 0;
        while (line.end < letters_.size()) {
            const Letter& letter = letters_[line.end];
            const bool overflows = maxWidth > 0 && line.width + letter.advance > maxWidth + 0.01F;
            // Blanks may hang over the edge, and the first letter is taken however wide it is;
            // otherwise a narrow limit would yield empty lines forever.
            if (overflows && !isBlank(letter.code) && line.end > line.first) {
                line =
                    upToLastGap && !breaksWithinWords_ ? *upToLastGap : Line{line.first, line.end, inkWidth};
                break;
            }
            ++line.end;
            line.width += letter.advance;
            // The line feed belongs to the line it ends, so one at the very end of the text adds
            // no empty line.
            if (letter.code == U'\n') {
                break;
            }
            if (!isBlank(letter.code)) {
                inkWidth = line.width;
            } else if (line.end == letters_.size() || mayBeginLine(letters_[line.end].code)) {
                upToLastGap = {line.first, line.end, inkWidth};
            }
        }
        // Hanging blanks must not push centred or right-aligned text aside, so only the ink
        // counts.
        if (maxWidth > 0 && line.width > maxWidth) {
            line.width = inkWidth;
        }
        next = line.end;
        lines.push_back(line);
    }
    return lines;
}

void Label::placeLines(const std::vector<Line>& lines) {
    const float natural = font_->height() * shownFontSize_;
    const float pitch = lineHeight_ > 0 ? lineHeight_ : natural;
    textSize_.height = pitch * static_cast<float>(lines.size());
    // Must come before size() is read below: without a given size, the box is now the text itself
    // and no height is spare.
    setNaturalSize(textSize_);

    const float spareHeight = size().height > 0 ? size().height - textSize_.height : 0;
    // y points up, so the first baseline is found from the top and later ones lie lower. In a box
    // 100 high, two lines of pitch 30 and natural height 20, centred, leave 40 spare: the first
    // line's top is at 100 - 20 - 5 = 75, and the ascent goes off that.
    float baseline = size().height - spareHeight * shareBefore(verticalAlign_) - (pitch - natural) / 2 -
                     font_->ascent() * shownFontSize_;
    for (const Line& line : lines) {
        float x = (size().width - line.width) * shareBefore(align_);
        for (std::size_t i = line.first; i < line.end; ++i) {
            letters_[i].pen = {x, baseline};
            x += letters_[i].advance;
        }
        baseline -= pitch;
    }
}

void Label::buildQuads() {
    FontLibrary& fonts = stage().fonts();
    // Noted before the glyphs are fetched, so if fetching changes the edition, the next draw()
    // builds again.
    quadsEdition_ = fonts.edition();
    quads_.clear();
    const auto addLayer = [&](float outline) {
        for (const Letter& letter : letters_) {
            if (isBlank(letter.code)) {
                continue;
            }
            const float em = shownFontSize_ * letter.scale;
            auto glyph = fonts.glyph(*font_, letter.code, em, outline);
            // The glyph's box comes in ems relative to the pen.
            glyph.box = {letter.pen + glyph.box.origin * em, glyph.box.size * em};
            quads_.push_back({std::move(glyph), outline > 0, letter.color});
        }
    };
    // All outlines go first, so that none covers a neighbouring letter.
    if (outlineWidth_ > 0) {
        addLayer(outlineWidth_);
    }
    addLayer(0);
}

void Label::draw(const DrawContext& context) {
    if (!font_) {
        return;
    }
    if (quadsEdition_ != stage().fonts().edition()) {
        buildQuads();
    }
    const Color shade = drawColor(context);
    for (const GlyphQuad& quad : quads_) {
        const Color color = quad.isOutline ? outlineColor_ : quad.color.value_or(textColor_);
        context.list.addRect(quad.glyph.texture.get(), context.transform, quad.glyph.box, quad.glyph.uv,
                             color * shade);
    }
}

}  // namespace engine
