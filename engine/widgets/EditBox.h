#pragma once

#include <string>

#include "engine/gfx/Picture.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Label.h"
#include "engine/widgets/LineEditor.h"
#include "engine/widgets/Panel.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    /// The return key was pressed.
    virtual void editBoxReturn(EditBox* box) = 0;
    virtual void editBoxChanged(EditBox* /*box*/) {}
};

/// One line of text to type in, anchored at its centre. Tab moves on to the next box that can be reached.
class EditBox : public Widget, public TextTarget {
public:
    /// The background, if any, is stretched as a nine-slice.
    explicit EditBox(Size size, Ref<SpriteFrame> background = nullptr);

    std::string text() const;
    /// Tells no delegate.
    void setText(const std::string& text);
    void setFont(const std::string& fontFile, float fontSize);
    void setTextColor(Color color);
    /// Shown in the text's font while the box is empty.
    void setPlaceholder(std::string text);
    void setPlaceholderColor(Color color);

    /// In characters; 0 for no limit.
    void setMaxLength(std::size_t length);
    /// Takes only digits.
    void setNumeric(bool on);
    /// Shows dots, and lets nothing be copied.
    void setPassword(bool on);
    bool isPassword() const { return password_; }
    /// The delegate must outlive the box; it is usually an ancestor.
    void setDelegate(EditBoxDelegate* delegate);

    bool hasFocus() const { return focused_; }
    void focus();

    void onText(const TextEvent& event) override;
    bool onKey(const KeyEvent& event) override;
    void onFocusChanged(bool focused) override;

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    bool keepsDrag(Axis axis) const override { return axis == Axis::Horizontal; }
    void onEnabledChanged() override;
    void onResize() override;
    void update(float dt) override;
    void draw(const DrawContext& context) override;

private:
    void dropFocus();
    void focusNeighbour(bool backwards);
    void submit();
    void applyEditingKey(const KeyEvent& event);
    /// The place between two letters that is nearest to a point of the scene.
    std::size_t placeAt(Vec2 point) const;
    void placeCaret(std::size_t place, bool selecting);
    /// Makes a change that the player asked for, and tells the delegate if the text differs after it.
    void edit(const std::function<void()>& change);
    void refresh();
    void scrollToShow(float caretX);

    Picture background_;
    Ref<Node> viewport_ = make<Node>();
    Ref<Label> label_ = make<Label>();
    Ref<Label> placeholder_ = make<Label>();
    Ref<Panel> selection_ = make<Panel>();
    Ref<Panel> underline_ = make<Panel>();
    Ref<Panel> caret_ = make<Panel>();

    LineEditor editor_;
    std::u32string composition_;
    EditBoxDelegate* delegate_ = nullptr;
    bool password_ = false;
    bool focused_ = false;
    float scroll_ = 0;
    float blinkTime_ = 0;
};

}  // namespace engine
