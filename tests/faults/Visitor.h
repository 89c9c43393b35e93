#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Chance.h"
#include "Errands.h"
#include "engine/gfx/Texture.h"
#include "support/Player.h"

namespace vedo::test {

/// A player who expects nothing of the screen, and so can go on whatever has happened to it.
class Visitor {
public:
    explicit Visitor(bool basicMode);

    /// Wherever the client and the sandbox stand, logs in afresh and opens that screen.
    void startAt(Screen screen, const std::string& userName = "demo01");
    /// Leaves out a step whose control is not within reach.
    bool take(const Errand::Step& step);
    /// Each errand once, in a random order, and then each again.
    const Errand& nextErrand();
    /// One random tap, drag, key or text. Most taps hit a control.
    void fidget();
    /// From no time at all to some seconds.
    void linger();

    /// Fails unless some control can be pressed, now or once the spinners have run out.
    void expectAControl();
    /// Fails unless a patient player gets from here to a working lobby, with nothing but the screen.
    void expectWayToLobby();

    bool isOn(Screen screen) const;
    bool isOnline();
    const std::string& userName() const { return userName_; }

    Player player;
    Chance chance{"visitor"};

private:
    void leaveTheWorld();
    std::optional<Vec2> someControl();
    Vec2 somewhere();
    bool dismissSomething();
    void stepTowardsLobby();

    std::vector<Ref<engine::Texture>> backgrounds_;
    GMServerConfig configuration_;
    std::string userName_;
    std::vector<Errand> errands_;
    std::size_t errandsRun_ = 0;
};

/// For a test that runs in both modes.
inline std::string modeName(const testing::TestParamInfo<bool>& basicMode) {
    return basicMode.param ? "Basic" : "Full";
}

/// The line that tests/faults/run adds up.
inline void tally(const std::string& what, int count) {
    fmt::print("tally {} {}\n", count, what);
}

}  // namespace vedo::test
