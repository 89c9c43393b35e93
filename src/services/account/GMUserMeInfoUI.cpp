#include "services/account/GMUserMeInfoUI.h"

#include "common/GMDocsdk.h"
#include "common/GMEngine.h"
#include "common/sdk/GMSDKFacebook.h"
#include "net/EventNames.h"
#include "net/GMConnection.h"
#include "services/Panels.h"
#include "services/VipBadge.h"
#include "services/account/GMUserChangePassDialog.h"
#include "services/lists/history/HistoriesUI.h"
#include "ui/Router.h"

namespace vedo {
namespace {

using Player = const GMUserInfoData&;

constexpr auto kUnknown = "******";
constexpr std::string_view kGoldKey = "chan_info_quan";
constexpr float kLeftColumn = 141.18F;

std::string orUnknown(const std::string& name) {
    return name.empty() ? kUnknown : name;
}

struct Row {
    const char* textKey = nullptr;
    Color color;
    std::string (*describe)(Player) = nullptr;
};

constexpr Row kRows[] = {
    {"chan_info_name", engine::kWhite, [](Player player) { return orUnknown(player.userName); }},
    {"chan_info_displayname", engine::kWhite, [](Player player) { return orUnknown(player.displayName); }},
    {"chan_info_quan", {255, 239, 30}, [](Player player) { return GMCommon::addDot(player.gold); }},
    {"chan_info_xu", {206, 201, 196}, [](Player player) { return GMCommon::addDot(player.chip); }},
    {"chan_info_id", engine::kWhite,
     [](Player player) { return player.accountId < 1 ? kUnknown : GMCommon::longToStr(player.accountId); }},
    {"chan_info_lelvel", engine::kWhite,
     [](Player player) { return GMUserMeInfoUI::getLevelByExp(player.exp); }},
    {"chan_info_win", {0, 255, 200}, [](Player player) { return GMCommon::intToStr(player.winCount); }},
    {"chan_info_allfire", {248, 85, 86}, [](Player player) { return GMCommon::intToStr(player.playCount); }},
    {"chan_info_diemvip", engine::kWhite,
     [](Player player) { return player.vipPoint < 0 ? kUnknown : GMCommon::addDot(player.vipPoint); }},
};

/// A title, and the experience and the level at which it is earned.
struct Title {
    std::int64_t exp;
    std::int64_t level;
    const char* textKey;
};

constexpr Title kTitles[] = {
    {0, 1, "level_name_1"},
    {50, 2, "level_name_2"},
    {130, 3, "level_name_3"},
    {250, 4, "level_name_4"},
    {400, 5, "level_name_5"},
    {550, 6, "level_name_6"},
    {700, 7, "level_name_7"},
    {850, 8, "level_name_8"},
    {1'000, 9, "level_name_9"},
    {1'200, 10, "level_name_10_12"},
    {1'800, 13, "level_name_13_17"},
    {2'800, 18, "level_name_18_27"},
    {4'800, 28, "level_name_28_39"},
    {7'200, 40, "level_name_40_52"},
    {9'800, 53, "level_name_53_69"},
    {13'200, 70, "level_name_70_161"},
    {50'000, 162, "level_name_162_286"},
    {100'000, 287, "level_name_287_661"},
    {250'000, 662, "level_name_662_1286"},
};

std::string highestTitle(std::int64_t Title::*threshold, std::int64_t reached) {
    const char* textKey = kTitles[0].textKey;
    for (const Title& title : kTitles) {
        if (reached >= title.*threshold) {
            textKey = title.textKey;
        }
    }
    return text(textKey);
}

}  // namespace

bool GMUserMeInfoUI::init(GMBaseScene* scene) {
    buildFrame(scene, smallPanel({kKeyPopups, "pop_thongtin.png"}));
    badge_ = addAt(engine::make<VipBadge>(), {kLeftColumn, 351.84});
    badge_->setEnableSound(false);
    buildActions();
    buildRows();
    return true;
}

void GMUserMeInfoUI::onEnter() {
    GMDialogExtend::onEnter();
    getGMSceneTarget()->addGMEvent(kGMEventFacebookAcountKit, this,
                                   &GMUserMeInfoUI::onGMEventFacebookAcountKit);
}

void GMUserMeInfoUI::onGMEventFacebookAcountKit(GMJsonMessage message) {
    // The verified number, for which the profile has no row.
    message.readUTF();
}

void GMUserMeInfoUI::buildActions() {
    actions_ = addNode(this);
    addButton(actions_, {kKeyPopups, "pop_lichsu_1.png", "pop_lichsu_2.png"}, {kLeftColumn, 239.49},
              [this] { cbViewHistories(); });

    Vec2 next{kLeftColumn, 175.69};
    if (isFullMode() && !myData().phoneVerified) {
        addButton(actions_, {kKeyGameData, "data_kh_1.png", "data_kh_2.png"}, next,
                  [this] { cbActiveAccount(); });
        next.y = 112.88F;
    }
    addButton(actions_,
              myData().isManualLogin ? ButtonArt{kKeyPopups, "pop_doimk1.png", "pop_doimk2.png"}
                                     : ButtonArt{kKeyPopups, "pop_exit1.png", "pop_exit2.png"},
              next, [this] { myData().isManualLogin ? cbChangePass() : cbQuitAccount(); });
}

void GMUserMeInfoUI::buildRows() {
    Vec2 position{255, 415};
    for (const Row& row : kRows) {
        if (isFullMode() || row.textKey != kGoldKey) {
            values_.push_back({createLabel(position, row.textKey, row.color), row.describe});
            position.y -= 42;
        }
    }
}

engine::Label* GMUserMeInfoUI::createLabel(Vec2 position, const std::string& textKey, Color color) {
    const auto* caption = addLabel(this, textKey == kGoldKey ? "Quan : " : text(textKey),
                                   {.size = 23, .anchor = engine::kAnchorLeft}, position);
    position.x += caption->size().width;
    return addLabel(this, kUnknown,
                    {.font = kFontSystem3Bold,
                     .size = 23,
                     .color = color,
                     .anchor = engine::kAnchorLeft,
                     .fitWidth = size().width - 50 - position.x},
                    position);
}

void GMUserMeInfoUI::refeshWithData(const GMUserInfoData& player) {
    for (const auto& [label, describe] : values_) {
        label->setText(describe(player));
    }
    badge_->setLevel(player.vip);
}

void GMUserMeInfoUI::refeshInGameWithData(const GMUserInfoData& player) {
    refeshWithData(player);
    actions_->setVisible(false);
    badge_->setTouchable(false);
}

void GMUserMeInfoUI::show2() {
    show();
    run(act::after(kDialogTimeShow, [this] { cbActiveAccount(); }));
}

std::string GMUserMeInfoUI::getLevelByExp(std::int64_t exp) {
    return highestTitle(&Title::exp, exp);
}

std::string GMUserMeInfoUI::getLevelByLevel(int level) {
    return highestTitle(&Title::level, level);
}

void GMUserMeInfoUI::cbViewHistories() {
    getGMSceneTarget()->showPanel(histories_, kZoderShadowExtend + 2);
}

void GMUserMeInfoUI::cbActiveAccount() {
    if (myData().phoneVerified) {
        getGMSceneTarget()->showGMToast(packText("bs_err_khoat_dakh"), 2);
    } else {
        GMEngine::getInstance().verifyAccountKit();
    }
}

void GMUserMeInfoUI::cbChangePass() {
    getGMSceneTarget()->add(engine::create<GMUserChangePassDialog>(), kZoderShadowExtend + 2)->Show();
}

void GMUserMeInfoUI::cbQuitAccount() {
    router().open(Screen::Login, getGMSceneTarget());
    GMConnection::getInstance().disconnectToServer();
    GMSDKFacebook::getInstance().logout();
}

}  // namespace vedo
