#include "engine/widgets/LineEditor.h"

#include <algorithm>

namespace engine {
namespace {

/// Bounds what a paste can cost in a box without a limit of its own.
constexpr std::size_t kLongestLine = 10'000;

bool isControl(char32_t letter) {
    return letter < U' ' || (letter >= 0x7F && letter < 0xA0);
}

bool isDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

}  // namespace

void LineEditor::setLetters(std::u32string letters) {
    letters_ = std::move(letters);
    moveTo(letters_.size(), false);
}

std::u32string LineEditor::selectedLetters() const {
    return letters_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void LineEditor::moveTo(std::size_t place, bool selecting) {
    caret_ = std::min(place, letters_.size());
    if (!selecting) {
        mark_ = caret_;
    }
}

void LineEditor::moveLeft(bool selecting) {
    moveTo(hasSelection() && !selecting ? selectionStart() : std::max<std::size_t>(caret_, 1) - 1, selecting);
}

void LineEditor::moveRight(bool selecting) {
    moveTo(hasSelection() && !selecting ? selectionEnd() : caret_ + 1, selecting);
}

void LineEditor::selectAll() {
    mark_ = 0;
    caret_ = letters_.size();
}

void LineEditor::type(std::u32string_view text) {
    // A copied line brings its line break along; between two lines, one stands for a space.
    text = text.substr(0, text.find_last_not_of(U"\r\n") + 1);
    const std::size_t limit = maxLength_ > 0 ? maxLength_ : kLongestLine;
    const std::size_t kept = letters_.size() - (selectionEnd() - selectionStart());
    std::u32string allowed;
    for (const char32_t given : text) {
        const char32_t letter = given == U'\n' || given == U'\t' ? U' ' : given;
        if (kept + allowed.size() < limit && (numeric_ ? isDigit(letter) : !isControl(letter))) {
            allowed += letter;
        }
    }
    if (!allowed.empty()) {
        eraseSelection();
        letters_.insert(caret_, allowed);
        moveTo(caret_ + allowed.size(), false);
    }
}

void LineEditor::eraseBackwards() {
    if (!hasSelection()) {
        moveLeft(true);
    }
    eraseSelection();
}

void LineEditor::eraseForwards() {
    if (!hasSelection()) {
        moveRight(true);
    }
    eraseSelection();
}

void LineEditor::eraseSelection() {
    letters_.erase(selectionStart(), selectionEnd() - selectionStart());
    moveTo(selectionStart(), false);
}

}  // namespace engine
