/*
 * Fills one ranking from entries that must come in rank order. rows_ holds the three medal boxes
 * followed by the list rows, so the entry at index 0 lands on rank 1, and the list grows as
 * entries need rows.
 */
#include "services/lists/rank/GMRankLayer.h"

#include "services/Panels.h"
#include "services/lists/rank/GMRankNode.h"

namespace vedo {
namespace {

struct Medal {
    const char* frame;
    float y;
};

// In rank order, because init pushes the boxes to rows_ in this order and loadDatas fills them by
// index.
constexpr Medal kMedals[] = {
    {"pop_rank_1.png", 394.85F}, {"pop_rank_2.png", 247.34F}, {"pop_rank_3.png", 100.36F}};

std::vector<GMRankLayer::GMRankData> sampleRanking() {
    // Thirteen copies of one entry: three for the medals and ten for the list.
    return {13, {"quorvinxx", 778899}};
}

}  // namespace

bool GMRankLayer::init() {
    list_ = addList(this, {770, 419}, {392, 36});
    list_->setShowsScrollBar(true);
    for (const Medal& medal : kMedals) {
        rows_.push_back(addAt(engine::make<GMRankNodeBig>(Art{kKeyPopups, medal.frame}), {208.15, medal.y}));
    }
    spinner_ = addSpinner(this, kListSpinnerAt);
    spinner_->startWait();
    return true;
}

void GMRankLayer::loadDatas(const std::vector<GMRankData>& entries, bool gold) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Index 3 is the first without a medal box and creates the row for rank 4. A later load
        // reuses the rows.
        if (index == rows_.size()) {
            rows_.push_back(list_->append(GMRankNodeSmall::create(static_cast<int>(index) + 1, gold)));
        }
        rows_[index]->setValues(entries[index].username, entries[index].value);
        rows_[index]->setColorValue(gold ? engine::kYellow : engine::kWhite);
    }
    spinner_->stopWait();
}

void GMRankLayer::testDatas1() {
    loadDatas(sampleRanking(), true);
}

void GMRankLayer::testDatas2() {
    loadDatas(sampleRanking(), false);
}

}  // namespace vedo
