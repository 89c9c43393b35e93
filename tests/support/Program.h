#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vedo::test {

/// Another program, which runs until this is destroyed, then is asked to end and killed if it will not.
/// What goes wrong throws std::runtime_error.
class Program {
public:
    explicit Program(std::vector<std::string> command);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Reads its output up to the next line that holds `part`, and returns that line from there on.
    std::string await(const std::string& part);
    std::optional<std::string> awaitFor(const std::string& part, std::chrono::milliseconds patience);
    void awaitExit();
    /// Its status as waitpid gives it, unless it is still running then.
    std::optional<int> awaitExitFor(std::chrono::milliseconds patience);

    /// 0 once it has ended.
    pid_t id() const { return id_; }

    /// Of all its threads.
    double cpuSeconds() const;
    /// Resident, in MiB.
    struct Memory {
        double own = 0;
        /// Code, nearly all of it the system's libraries. It is shared, and dropped when room is short.
        double files = 0;
    };
    Memory memory() const;

private:
    std::string name_;
    pid_t id_ = 0;
    int output_ = -1;
    std::string unread_;
};

}  // namespace vedo::test
