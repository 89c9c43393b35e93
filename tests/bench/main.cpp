// Prints the game's speed and memory beside their targets, and then runs the small benchmarks. It draws
// on a display of its own, hence with Mesa's software rasteriser. `vedo-bench table` runs one section.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

#include "Figures.h"
#include "support/Program.h"

namespace vedo::bench {
namespace {

using test::Program;

/// Prints as usual, and keeps the times for the figures that compare two benchmarks.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Runs without iterations have no time to keep. A later run of the same name replaces
            // an earlier one.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                timings[run.benchmark_name()] = run.GetAdjustedCPUTime();
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // A median is filed under the bare function name, since benchmark_name() would add
                // the aggregate's suffix. The time is per iteration in the run's own unit, so two
                // compared benchmarks need the same unit.
                timings[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    Timings timings;
};

void runSmallBenchmarks() {
    // Initialize takes writable pointers in the manner of argv, so the strings are locals that
    // last until the benchmarks have run.
    std::string name = "vedo-bench";
    std::string brief = "--benchmark_min_time=0.2";
    std::array arguments{name.data(), brief.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    fmt::print("\n");
    // Comes after the run, because the recorder's times are filled in only as the benchmarks
    // report.
    reportDecoding(recorder.timings);
}

// The name is what the command line accepts, the heading is printed above the figures and in the
// usage, and run is called in a child process.
struct Section {
    std::string_view name;
    std::string_view heading;
    void (*run)();
};

// The order here is both the order of running and that of the usage text.
constexpr std::array<Section, 4> kSections{{
    {"table", "A hand of four players", measureTable},
    {"build", "The main thread's time to open each, with its pictures, letters and the service's answers",
     measureBuildTimes},
    {"game", "The real program in a window of 1280 x 720", measureRealGame},
    {"small", "Small benchmarks", runSmallBenchmarks},
}};

bool runInOwnProcess(const Section& section) {
    fmt::print("\n{}\n", section.heading);
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        // An exception must not leave the child's branch, or the child would go on in the parent's
        // code and run further sections.
        try {
            section.run();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            status = EXIT_FAILURE;
        }
        std::fflush(nullptr);
        // Leaves without destructors or exit handlers, so the child does not tear down its copy of
        // the display's Program. _Exit need not flush either, hence the flush before it.
        std::_Exit(status);
    }
    int status = 0;
    // A failed fork gives -1 and so false. The raw status is 0 only for a normal exit with code 0;
    // an exit code of 1 or a death by signal makes it something else.
    return child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
}

/// Complaints about the numbers that are taken may come first.
std::string numberOf(Program& display) {
    // A line with anything but digits is skipped. The line "99" is returned and becomes DISPLAY
    // ":99".
    for (;;) {
        if (std::string line = display.await(""); line.find_first_not_of("0123456789") == std::string::npos) {
            return line;
        }
    }
}

bool runSections(std::string_view only) {
    // With -displayfd 1, Xvfb picks a free display and writes its number to standard output. The
    // object lives until the function returns, so the display serves every section, and the
    // children inherit the variables set below.
    Program display(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
    ::setenv("DISPLAY", (":" + numberOf(display)).c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);

    double load = 0;
    ::getloadavg(&load, 1);
    fmt::print("{} cores, load {:.1f}\n", std::thread::hardware_concurrency(), load);
    bool ran = true;
    for (const Section& section : kSections) {
        if (only.empty() || only == section.name) {
            // The call stands first so that a failed section does not keep the later ones from
            // running.
            ran = runInOwnProcess(section) && ran;
        }
    }
    return ran;
}

/// The usage, with the sections as the table has them.
std::string usage() {
    std::string text = R"(Usage: vedo-bench [table | build | game | small]

Prints the game's speed and memory beside their targets, then runs the small benchmarks.
It draws on an Xvfb display of its own, hence with Mesa's software rasteriser. Its figures
mean something only in the release build. Given a section, it runs only that one:

)";
    for (const Section& section : kSections) {
        text += fmt::format("  {:8} {}\n", section.name, section.heading);
    }
    return text + "  --help   show this text\n";
}

bool isSection(std::string_view name) {
    return std::ranges::any_of(kSections, [name](const Section& section) { return section.name == name; });
}

}  // namespace
}  // namespace vedo::bench

int main(int count, char** arguments) {
    using vedo::bench::isSection;
    using vedo::bench::runSections;
    using vedo::bench::usage;
    // No argument leaves this empty, which runSections takes as every section. An empty argument
    // actually given is refused below, because count is then 2 and no section has that name.
    const std::string_view first = count > 1 ? arguments[1] : "";
    const bool wantsHelp = first == "--help" || first == "-h";
    if (wantsHelp && count == 2) {
        fmt::print("{}", usage());
        return EXIT_SUCCESS;
    }
    // Checked before the display starts, so that a mistyped section runs nothing.
    if (count > 2 || (count == 2 && !isSection(first))) {
        // Names the first argument that does not fit: "table extra" complains of "extra", "tabel
        // extra" of "tabel". With a single argument it is that one.
        const bool firstFits = wantsHelp || isSection(first);
        fmt::print(stderr, "vedo-bench: unknown argument \"{}\"\n{}", arguments[firstFits ? 2 : 1], usage());
        // Differs from EXIT_FAILURE, so a caller can tell a wrong command line from a failed
        // section.
        return 2;
    }
    try {
        // Exceptions of the sections end in their own processes; what is caught here was thrown in
        // this one, for instance while starting the display.
        return runSections(first) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
