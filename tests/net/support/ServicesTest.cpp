/*
 * Builds the fixture for tests of the services: it captures the log, provides small data files and
 * then puts the recording screen on the stage. The files come first so that they are in place when
 * the first frame runs.
 */
#include "support/ServicesTest.h"

#include <fmt/format.h>

#include "engine/core/MainThread.h"
#include "engine/platform/Services.h"

namespace vedo::test {

using engine::log::Level;

ServicesTest::ServicesTest()
    : listener_([this](Level level, std::string_view line) {
          // Lines may be logged on other threads while logged() copies the text.
          const std::lock_guard lock(logMutex_);
          log_ += fmt::format("{}{}\n", level == Level::Error ? "ERROR " : "", line);
      }) {
    engine::log::setConsoleLevel(Level::Error);
    provideTable("res_config/host_config.plist", {{"http_host", "http://127.0.0.1:1"},
                                                  {"client_version_code_android", "7"},
                                                  {"client_version_name", "1.7"}});
    for (const char* file :
         {"res_config/string_vi.xml", "res_config/string_help.xml", "audio/sound_chan/sound.plist"}) {
        provideTable(file, {});
    }
    stage.replaceScene(screen);
    stage.step(0);
}

void ServicesTest::settle() {
    // The three are tested together because one can feed another: an answered request may post a
    // task, and a task may queue a message.
    runUntil([] {
        return engine::services::pendingCount() == 0 && !engine::hasPostedTasks() &&
               GMExtensionResponse::getInstance().empty();
    });
}

void ServicesTest::provideTable(const std::string& file,
                                const std::map<std::string, std::string>& entries) const {
    std::string members;
    for (const auto& [key, value] : entries) {
        // Inserted without escaping, so keys and values must not contain characters such as < or
        // &.
        members += fmt::format("<key>{}</key><string>{}</string>", key, value);
    }
    home.provide(file, R"(<?xml version="1.0"?><plist version="1.0"><dict>)" + members + "</dict></plist>");
}

std::string ServicesTest::logged() const {
    const std::lock_guard lock(logMutex_);
    return log_;
}

}  // namespace vedo::test
