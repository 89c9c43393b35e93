#pragma once

#include <functional>
#include <vector>

#include "ui/Layout.h"

namespace vedo {

/// A column of entries that drops down from its origin, and rolls up again when one is used or the
/// player touches anything else.
class GMScrollMenu : public engine::Node {
public:
    GMScrollMenu();

    void pushBackItem(Ref<engine::Node> item);
    GMButtonFrame* pushBackButton(const ButtonArt& art, std::function<void()> onPress);
    /// An entry that changes between two looks; `onSwitch` hears whether it was pressed in the first.
    void pushBackCheckbox(const ButtonArt& first, const ButtonArt& second, std::function<void(bool)> onSwitch,
                          bool firstLook);

    void cbOpen();
    void cbClose();
    /// Changes at once, while the entries are still moving.
    bool getIsOpenning() const { return IsOpenning_; }
    void setIsOpenning(bool open) { IsOpenning_ = open; }

    float getDistance2Item() const { return Distance2Item_; }
    void setDistance2Item(float spacing) { Distance2Item_ = spacing; }
    /// Where an entry stands in the open menu.
    Vec2 getPositionItemByIndex(int index) const { return {0, 10 - (index + 1) * Distance2Item_}; }

private:
    bool takesTouch(const engine::Touch& touch);

    std::vector<engine::Node*> menuItems_;
    engine::Sprite* backgroundSprite_;
    bool IsOpenning_ = false;
    float Distance2Item_ = 0;
};

}  // namespace vedo
