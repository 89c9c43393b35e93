#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/stage/Stage.h"
#include "sandbox/Sandbox.h"
#include "ui/GMBaseScene.h"

namespace engine::test {
class TempHome;
}

namespace vedo::test {

class Player;

struct PlayerOptions {
    engine::Size frameSize{1280, 720};
    sandbox::Options sandbox{};
    /// The length of a frame. A longer one makes long waits cheaper.
    double frameSeconds = 1.0 / 60;
    /// Gives the home a real keyring, in which a password can be remembered.
    bool keyring = false;
    /// Played first, in a process and with a sandbox of its own, so that this player starts with the
    /// home that it leaves behind: settings, keyring and extension pack.
    std::function<void(Player&)> earlierRun{};
    /// For a benchmark to put its stopwatch around.
    std::function<void(engine::Stage&, float dt)> runFrame = &engine::Stage::step;
};

/// Plays the real client on a headless stage, against a sandbox on free ports, in a temporary home.
///
///     Player player;
///     player.logIn();                        // Or launch(), to go through loading and the login.
///     player.open<GMSelectGame>();
///     player.pressBack();
///     player.tap("pop_ok1.png");
///     player.waitForScene<GMLoginScene>();
///
/// A `what` is the name of a node, the name of the picture it shows, or the whole of its text. Every
/// call returns once nothing is in flight and every message is dispatched; game time passes only where
/// a call says so. What cannot be done ends the test with a list of what is on the screen. The test also
/// fails on a missing picture, sound or text, and on a secret in the log or the home.
///
/// The services are singletons, so a process runs one test: use `ctest -R <name>`, or
/// `bin/test-<folder> --gtest_filter=<Suite.Test>`. VEDO_LOG=1 shows the log, and VEDO_SCREENSHOTS=1
/// makes `screenshot` write into `screenshots/` of the build folder.
class Player {
public:
    explicit Player(PlayerOptions options = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // --- Starting

    /// Starts the game as `vedo` does.
    void launch();
    /// Starts on an empty scene, with the sheets and the configuration that loading would have fetched.
    void skipLoading();
    /// `skipLoading`, and then the logins at the web service and at game server 1.
    void logIn(const std::string& userName = "demo01", const std::string& password = "demo123");
    /// Replaces the running scene, after `skipLoading` if the game has not started.
    template <class Scene>
    Scene& open() {
        skipLoading();
        const auto next = engine::create<Scene>();
        show(next);
        return *next;
    }

    // --- Time

    void advance(double seconds);
    /// Lets time pass until the condition holds, for `patience` seconds at most.
    void waitUntil(const std::function<bool()>& condition, double patience = 60,
                   const std::string& goal = "a condition");
    void waitFor(const std::string& what, double patience = 60);
    void waitForText(const std::string& part, double patience = 60);
    template <class Scene>
    Scene& waitForScene(double patience = 60) {
        waitUntil([this] { return isOn<Scene>(); }, patience, "another scene");
        return dynamic_cast<Scene&>(scene());
    }
    /// Lets the client and the sandbox finish what has been begun, while time stands still.
    void settle();
    /// Exactly one frame, whatever is in flight.
    void stepFrame();
    /// Game time since this player was made.
    double elapsed() const;

    // --- Hands

    /// Taps the front-most `what` that a finger can reach. It scrolls a list to it, and gives a dialog
    /// that is opening or closing up to two seconds.
    void tap(const std::string& what);
    void tap(const engine::Node& node);
    void tapAt(engine::Vec2 point);
    /// Takes a fifth of a second and comes to rest before letting go.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// One step of a gesture.
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    /// Taps the edit box and types `text` in the place of what it holds.
    void type(const std::string& what, const std::string& text);
    void type(const engine::Node& editBox, const std::string& text);
    void pressKey(engine::Key key);
    void pressBack() { pressKey(engine::Key::Back); }

    // --- Eyes. They see what is not hidden, be it covered or scrolled away.

    GMBaseScene& scene() const;
    template <class Scene>
    bool isOn() const {
        return dynamic_cast<Scene*>(&scene()) != nullptr;
    }
    bool sees(const std::string& what) const { return !findAll(what).empty(); }
    bool seesText(const std::string& part) const;
    /// Whether a finger can reach a `what` right now.
    bool canTap(const std::string& what) const;
    /// These lists are in drawing order, back to front.
    std::vector<std::string> texts() const;
    std::vector<std::string> textsOf(const engine::Node& node) const;
    std::vector<engine::Node*> findAll(const std::string& what) const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : visibleNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The front-most one, which must exist.
    engine::Node& find(const std::string& what) const;
    template <class T>
    T& find() const {
        const auto found = findAll<T>();
        if (found.empty()) {
            giveUp("Nothing of that class is showing");
        }
        return *found.back();
    }
    void screenshot(const std::string& name);

    // --- Behind the scenes

    sandbox::Sandbox& sandbox();
    sandbox::Controls server() { return sandbox().controls(); }
    /// The JSON of the requests of that name that have reached the sandbox; see `sandbox::Request`.
    std::vector<std::string> requests(const std::string& name);
    engine::test::TempHome& home();
    std::string log() const;
    bool hasQuit() const;

    /// Adds to the secrets. Known already are what is typed into a box for a password or a code, the
    /// player's password, tokens and signature, the sandbox's one-time code and what the stand-ins hand out.
    void keepSecret(const std::string& secret);
    /// Excuses a missing picture, sound or text whose log line holds `part`.
    void allowMissing(const std::string& part);

private:
    struct World;

    void show(engine::Ref<GMBaseScene> next);
    bool isQuiet() const;
    void step(double seconds);
    void tapFirstOf(const std::function<std::vector<engine::Node*>()>& candidates, const std::string& goal);
    std::vector<engine::Node*> visibleNodes() const;
    [[noreturn]] void giveUp(const std::string& reason) const;

    PlayerOptions options_;
    std::unique_ptr<World> world_;
};

}  // namespace vedo::test
