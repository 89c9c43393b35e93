#pragma once

#include <gmock/gmock.h>

#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Services.h"
#include "support/TempHome.h"

namespace engine::test {

/// A temporary home, the log's complaints, and a main loop without a stage.
class ServiceTest : public testing::Test {
protected:
    void TearDown() override { services::shutdown(); }

    template <typename Condition>
    static void runUntil(Condition condition) {
        while (!condition()) {
            runPostedTasks();
            std::this_thread::yield();
        }
    }

    static void settle() {
        runUntil([] { return services::pendingCount() == 0; });
    }

    std::string dataPath(const std::string& name) const { return home.dataFolder() / name; }

    TempHome home;
    /// Warnings and errors, a line each.
    std::string complaints;

private:
    log::Listener listener_{[this](log::Level level, std::string_view line) {
        if (level >= log::Level::Warning) {
            complaints.append(line).push_back('\n');
        }
    }};
};

}  // namespace engine::test
