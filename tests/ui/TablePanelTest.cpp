/*
 * Opens the table settings and the invitation list on a bare scene, works them by touch and checks
 * what they send, store and report. The settings tests go through change(), which reopens the
 * panel each time, so one test can try several ways of closing it.
 */
#include "SceneTest.h"
#include "common/GMAudio.h"
#include "engine/io/Settings.h"
#include "ui/dialogs/invite/GMDialogInvite.h"
#include "ui/dialogs/settings/GMDialogSettingChan.h"

namespace vedo::test {
namespace {

using InviteList = SceneTest;

class TableSettings : public SceneTest {
protected:
    /// Opens the panel, taps those rows that can be tapped, and answers.
    void change(bool isOwner, std::initializer_list<std::string> rows, const char* button = kOk) {
        // Fills in the pointer, which is null until the first call.
        scene().showPanel(settings);
        settings->setCallbackAutoReady([this](bool on) { autoReadyChoices.push_back(on); });
        settings->refreshUI(isOwner);
        pause();
        for (const std::string& row : rows) {
            // Taps the position and not the node, so a row that takes no input simply ignores the
            // touch.
            player.tapAt(player.find("chan_set_ingame_" + row).worldBounds().centre());
        }
        photograph("ui-settings");
        press(button);
    }

    GMDialogSettingChan* settings = nullptr;
    std::vector<bool> autoReadyChoices;
};

TEST_F(TableSettings, TicksCountOnlyWithOk) {
    change(true, {"4_11", "ready", "soundon"}, kCancel);
    // Two taps on a row cancel out, so even OK has nothing to send.
    change(true, {"nhanh", "nhanh"});
    change(false, {"4_11", "nhanh"});
    EXPECT_THAT(player.requests("5017"), IsEmpty());
    EXPECT_THAT(autoReadyChoices, IsEmpty());
    EXPECT_TRUE(GMAudio::getInstance().getEnableAudio());

    change(true, {"4_11", "ready", "soundon"});
    EXPECT_THAT(player.requests("5017"), ElementsAre(HasSubstr(R"("gM":2,"gSd":1)")));
    EXPECT_FALSE(settings->getMode4_11()) << "that is for the server's answer to change";
    EXPECT_THAT(autoReadyChoices, ElementsAre(true));
    EXPECT_TRUE(engine::settings::getBool(kbAutoReady));
    // The default is true, so false can only be a stored value.
    EXPECT_FALSE(engine::settings::getBool(kSoundOn, true));
    EXPECT_FALSE(GMAudio::getInstance().getEnableAudio());
}

TEST_F(TableSettings, TheModeCannotChangeDuringAHandButTheRestCan) {
    // State 4 counts as a hand in progress: the mode is refused, while the auto-ready tick in the
    // same OK still goes through.
    currentRoom().gameState = 4;
    change(true, {"nhanh", "ready"});
    EXPECT_TRUE(player.sees(text("chan_setting_gamemode_error")));
    EXPECT_THAT(player.requests("5017"), IsEmpty());
    EXPECT_THAT(autoReadyChoices, ElementsAre(true));
}

TEST_F(TableSettings, ATournamentForcesAutoReadyWithoutStoringIt) {
    myData().zoneGroup = kLobbyZoneGDau;
    change(true, {"4_11", "ready"});
    EXPECT_TRUE(settings->getAutoReady());
    // The panel reports auto-ready as on, yet neither the setting nor the callback hears of it.
    EXPECT_FALSE(engine::settings::getBool(kbAutoReady));
    EXPECT_THAT(autoReadyChoices, IsEmpty());
    EXPECT_THAT(player.requests("5017"), IsEmpty());
}

TEST_F(InviteList, InvitesTheTickedPlayersByTheirUserNames) {
    GMDialogInvite* list = nullptr;
    scene().showPanel(list);
    list->showWithDAta({{"gone", "Gone", 1}});
    press(kCancel);

    // Replaces the earlier list; "gone" must not turn up in the request.
    list->showWithDAta({{"ti", "Tí", 1500}, {"suu", "Sửu", 20000}, {"dan", "Dần_Nhà_Cụ_Bá", 1234567890}});
    list->show();
    // The boxes start out ticked, so this tap takes Sửu off and leaves the other two.
    player.tap(*player.findAll<GMCheckBoxFrame>().at(1));
    photograph("ui-invite-list");
    press(kOk);
    EXPECT_THAT(player.requests("304"), ElementsAre(HasSubstr(R"(["ti","dan"])")));
    EXPECT_FALSE(list->isVisible());
}

}  // namespace

}  // namespace vedo::test
