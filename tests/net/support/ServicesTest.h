#pragma once

#include <gmock/gmock.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "support/RecordingScreen.h"
#include "support/TempHome.h"

namespace vedo::test {

/// The link and the common services on a headless stage, with tiny data files of their own.
/// The services are singletons, so each test needs its own process, which CTest gives it.
class ServicesTest : public testing::Test {
protected:
    ServicesTest();

    /// Runs frames in which no game time passes.
    template <class Condition>
    void runUntil(Condition condition) {
        while (!condition()) {
            stage.step(0);
            std::this_thread::yield();
        }
    }

    /// Runs frames until every web request has been answered and every queued message dispatched.
    void settle();

    /// Provides a property list of texts.
    void provideTable(const std::string& file, const std::map<std::string, std::string>& entries) const;

    /// Everything logged so far, a line each; errors begin with "ERROR ".
    std::string logged() const;

    engine::test::TempHome home;
    engine::Stage stage{{.headless = true}};
    const engine::Ref<RecordingScreen> screen = engine::make<RecordingScreen>();

private:
    mutable std::mutex logMutex_;
    std::string log_;
    engine::log::Listener listener_;
};

}  // namespace vedo::test
