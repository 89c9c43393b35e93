#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/Callback.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TextButton.h"
#include "ui/Art.h"
#include "ui/widgets/GMButtonFrame.h"
#include "ui/widgets/GMCheckBoxFrame.h"
#include "ui/widgets/GMImageViewFrame.h"
#include "ui/widgets/notices/GMWaitNode.h"

// The vocabulary of screens. Each `add` function makes one node, gives it to `parent` and returns it,
// never null: a missing picture is logged and leaves the node empty.
//
//     addLabel(this, text("quit_title"), {.font = kFontSystem3Title, .size = 33, .color = kInk}, {254, 233});
//     addButton(this, {kKeyRes, "res_ok1.png", "res_ok2.png"}, {483, 139}, [this] { submit(); });

namespace vedo {

namespace act = engine::act;

using engine::Color;
using engine::Ref;
using engine::Size;
using engine::Vec2;

inline constexpr Size kDesignSize{1280, 720};
inline constexpr Vec2 kScreenCentre = kDesignSize.centre();

/// The colour of text on a light panel.
inline constexpr Color kInk{26, 26, 26};

/// How much a button grows under the finger; the close buttons of popups grow less.
inline constexpr float kPressScale = 1.05F;
inline constexpr float kSlightPressScale = 1.02F;

struct TextStyle {
    const char* font = kFontSystem3Medium;
    float size = 22;
    Color color = engine::kWhite;
    /// The outline's width.
    float outline = 0;
    Color outlineColor = engine::kBlack;
    Vec2 anchor = engine::kAnchorCentre;
    engine::Align align = engine::Align::Left;
    /// Longer lines break.
    float wrapWidth = 0;
    /// A wider text is set in smaller letters.
    float fitWidth = 0;
    float lineHeight = 0;
};

inline constexpr TextStyle kDialogTitleStyle{.font = kFontSystem3Title, .size = 33, .color = kInk};
inline constexpr TextStyle kDialogTextStyle{.color = kInk, .align = engine::Align::Centre, .wrapWidth = 402};
inline constexpr TextStyle kTabCaptionStyle{
    .font = kFontSystem3Title, .size = 34, .color = engine::kYellow, .outline = 2};

struct EditBoxStyle {
    /// The node's name, by which a test finds it.
    std::string name{};
    std::string placeholder{};
    std::size_t maxLength = 0;
    float fontSize = 22;
    Color color = engine::kWhite;
    bool password = false;
    bool numeric = false;
    engine::EditBoxDelegate* delegate = nullptr;
    /// How much narrower the box is than its field.
    float margin = 40;
    std::uint8_t fieldOpacity = 255;
    /// Stretches the field as a nine-slice.
    std::optional<Size> fieldSize{};
    Art field{kKeyRes, "res_input.png"};
};

/// How far the sides of a screen keep from its edges: 0 but on the one phone that has a notch there.
float notchInset();

/// A plain node, to group others.
engine::Node* addNode(engine::Node* parent, Vec2 position = {}, int z = 0);
engine::Sprite* addSprite(engine::Node* parent, const Art& art, Vec2 position, int z = 0);
/// A picture that can be made touchable, and that passes its opacity on to its children.
GMImageViewFrame* addImage(engine::Node* parent, const Art& art, Vec2 position, int z = 0);
/// A picture stretched to `size` as a nine-slice.
GMImageViewFrame* addBox(engine::Node* parent, const Art& art, Size size, Vec2 position, int z = 0);

Ref<engine::Label> makeLabel(std::string text, const TextStyle& style);
engine::Label* addLabel(engine::Node* parent, std::string text, const TextStyle& style, Vec2 position,
                        int z = 0);
/// A label in the middle of its parent, such as a button or a tab.
engine::Label* addCaption(engine::Node* parent, std::string text, const TextStyle& style);

/// Makes `widget` grow while it is pressed and run `action` when it is released. A `pressScale` of 1
/// leaves it still.
void onPress(engine::Widget* widget, Callback action, float pressScale = kPressScale);
/// A button with press feedback, named after its normal picture.
GMButtonFrame* addButton(engine::Node* parent, const ButtonArt& art, Vec2 position, Callback action,
                         float pressScale = kPressScale);
/// A text to tap. Of the style it takes font, size, colour and anchor.
engine::TextButton* addLink(engine::Node* parent, std::string text, const TextStyle& style, Vec2 position,
                            Callback action);
/// The common check box.
GMCheckBoxFrame* addCheckBox(engine::Node* parent, Vec2 position, bool checked,
                             std::function<void(bool)> onToggle);

/// A field's picture and, as its sibling, the edit box on top of it.
engine::EditBox* addEditBox(engine::Node* parent, const EditBoxStyle& style, Vec2 position);
/// An edit box of that size, for a field that is drawn already.
engine::EditBox* addBareEditBox(engine::Node* parent, const EditBoxStyle& style, Size size, Vec2 position);

/// A bouncing list without a scroll bar; `corner` is its bottom left.
engine::ListView* addList(engine::Node* parent, Size size, Vec2 corner,
                          engine::Axis axis = engine::Axis::Vertical);
/// Hidden until `startWait`.
GMWaitNode* addSpinner(engine::Node* parent, Vec2 position, int z = 0);

/// Turns `panel` into a black veil over the whole screen that takes every touch.
void coverScreen(engine::Panel* panel, std::uint8_t darkness);

}  // namespace vedo
