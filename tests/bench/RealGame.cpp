// `vedo` itself against `vedo-sandbox`, played by mouse and keyboard and timed by its log.

#include <thread>

#include "Figures.h"
#include "support/PlayerWorld.h"
#include "support/Program.h"

namespace vedo::bench {
namespace {

using namespace std::chrono_literals;
using test::Program;

constexpr auto kSceneShows = "The scene is on the screen";
constexpr double kBarMilliseconds = 3000;

std::string built(const std::string& program) {
    return test::buildFolder() / "bin" / program;
}

void xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    Program(std::move(words)).awaitExit();
}

/// The window fills the display.
void click(int x, int y) {
    // Callers count y from the bottom and xdotool from the top, so a y of 432 becomes 288.
    xdotool({"mousemove", std::to_string(x), std::to_string(720 - y), "click", "1"});
}

// A click may come before the screen can take it, so it is repeated until the log names the new
// screen. The 40 waits of 300 ms add up to 12 s before it gives up.
void clickUntil(Program& game, int x, int y, const std::string& screen) {
    for (int tries = 0; tries < 40; ++tries) {
        click(x, y);
        if (game.awaitFor("Screen: " + screen, 300ms)) {
            return;
        }
    }
    throw std::runtime_error("No click led to the " + screen);
}

// Divides by the time that really passed, since a sleep may last longer than asked. With 0.06 s of
// CPU time in 3000 ms the result is 2.
double percentOfACore(const Program& program, std::chrono::milliseconds time) {
    const double before = program.cpuSeconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(time);
    return (program.cpuSeconds() - before) * 1000 / millisecondsSince(start) * 100;
}

double timeToFirstFrame(std::optional<Program>& game) {
    // The previous game is destroyed before the clock starts, so its end does not count towards
    // the new launch.
    game.reset();
    const auto start = Clock::now();
    game.emplace(std::vector{built("vedo")}).await(kSceneShows);
    return millisecondsSince(start);
}

double timeAfterTheBar(Program& game) {
    // The bar starts when the pack's update has ended.
    game.await("Update ");
    const auto start = Clock::now();
    game.await("Screen: login");
    game.await(kSceneShows);
    // The bar's own 3000 ms are taken off: 3200 ms up to the login scene count as 200, and
    // anything under 3000 as 0.
    return std::max(0.0, millisecondsSince(start) - kBarMilliseconds);
}

void logIn(Program& game) {
    // The keys go to the focused window, so this has to come before the typing.
    xdotool({"search", "--name", "^Vedo$", "windowfocus", "--sync"});
    click(686, 432);
    xdotool({"type", "demo01\tdemo123"});
    click(785, 245);
    game.await("Screen: zone selection");
}

Program::Memory memoryOfAnEmptyWindow() {
    Program window({built("vedo-empty-window")});
    // Memory is read only once the window reports that it is up; this is the baseline for the
    // game's own figure.
    window.await("Ready");
    return window.memory();
}

}  // namespace

void measureRealGame() {
    engine::test::TempHome home;
    home.setVariable("SDL_AUDIODRIVER", "dummy");
    // Without this variable the cache falls back to its standard place under the home folder, so
    // it starts out empty with the temporary home.
    home.setVariable("XDG_CACHE_HOME", std::nullopt);
    // Port 0 lets the system pick a free one, so the address has to be read from the greeting. It
    // is cut at the first character that cannot belong to it.
    Program sandbox({built("vedo-sandbox"), "--port", "0", "--seed", "1"});
    const std::string greeting = sandbox.await("http://");
    test::pointAt(greeting.substr(0, greeting.find_first_not_of("htp:/.0123456789")), home);

    std::optional<Program> game;
    reportAtMost("launch to first frame, the very first time", timeToFirstFrame(game), 250, "ms");
    reportAtMost("end of the bar to login scene, the very first time", timeAfterTheBar(*game), 300, "ms");
    // The second launch uses the same home, so it finds what the first one left there.
    reportAtMost("launch to first frame", timeToFirstFrame(game), 250, "ms");
    reportAtMost("end of the bar to login scene", timeAfterTheBar(*game), 300, "ms");
    std::this_thread::sleep_for(500ms);
    reportAtMost("a still screen (login), of one core", percentOfACore(*game, 3s), 2, "%");

    logIn(*game);
    std::this_thread::sleep_for(1s);
    report("a screen with a ticker and a glow (zones), of one core", percentOfACore(*game, 2s), "%");
    clickUntil(*game, 1158, 356, "lobby");
    clickUntil(*game, 460, 530, "table");
    std::this_thread::sleep_for(1s);
    click(640, 360);  // Ready.
    report("a table through the deal, of one core", percentOfACore(*game, 12s), "%");

    // Read while the game is still at the table, before the empty window starts.
    const Program::Memory atTable = game->memory();
    const Program::Memory empty = memoryOfAnEmptyWindow();
    report("own memory at a table", atTable.own, "MiB");
    reportAtMost("more than an empty GL window's by", atTable.own - empty.own, 60, "MiB");
    report("and, in shared pages of library code, by", atTable.files - empty.files, "MiB");
}

}  // namespace vedo::bench
