/*
 * Builds the reward tiles in two sizes and fills them with a name, a price and a picture. The two
 * `init` methods differ only in the `Look` they pass to `build`, which has to run before
 * `refreshWithData` because that writes to the labels unchecked. The picture is read from the
 * writable folder if its file exists and downloaded otherwise; both ways end in `loadIconExit`.
 */
#include "wallet/cashout/DestroyItems.h"

#include <algorithm>

#include "common/GMCommon.h"
#include "engine/io/Files.h"
#include "ui/PictureCache.h"

namespace vedo {
namespace {

constexpr int kLabelZ = 10;
constexpr float kLabelWidth = 250;
// Also the style of the price in both kinds of tile, so a change here reaches further than the
// one-line name.
constexpr TextStyle kOneLine{
    .font = kFontSystem3Bold, .size = 24, .color = engine::kYellow, .fitWidth = kLabelWidth};
// With its anchor at the bottom, the name grows upwards, towards the picture, when it wraps.
constexpr TextStyle kWrapped{.font = kFontSystem3Bold,
                             .size = 24,
                             .color = engine::kYellow,
                             .anchor = engine::kAnchorBottom,
                             .align = engine::Align::Centre,
                             .wrapWidth = kLabelWidth,
                             .lineHeight = 25};

}  // namespace

bool DebugDorovuUI::DestroyItems1::init() {
    build({.tile = {215, 134}, .icon = {205, 124}, .name = kOneLine, .nameY = -14.76F, .priceY = -41.7F});
    return true;
}

bool DebugDorovuUI::DestroyItems2::init() {
    build({.tile = {186, 125}, .icon = {150, 140}, .name = kWrapped, .nameY = -31.76F, .priceY = -53});
    return true;
}

void DebugDorovuUI::DestroyItemsRoot::build(const Look& look) {
    setArt({kClearBox.sheet, kClearBox.name});
    setNineSlice();
    setSize(look.tile);
    const Vec2 middle = look.tile.centre();
    icon_ = addSprite(this, {}, middle);
    icon_->setSize(look.icon);
    name_ = addLabel(this, "", look.name, {middle.x, look.nameY}, kLabelZ);
    // Only a wrapping name can need a second line, so other tiles skip that check on refresh.
    nameWraps_ = look.name.wrapWidth > 0;
    price_ = addLabel(this, "", kOneLine, {middle.x, look.priceY}, kLabelZ);
}

void DebugDorovuUI::DestroyItemsRoot::refreshWithData(const DestroyItemsValue& reward) {
    // Returns before the reward is stored, so `getItemsValue` keeps what it held.
    if (reward.id.empty()) {
        return;
    }
    setItemsValue(reward);
    name_->setText(reward.displayName);
    price_->setText(GMCommon::addDot(reward.price) + " Quan");
    if (nameWraps_) {
        makeRoomForSecondLine();
    }

    if (reward.image.empty()) {
        return;
    }
    const std::string path = engine::files::writableFolder() + getPathFileOfLink(reward.image);
    engine::files::exists(path) ? loadIconExit(path) : downloadIcon(reward.image);
}

void DebugDorovuUI::DestroyItemsRoot::makeRoomForSecondLine() {
    // The price is a single line in the same font and size, so a name taller than both it and the
    // line height of 25 must have wrapped.
    if (name_->size().height > std::max(price_->size().height, kWrapped.lineHeight)) {
        for (auto* label : {name_, price_}) {
            label->setY(label->position().y - kWrapped.lineHeight / 2);
        }
    }
}

std::string DebugDorovuUI::DestroyItemsRoot::getPathFileOfLink(const std::string& url) {
    return cachedPictureName(url);
}

void DebugDorovuUI::DestroyItemsRoot::downloadIcon(const std::string& url) {
    downloadPicture(url, this, [this](const std::string& path) { loadIconExit(path); });
}

void DebugDorovuUI::DestroyItemsRoot::loadIconExit(const std::string& path) {
    icon_->setFrame(frameOf({kPlainFile, path}));
}

}  // namespace vedo
