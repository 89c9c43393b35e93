/*
 * Runs the servers from the command line. The options are parsed and a data file is checked before
 * any server is built; then a single loop hands the servers the real time that has passed until a
 * signal asks for a stop. Wrong usage exits with 2, another exception with 1, and help or a normal
 * stop with 0.
 */
#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <thread>

#include "sandbox/Sandbox.h"
#include "sandbox/base/Value.h"

namespace {

constexpr int kDefaultPort = 8710;

constexpr const char* kUsage = R"(Usage: vedo-sandbox [options]

A local web service and two game servers for the Vedo client, on 127.0.0.1 only.
All money is play money, and everything is forgotten when it stops.

  --port N      port of the web service (default 8710; 0 takes a free one); the game
                servers take the next two if they are free
  --seed N      seed for the deals and all other chance (default: a random one)
  --basic       basic mode: offer no extension pack
  --data FILE   accounts, cards and codes, in the form of sandbox/data/world.json
  -h, --help    show this text
)";

// The signal handler does nothing but set this, since little else is allowed there. The loop in
// serve reads it between steps.
volatile std::sig_atomic_t stopRequested = 0;

void printLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Output to a pipe is buffered in blocks, so without the flush a program waiting for the ready
    // line might not see it.
    std::fflush(stdout);
}

/// The command line itself is wrong: the usage follows the message, and the exit status is 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both ends are included: for a port, 65535 passes and 65536 is refused. An absent text, one that
// is no number and one out of range all give the same message.
std::int64_t numberUpTo(std::int64_t most, std::string_view option, std::optional<std::string_view> text) {
    const auto number = text ? sandbox::parseInteger(*text) : std::nullopt;
    if (!number || *number < 0 || *number > most) {
        throw UsageError(fmt::format("{} needs a number from 0 to {}", option, most));
    }
    return *number;
}

/// Checked here, so that the message can name the file.
std::string readData(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream without an error, so it is tested for
    // separately.
    if (!file || std::filesystem::is_directory(path)) {
        throw std::runtime_error(fmt::format("cannot read \"{}\"", path));
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        // Empty data would stand for the built-in data.
        if (text.view().empty()) {
            throw std::runtime_error("the data file is empty");
        }
        sandbox::checkData(text.str());
    } catch (const std::runtime_error& error) {
        // Puts the path in front of both the error for empty data and what checkData reports.
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
    return text.str();
}

/// Nothing when only help is wanted.
std::optional<sandbox::Options> parseOptions(std::span<char*> arguments) {
    sandbox::Options options;
    options.port = kDefaultPort;
    // A new seed for each run. The ready line prints it, so that a run's seed can be given again
    // with --seed.
    options.seed = std::random_device()();
    options.startTime = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // Found from the running program, not from the working directory: /opt/app/bin/tool leads to
    // /opt/app/assets. The /proc path exists only on Linux and similar systems.
    options.assets = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    options.backgroundActivity = true;
    options.casualComputers = true;
    options.recordRequests = false;
    options.console = printLine;

    for (std::size_t next = 1; next < arguments.size();) {
        const std::string_view option = arguments[next++];
        // Takes the next argument and moves past it, whatever it looks like: in "--data --basic"
        // the second word is the file name. At the end of the line it gives nothing, and the
        // option itself reports that.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (next < arguments.size()) {
                return arguments[next++];
            }
            return std::nullopt;
        };
        if (option == "--port") {
            options.port = static_cast<int>(numberUpTo(65535, option, value()));
        } else if (option == "--seed") {
            options.seed = numberUpTo(INT64_MAX, option, value());
        } else if (option == "--basic") {
            options.switches.basicMode = true;
        } else if (option == "--data") {
            const auto path = value();
            if (!path || path->empty()) {
                throw UsageError("--data needs a file, in the form of sandbox/data/world.json");
            }
            options.data = readData(std::string(*path));
        } else if (option == "--help" || option == "-h") {
            // The count includes the program's name, so 2 means that help stands alone.
            if (arguments.size() != 2) {
                throw UsageError(fmt::format("{} takes no other option", option));
            }
            return std::nullopt;
        } else {
            throw UsageError(fmt::format("unknown option \"{}\"", option));
        }
    }
    return options;
}

void serve(const sandbox::Options& options) {
    // Set before the servers are built, so a signal during their start is not lost: the loop then
    // ends at its first test, and the servers are destroyed in the usual way.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { stopRequested = 1; });
    }
    sandbox::Sandbox servers(options);
    printLine(fmt::format("ready: {} (game servers on ports {} and {}, seed {})", servers.webHost(),
                          servers.gamePort(1), servers.gamePort(2), options.seed));
    for (auto reached = std::chrono::steady_clock::now(); !stopRequested;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - reached);
        servers.advance(elapsed);
        // Moves on by the whole milliseconds handed over, not to the present moment, so fractions
        // are not lost. After 20.7 ms the servers advance by 20, and the other 0.7 counts in the
        // next round.
        reached += elapsed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = parseOptions({argv, static_cast<std::size_t>(argc)})) {
            serve(*options);
        } else {
            fmt::print("{}", kUsage);
        }
        return 0;
    } catch (const UsageError& error) {
        // This handler has to come before the one for std::exception, from which UsageError
        // derives, or the usage text and status 2 would never be reached.
        fmt::print(stderr, "vedo-sandbox: {}\n\n{}", error.what(), kUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vedo-sandbox: {}\n", error.what());
        return 1;
    }
}
