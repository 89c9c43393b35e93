/*
 * Draws a place in the ranking as a name and an amount, on a medal box or in a list row. Both
 * kinds call addLabels while being built, and setValues and setColorValue rely on that, since the
 * label pointers are null until then.
 */
#include "services/lists/rank/GMRankNode.h"

#include "common/GMCommon.h"
#include "common/GMDocsdk.h"

namespace vedo {
namespace {

constexpr Size kRowSize{770, 55};
constexpr TextStyle kNameStyle{.font = kFontSystem3Bold, .size = 20, .fitWidth = 296};

}  // namespace

void GMRankNode::addLabels(Vec2 nameAt, Vec2 valueAt, Vec2 valueAnchor) {
    name_ = addLabel(this, {}, kNameStyle, nameAt);
    value_ =
        addLabel(this, {},
                 {.font = kFontSystem3Bold, .color = engine::kYellow, .anchor = valueAnchor, .fitWidth = 250},
                 valueAt);
}

void GMRankNode::setValues(const std::string& name, std::int64_t value) {
    name_->setText(GMCommon::cutString(name, 22));
    value_->setText(GMCommon::addDot(value));
}

GMRankNodeBig::GMRankNodeBig(const Art& medal) : GMRankNode(medal) {
    addLabels({161.06, 40.99}, {161.06, 16.73}, engine::kAnchorCentre);
}

bool GMRankNodeSmall::init(int rank, bool gold) {
    const float y = kRowSize.height / 2;
    loadBox(kClearBox, kRowSize);
    addLabel(this, GMCommon::intToStr(rank), kNameStyle, {37.06, y});
    // The amount is anchored at its right end, so longer numbers grow to the left, away from the
    // icon at 740.81.
    addLabels({305.02, y}, {718.02, y}, engine::kAnchorRight);
    // The gold icon needs the full mode as well as a gold ranking.
    addSprite(this,
              gold && isFullMode() ? Art{kKeyGameData, "data_quan.png"} : Art{kKeySelectGame, "sl_xu.png"},
              {740.81, y});
    return true;
}

}  // namespace vedo
