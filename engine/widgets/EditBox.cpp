#include "engine/widgets/EditBox.h"

#include "engine/core/Utf8.h"
#include "engine/stage/Stage.h"

namespace engine {
namespace {

constexpr float kPadding = 6;
constexpr float kStrokeWidth = 2;
constexpr float kCaretHeightInEms = 1.15F;
constexpr float kBlinkSeconds = 0.53F;
constexpr char32_t kPasswordDot = U'\u2022';
constexpr Color kSelectionColor{70, 140, 230, 120};

Vec2 middleOf(const Node& node) {
    return node.toWorld(node.size().centre());
}

bool takesTapAt(const EditBox& box, Vec2 localPoint) {
    return box.isOnStage() && Widget::at(*stage().scene(), box.toWorld(localPoint)) == &box;
}

/// As behind a dialog. A box that is only partly hidden, or partly scrolled out of view, is not.
bool isCovered(const EditBox& box) {
    const float right = box.size().width - 1;
    const float top = box.size().height - 1;
    const Vec2 probes[] = {box.size().centre(), {1, 1}, {1.0F, top}, {right, 1.0F}, {right, top}};
    return std::none_of(std::begin(probes), std::end(probes),
                        [&](Vec2 probe) { return takesTapAt(box, probe); });
}

/// The boxes that a tap would reach, which leaves out those behind a dialog.
void collectReachable(Node& node, std::vector<EditBox*>& boxes) {
    if (auto* box = dynamic_cast<EditBox*>(&node); box && takesTapAt(*box, box->size().centre())) {
        boxes.push_back(box);
    }
    for (const auto& child : node.children()) {
        collectReachable(*child, boxes);
    }
}

bool isReadBefore(const EditBox* a, const EditBox* b) {
    const auto place = [](Vec2 middle) { return std::pair(-std::round(middle.y), middle.x); };
    return place(middleOf(*a)) < place(middleOf(*b));
}

}  // namespace

EditBox::EditBox(Size size, Ref<SpriteFrame> background) : background_{std::move(background), NineSlice{}} {
    setAnchor(kAnchorCentre);
    setTouchable(true);
    viewport_->setClipsChildren(true);
    viewport_->setCascadesOpacity(true);
    add(viewport_);
    for (const Ref<Node>& part : {Ref<Node>(selection_), Ref<Node>(placeholder_), Ref<Node>(label_),
                                  Ref<Node>(underline_), Ref<Node>(caret_)}) {
        viewport_->add(part)->setAnchor(kAnchorLeft);
    }
    selection_->setBackground(kSelectionColor);
    setTextColor(kWhite);
    setPlaceholderColor(kGrey);
    setFont(Label::kDefaultFont, std::floor(size.height / 2));
    setSize(size);
}

std::string EditBox::text() const {
    return utf8::encode(editor_.letters());
}

void EditBox::setText(const std::string& text) {
    composition_.clear();
    editor_.setLetters(utf8::decode(text));
    refresh();
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    label_->setFont(fontFile, fontSize);
    placeholder_->setFont(fontFile, fontSize);
    refresh();
}

void EditBox::setTextColor(Color color) {
    label_->setTextColor(color);
    caret_->setBackground(color);
    underline_->setBackground(color);
}

void EditBox::setPlaceholder(std::string text) {
    placeholder_->setText(std::move(text));
}

void EditBox::setPlaceholderColor(Color color) {
    placeholder_->setTextColor(color);
}

void EditBox::setMaxLength(std::size_t length) {
    editor_.setMaxLength(length);
}

void EditBox::setNumeric(bool on) {
    editor_.setNumeric(on);
}

void EditBox::setPassword(bool on) {
    password_ = on;
    refresh();
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    delegate_ = delegate;
}

void EditBox::focus() {
    stage().input().setFocus(this);
}

void EditBox::dropFocus() {
    if (focused_) {
        stage().input().setFocus(nullptr);
    }
}

void EditBox::onFocusChanged(bool focused) {
    focused_ = focused;
    setUpdating(focused);
    // An input method holds the last word until a space follows; a click on "send" must not lose it.
    edit([this] {
        editor_.type(std::exchange(composition_, {}));
        editor_.moveTo(editor_.letters().size(), false);
    });
}

void EditBox::onEnabledChanged() {
    if (!isEnabled()) {
        dropFocus();
    }
}

void EditBox::onText(const TextEvent& event) {
    if (isCovered(*this)) {
        dropFocus();
        return;
    }
    edit([&] {
        composition_ = utf8::decode(event.text);
        if (!event.composing) {
            editor_.type(std::exchange(composition_, {}));
        } else if (!composition_.empty()) {
            editor_.eraseSelection();
        }
    });
}

bool EditBox::onKey(const KeyEvent& event) {
    if (isCovered(*this)) {
        dropFocus();
        return false;
    }
    if (event.key == Key::Enter) {
        submit();
    } else if (event.key == Key::Tab) {
        focusNeighbour(event.shift);
    } else if (event.key == Key::Back) {
        composition_.clear();
        dropFocus();
    } else if (composition_.empty()) {
        edit([&] { applyEditingKey(event); });
    }
    return true;
}

void EditBox::submit() {
    dropFocus();
    if (delegate_ && isOnStage()) {
        delegate_->editBoxReturn(this);
    }
}

void EditBox::focusNeighbour(bool backwards) {
    std::vector<EditBox*> boxes;
    collectReachable(*stage().scene(), boxes);
    if (boxes.empty()) {
        return;
    }
    std::stable_sort(boxes.begin(), boxes.end(), isReadBefore);
    if (backwards) {
        std::reverse(boxes.begin(), boxes.end());
    }
    auto place = std::find(boxes.begin(), boxes.end(), this);
    const Ref<EditBox> next = place == boxes.end() || ++place == boxes.end() ? boxes.front() : *place;
    next->focus();
    next->editor_.selectAll();
    next->refresh();
}

void EditBox::applyEditingKey(const KeyEvent& event) {
    switch (event.key) {
        case Key::Left:
            return editor_.moveLeft(event.shift);
        case Key::Right:
            return editor_.moveRight(event.shift);
        case Key::Home:
            return editor_.moveTo(0, event.shift);
        case Key::End:
            return editor_.moveTo(editor_.letters().size(), event.shift);
        case Key::SelectAll:
            return editor_.selectAll();
        case Key::Backspace:
            return editor_.eraseBackwards();
        case Key::Delete:
            return editor_.eraseForwards();
        case Key::Paste:
            return editor_.type(utf8::decode(stage().clipboard()));
        case Key::Copy:
        case Key::Cut:
            if (editor_.hasSelection() && !password_) {
                stage().setClipboard(utf8::encode(editor_.selectedLetters()));
                if (event.key == Key::Cut) {
                    editor_.eraseSelection();
                }
            }
            return;
        default:
            return;
    }
}

bool EditBox::touchBegan(const Touch& touch) {
    if (!Widget::touchBegan(touch)) {
        return false;
    }
    // Taking the focus may scroll the text, so the letter under the finger is found first.
    const std::size_t place = placeAt(touch.location);
    if (isEnabled()) {
        focus();
    }
    placeCaret(place, false);
    return true;
}

void EditBox::touchMoved(const Touch& touch) {
    Widget::touchMoved(touch);
    placeCaret(placeAt(touch.location), true);
}

std::size_t EditBox::placeAt(Vec2 point) const {
    const float x = label_->toLocal(point).x;
    std::size_t place = 0;
    while (place < label_->letterCount() && x > (label_->caretX(place) + label_->caretX(place + 1)) / 2) {
        ++place;
    }
    return place;
}

void EditBox::placeCaret(std::size_t place, bool selecting) {
    if (focused_ && composition_.empty()) {
        editor_.moveTo(place, selecting);
        refresh();
    }
}

void EditBox::edit(const std::function<void()>& change) {
    const std::u32string before = editor_.letters();
    change();
    refresh();
    if (delegate_ && isOnStage() && editor_.letters() != before) {
        delegate_->editBoxChanged(this);
    }
}

void EditBox::onResize() {
    viewport_->setPosition({kPadding, 0});
    viewport_->setSize({std::max(0.0F, size().width - 2 * kPadding), size().height});
    refresh();
}

void EditBox::refresh() {
    std::u32string shown = editor_.letters();
    shown.insert(editor_.caret(), composition_);
    for (char32_t& letter : shown) {
        letter = password_ ? kPasswordDot : std::max(letter, U' ');
    }
    label_->setText(utf8::encode(shown));
    placeholder_->setVisible(shown.empty());

    const std::size_t caret = editor_.caret() + composition_.size();
    scrollToShow(focused_ ? label_->caretX(caret) : 0);
    const float middle = size().height / 2;
    const float height = label_->fontSize() * kCaretHeightInEms;
    label_->setPosition({-scroll_, middle});
    placeholder_->setPosition({0, middle});

    const auto span = [this](Panel& panel, std::size_t from, std::size_t to, float y, float thickness) {
        panel.setPosition({label_->caretX(from) - scroll_, y});
        panel.setSize({label_->caretX(to) - label_->caretX(from), thickness});
    };
    span(*selection_, editor_.selectionStart(), editor_.selectionEnd(), middle, height);
    span(*underline_, editor_.caret(), caret, middle - height / 2, kStrokeWidth);
    caret_->setPosition({label_->caretX(caret) - scroll_, middle});
    caret_->setSize({kStrokeWidth, height});
    caret_->setVisible(focused_);
    blinkTime_ = 0;
}

void EditBox::scrollToShow(float caretX) {
    const float room = std::max(0.0F, viewport_->size().width - kStrokeWidth);
    const float textEnd = label_->caretX(label_->letterCount());
    scroll_ = std::clamp(scroll_, caretX - room, caretX);
    scroll_ = std::clamp(scroll_, 0.0F, std::max(0.0F, textEnd - room));
}

void EditBox::update(float dt) {
    blinkTime_ = std::fmod(blinkTime_ + dt, 2 * kBlinkSeconds);
    caret_->setVisible(focused_ && blinkTime_ < kBlinkSeconds);
    if (isCovered(*this)) {
        dropFocus();
    }
}

void EditBox::draw(const DrawContext& context) {
    background_.draw(context, {{}, size()}, drawColor(context));
}

}  // namespace engine
