#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "ui/widgets/tabs/Tab.h"

namespace vedo {

/// The tab of one bet in the lobby; the bet is its value.
class GMTabButtonLobby : public Tab {
public:
    GMTabButtonLobby();

    void setGMValue(int value) override;
    bool getIsRealMoney() const { return isRealMoney; }
    /// Shows from the next `Open` on.
    void setIsRealMoney(bool realMoney) { isRealMoney = realMoney; }
    void setSpriteFrame(const std::string& sheetKey, const std::string& frameName) {
        loadFrameTexture(sheetKey, frameName);
    }

protected:
    void showLook(bool closed) final;

private:
    bool isRealMoney = false;
    engine::Label* valueLabel;
};

}  // namespace vedo
