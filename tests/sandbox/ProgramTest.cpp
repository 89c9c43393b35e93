// The vedo-sandbox program in a process of its own, so that its exit status, its memory and its
// descriptors are its own and nobody else's.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "WireClient.h"
#include "support/Program.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using vedo::test::Program;

/// Its addresses, from the line it prints once it listens.
struct Started {
    std::string webHost;
    int gamePort = 0;
};

Started awaitReady(Program& program) {
    const std::string line = program.await("ready: ");
    int webPort = 0, gamePort = 0, otherPort = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "ready: http://127.0.0.1:%d (game servers on ports %d and %d",
                          &webPort, &gamePort, &otherPort),
              3)
        << line;
    return {fmt::format("http://127.0.0.1:{}", webPort), gamePort};
}

/// From /proc, in MiB: the most it has held at once since it started.
double peakMemory(const Program& program) {
    std::ifstream status(fmt::format("/proc/{}/status", program.id()));
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) {
            return kibibytes / 1024;
        }
    }
    throw std::runtime_error("no VmHWM");
}

/// What those below `limit` lead to, as "socket:[…]"; the limit counts only these.
std::vector<std::string> descriptorsBelow(const Program& program, int limit) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fmt::format("/proc/{}/fd", program.id()))) {
        std::error_code gone;
        if (std::stoi(entry.path().filename().string()) < limit) {
            found.push_back(fs::read_symlink(entry.path(), gone).string());
        }
    }
    return found;
}

long socketsAmong(const std::vector<std::string>& descriptors) {
    return std::count_if(descriptors.begin(), descriptors.end(),
                         [](const std::string& each) { return each.starts_with("socket:"); });
}

TEST(TheProgram, RefusesWhatItCannotUseWithTheReason) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("vedo-sandbox-data-{}", getpid());
    fs::create_directories(folder);
    const auto file = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    };
    constexpr int kUsage = 2, kRefused = 1;
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string said;
    } cases[] = {
        {{"--bogus"}, kUsage, R"(vedo-sandbox: unknown option "--bogus")"},
        {{"--basic", "--help"}, kUsage, "vedo-sandbox: --help takes no other option"},
        {{"--data"}, kUsage, "vedo-sandbox: --data needs a file"},
        {{"--port"}, kUsage, "vedo-sandbox: --port needs a number from 0 to 65535"},
        {{"--seed", "x"}, kUsage, "vedo-sandbox: --seed needs a number"},
        {{"--data", file("broken.json", "{\n  \"accounts\": [,]\n}")},
         kRefused,
         "the data file is not valid JSON: Invalid value at offset 17 (line 2, column 16)"},
        {{"--data", file("empty.json", "{}")}, kRefused, R"(the data file lacks "accounts", "newcomer",)"},
        {{"--data", file("five.json", R"({"accounts": 5})")},
         kRefused,
         R"("accounts" in the data file must be a list, not a number)"},
        {{"--data", file("nothing.json", "")}, kRefused, "the data file is empty"},
        {{"--data", (folder / "absent.json").string()}, kRefused, "cannot read"},
    };
    for (const auto& each : cases) {
        std::vector<std::string> command{VEDO_SANDBOX_PROGRAM};
        command.insert(command.end(), each.arguments.begin(), each.arguments.end());
        Program program(command);
        const auto said = program.awaitFor("vedo-sandbox:", std::chrono::seconds(20));
        ASSERT_TRUE(said) << each.said;
        EXPECT_THAT(*said, HasSubstr(each.said));
        EXPECT_EQ(program.awaitFor("Usage: vedo-sandbox", std::chrono::seconds(5)).has_value(),
                  each.status == kUsage)
            << each.said;
        const auto status = program.awaitExitFor(std::chrono::seconds(20));
        ASSERT_TRUE(status && WIFEXITED(*status)) << each.said;
        EXPECT_EQ(WEXITSTATUS(*status), each.status) << each.said;
    }
    fs::remove_all(folder);

    for (const char* asked : {"--help", "-h"}) {
        Program help({VEDO_SANDBOX_PROGRAM, asked});
        help.await("Usage: vedo-sandbox");
        const auto status = help.awaitExitFor(std::chrono::seconds(20));
        ASSERT_TRUE(status && WIFEXITED(*status)) << asked;
        EXPECT_EQ(WEXITSTATUS(*status), 0) << asked;
    }
}

