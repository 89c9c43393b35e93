/*
 * Brings the client to a playable state, either through its real start or by a short cut. The
 * short cut launches on a bare scene, asks the sandbox for the configuration, copies it into the
 * global server settings and loads the picture sheets. Logging in builds on that: it fills the
 * global account from the web service's answer and then connects to the game server. The steps
 * depend on each other's results, so the client settles between them.
 */
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>

#include "app/AppDelegate.h"
#include "common/GMDocsdk.h"
#include "common/GMImageManager.h"
#include "common/Query.h"
#include "engine/io/Files.h"
#include "net/GMConnection.h"
#include "net/GMJsonUtils.h"
#include "support/PlayerWorld.h"
#include "ui/Router.h"

namespace vedo::test {
namespace {

// Makes a call with a callback look synchronous. The callback writes to a local variable, so
// settle has to see the request through before the function returns. The answer stays empty if the
// callback is not called.
std::string ask(Player& player, const Query& query) {
    std::string answer;
    GMCommon::API_Minigame(
        query, [&answer](std::string received) { answer = std::move(received); }, nullptr);
    player.settle();
    return answer;
}

Fields dataOf(const std::string& answer) {
    return Fields(GMJsonUtils::parseValueMap(answer)).map("data");
}

/// The signed profile in a login answer, with its members in their order.
std::string infoOf(const std::string& answer) {
    rapidjson::Document document;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Get returns null when the answer cannot be parsed or has no such member, and the result is
    // then an empty string.
    if (const auto* info = rapidjson::Pointer("/data/info").Get(document.Parse(answer.c_str()))) {
        info->Accept(writer);
    }
    return buffer.GetString();
}

void configure(const Fields& data, const sandbox::Switches& switches) {
    const Fields config = data.map("config");
    const Fields services = config.map("services");
    GMServerConfig& known = serverConfig();
    known.locate = data.text("locate");
    known.fanpage = config.text("fanpage");
    known.hotline = config.text("hotline");
    known.idService = services.text("id");
    known.saService = services.text("sa");
    known.iapService = services.text("iap");
    known.caService = services.text("ca");
    known.updateUrl = data.map("version").text("url");
    known.forceUpdate = switches.forceUpdate;
    known.giftCodeEnabled = switches.giftCodes;
    known.topupTabs = switches.topUpTabs;
    // Servers are appended to the known ones, so a second call would list them twice; the check at
    // the top of skipLoading prevents that.
    for (const Fields& server : config.maps("servers")) {
        known.servers.push_back({server.text("host"), server.integer("tcpPort"), server.integer("id")});
    }
}

void loadSheets(Player& player, bool withPack) {
    std::vector<std::pair<const char*, const char*>> sheets{{kPathCards, kKeyCards},
                                                            {kPathRes, kKeyRes},
                                                            {kPathPopups, kKeyPopups},
                                                            {kPathSelectGame, kKeySelectGame}};
    // The pack's folder joins the search path before its sheet is asked for. In basic mode both
    // are left out.
    if (withPack) {
        engine::files::addSearchFolder(buildFolder() / "assets/pack");
        GMDocsdk::getInstance().setGameDataSuccess(true);
        sheets.emplace_back(kPathGameData, kKeyGameData);
    }
    for (const auto& [file, key] : sheets) {
        GMImageManager::getInstance().load_plist(file, key, {}, {});
        player.settle();
    }
}

}  // namespace

void Player::launch() {
    if (!world_->stage->launch(createApplication())) {
        giveUp("The game did not start");
    }
    settle();
}

void Player::skipLoading() {
    // A stage with a view has been launched already, which lets open and logIn call this at any
    // time.
    if (world_->stage->hasView()) {
        return;
    }
    engine::Application& application = createApplication();
    // Set before the launch, so that the application's loading screen is an empty scene that does
    // no loading.
    router().route<GMBaseScene>(Screen::Loading);
    world_->stage->launch(application);
    configure(dataOf(ask(*this, Query(serverConfig().webHost + "/acs", "get-bid"))),
              options_.sandbox.switches);
    loadSheets(*this, !options_.sandbox.switches.basicMode);
}

void Player::logIn(const std::string& userName, const std::string& password) {
    skipLoading();
    const std::string answer = ask(
        *this, Query(serverConfig().idService, "login").add("username", userName).add("password", password));
    const Fields account = dataOf(answer);
    GM_ME_Data& me = myData();
    me.userName = userName;
    me.password = password;
    me.accessToken = account.text("accessToken");
    me.refreshToken = account.text("refreshToken");
    me.signature = account.text("signature");
    // Made from the raw answer, because the parsed map need not keep the order of the members.
    me.info = infoOf(answer);
    me.isManualLogin = true;
    me.isRealMoney = isFullMode();

    scene().connectToServer(1);
    settle();
    // Settling shows that the exchange is over, not that it went well, so the outcome is asked for
    // separately.
    if (!GMConnection::getInstance().getLoginSuccess()) {
        giveUp(userName + " could not log in");
    }
}

void Player::show(engine::Ref<GMBaseScene> next) {
    if (!next) {
        giveUp("The scene could not be made");
    }
    // Replacing needs a running scene to start from; scene() gives up if there is none.
    GMCommon::replaceScene(&scene(), std::move(next));
    settle();
}

}  // namespace vedo::test
