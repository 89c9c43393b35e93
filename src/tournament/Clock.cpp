/*
 * Formats seconds as a clock and runs a countdown that schedules its own next step on the label,
 * one second at a time, until zero.
 */
#include "tournament/Clock.h"

#include <fmt/format.h>

#include "ui/Layout.h"

namespace vedo {

std::string convertTimeGDau(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void runCountdown(engine::Label* label, std::int64_t seconds, std::function<void(std::int64_t)> onTick) {
    // Drops the step still pending from an earlier count.
    label->stopActions();
    label->setVisible(seconds > 0);
    if (seconds > 0) {
        label->setText(convertTimeGDau(seconds));
        label->run(act::after(1, [=] { runCountdown(label, seconds - 1, onTick); }));
    }
    if (onTick) {
        onTick(seconds);
    }
}

}  // namespace vedo
