/*
 * A veil over the whole screen that fades in from clear, and hides itself once it has faded out.
 */
#include "ui/dialogs/DimLayer.h"

#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr std::uint8_t kDarkness = 200;
constexpr double kFadeSeconds = 0.2;

}  // namespace

DimLayer::DimLayer() {
    coverScreen(this, kDarkness);
    setVisible(false);
}

void DimLayer::showClear() {
    // A fade-out still under way would otherwise hide the layer again.
    stopActions();
    setOpacity(0);
    setVisible(true);
}

void DimLayer::fadeIn() {
    showClear();
    run(act::fadeTo(kFadeSeconds, kDarkness));
}

void DimLayer::fadeOut() {
    if (isVisible()) {
        stopActions();
        run(act::sequence(act::fadeOut(kFadeSeconds), act::hide()));
    }
}

}  // namespace vedo
