// How long each scene and popup takes to build, the first time that it is opened.

#include "Figures.h"
#include "engine/stage/Stage.h"
#include "entry/GMSelectGame.h"
#include "entry/loading/GMLoadingScene.h"
#include "entry/login/GMDialogForgotPass.h"
#include "entry/login/GMLoginScene.h"
#include "services/GMCreateTableUI.h"
#include "services/account/GMUserChangePassDialog.h"
#include "services/account/GMUserEditDisPlayName.h"
#include "services/account/GMUserMeInfoUI.h"
#include "services/lists/GMHelpUI.h"
#include "services/lists/GMInboxUI.h"
#include "services/lists/GMNewsUI.h"
#include "services/lists/GMRankUI.h"
#include "services/lists/HistoriesUI.h"
#include "support/TablePlayer.h"
#include "table/GMBaseChatUI.h"
#include "tournament/GMEventGDauUI.h"
#include "tournament/MovePotHelpUI.h"
#include "ui/Router.h"
#include "ui/dialogs/GMDialogInternet.h"
#include "ui/dialogs/GMDialogInvite.h"
#include "ui/dialogs/GMDialogSettingChan.h"
#include "ui/dialogs/GMDialogSystem.h"
#include "ui/dialogs/GMDialogUpdate.h"
#include "ui/dialogs/GMInviteMe.h"
#include "wallet/GMGameCodeUI.h"
#include "wallet/cashout/DebugDorovuUI.h"
#include "wallet/cashout/GMActiveUISKS.h"
#include "wallet/store/GMInAppUI.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo::bench {
namespace {

class BuildTimes {
public:
    void run() {
        player_.logIn();
        measure("loading scene", [] { engine::create<GMLoadingScene>(); });
        measure("login scene", [this] { player_.open<GMLoginScene>(); });
        measureLoginPopups();
        measure("zone selection", [this] { player_.open<GMSelectGame>(); });
        measureServicePopups();
        measureWalletPopups();
        myData().zoneGroup = kLobbyZoneGDau;
        measure("tournament lobby", [this] { router().open(Screen::TournamentLobby, host()); });
        player_.open<GMSelectGame>();
        measure("lobby", [this] { player_.tap("sl_thuongnhan1.png"); });
        player_.waitUntil([this] { return router().is(host(), Screen::Lobby); }, 0, "the lobby");
        popup<GMCreateTableUI>("create a table", host());
        popup<GMInviteMe>("invitation", host());
        measure("table", [this] { test::TablePlayer(player_).sitAtNewTable(); });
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

    template <class Popup, class... Arguments>
    void popup(const std::string& name, const Arguments&... arguments) {
        measure("  " + name, [&] {
            Popup* made = host()->add(engine::create<Popup>(arguments...));
            if constexpr (requires { made->show(); }) {
                made->show();
            } else if constexpr (requires { made->Show(); }) {
                made->Show();
            } else {
                made->onShow();
            }
        });
    }

    void measure(const std::string& name, const std::function<void()>& open) {
        const auto start = Clock::now();
        open();
        player_.settle();
        player_.stepFrame();
        engine::stage().buildFrame();
        reportAtMost(name, millisecondsSince(start), 50, "ms");
    }

    GMBaseScene* host() const { return &player_.scene(); }

    test::Player player_;
};

}  // namespace

void measureBuildTimes() {
    BuildTimes().run();
}

}  // namespace vedo::bench
