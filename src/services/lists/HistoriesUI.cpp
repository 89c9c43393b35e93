#include "services/lists/HistoriesUI.h"

#include "common/GMDocsdk.h"
#include "services/lists/HistoriesItem.h"
#include "services/lists/HistoriesList.h"

namespace vedo {

bool HistoriesUI::init(GMBaseScene* scene) {
    buildFrame(scene, {.title = {kKeyPopups, "pop_lichsudanh.png"}});
    addSprite(this, {kPlainFile, "loading/popup_bg4.png"}, {610.15, 259.51});
    addSprite(this, {kKeyPopups, "pop_line.png"}, {614.08, 431.45});
    addAt(engine::make<HistoriesItem>(), {610.5, 453.65})
        ->refreshWithStringData({"Thời Gian", "Mô Tả", "Tiền Thay Đổi", "Tiền"},
                                {engine::kWhite, engine::kWhite, engine::kWhite, engine::kWhite}, true);
    if (isFullMode()) {
        initTabQuan();
    }
    initTabXu();
    tabs().select(0);
    tabs().tabs().front()->setVisible(tabs().size() > 1);
    setVisible(false);
    return true;
}

void HistoriesUI::addCurrency(const std::string& caption, const std::string& assetName) {
    addCaption(tabs().add(this, kBlankTab), caption, kTabCaptionStyle);
    lists_.push_back(addPage(engine::make<HistoriesList>(this, assetName)));
}

void HistoriesUI::onEnter() {
    for (auto* list : lists_) {
        list->requestItemListData();
    }
}

}  // namespace vedo
