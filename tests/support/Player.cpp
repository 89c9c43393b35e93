/*
 * Plays the client and its sandbox on two clocks. Game time moves by the seconds handed to step,
 * which passes them to the stage and then to the sandbox, while sockets and background work run in
 * real time. The waiting calls go through settle, which runs frames of no length until isQuiet
 * finds both ends level, so a test resumes at a moment when nothing is in flight. The constructor
 * builds the World in a fixed order, forking for an earlier run before sandbox and stage exist,
 * and the destructor takes the client down before the audit reports.
 */
#include "support/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "common/sdk/GMSDKFacebook.h"
#include "desktop/StandIns.h"
#include "engine/core/MainThread.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/platform/Services.h"
#include "net/GMConnection.h"
#include "net/GMExtensionResponse.h"
#include "support/PlayerWorld.h"
#include "support/Sight.h"

namespace vedo::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

/// Real time; it only turns a hang into a failure that says something.
constexpr std::chrono::seconds kLongestSettling{60};
constexpr auto kDefaultHost = "http://127.0.0.1:8710";
constexpr auto kPortFile = "sandbox-port";

/// The home that the process of an earlier run takes over from its parent.
std::shared_ptr<engine::test::TempHome> inheritedHome;

// Runs in the forked child. Clearing earlierRun keeps this player from forking again, and the
// keyring is switched off because the parent has made any keyring of this home before the fork.
[[noreturn]] void playAndExit(PlayerOptions options, const std::shared_ptr<engine::test::TempHome>& home) {
    inheritedHome = home;
    options.keyring = false;
    const auto play = std::exchange(options.earlierRun, nullptr);
    try {
        // Lives inside the try, so that its destructor has run the audit's report before
        // HasFailure picks the exit status, even when play throws.
        Player earlier(options);
        home->provide(kPortFile, std::to_string(earlier.sandbox().webPort()));
        play(earlier);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // _Exit flushes no streams and runs no destructors or exit handlers, so the child's output has
    // to be written out first.
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// Returns the port that the run's sandbox had. No thread may exist yet.
int playInOwnProcess(const PlayerOptions& options, const std::shared_ptr<engine::test::TempHome>& home) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        playAndExit(options, home);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("The earlier run failed");
    }
    // Parent and child share the home's folder but no memory, so the port comes back in a file.
    // The child writes it before it starts to play.
    return std::stoi(engine::files::read(kPortFile).value());
}

}  // namespace

// Reads the build's own copies and not those in the home, where an earlier run has already
// replaced kDefaultHost and nothing would be left to find.
void pointAt(const std::string& webHost, const engine::test::TempHome& home) {
    for (const std::string file : {"res_config/host_config.plist", "res_config/project.manifest"}) {
        std::string contents = engine::files::read(buildFolder() / "assets" / file).value();
        GMCommon::replaceString(contents, kDefaultHost, webHost);
        home.provide(file, contents);
    }
    GMSDKFacebook::getInstance().setGraphUrl(webHost);
}

