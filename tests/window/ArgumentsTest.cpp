// The built programs answer --help with their usage, and refuse what they do not take with it and the
// status 2, before they open a window or a display.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/PlayerWorld.h"
#include "support/Program.h"
#include "support/TempHome.h"

namespace vedo::test {
namespace {

using namespace std::chrono_literals;

struct Ended {
    int status = -1;
    std::string output;
};

/// Its status and all that it printed. One that is still running after a while has started for real.
Ended run(const std::string& program, const std::vector<std::string>& arguments) {
    engine::test::TempHome home;
    // Were it to start, the game would run on with no display at all, and the benchmark would find none.
    home.setVariable("SDL_VIDEODRIVER", "offscreen");
    home.setVariable("DISPLAY", std::nullopt);
    std::vector<std::string> command{buildFolder() / "bin" / program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Program started(command);
    Ended result;
    while (auto line = started.awaitFor("", 5s)) {
        result.output += *line + "\n";
    }
    const std::optional<int> status = started.awaitExitFor(5s);
    if (!status) {
        throw std::runtime_error(program + " is still running: it has started");
    }
    result.status = WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    return result;
}

struct Case {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    int status;
    /// What comes before the usage; the usage is what --help prints.
    const char* complaint;
};

class Arguments : public testing::TestWithParam<Case> {};

TEST_P(Arguments, AreAnsweredWithTheUsageBeforeAnythingStarts) {
    const Case& wanted = GetParam();
    const Ended help = run(wanted.program, {"--help"});
    ASSERT_EQ(help.status, 0) << help.output;
    ASSERT_THAT(help.output, testing::StartsWith(fmt::format("Usage: {} ", wanted.program)));

    const Ended answer = run(wanted.program, wanted.arguments);
    EXPECT_EQ(answer.status, wanted.status);
    EXPECT_EQ(answer.output, wanted.complaint + help.output);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Arguments,
    testing::Values(
        Case{"GameHelp", "vedo", {"-h"}, 0, ""},
        Case{"GameUnknown", "vedo", {"bogus"}, 2, "vedo: unknown argument \"bogus\"\n"},
        Case{"GameMoreThanHelp", "vedo", {"--help", "x"}, 2, "vedo: unknown argument \"x\"\n"},
        Case{"BenchUnknown", "vedo-bench", {"bogus"}, 2, "vedo-bench: unknown argument \"bogus\"\n"},
        Case{"BenchTwoSections",
             "vedo-bench",
             {"table", "small"},
             2,
             "vedo-bench: unknown argument \"small\"\n"},
        Case{"BenchEmpty", "vedo-bench", {""}, 2, "vedo-bench: unknown argument \"\"\n"}),
    [](const auto& test) { return test.param.name; });

TEST(Arguments, TheBenchmarksUsageNamesEverySection) {
    const Ended help = run("vedo-bench", {"--help"});
    for (const char* section : {"table", "build", "game", "small"}) {
        EXPECT_THAT(help.output, testing::ContainsRegex(fmt::format("\n  {} +[A-Z]", section)));
    }
}

}  // namespace
}  // namespace vedo::test
