#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Font;
class Texture;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// A text in a TrueType font, white at first, anchored at its centre and as large as its lines unless
/// given a size. Letters are counted in characters, not bytes.
class Label : public Node {
public:
    static constexpr const char* kDefaultFont = "fonts/arial.ttf";
    static constexpr float kDefaultFontSize = 12;

    explicit Label(std::string text = {}, std::string fontFile = kDefaultFont,
                   float fontSize = kDefaultFontSize);
    ~Label() override;
    static Ref<Label> create(std::string text, std::string fontFile, float fontSize) {
        return make<Label>(std::move(text), std::move(fontFile), fontSize);
    }

    const std::string& text() const { return text_; }
    /// A new text drops the styles of single letters.
    void setText(std::string text);

    const std::string& fontFile() const { return fontFile_; }
    float fontSize() const { return fontSize_; }
    void setFont(std::string fontFile, float fontSize);
    void setFontSize(float fontSize) { setFont(fontFile_, fontSize); }
    void setTextColor(Color color) { textColor_ = color; }
    /// A width of 0 takes it away.
    void setOutline(Color color, float width);

    /// The vertical one shows only in a label that was given a size.
    void setAlign(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Longer lines break, between words where they can. The label is as wide as its widest line;
    /// setSize() wraps at a box's width instead and aligns the text in the box.
    void setWrapWidth(float width);
    void setBreaksWithinWords(bool on);
    void setLineHeight(float height);
    /// A text that would be wider is set in smaller letters. 0 for no limit.
    void setFitWidth(float width);

    std::size_t letterCount() const { return letters_.size(); }
    /// Gives `count` letters from `first` a colour in place of the text colour, and a scale.
    void styleLetters(std::size_t first, std::size_t count, Color color, float scale = 1);
    /// Where a caret before that letter stands, from the label's left edge; letterCount() for the end.
    float caretX(std::size_t letter) const;
    /// What the lines take up, which may be more than a given size.
    Size textSize() const { return textSize_; }

protected:
    void draw(const DrawContext& context) override;
    void onResize() override;

private:
    struct Letter {
        char32_t code = 0;
        Vec2 pen{};  // On the baseline, in the label's space.
        float advance = 0;
        float scale = 1;
        std::optional<Color> color{};
    };
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };
    struct GlyphQuad;

    void layOut();
    void measureLetters();
    std::vector<Line> breakLines(float maxWidth) const;
    void placeLines(const std::vector<Line>& lines);
    void buildQuads();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    float shownFontSize_ = 0;
    std::shared_ptr<Font> font_;
    Color textColor_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    float wrapWidth_ = 0;
    float fitWidth_ = 0;
    float lineHeight_ = 0;
    bool breaksWithinWords_ = false;
    std::optional<Size> box_;

    std::vector<Letter> letters_;
    Size textSize_;
    std::vector<GlyphQuad> quads_;
    std::optional<std::uint64_t> quadsEdition_;
};

}  // namespace engine
