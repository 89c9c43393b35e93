#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/GM_ME_Data.h"
#include "net/GMJsonMessage.h"
#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

class HistoriesUI;
class VipBadge;

/// A player's profile. The own one also leads to the history and to the account's settings.
class GMUserMeInfoUI : public GMDialogExtend {
public:
    static Ref<GMUserMeInfoUI> create(GMBaseScene* scene) { return engine::create<GMUserMeInfoUI>(scene); }
    bool init(GMBaseScene* scene);

    void refeshWithData(const GMUserInfoData& player);
    /// For a player at the table: without the account's buttons.
    void refeshInGameWithData(const GMUserInfoData& player);
    /// Shows the popup and then starts the verification of the phone.
    void show2();

    /// The game's own accounts have no picture to change.
    void cbChangeAvatarUI() {}

    static std::string getLevelByExp(std::int64_t exp);
    static std::string getLevelByLevel(int level);

private:
    struct ValueLabel {
        engine::Label* label;
        std::string (*describe)(const GMUserInfoData&);
    };

    void onEnter() override;
    void onGMEventFacebookAcountKit(GMJsonMessage message);

    void buildActions();
    void buildRows();
    /// A caption and, right behind it, the label that is returned.
    engine::Label* createLabel(Vec2 position, const std::string& textKey, Color color);

    void cbViewHistories();
    void cbActiveAccount();
    void cbChangePass();
    void cbQuitAccount();

    std::vector<ValueLabel> values_;
    VipBadge* badge_ = nullptr;
    engine::Node* actions_ = nullptr;
    HistoriesUI* histories_ = nullptr;
};

}  // namespace vedo
