#include "tournament/MovePotHelpUI.h"

#include <fmt/ranges.h>

#include "common/GMDocsdk.h"
#include "common/Texts.h"
#include "net/GMJsonMessage.h"
#include "net/GMSendData.h"
#include "tournament/GMMovePotSupport.h"
#include "tournament/ListItems.h"

namespace vedo {
namespace {

using engine::kWhite;
using engine::kYellow;

constexpr float kListWidth = 1123;
constexpr Column kHitColumns[] = {{112.53, 215}, {472.48, 481}, {820.1, 190}, {1020.85, 190}};
constexpr std::size_t kNameBytes = 15;

}  // namespace

MovePotHelpUI::MovePotValue MovePotHelpUI::MovePotValue::from(const Fields& hit) {
    return {.money = hit.int64("m"),
            .points = hit.integer("p"),
            .displayName = hit.text("dn"),
            .comboNames = GMMovePotSupport::getInstance().namesOf(hit.integers("cIds"))};
}

void MovePotHelpUI::MovePotItem::refreshWithStringData(const std::array<std::string, 4>& texts,
                                                       const std::array<Color, 4>& colors, bool bold) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        cells.push_back(
            {texts[i], {.font = bold ? kFontSystem3Bold : kFontSystem3Medium, .color = colors[i]}});
    }
    fillRow(this, {kListWidth, 45}, kHitColumns, cells);
}

void MovePotHelpUI::MovePotItem::refreshwithInboxData(const MovePotValue& hit) {
    refreshWithStringData(
        {GMCommon::cutString(hit.displayName, kNameBytes), fmt::to_string(fmt::join(hit.comboNames, ", ")),
         GMCommon::addDot(hit.money), GMCommon::addDot(hit.points)},
        {kWhite, kWhite, kYellow, kYellow}, false);
}

bool MovePotHelpUI::init(GMBaseScene* scene) {
    buildFrame(scene, {.title = isFullMode() ? Art{kKeyGameData, "data_hu_title.png"} : Art{}});
    addSprite(this, {kPlainFile, "loading/popup_bg4.png"}, {611, 270});
    initTabTheLe(addPage("movehelp_tab1"));
    initTabDanhSach(addPage("movehelp_tab2"));
    tabs_.select(0);
    setVisible(false);
    return true;
}

engine::Node* MovePotHelpUI::addPage(const std::string& captionKey) {
    addCaption(tabs_.add(this, kBlankTab), text(captionKey), kTabCaptionStyle);
    return pages_.emplace_back(addNode(this));
}

void MovePotHelpUI::initTabTheLe(engine::Node* page) {
    addList(page, {kListWidth, 412}, {49, 55})
        ->append(makeTextItem(helpText("move_pot_help"), kListWidth, 10));
}

void MovePotHelpUI::initTabDanhSach(engine::Node* page) {
    addSprite(page, {kKeyPopups, "pop_line.png"}, {614.08, 431.45});
    page->addAt(engine::make<MovePotItem>(), {610.5, 453.65})
        ->refreshWithStringData({"Người Chơi", "Cước", "Nổ Hũ", "Điểm"}, {kWhite, kWhite, kWhite, kWhite},
                                true);
    spinner_ = addSpinner(page, {634, 250});
    hits_ = addList(page, {kListWidth, 352}, {49, 75});
}

void MovePotHelpUI::showPage(int index) {
    int number = 0;
    for (auto* page : pages_) {
        page->setVisible(number++ == index);
    }
}

void MovePotHelpUI::onEnter() {
    GMDialogExtend::onEnter();
    requestMovePotData();
    if (auto* host = getGMSceneTarget()) {
        host->addGMEvent(kGMEventMovePotData, this, &MovePotHelpUI::onGMEventMovePotData);
    }
}

void MovePotHelpUI::requestMovePotData() {
    spinner_->startWait();
    GMSendData::getInstance().requestMovePotData();
}

void MovePotHelpUI::onGMEventMovePotData(GMJsonMessage message) {
    const Fields answer = message.readFields();
    if (answer.empty()) {
        return;
    }
    hits_->clear();
    spinner_->stopWait();
    for (const Fields& hit : answer.maps("h")) {
        hits_->append(engine::make<MovePotItem>())->refreshwithInboxData(MovePotValue::from(hit));
    }
}

}  // namespace vedo
