/*
 * Builds the history popup and asks the service for rows whenever it enters the scene. Gold is
 * added before chips, so in full mode gold has tab and page 0; otherwise chips take that place and
 * gold_ stays null.
 */
#include "services/lists/history/HistoriesUI.h"

#include "common/GMDocsdk.h"
#include "services/lists/history/HistoriesItem.h"

namespace vedo {

bool HistoriesUI::init(GMBaseScene* scene) {
    buildFrame(scene, {.title = {kKeyPopups, "pop_lichsudanh.png"}});
    addSprite(this, {kPlainFile, "loading/popup_bg4.png"}, {610.15, 259.51});
    addSprite(this, {kKeyPopups, "pop_line.png"}, {614.08, 431.45});
    addAt(engine::create<HistoriesItem>(), {610.5, 453.65})
        ->showCaptions({"Thời Gian", "Mô Tả", "Tiền Thay Đổi", "Tiền"});
    if (isFullMode()) {
        initTabQuan();
    }
    initTabXu();
    // Selecting waits until the pages exist, as Open shows them by index.
    tabs().select(0);
    // A lone tab offers no choice, so it is hidden.
    tabs().tabs().front()->setVisible(tabs().size() > 1);
    setVisible(false);
    return true;
}

HistoriesList* HistoriesUI::addCurrency(const std::string& caption, const std::string& assetName) {
    addCaption(tabs().add(this, kBlankTab), caption, kTabCaptionStyle);
    return addPage(engine::make<HistoriesList>(this, assetName));
}

void HistoriesUI::onEnter() {
    if (gold_) {
        requestItemListDataQuan();
    }
    requestItemListDataXu();
}

}  // namespace vedo