TEST(TheProgram, ManyOrOverlappingRangesCostNoMoreThanTheFile) {
    Program program({VEDO_SANDBOX_PROGRAM, "--port", "0", "--seed", "1"});
    const std::string webHost = awaitReady(program).webHost;
    httplib::Client client(webHost);
    const auto whole = client.Get("/pack/data.png");
    ASSERT_TRUE(whole && whole->status == 200);

    const auto part = client.Get("/pack/data.png", {{"Range", "bytes=100-199"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->body, whole->body.substr(100, 100));
    const auto parts = client.Get("/pack/data.png", {{"Range", "bytes=0-9,-10"}});
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->status, 206);
    EXPECT_THAT(parts->body, HasSubstr(whole->body.substr(whole->body.size() - 10)));

    // Each range of these would be the whole file again.
    std::string hostile = "bytes=0-";
    for (int more = 1; more < 2'700; ++more) {
        hostile += ",0-";
    }
    const double before = peakMemory(program);
    std::vector<std::future<httplib::Result>> answers;
    for (const std::string& ranges : {hostile, hostile, hostile, std::string("bytes=0-99,50-149")}) {
        answers.push_back(std::async(std::launch::async, [&, ranges] {
            httplib::Client own(webHost);
            own.set_read_timeout(60);
            return own.Get("/pack/data.png", {{"Range", ranges}});
        }));
    }
    for (auto& answer : answers) {
        const httplib::Result result = answer.get();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 416);
        EXPECT_LE(result->body.size(), whole->body.size());
    }
    const double grown = peakMemory(program) - before;
    RecordProperty("peakGrowthMiB", fmt::format("{:.1f}", grown));
    EXPECT_LT(grown, 100);
}

TEST(TheProgram, IdleLinksThatTakeEveryDescriptorNeitherSpinNorStay) {
    constexpr int kLimit = 64, kIdleLinks = 80;
    Program program({VEDO_SANDBOX_PROGRAM, "--port", "0", "--seed", "1"});
    const Started started = awaitReady(program);
    // Its listening sockets; files come and go.
    const long listening = socketsAmong(descriptorsBelow(program, kLimit));
    {
        // The sanitizers check a class the first time that it is called through, by way of a pipe:
        // without a descriptor to spare, they would take a sound link for a freed one and end the program.
        WireClient boaster(started.gamePort);
        boaster.sendRaw("\x7f\xff\xff\xff");
        boaster.readToEnd();
    }
    for (const auto given = std::chrono::steady_clock::now();
         socketsAmong(descriptorsBelow(program, kLimit)) > listening;) {
        ASSERT_LT(std::chrono::steady_clock::now() - given, std::chrono::seconds(5))
            << "the boaster's link stays";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    rlimit limit{};
    ASSERT_EQ(prlimit(program.id(), RLIMIT_NOFILE, nullptr, &limit), 0);
    limit.rlim_cur = kLimit;
    ASSERT_EQ(prlimit(program.id(), RLIMIT_NOFILE, &limit, nullptr), 0);

    // The kernel completes connections that the program cannot accept, so they wait in its backlog.
    const auto opened = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<WireClient>> idle;
    for (int count = 0; count < kIdleLinks; ++count) {
        idle.push_back(std::make_unique<WireClient>(started.gamePort));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto full = descriptorsBelow(program, kLimit);
    // The web service's thread waiting in accept() may hold a number that /proc does not show.
    EXPECT_GE(full.size(), kLimit - 1U);
    const long accepted = socketsAmong(full) - listening;
    ASSERT_GT(accepted, kIdleLinks - accepted) << "those left waiting must not fill it again";

    const double cpuBefore = program.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const double shareOfACore = (program.cpuSeconds() - cpuBefore) / 4;
    RecordProperty("shareOfACoreWhileFull", fmt::format("{:.3f}", shareOfACore));
    EXPECT_LT(shareOfACore, 0.2);

    const auto closedCount = [&] {
        return std::count_if(idle.begin(), idle.end(), [](const auto& client) { return client->isClosed(); });
    };
    EXPECT_EQ(closedCount(), 0);
    // Thirty seconds to log in, and two for the other side to close.
    std::this_thread::sleep_until(opened + std::chrono::seconds(35));
    // Those that waited are accepted in their place, and have a while yet.
    EXPECT_EQ(closedCount(), accepted);

    const Value pass = webLogin(started.webHost, "demo01");
    WireClient player(started.gamePort);
    player.sendLogin("demo01", toJson(pass["info"]), pass["signature"].text());
    EXPECT_TRUE(player.lastAnswer(type::kLogin).at(0).flag());
}

}  // namespace
}  // namespace sandbox
