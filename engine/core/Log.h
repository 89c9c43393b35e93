#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The program's log. It may be written from any thread.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);

/// Lines below this level reach the listeners but not the console.
void setConsoleLevel(Level level);

namespace detail {
void format(Level level, fmt::string_view pattern, fmt::format_args args);
}

template <class... Args>
void debug(fmt::format_string<Args...> pattern, Args&&... args) {
    detail::format(Level::Debug, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> pattern, Args&&... args) {
    detail::format(Level::Info, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void warn(fmt::format_string<Args...> pattern, Args&&... args) {
    detail::format(Level::Warning, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> pattern, Args&&... args) {
    detail::format(Level::Error, pattern, fmt::make_format_args(args...));
}

/// Hears every line for as long as it lives, one call at a time, on the thread that wrote the line.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback_;
};

}  // namespace engine::log
