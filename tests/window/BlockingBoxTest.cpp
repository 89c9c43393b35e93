// The real `vedo`, in a window of its own, with its blocking message box up: the box gives way to its
// OK button, and ends with the game, leaving no process and no open link behind.

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/Sandbox.h"
#include "support/PlayerWorld.h"
#include "support/Program.h"
#include "support/TempHome.h"

namespace vedo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kUserName = "demo01";
/// A frame of no more than its number and type, which the game refuses with its blocking box.
constexpr auto kTooShort = "[5]";
constexpr auto kAlarm = "Error: quorvin :: msgpack :: size < 2";
constexpr auto kPatience = 2s;

std::string built(const std::string& program) {
    return buildFolder() / "bin" / program;
}

/// The lines that it prints, once it has ended.
std::vector<std::string> xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    Program program(std::move(words));
    std::vector<std::string> lines;
    while (auto line = program.awaitFor("", 20s)) {
        lines.push_back(std::move(*line));
    }
    if (!program.awaitExitFor(1s)) {
        throw std::runtime_error("xdotool has not finished.");
    }
    return lines;
}

/// Complaints about the numbers that are taken may come first.
std::string displayOf(Program& server) {
    for (;;) {
        if (std::string line = server.await(""); line.find_first_not_of("0123456789") == std::string::npos) {
            return ":" + line;
        }
    }
}

/// Those that have this process for their parent: its own, and orphans, as it takes them in.
std::vector<pid_t> children() {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (name.find_first_not_of("0123456789") != std::string::npos || !std::getline(stat, line) ||
            line.rfind(')') == std::string::npos) {
            continue;
        }
        // The name in brackets may hold spaces; the state and the parent follow it.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == ::getpid()) {
            found.push_back(std::stoi(name));
        }
    }
    return found;
}

template <class Condition>
bool holdsBy(Clock::time_point deadline, Condition condition) {
    for (; !condition(); std::this_thread::sleep_for(10ms)) {
        if (Clock::now() >= deadline) {
            return false;
        }
    }
    return true;
}

/// The game on a display of its own, logged in to the sandbox and showing the zone selection.
class BlockingBox : public testing::Test {
protected:
    BlockingBox() {
        // Whatever the game leaves running when it ends comes to this process.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        home.setVariable("DISPLAY", displayOf(display));
        home.setVariable("SDL_VIDEODRIVER", "x11");
        // With no session bus, its library keeps a little memory; that is no leak of the game's.
        const std::filesystem::path leaks = home.root() / "leaks.supp";
        std::ofstream(leaks) << "leak:libdbus-1.so\n";
        home.setVariable("LSAN_OPTIONS", "suppressions=" + leaks.string());
        pointAt(server.webHost(), home);
        game.emplace(std::vector{built("vedo")});
        game->await("Screen: login");
        game->await("The scene is on the screen");
        xdotool({"search", "--name", "^Vedo$", "windowfocus", "--sync"});
        click(686, 432);  // The user name.
        xdotool({"type", "demo01\tdemo123"});
        click(785, 245);  // Log in.
        game->await("Screen: zone selection");
    }

    ~BlockingBox() override {
        game.reset();
        for (const pid_t stray : children()) {
            if (stray != display.id()) {
                ::kill(stray, SIGKILL);
                ::waitpid(stray, nullptr, 0);
            }
        }
    }

    static sandbox::Options options() {
        sandbox::Options options;
        options.assets = buildFolder() / "assets";
        return options;
    }

    /// In the game's own coordinates, which count from the bottom left of its window.
    static void click(int x, int y) {
        xdotool({"mousemove", "--window", gameWindow(), std::to_string(x), std::to_string(720 - y), "click",
                 "1"});
    }

    static std::string gameWindow() { return xdotool({"search", "--name", "^Vedo$"}).at(0); }

    /// Makes the game show its box, and returns the box's window, which is not `previous`.
    std::string showBox(const std::string& previous = "") {
        server.controls().push(kUserName, kTooShort);
        game->await(kAlarm);
        // The last box may linger on the display for a moment.
        std::string box;
        const bool shown = holdsBy(Clock::now() + 20s, [&] {
            const std::vector<std::string> windows = xdotool({"search", "--sync", "--name", "^Error$"});
            box = windows.empty() ? previous : windows.back();
            return box != previous;
        });
        if (!shown) {
            throw std::runtime_error("No new box has come up.");
        }
        return box;
    }

    bool isOnline() { return server.controls().account(kUserName).serverId != 0; }

    engine::test::TempHome home;
    Program display{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}};
    sandbox::Sandbox server{options()};
    std::optional<Program> game;
};

TEST_F(BlockingBox, GivesWayToItsOkButtonAndToTheEnterKey) {
    const std::string first = showBox();
    std::map<std::string, int> size;
    for (const std::string& line : xdotool({"getwindowgeometry", "--shell", first})) {
        size[line.substr(0, line.find('='))] = std::stoi(line.substr(line.find('=') + 1));
    }
    // The button is centred 20 points above the bottom edge, and 30 high.
    xdotool({"mousemove", "--window", first, std::to_string(size.at("WIDTH") / 2),
             std::to_string(size.at("HEIGHT") - 35), "click", "1"});

    // The game decodes no frame while a box is up, so a second box shows that the first has gone.
    const std::string second = showBox(first);
    xdotool({"windowfocus", "--sync", second});
    xdotool({"key", "Return"});
    showBox(second);

    EXPECT_TRUE(isOnline());
}

struct Ending {
    const char* name;
    int signal;
};

class EndingABlockingBox : public BlockingBox, public testing::WithParamInterface<Ending> {};

TEST_P(EndingABlockingBox, LeavesNoProcessAndNoOpenLinkBehind) {
    showBox();
    ASSERT_TRUE(isOnline());

    const pid_t gameId = game->id();
    const auto deadline = Clock::now() + kPatience;
    ::kill(gameId, GetParam().signal);
    const std::optional<int> status = game->awaitExitFor(kPatience);

    ASSERT_TRUE(status) << "The game is still running.";
    if (GetParam().signal != SIGKILL) {
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "It ended with status " << *status;
    }
    EXPECT_THAT(children(), testing::ElementsAre(display.id())) << "The game was " << gameId;
    EXPECT_TRUE(holdsBy(deadline, [&] { return !isOnline(); })) << "Its link is still open.";
}

INSTANTIATE_TEST_SUITE_P(BySignal, EndingABlockingBox,
                         testing::Values(Ending{"SIGTERM", SIGTERM}, Ending{"SIGINT", SIGINT},
                                         Ending{"SIGKILL", SIGKILL}),
                         [](const auto& ending) { return std::string(ending.param.name); });

}  // namespace
}  // namespace vedo::test
