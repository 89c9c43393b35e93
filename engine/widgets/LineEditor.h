#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

/// The letters of an edit box, with its caret, its selection and the rules for what may be typed.
class LineEditor {
public:
    const std::u32string& letters() const { return letters_; }
    /// Not bound by the rules for typing. The caret goes to the end.
    void setLetters(std::u32string letters);

    /// 0 for no limit.
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    void setNumeric(bool on) { numeric_ = on; }

    std::size_t caret() const { return caret_; }
    bool hasSelection() const { return caret_ != mark_; }
    std::size_t selectionStart() const { return std::min(caret_, mark_); }
    std::size_t selectionEnd() const { return std::max(caret_, mark_); }
    std::u32string selectedLetters() const;

    void moveTo(std::size_t place, bool selecting);
    void moveLeft(bool selecting);
    void moveRight(bool selecting);
    void selectAll();

    /// Puts what the rules allow of the text in place of the selection; if that is nothing, nothing changes.
    void type(std::u32string_view text);
    void eraseBackwards();
    void eraseForwards();
    void eraseSelection();

private:
    std::u32string letters_;
    std::size_t caret_ = 0;
    std::size_t mark_ = 0;  // The selection's other end.
    std::size_t maxLength_ = 0;
    bool numeric_ = false;
};

}  // namespace engine