fs::path buildFolder() {
    // Drops the program's name and then its folder: /build/bin/test-ui gives /build.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

Player::Player(PlayerOptions options) : options_(std::move(options)), world_(std::make_unique<World>()) {
    static bool hasPlayed = false;
    if (hasPlayed) {
        throw std::logic_error(
            "A process has room for one Player: run the tests with ctest or --gtest_filter");
    }
    // Writing to a socket that the other side has closed would otherwise kill the process; now the
    // write fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    world_->home = inheritedHome ? inheritedHome : std::make_shared<engine::test::TempHome>();
    if (options_.keyring) {
        world_->keyring.emplace(home());
    }
    // The fork has to come before sandbox and stage, since a child gets just the thread that
    // forked. It also comes before hasPlayed is set, so that the child's copy still allows its one
    // Player.
    if (options_.earlierRun) {
        options_.sandbox.port = playInOwnProcess(options_, world_->home);
    }
    hasPlayed = true;

    options_.sandbox.assets = buildFolder() / "assets";
    try {
        world_->sandbox.emplace(options_.sandbox);
    } catch (const std::runtime_error&) {
        // Another process has taken the earlier run's port since.
        options_.sandbox.port = 0;
        world_->sandbox.emplace(options_.sandbox);
    }
    // The stage starts at the sandbox's own start time, and step then moves both by the same
    // amounts.
    const std::chrono::system_clock::time_point start{milliseconds(options_.sandbox.startTime)};
    world_->stage.emplace(
        engine::StageOptions{.headless = true, .frameSize = options_.frameSize, .startTime = start});
    desktop::installStandIns();
    pointAt(sandbox().webHost(), home());
    for (const char* secret : {"sandbox-facebook:", "sandbox-phone:", "sandbox-store", "orderId"}) {
        keepSecret(secret);
    }
}

// The connection closes while stage and sandbox still exist. The report comes last, so it covers
// what the shutdown logs, and the home is still there to be searched.
Player::~Player() {
    GMConnection::getInstance().disconnectToServer();
    world_->stage.reset();
    world_->audit.report(home().root());
}

// --- Time

bool Player::isQuiet() const {
    // The sandbox is asked first: what it has counted by then, the client must have caught up with.
    const sandbox::Traffic far = world_->sandbox->traffic();
    const SocketTraffic near = GMConnection::getInstance().traffic();
    // An open link is level when each side has taken in what the other sent: with 5 frames queued
    // here and 4 handled there, one is still under way. A closed link must be gone from the
    // sandbox too.
    const bool linksAgree = near.open ? far.openLinks.size() == 1 &&
                                            far.openLinks[0].framesHandled == near.framesQueued &&
                                            far.openLinks[0].framesSent == near.framesReceived
                                      : far.openLinks.empty();
    // Requests that the sandbox holds back must not block the wait: 2 pending with 2 held is
    // quiet, 3 with 2 is not.
    return linksAgree && !near.connecting && !near.pumpPending &&
           GMExtensionResponse::getInstance().empty() &&
           engine::services::pendingCount() <= far.webRequestsHeld && !engine::hasPostedTasks() &&
           !world_->stage->textures().isLoading() && !world_->stage->isChangingScene();
}

// Rounds the total and not each frame, so the sandbox does not drift. Three frames of 1/60 s pass
// on 17, 16 and 17 ms, which makes 50; rounded singly they would make 51.
void Player::step(double seconds) {
    const auto wholeMilliseconds = [this] { return milliseconds(std::llround(world_->elapsed * 1000)); };
    const milliseconds before = wholeMilliseconds();
    world_->elapsed += seconds;
    options_.runFrame(*world_->stage, static_cast<float>(seconds));
    if (seconds > 0) {
        sandbox().advance(wholeMilliseconds() - before);
    }
}

void Player::stepFrame() {
    step(options_.frameSeconds);
}

void Player::settle() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestSettling;
    while (!isQuiet()) {
        if (std::chrono::steady_clock::now() > deadline) {
            giveUp("The client and the sandbox never came to rest");
        }
        step(0);
        std::this_thread::yield();
    }
    // Read after the wait, because a login that has just ended may have brought new tokens.
    const GM_ME_Data& me = myData();
    for (const std::string* secret : {&me.password, &me.accessToken, &me.refreshToken, &me.signature}) {
        keepSecret(*secret);
    }
    keepSecret(server().lastOneTimeCode());
}

void Player::advance(double seconds) {
    settle();
    // The last frame is cut to fit: 0.6 s in frames of 0.25 s runs as 0.25, 0.25 and 0.1. The
    // tolerance keeps a rounding remainder from becoming a frame of its own.
    for (double left = seconds; left > 1e-9; left -= options_.frameSeconds) {
        step(std::min(left, options_.frameSeconds));
        settle();
    }
}

void Player::waitUntil(const std::function<bool()>& condition, double patience, const std::string& goal) {
    const double deadline = elapsed() + patience;
    // The condition is tested before any time passes and again after each frame, including the one
    // that crosses the deadline.
    for (settle(); !condition(); settle()) {
        if (elapsed() > deadline) {
            giveUp(fmt::format("Waited {} s in vain for {}", patience, goal));
        }
        stepFrame();
    }
}

void Player::waitFor(const std::string& what, double patience) {
    waitUntil([&] { return sees(what); }, patience, what);
}

void Player::waitForText(const std::string& part, double patience) {
    waitUntil([&] { return seesText(part); }, patience, '"' + part + '"');
}

double Player::elapsed() const {
    return world_->elapsed;
}

// --- Behind the scenes

sandbox::Sandbox& Player::sandbox() {
    return *world_->sandbox;
}

std::vector<std::string> Player::requests(const std::string& name) {
    settle();
    std::vector<std::string> contents;
    for (sandbox::Request& request : server().requests()) {
        if (request.name == name) {
            contents.push_back(std::move(request.content));
        }
    }
    return contents;
}

engine::test::TempHome& Player::home() {
    return *world_->home;
}

std::string Player::log() const {
    return world_->audit.log();
}

bool Player::hasQuit() const {
    return world_->stage->isQuitting();
}

void Player::keepSecret(const std::string& secret) {
    world_->audit.keepSecret(secret);
}

void Player::allowMissing(const std::string& part) {
    world_->audit.allowMissing(part);
}

void Player::giveUp(const std::string& reason) const {
    constexpr std::size_t kLogTail = 1500;
    // Asks the stage directly, because scene() calls giveUp itself when no scene is running and
    // the two would call each other without end.
    const engine::Scene* running = world_->stage->scene();
    const std::string lines = log();
    throw std::runtime_error(fmt::format("{}, at {:.2f} s.\nOn the screen:\n{}The log ends:\n{}", reason,
                                         elapsed(), running ? describe(*running) : "",
                                         lines.substr(lines.size() - std::min(lines.size(), kLogTail))));
}

}  // namespace vedo::test
