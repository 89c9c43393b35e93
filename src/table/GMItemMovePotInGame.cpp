/*
 * Builds the jackpot banner from a jar, a turning light and an amount label, and later fills in
 * the amount and times the banner's removal.
 */
#include "table/GMItemMovePotInGame.h"

#include "common/GMCommon.h"
#include "common/GMDocsdk.h"
#include "ui/Layout.h"

namespace vedo {

GMItemMovePotInGame::GMItemMovePotInGame() {
    if (isFullMode()) {
        auto* jar = addSprite(this, {kKeyGameData, "data_hu.png"}, {});
        // The order of -1 puts the light behind the jar, where it makes a full turn every two
        // seconds.
        addSprite(jar, {kKeyGameData, "d_light_point_big.png"}, {235.82, 183.3}, -1)
            ->run(act::forever(act::rotateBy(2, 360)));
        lblAmount = addLabel(
            jar, "", {.font = kFontSystem3Title, .size = 50, .color = engine::kYellow, .fitWidth = 400},
            {231.45, 41.18});
    }
    GMCommon::autoScaleNode(this);
}

void GMItemMovePotInGame::setValues(std::int64_t amount, float seconds) {
    if (lblAmount) {
        lblAmount->setText(GMCommon::addDot(amount));
        run(act::sequence(act::delay(seconds), act::removeSelf()));
    }
}

}  // namespace vedo
