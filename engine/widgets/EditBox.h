#pragma once

#include <string>

#include "engine/gfx/Picture.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/Widget.h"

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
    /// The delegate must outlive the box; it is usually an ancestor.
    void setDelegate(EditBoxDelegate* delegate);

    bool hasFocus() const;
    void focus();

    void onText(const TextEvent& event) override;
    bool onKey(const KeyEvent& event) override;
    void onFocusChanged(bool focused) override;
};

}  // namespace engine
