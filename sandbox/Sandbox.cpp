/*
 * Puts a web server, two game servers and the world they share into one object, and sets the order
 * in which they start and stop. Requests and frames arrive through the servers' handlers and end
 * up in the world, whose mutex keeps them apart from the callers of this class.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/World.h"
#include "sandbox/transport/FrameServer.h"

namespace sandbox {
namespace {

/// A running client never asks for the addresses again, so a restart must not change them.
int gamePortBeside(int webPort, int serverId) {
    // With web port 8080 the game servers ask for 8081 and 8082; with 0 they ask for 0 too.
    return webPort == 0 ? 0 : webPort + serverId;
}

}  // namespace

// Members are built in the order of their declaration, and that order matters: the servers have
// their ports before `addresses` reads them, and the world needs the addresses.
struct Sandbox::Parts {
    explicit Parts(Options options)
        : http(options.port),
          gameServers{FrameServer(gamePortBeside(options.port, 1)),
                      FrameServer(gamePortBeside(options.port, 2))},
          addresses{http.port(), {gameServers[0].port(), gameServers[1].port()}},
          world(std::move(options), addresses) {}

    // The handler for payloads takes no lock, because World::receive() does so itself; the other
    // two call the game directly and must lock.
    FrameServer::Handlers handlersOf(int serverId) {
        return {[this, serverId](std::shared_ptr<Link> link) {
                    const std::lock_guard lock(world.mutex);
                    world.game.opened(std::move(link), serverId);
                },
                [this](Link& link, const std::string& payload) { world.receive(link, payload); },
                [this](Link& link) {
                    const std::lock_guard lock(world.mutex);
                    world.game.closed(link);
                }};
    }

    HttpServer http;
    std::array<FrameServer, 2> gameServers;
    const Addresses addresses;
    World world;
};

Sandbox::Sandbox(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {
    int serverId = 0;
    for (FrameServer& server : parts_->gameServers) {
        server.start(parts_->handlersOf(++serverId));
    }
    parts_->http.start([&world = parts_->world](const HttpRequest& request) { return world.serve(request); });
}

Sandbox::~Sandbox() {
    {
        const std::lock_guard lock(parts_->world.mutex);
        // Interceptions go first, so that no later request is parked by one; then the parked ones
        // are woken. They need the mutex to finish, so the block gives it up before the servers
        // are stopped.
        parts_->world.interceptions.clear();
        parts_->world.releaseHeld();
    }
    parts_->http.stop();
    for (FrameServer& server : parts_->gameServers) {
        server.stop();
    }
}

std::string Sandbox::webHost() const {
    return parts_->addresses.web();
}

int Sandbox::webPort() const {
    return parts_->addresses.webPort;
}

int Sandbox::gamePort(int serverId) const {
    return parts_->addresses.gamePorts.at(serverId - 1);
}

void Sandbox::advance(std::chrono::milliseconds time) {
    const std::lock_guard lock(parts_->world.mutex);
    // Timers fire inside this call with the mutex held, so they must not lock it again.
    parts_->world.clock.advance(time);
}

Traffic Sandbox::traffic() const {
    World& world = parts_->world;
    const std::lock_guard lock(world.mutex);
    Traffic traffic{{}, world.game.linksAccepted(), world.held};
    for (const Session& session : world.game.sessions()) {
        traffic.openLinks.push_back({session.serverId, session.framesHandled, session.framesSent});
    }
    return traffic;
}

Controls Sandbox::controls() {
    // The result refers to the world inside this sandbox and must not outlive it.
    return Controls(parts_->world);
}

}  // namespace sandbox
