#pragma once

#include <string>

#include "wallet/cashout/DebugDorovuUI.h"

namespace vedo {

/// The tile of a reward: its picture, which is downloaded once, with its name and price below.
class DebugDorovuUI::DestroyItemsRoot : public GMButtonFrame {
public:
    const DestroyItemsValue& getItemsValue() const { return reward_; }
    /// Leaves the labels and the picture as they are.
    void setItemsValue(DestroyItemsValue reward) { reward_ = std::move(reward); }
    /// A reward without an id leaves the tile empty.
    void refreshWithData(const DestroyItemsValue& reward);

    static std::string getPathFileOfLink(const std::string& url);
    void downloadIcon(const std::string& url);
    void loadIconExit(const std::string& path);

protected:
    struct Look {
        Size tile;
        /// What the picture is stretched to.
        Size icon;
        TextStyle name;
        float nameY = 0;
        float priceY = 0;
    };

    void build(const Look& look);

private:
    void makeRoomForSecondLine();

    DestroyItemsValue reward_;
    bool nameWraps_ = false;
    engine::Sprite* icon_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* price_ = nullptr;
};

/// The wide tile of a phone card.
class DebugDorovuUI::DestroyItems1 : public DestroyItemsRoot {
public:
    bool init();
};

/// The tile of other goods, whose name may take two lines.
class DebugDorovuUI::DestroyItems2 : public DestroyItemsRoot {
public:
    bool init();
};

}  // namespace vedo
