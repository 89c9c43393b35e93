/*
 * Keeps a screen connected to the server while it runs. Entering registers the handlers and clears
 * the flags, `update` then pumps the link and has the responses processed for this scene, and
 * `callGMEvent` finds the handler of a name in `events_`; leaving drops them all. The same code
 * switches servers, where the id in `currentRoom()` tells whether a login elsewhere is needed
 * first.
 */
#include "ui/GMBaseScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "net/GMConnection.h"
#include "net/GMExtensionResponse.h"
#include "ui/GMSupport.h"
#include "ui/Router.h"
#include "ui/dialogs/DimLayer.h"
#include "ui/dialogs/GMBaseDialog.h"
#include "ui/dialogs/GMDialogSystem.h"
#include "ui/dialogs/link/GMDialogWaitReconnect.h"

namespace vedo {

GMBaseScene::GMBaseScene()
    : visibleSize_(engine::stage().designSize()),
      dialogDim_(add(engine::make<DimLayer>(), kZoderShadow)),
      panelDim_(add(engine::make<DimLayer>(), kZoderShadowExtend)),
      reconnectOverlay_(add(engine::make<GMDialogWaitReconnect>(), kZoderShadow + 10)) {}

GMBaseScene::~GMBaseScene() = default;

bool GMBaseScene::init() {
    // Starts the invitation pause afresh, so that `admitsInvitation` refuses invitations just
    // after a scene is made.
    pTimeShowDialogInvite = GMCommon::getCurrentTimeMillisecs();
    GMSupport::setKeyDispatcherBackButton(this);
    GMSupport::setTouchOneByOne(this);
    return true;
}

void GMBaseScene::onEnter() {
    registerGMEvent();
    willEnterForeground_ = false;
    loginEnded_ = false;
    keepActive_ = false;
}

void GMBaseScene::onEnterFinished() {
    engine::log::info("Screen: {}", router().nameOf(this));
    // A scene that has asked for its successor while entering must leave the messages to that one.
    setUpdating(!engine::stage().isChangingScene());
}

void GMBaseScene::onExit() {
    removeAllGMEvent();
}

void GMBaseScene::update(float dt) {
    auto& link = GMConnection::getInstance();
    link.updateEvent(dt);
    GMExtensionResponse::getInstance().onProcess(this);
    if (keepActive_) {
        link.ActiveClient();
    }
}

bool GMBaseScene::onTouchBegan(const engine::Touch& /*touch*/) {
    GMConnection::getInstance().ActiveClient();
    return true;
}

void GMBaseScene::addGMEvent(const std::string& name, GMEvent::Handler handler) {
    addOwnedEvent(name, this, std::move(handler));
}

void GMBaseScene::addOwnedEvent(const std::string& name, const engine::Object* owner,
                                GMEvent::Handler handler) {
    // A name seen for the first time gets an empty entry here, whose owner is null just like one
    // that has died; both count as free. While the owner lives, a second handler is dropped
    // silently.
    if (Registration& entry = events_[name]; !entry.owner.get()) {
        entry = {GMEvent::create(), owner};
        entry.event->setCallback(std::move(handler));
    }
}

void GMBaseScene::removeGMEvent(const std::string& name) {
    events_.erase(name);
}

void GMBaseScene::removeAllGMEvent() {
    events_.clear();
}

void GMBaseScene::callGMEvent(const std::string& name, const GMJsonMessage& message) {
    const auto found = events_.find(name);
    if (found == events_.end()) {
        return;
    }
    // The locked owner and the handler are held locally, so a handler may remove its own
    // registration, or all of them, while it runs.
    const auto owner = found->second.owner.lock();
    if (const auto handler = found->second.event->getCallback(); owner && handler) {
        handler(message);
    }
}

void GMBaseScene::connectToServer(int serverId) {
    auto& link = GMConnection::getInstance();
    link.disconnectToServer();
    const auto& servers = serverConfig().servers;
    // Searched from the back, so that of two entries with the same id the later one wins. One
    // without a positive port counts as not configured, and the link then stays closed.
    const auto server = std::find_if(servers.rbegin(), servers.rend(),
                                     [serverId](const auto& entry) { return entry.id == serverId; });
    if (server != servers.rend() && server->tcpPort > 0) {
        currentRoom().serverId = serverId;
        link.connectToServer(server->host, server->tcpPort);
    }
}

void GMBaseScene::reConnectToServer() {
    if (!loginEnded_) {
        connectToServer(currentRoom().serverId);
    }
}

void GMBaseScene::runOnServer(int serverId, Callback action) {
    if (serverId == currentRoom().serverId) {
        action();
    } else {
        connectToServer(serverId);
        setCallBackLoginSuccess(std::move(action));
    }
}

}  // namespace vedo
