/*
 * Runs another program as a child and reads what it says through one pipe that carries both its
 * output and its errors. Text gathers in unread_ until a caller asks for a line, which removes it
 * and everything before it. The process id doubles as the state: it is zero once the child has
 * been waited for. The destructor ends a child that is still running, first politely and then by
 * force.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vedo::test {

Program::Program(std::vector<std::string> command) : name_(command.front()) {
    std::array<int, 2> ends{};
    // The flag closes both ends in the started program. The duplicates made for its output and
    // errors do not inherit the flag and stay open.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("No pipe for " + name_);
    }
    // Points into the strings of command, which outlive the spawn. The list must end with a null
    // pointer.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = ::posix_spawnp(&id_, name_.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // This process has closed its writing end by now; otherwise reading would not meet the end of
    // the output after the child is gone.
    output_ = ends[0];
    if (error != 0) {
        ::close(output_);
        throw std::runtime_error("Cannot start " + name_);
    }
}

Program::~Program() {
    // A signal to process 0 would reach this program's whole group, so a child already waited for
    // is skipped.
    if (id_ != 0) {
        ::kill(id_, SIGTERM);
        if (!awaitExitFor(std::chrono::seconds(10))) {
            ::kill(id_, SIGKILL);
            awaitExit();
        }
    }
    ::close(output_);
}

std::string Program::await(const std::string& part) {
    if (auto line = awaitFor(part, std::chrono::seconds(20))) {
        return *line;
    }
    throw std::runtime_error(fmt::format("{} never said \"{}\", but:\n{}", name_, part, unread_));
}

std::optional<std::string> Program::awaitFor(const std::string& part, std::chrono::milliseconds patience) {
    for (;;) {
        const std::size_t start = unread_.find(part);
        // If the part is missing, start is npos and this search fails too, so one check covers
        // both. From "a\nport 80\nb", asking for "port" returns "port 80" and leaves "b".
        if (const std::size_t end = unread_.find('\n', start); end != std::string::npos) {
            std::string line = unread_.substr(start, end - start);
            unread_.erase(0, end + 1);
            return line;
        }
        pollfd waiting{output_, POLLIN, 0};
        std::array<char, 4096> bytes{};
        const bool ready = ::poll(&waiting, 1, static_cast<int>(patience.count())) > 0;
        const ssize_t count = ready ? ::read(output_, bytes.data(), bytes.size()) : 0;
        // Silence for the given patience, the end of the output and a read error all end the wait
        // alike.
        if (count <= 0) {
            return std::nullopt;
        }
        unread_.append(bytes.data(), static_cast<std::size_t>(count));
    }
}

void Program::awaitExit() {
    ::waitpid(std::exchange(id_, 0), nullptr, 0);
}

std::optional<int> Program::awaitExitFor(std::chrono::milliseconds patience) {
    if (id_ == 0) {
        throw std::logic_error(name_ + " has ended already");
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int status = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        if (::waitpid(id_, &status, WNOHANG) == id_) {
            id_ = 0;
            // This is the raw wait status and not the exit code: a program that exits with 1 gives
            // 256.
            return status;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
    }
}

double Program::cpuSeconds() const {
    // This clock counts the processor time of all the child's threads, not the time that has
    // passed.
    clockid_t clock = 0;
    timespec time{};
    if (::clock_getcpuclockid(id_, &clock) != 0 || ::clock_gettime(clock, &time) != 0) {
        throw std::runtime_error(name_ + " has ended");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

Program::Memory Program::memory() const {
    Memory memory;
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string word; status >> word;) {
        // Matches RssAnon, RssFile and RssShmem but not the total, VmRSS, which would count them
        // twice. The values are in KiB, so 2048 adds 2.
        if (double kibibytes = 0; word.starts_with("Rss") && status >> kibibytes) {
            (word == "RssFile:" ? memory.files : memory.own) += kibibytes / 1024;
        }
    }
    return memory;
}

}  // namespace vedo::test
