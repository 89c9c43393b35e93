// How long each scene and popup takes to build, the first time that it is opened.

#include <thread>

#include "Figures.h"
#include "engine/core/MainThread.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/TextureCache.h"
#include "engine/stage/Stage.h"
#include "entry/GMSelectGame.h"
#include "entry/loading/GMLoadingScene.h"
#include "entry/login/GMDialogForgotPass.h"
#include "services/GMCreateTableUI.h"
#include "services/account/GMUserChangePassDialog.h"
#include "services/account/GMUserEditDisPlayName.h"
#include "services/account/GMUserMeInfoUI.h"
#include "services/lists/GMHelpUI.h"
#include "services/lists/GMInboxUI.h"
#include "services/lists/GMNewsUI.h"
#include "services/lists/history/HistoriesUI.h"
#include "services/lists/rank/GMRankUI.h"
#include "support/Player.h"
#include "table/GMBaseChatUI.h"
#include "table/GMChanScene.h"
#include "tournament/GMEventGDauUI.h"
#include "tournament/MovePotHelpUI.h"
#include "ui/Router.h"
#include "ui/dialogs/GMDialogSystem.h"
#include "ui/dialogs/GMDialogUpdate.h"
#include "ui/dialogs/invite/GMDialogInvite.h"
#include "ui/dialogs/invite/GMInviteMe.h"
#include "ui/dialogs/link/GMDialogInternet.h"
#include "ui/dialogs/settings/GMDialogSettingChan.h"
#include "wallet/GMGameCodeUI.h"
#include "wallet/cashout/DebugDorovuUI.h"
#include "wallet/cashout/GMActiveUISKS.h"
#include "wallet/store/GMInAppUI.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo::bench {
namespace {

constexpr Vec2 kQuickPlay{460, 530};

// The popups differ in the name of their opening method. The choice falls at compile time on the
// first that exists, in the order show, Show, onShow, so a popup with neither of the first two
// must have onShow.
void show(auto& popup) {
    if constexpr (requires { popup.show(); }) {
        popup.show();
    } else if constexpr (requires { popup.Show(); }) {
        popup.Show();
    } else {
        popup.onShow();
    }
}

// Goes through the screens in the order in which a player meets them and times each opening. The
// player calls runFrame for its frames, runFrame adds their cost to spent_, and measure clears
// that sum, opens something, lets a moment pass and reports the total.
class BuildTimes {
public:
    // The order matters: the popups are built on whichever scene is current, so each group has to
    // follow the scene that it belongs to.
    void run() {
        player_.logIn();
        player_.server().holdNext("get-bid");
        router().route<GMLoadingScene>(Screen::Loading);
        scene("loading scene", Screen::Loading);
        scene("login scene", Screen::Login);
        measureLoginPopups();
        scene("zone selection", Screen::ZoneSelection);
        measureServicePopups();
        measureWalletPopups();
        myData().zoneGroup = kLobbyZoneGDau;
        scene("tournament lobby", Screen::TournamentLobby);
        popup<GMCreateTableUI>("create a table", host());
        popup<GMInviteMe>("invitation", host());
        player_.open<GMSelectGame>();
        measure("lobby", [this] { player_.tap("sl_thuongnhan1.png"); });
        // These frames add to spent_ too, but the next measure starts again from 0.
        player_.advance(1);
        measure("table", [this] { player_.tapAt(kQuickPlay); });
        // The popups below take host() as their scene, so the table has to be the current one
        // before they are built.
        player_.waitForScene<GMChanScene>(0);
        popup<GMDialogSettingChan>("table settings", host());
        popup<GMDialogInvite>("invite players", host());
        popup<GMBaseChatUI>("chat", host());
    }

private:
    void measureLoginPopups() {
        popup<GMDialogForgotPass>("forgotten password", host());
        popup<GMDialogUpdate>("update notice", host());
        popup<GMDialogInternet>("no connection", host(), false);
        popup<GMDialogSystem>("message box", host(), text("logout_title"));
    }

    void measureServicePopups() {
        popup<GMHelpUI>("help", host());
        popup<GMNewsUI>("news", host());
        popup<GMInboxUI>("mailbox", host());
        popup<GMRankUI>("ranking", host());
        popup<GMUserMeInfoUI>("profile", host());
        popup<HistoriesUI>("history", host());
        popup<GMUserChangePassDialog>("change password");
        popup<GMUserEditDisPlayName>("change name", host());
        popup<GMDialogSetting>("settings", host());
        popup<MovePotHelpUI>("jackpot", host());
        // The tournament popup takes two labels; a single empty one on the current scene serves as
        // both.
        const auto clock = addLabel(host(), "", {}, {});
        popup<GMEventGDauUI>("tournament", host(), clock, clock);
    }

    void measureWalletPopups() {
        popup<DebugZudeviz>("top-up", host());
        popup<GMInAppUI>("store", host());
        popup<DebugDorovuUI>("cash-out", host());
        popup<GMActiveUISKS>("phone verification");
        popup<GMGameCodeUI>("gift code", host());
    }

    // Opening is posted to the main thread so that it happens inside a frame, where runFrame
    // counts it. Work done directly in the callback given to measure would go untimed.
    void scene(const std::string& name, Screen screen) {
        measure(name, [&] { engine::postToMainThread([this, screen] { router().open(screen, host()); }); });
    }

    template <class Popup, class... Arguments>
    void popup(const std::string& name, const Arguments&... arguments) {
        // Declared outside the posted task, which fills it later through a reference. The task
        // also refers to the arguments, so it has to run before measure returns.
        Ref<Popup> made;
        measure("  " + name, [&] {
            engine::postToMainThread([&] {
                made = engine::create<Popup>(arguments...);
                show(*host()->add(made));
            });
        });
        // So that the next one finds none of its pictures ready.
        std::exchange(made, nullptr)->removeFromParent();
        // The removed popup gets a second of frames before the textures are dropped, as a picture
        // still in use would not count as unused and the next popup would find it loaded.
        player_.advance(1);
        engine::stage().textures().dropUnused();
    }

    // Only time spent inside runFrame counts, and the budget of 50 ms is for the sum of all frames
    // in the 0.1 s, not for the slowest one.
    void measure(const std::string& name, const std::function<void()>& open) {
        spent_ = 0;
        open();
        player_.advance(0.1);  // A popup grows from nothing.
        reportAtMost(name, spent_, 50, "ms");
    }

    /// All the main thread's work, short of GL's.
    void runFrame(engine::Stage& stage, float dt) {
        const auto start = Clock::now();
        stage.step(dt);
        for (const auto& batch : stage.buildFrame().batches()) {
            if (batch.style.texture) {
                batch.style.texture->takePatches();
            }
        }
        // Added before the sleep below, so that waiting does not count as work.
        spent_ += millisecondsSince(start);
        if (dt == 0) {
            // The player is waiting for an answer, and its empty frames should not add up.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Asked for anew at each use, because the current scene changes during the run.
    GMBaseScene* host() const { return &player_.scene(); }

    // Stands before player_ so that it is initialised before the player gets a callback that adds
    // to it. That callback holds this, so the object must not be copied or moved.
    double spent_ = 0;
    test::Player player_{{.runFrame = std::bind_front(&BuildTimes::runFrame, this)}};
};

}  // namespace

void measureBuildTimes() {
    BuildTimes().run();
}

}  // namespace vedo::bench
