/*
 * Shows a popup with two tabs, one with the rules of the jackpot and one with the players who hit
 * it. On entering, it requests the hits and turns the spinner until they arrive. Each hit in the
 * answer passes through MovePotValue, where GMMovePotSupport names its combinations, and becomes
 * one row of the list.
 */
#include "tournament/MovePotHelpUI.h"

#include <fmt/ranges.h>

#include "common/GMDocsdk.h"
#include "common/Texts.h"
#include "net/GMJsonMessage.h"
#include "net/GMSendData.h"
#include "services/Panels.h"
#include "tournament/GMMovePotSupport.h"
#include "ui/ListItems.h"

namespace vedo {
namespace {

constexpr float kListWidth = LedgerRow::kWidth;
constexpr std::size_t kNameBytes = 15;

}  // namespace

MovePotHelpUI::MovePotValue MovePotHelpUI::MovePotValue::from(const Fields& hit) {
    return {.money = hit.int64("m"),
            .points = hit.integer("p"),
            .displayName = hit.text("dn"),
            .comboNames = GMMovePotSupport::getInstance().namesOf(hit.integers("cIds"))};
}

// The order of the texts must match the captions set in initTabDanhSach: player, combinations,
// money, points. Several combinations share one cell, separated by commas.
void MovePotHelpUI::MovePotItem::refreshwithInboxData(const MovePotValue& hit) {
    showEntry({GMCommon::cutString(hit.displayName, kNameBytes),
               fmt::to_string(fmt::join(hit.comboNames, ", ")), GMCommon::addDot(hit.money),
               GMCommon::addDot(hit.points)});
}

bool MovePotHelpUI::init(GMBaseScene* scene) {
    buildFrame(scene, {.title = isFullMode() ? Art{kKeyGameData, "data_hu_title.png"} : Art{}});
    addSprite(this, {kPlainFile, "loading/popup_bg4.png"}, {610.15, 259.51});
    // Both tabs have to exist before the first is selected below.
    initTabTheLe(addTab("movehelp_tab1"));
    initTabDanhSach(addTab("movehelp_tab2"));
    tabs().select(0);
    setVisible(false);
    return true;
}

// Adds a tab and its page together, which keeps the two in the same order.
engine::Node* MovePotHelpUI::addTab(const std::string& captionKey) {
    addCaption(tabs().add(this, kBlankTab), text(captionKey), kTabCaptionStyle);
    return addPage(engine::make<engine::Node>());
}

void MovePotHelpUI::initTabTheLe(engine::Node* page) {
    addList(page, {kListWidth, 412}, {49, 55})
        ->append(makeTextItem(helpText("move_pot_help"), kListWidth, 1100, 10));
}

void MovePotHelpUI::initTabDanhSach(engine::Node* page) {
    addSprite(page, {kKeyPopups, "pop_line.png"}, {614.08, 431.45});
    // The heading is a MovePotItem like the rows, so its captions use the same columns.
    page->addAt(engine::create<MovePotItem>(), {610.5, 453.65})
        ->showCaptions({"Người Chơi", "Cước", "Nổ Hũ", "Điểm"});
    spinner_ = addSpinner(page, kListSpinnerAt);
    hits_ = addList(page, {kListWidth, 352}, {49, 75});
}

void MovePotHelpUI::onEnter() {
    GMDialogExtend::onEnter();
    requestMovePotData();
    if (auto* host = getGMSceneTarget()) {
        host->addGMEvent(kGMEventMovePotData, this, &MovePotHelpUI::onGMEventMovePotData);
    }
}

void MovePotHelpUI::requestMovePotData() {
    // spinner_ is made in initTabDanhSach, so init must have run before this.
    spinner_->startWait();
    GMSendData::getInstance().requestMovePotData();
}

void MovePotHelpUI::onGMEventMovePotData(GMJsonMessage message) {
    const Fields answer = message.readFields();
    // An empty answer leaves the rows already listed in place.
    if (answer.empty()) {
        return;
    }
    // The list is requested again on each entry, so without this the old rows would be repeated.
    hits_->clear();
    spinner_->stopWait();
    for (const Fields& hit : answer.maps("h")) {
        hits_->append(engine::create<MovePotItem>())->refreshwithInboxData(MovePotValue::from(hit));
    }
}

}  // namespace vedo
