/*
 * Fetches the top players on entering and hands each currency's part of the answer to its own
 * GMRankLayer. Full mode adds two tabs and, in the same order, two pages; otherwise the chip page
 * stands alone and goldLayer_ stays null.
 */
#include "services/lists/rank/GMRankUI.h"

#include "common/GMDocsdk.h"
#include "services/lists/rank/GMRankLayer.h"

namespace vedo {
namespace {

std::vector<GMRankLayer::GMRankData> readRanking(const Fields& ranking) {
    std::vector<GMRankLayer::GMRankData> entries;
    for (const Fields& item : ranking.maps("items")) {
        // An entry without a name is dropped and those behind it move up: if the second of three
        // is unnamed, the third gets rank 2.
        if (std::string name = item.text("username"); !name.empty()) {
            entries.push_back({std::move(name), item.int64("value")});
        }
    }
    return entries;
}

}  // namespace

bool GMRankUI::init(GMBaseScene* scene) {
    buildFrame(scene, {.title = {kKeyPopups, "pop_bangxephang.png"}});
    addSprite(this, {kPlainFile, "loading/popup_bg3.png"}, {777.05, 246.87});
    if (isFullMode()) {
        tabs().add(this, TabArt::named(kKeyGameData, "data_quan"));
        tabs().add(this, TabArt::named(kKeyGameData, "data_xu"), {404.48, 520});
        goldLayer_ = addPage(engine::create<GMRankLayer>());
    }
    chipLayer_ = addPage(engine::create<GMRankLayer>());
    tabs().select(0);
    return true;
}

void GMRankUI::onEnter() {
    fetch(command("getTopUsers"), [this](const Fields& answer) {
        const Fields data = answer.map("data");
        if (goldLayer_) {
            goldLayer_->loadDatas(readRanking(data.map("gold")), true);
        }
        // An empty ranking is passed on as well, since loadDatas is what stops the spinner.
        chipLayer_->loadDatas(readRanking(data.map("chip")), false);
    });
}

}  // namespace vedo
