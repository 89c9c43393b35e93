/*
 * Lets a column of entries drop from the node's origin and roll back into it. `cbOpen` and
 * `cbClose` flip the open flag at once and then start one staggered motion for each entry and one
 * for the background; the touch handler looks at both the flag and the background's visibility,
 * which differ while the menu is closing. Buttons and checkboxes close the menu after their own
 * action has run.
 */
#include "services/GMScrollMenu.h"

#include "common/GMCommon.h"

namespace vedo {
namespace {

constexpr int kFirstLook = 0;
constexpr int kSecondLook = 1;
constexpr Vec2 kRolledUp{1, 0};

/// Each entry takes a little longer than the one above it, and the panel longest.
double lag(int index) {
    return 0.05 * index;
}

// Entry 0 travels for 0.3, entry 1 for 0.35; behind four entries the background has index 4 and
// takes 0.5.
double travelTime(int index) {
    return 0.3 + lag(index);
}

void unroll(engine::Node* node, int index, act::Step motion) {
    // Without this, a roll-up still in progress would reach its final hide and make the reopened
    // entry vanish.
    node->stopActions();
    node->setOpacity(0);
    node->run(act::sequence(act::show(),
                            act::easeBackOut(act::together(std::move(motion), act::fadeIn(lag(index))))));
}

void rollUp(engine::Node* node, int index, act::Step motion) {
    node->stopActions();
    // Hiding comes last, so the node can be seen during the whole way back; `unroll` has to show
    // it again for that reason.
    node->run(act::sequence(
        act::together(act::easeBackIn(std::move(motion)), act::fadeOut(travelTime(index))), act::hide()));
}

}  // namespace

GMScrollMenu::GMScrollMenu() : backgroundSprite(addSprite(this, {kKeySelectGame, "sl_croll_bg.png"}, {})) {
    // With the anchor at the top, growing from height 0 to 1 pulls the panel downwards.
    backgroundSprite->setAnchor(engine::kAnchorTop);
    backgroundSprite->setVisible(false);
    backgroundSprite->setScale(kRolledUp);
    setTouchListener({.began = std::bind_front(&GMScrollMenu::takesTouch, this)});
    GMCommon::autoScaleNode(this);
}

void GMScrollMenu::pushBackItem(Ref<engine::Node> item) {
    item->setVisible(IsOpenning);
    menuItems.push_back(addAt(std::move(item), {}));
}

GMButtonFrame* GMScrollMenu::pushBackButton(const ButtonArt& art, Callback onPress) {
    const auto button = engine::make<GMButtonFrame>(art);
    // The namespace is spelled out because the parameter `onPress` hides the function of that
    // name. An empty action is allowed, and the press then just closes the menu.
    vedo::onPress(button.get(), [this, onPress = std::move(onPress)] {
        if (onPress) {
            onPress();
        }
        cbClose();
    });
    pushBackItem(button);
    return button.get();
}

void GMScrollMenu::pushBackCheckbox(const ButtonArt& first, const ButtonArt& second,
                                    std::function<void(bool)> onSwitch, bool firstLook) {
    auto* entry = pushBackButton({}, {});
    const auto showLook = [entry, first, second](bool isFirst) {
        const ButtonArt& look = isFirst ? first : second;
        entry->setName(look.normal);
        entry->setArt(look);
        // The tag is the entry's only record of its state. Pressed in the first look, it reports
        // true and then shows the second; the next press reports false.
        entry->setTag(isFirst ? kFirstLook : kSecondLook);
    };
    showLook(firstLook);
    entry->onClick([this, entry, showLook, onSwitch = std::move(onSwitch)] {
        const bool wasFirst = entry->tag() == kFirstLook;
        if (onSwitch) {
            onSwitch(wasFirst);
        }
        showLook(!wasFirst);
        cbClose();
    });
}

void GMScrollMenu::cbOpen() {
    IsOpenning = true;
    int index = 0;
    for (auto* item : menuItems) {
        // With a spacing of 60, entry 0 goes to y -50 and entry 1 to y -110.
        unroll(item, index, act::moveTo(travelTime(index), getPositionItemByIndex(index)));
        ++index;
    }
    unroll(backgroundSprite, index, act::scaleTo(travelTime(index), 1));
}

void GMScrollMenu::cbClose() {
    IsOpenning = false;
    int index = 0;
    for (auto* item : menuItems) {
        rollUp(item, index, act::moveTo(travelTime(index), {}));
        ++index;
    }
    rollUp(backgroundSprite, index, act::scaleTo(travelTime(index), kRolledUp));
}

bool GMScrollMenu::takesTouch(const engine::Touch& touch) {
    // Holds during the roll-up as well, so a touch on the closing panel does not reach what lies
    // behind it. A touch outside an open menu closes it and is used up too.
    if (backgroundSprite->isVisible() && backgroundSprite->containsWorldPoint(touch.location)) {
        return true;
    }
    if (!IsOpenning) {
        return false;
    }
    cbClose();
    return true;
}

}  // namespace vedo
