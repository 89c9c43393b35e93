/*
 * Builds the nodes that screens are made of and applies the shared styles to them. Most helpers
 * create a node, hand it to the parent and return a plain pointer for further set-up, while
 * makeLabel returns a Ref that the caller places itself. Buttons and links both go through
 * onPress, which joins the press effect to the action. Edit boxes share addBareEditBox, whether or
 * not their field is drawn here.
 */
#include "ui/Layout.h"

#include "engine/stage/Stage.h"

namespace vedo {
namespace {

constexpr Color kPlaceholderColor{166, 166, 166};
constexpr float kFieldCorner = 16;

/// The touch handler that swells a widget. It restores the scale that it found, which may be an aspect
/// correction, unless an action has taken the scale over meanwhile.
class PressFeedback {
public:
    PressFeedback(engine::Widget* widget, float factor) : widget_(widget), factor_(factor) {}

    void operator()(engine::TouchPhase phase) const {
        if (phase == engine::TouchPhase::Began) {
            *rest_ = widget_->scale();
            // With a rest scale of 0.8 and a factor of 1.05, the pressed widget stands at 0.84.
            widget_->setScale(*rest_ * factor_);
        } else if (widget_->scale() == *rest_ * factor_) {
            // Reached in phases other than Began. The exact comparison works because the same
            // product is computed again from the same stored values; a different scale means that
            // something else has set it, and it is left alone.
            widget_->setScale(*rest_);
        }
    }

private:
    engine::Widget* widget_;
    float factor_;
    // Shared, because a widget calls a copy of its handler.
    std::shared_ptr<Vec2> rest_ = std::make_shared<Vec2>();
};

}  // namespace

float notchInset() {
    constexpr float kNotchedWidth = 2436;
    // An exact match: a frame of another width, even a wider one, gets 0.
    return engine::stage().frameSize().width == kNotchedWidth ? 40 : 0;
}

engine::Node* addNode(engine::Node* parent, Vec2 position, int z) {
    auto* node = parent->addAt(engine::make<engine::Node>(), position, z);
    // So that a popup's content fades with the popup.
    node->setCascadesOpacity(true);
    return node;
}

engine::Sprite* addSprite(engine::Node* parent, const Art& art, Vec2 position, int z) {
    auto* sprite = parent->addAt(engine::Sprite::create(frameOf(art)), position, z);
    // As in addNode, children fade together with the sprite.
    sprite->setCascadesOpacity(true);
    return sprite;
}

GMImageViewFrame* addImage(engine::Node* parent, const Art& art, Vec2 position, int z) {
    return parent->addAt(engine::make<GMImageViewFrame>(art), position, z);
}

GMImageViewFrame* addBox(engine::Node* parent, const Art& art, Size size, Vec2 position, int z) {
    // Starts without art, because loadBox brings both the picture and its size.
    auto* box = addImage(parent, {}, position, z);
    box->loadBox(art, size);
    return box;
}

Ref<engine::Label> makeLabel(std::string text, const TextStyle& style) {
    auto label = engine::Label::create({}, style.font, style.size);
    label->setTextColor(style.color);
    label->setOutline(style.outlineColor, style.outline);
    label->setAnchor(style.anchor);
    label->setAlign(style.align, engine::VerticalAlign::Centre);
    label->setWrapWidth(style.wrapWidth);
    label->setFitWidth(style.fitWidth);
    label->setLineHeight(style.lineHeight);
    // Comes last, so that the text is laid out with the font, outline and widths already in place.
    label->setText(std::move(text));
    return label;
}

engine::Label* addLabel(engine::Node* parent, std::string text, const TextStyle& style, Vec2 position,
                        int z) {
    return parent->addAt(makeLabel(std::move(text), style), position, z);
}

engine::Label* addCaption(engine::Node* parent, std::string text, const TextStyle& style) {
    // The centre is taken once, from the parent's present size, so the parent must have its size
    // before this call. A parent of 200 by 60 puts the caption at 100, 30.
    return addLabel(parent, std::move(text), style, parent->size().centre());
}

void onPress(engine::Widget* widget, Callback action, float pressScale) {
    widget->setTouchable(true);
    // This handler does nothing but scale; the action hangs on the click, so the two stay
    // independent.
    widget->onTouch(PressFeedback(widget, pressScale));
    widget->onClick(std::move(action));
}

GMButtonFrame* addButton(engine::Node* parent, const ButtonArt& art, Vec2 position, Callback action,
                         float pressScale) {
    auto* button = parent->addAt(engine::make<GMButtonFrame>(art), position);
    onPress(button, std::move(action), pressScale);
    return button;
}

engine::TextButton* addLink(engine::Node* parent, std::string text, const TextStyle& style, Vec2 position,
                            Callback action) {
    auto* link =
        parent->addAt(engine::make<engine::TextButton>(std::move(text), style.font, style.size), position);
    link->setTextColor(style.color);
    link->setAnchor(style.anchor);
    // A factor of 1 makes the press effect write back the scale it found, so the text stays still.
    onPress(link, std::move(action), 1);
    return link;
}

GMCheckBoxFrame* addCheckBox(engine::Node* parent, Vec2 position, bool checked,
                             std::function<void(bool)> onToggle) {
    auto* box = parent->addAt(GMCheckBoxFrame::create(kKeyRes, "res_check1.png", kKeyRes, "res_check2.png"),
                              position);
    box->setChecked(checked);
    box->onToggle(std::move(onToggle));
    return box;
}

engine::EditBox* addEditBox(engine::Node* parent, const EditBoxStyle& style, Vec2 position) {
    auto* field = addSprite(parent, style.field, position);
    field->setOpacity(style.fieldOpacity);
    // The stretch must come before the edit box is made, because the box is measured from the
    // field's final size.
    if (style.fieldSize) {
        field->setNineSlice({kFieldCorner});
        field->setSize(*style.fieldSize);
    }
    // A field 300 wide with a margin of 40 gets a box 260 wide. A margin wider than the field
    // gives 0 instead of a negative width.
    return addBareEditBox(
        parent, style, {std::max(0.F, field->size().width - style.margin), field->size().height}, position);
}

engine::EditBox* addBareEditBox(engine::Node* parent, const EditBoxStyle& style, Size size, Vec2 position) {
    // The box's own background is kClearBox, so that the field drawn beneath it stays visible.
    auto* box = parent->addAt(engine::make<engine::EditBox>(size, frameOf(kClearBox)), position);
    box->setName(style.name);
    box->setFont(kFontSystem3Medium, style.fontSize);
    box->setTextColor(style.color);
    box->setPlaceholder(style.placeholder);
    box->setPlaceholderColor(kPlaceholderColor);
    box->setMaxLength(style.maxLength);
    box->setPassword(style.password);
    box->setNumeric(style.numeric);
    box->setDelegate(style.delegate);
    return box;
}

engine::ListView* addList(engine::Node* parent, Size size, Vec2 corner, engine::Axis axis) {
    auto* list = parent->addAt(engine::make<engine::ListView>(axis), corner);
    list->setSize(size);
    list->setBounces(true);
    list->setShowsScrollBar(false);
    return list;
}

GMWaitNode* addSpinner(engine::Node* parent, Vec2 position, int z) {
    return parent->addAt(engine::make<GMWaitNode>(), position, z);
}

void coverScreen(engine::Panel* panel, std::uint8_t darkness) {
    panel->setSize(kDesignSize);
    // The darkness is the veil's alpha: 0 leaves the screen as it is, 128 dims it by about half,
    // and 255 hides it.
    panel->setBackground(engine::kBlack.withAlpha(darkness));
    panel->setTouchable(true);
}

}  // namespace vedo
