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
    GMButtonFrame* pushBackButton(const ButtonArt& art, Callback onPress);
    /// An entry that changes between two looks; `onSwitch` hears whether it was pressed in the first.
    void pushBackCheckbox(const ButtonArt& first, const ButtonArt& second, std::function<void(bool)> onSwitch,
                          bool firstLook);

    void cbOpen();
    void cbClose();
    /// Changes at once, while the entries are still moving.
    bool getIsOpenning() const { return IsOpenning; }
    void setIsOpenning(bool open) { IsOpenning = open; }

    float getDistance2Item() const { return Distance2Item; }
    void setDistance2Item(float spacing) { Distance2Item = spacing; }
    /// Where an entry stands in the open menu.
    Vec2 getPositionItemByIndex(int index) const { return {0, 10 - (index + 1) * Distance2Item}; }

private:
    bool takesTouch(const engine::Touch& touch);

    std::vector<engine::Node*> menuItems;
    engine::Sprite* backgroundSprite;
    bool IsOpenning = false;
    float Distance2Item = 0;
};

}  // namespace vedo
