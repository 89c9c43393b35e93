/*
 * Writes each line to standard error and then hands it to the registered listeners. One mutex
 * guards the console, its level and the list of listeners, so lines from several threads come out
 * whole and in the same order everywhere.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine::log {
namespace {

struct State {
    State() {
        console.set_pattern("%H:%M:%S.%e %^%L%$ %v");
        console.set_level(spdlog::level::info);
    }

    std::mutex mutex;
    // The sink is the single-threaded kind and relies on the mutex above.
    spdlog::logger console{"vedo", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener::Callback*> listeners;
};

spdlog::level::level_enum toSpdlog(Level level) {
    // Indexed by the value of Level, so the order must match that enum; at() throws for a value
    // outside it.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err};
    return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

void write(Level level, std::string_view line) {
    auto& state = immortal<State>();
    // Held while the listeners run, so a callback must not log or make or destroy a Listener: the
    // mutex is not recursive.
    const std::lock_guard lock(state.mutex);
    state.console.log(toSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
    for (const auto* listener : state.listeners) {
        (*listener)(level, line);
    }
}

void setConsoleLevel(Level level) {
    auto& state = immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.console.set_level(toSpdlog(level));
}

void detail::format(Level level, fmt::string_view pattern, fmt::format_args args) {
    write(level, fmt::vformat(pattern, args));
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
    auto& state = immortal<State>();
    const std::lock_guard lock(state.mutex);
    // The list keeps the member's address, which holds because a Listener can be neither copied
    // nor moved.
    state.listeners.push_back(&callback_);
}

Listener::~Listener() {
    auto& state = immortal<State>();
    // Waits for a write in progress, so callback_ is not destroyed in the middle of a call.
    const std::lock_guard lock(state.mutex);
    std::erase(state.listeners, &callback_);
}

}  // namespace engine::log
