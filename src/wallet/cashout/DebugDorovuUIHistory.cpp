/*
 * Fills the history tab of the cash-out dialog: it fetches the player's requests, shows each as a
 * row, and lets a tap either pass a paid code to the phone's SMS screen or cancel the request.
 * Data runs from the answer through `decodeRequest` into plain values that `initGroupItem3` hands
 * to the rows, and a tap reads the value back from its row. `initTab3` has to run before an answer
 * arrives, since the handlers use its list and spinner without a check.
 */
#include "common/GMEngine.h"
#include "common/Texts.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "wallet/PaymentService.h"
#include "wallet/cashout/DebugDorovuUI.h"
#include "wallet/cashout/DestroyInboxItem.h"

namespace vedo {
namespace {

// Two codes are kept apart here: `code` belongs to the item and is read under the key the text
// table supplies, or stays empty when that key is empty, while `resultCode` comes from the result.
DebugDorovuUI::DestroyInboxValue decodeRequest(const Fields& request, const std::string& codeKey) {
    const Fields item = request.map("item");
    const Fields result = request.map("result");
    return {.displayName = item.text("displayName"),
            .price = item.int64("price"),
            .amount = item.int64("amount"),
            .code = codeKey.empty() ? "" : item.text(codeKey),
            .id = request.text("id"),
            .userId = request.int64("userId"),
            .requestTime = request.int64("requestTime"),
            .responseTime = request.int64("responseTime"),
            .resultCode = result.text("code"),
            .resultSerial = result.text("serial"),
            .type = item.integer("type"),
            .status = request.integer("status")};
}

}  // namespace

void DebugDorovuUI::initTab3(engine::Node* page) {
    using engine::kWhite;
    history_ = addList(page, {1123, 382}, {49, 48});
    history_->setShowsScrollBar(true);
    historySpinner_ = addSpinner(page, {634, 250});
    addSprite(page, {kKeyPopups, "pop_line.png"}, {614.08, 431.45});
    // The heading is a child of the page and not of the list, so it survives the `clear()` that
    // comes with each reload.
    page->addAt(engine::create<DestroyInboxItem>(), {610.5, 453.65})
        ->refreshWithStringData({"Tên Vật Phẩm", "Thời Gian Mua", "Thời Gian Nhận", "Mô Tả", "Trạng Thái"},
                                {kWhite, kWhite, kWhite, kWhite, kWhite}, /*bold=*/true);
}

void DebugDorovuUI::requestItemInboxData() {
    askAsPlayer(paymentQuery("fetchCashoutHistory"), getGMSceneTarget(),
                [this](const Fields& answer) { cbResponseListInbox(answer); });
}

void DebugDorovuUI::cbResponseListInbox(const Fields& answer) {
    // Stopped before the answer is checked, so that an answer without a list ends the wait too;
    // the old rows then stay.
    historySpinner_->stopWait();
    const Fields history = answer.map("data");
    if (!history.hasList("items")) {
        return;
    }
    const std::string codeKey = packText("code");
    std::vector<DestroyInboxValue> requests;
    for (const Fields& request : history.maps("items")) {
        requests.push_back(decodeRequest(request, codeKey));
    }
    initGroupItem3(requests);
}

void DebugDorovuUI::initGroupItem3(const std::vector<DestroyInboxValue>& requests) {
    // Without this, the reload after a cancellation would add the same requests a second time.
    history_->clear();
    for (const DestroyInboxValue& request : requests) {
        auto* row = history_->append(engine::create<DestroyInboxItem>());
        row->refreshwithInboxData(request);
        row->onClick([this, row] { cbClickInbox(row->getDestroyInboxValue()); });
    }
}

// Rows with a status above `kPaid` have their touch turned off, so what remains after the paid
// case is a request that still waits, such as status 0 or 1.
void DebugDorovuUI::cbClickInbox(const DestroyInboxValue& request) {
    if (request.status == DestroyInboxItem::kPaid) {
        // The phone's SMS screen is where the player can copy the code from.
        GMEngine::getInstance().sendSKS("00", DestroyInboxItem::resultText(request));
        return;
    }
    // The id is captured by copy because `request` refers into a row, which a new answer may clear
    // while the box is open.
    getGMSceneTarget()->showConfirmBox(packText("chan_cancel_items_title"),
                                       fillMark(packText("chan_cancel_items_content"), request.displayName),
                                       [this, id = request.id] { cbRequestCancelItem(id); });
}

void DebugDorovuUI::cbRequestCancelItem(const std::string& id) {
    askAsPlayer(paymentQuery("refundCashout").add("id", id), getGMSceneTarget(),
                [this](const Fields& answer) { cbResponseCancelItem(answer); });
}

void DebugDorovuUI::cbResponseCancelItem(const Fields& answer) {
    if (!accepts(answer)) {
        return;
    }
    // The refund message needs the amount from `data`, but the list and the balance are fetched
    // again even without it.
    if (answer.hasMap("data")) {
        const std::string refund = GMCommon::addDot(answer.map("data").int64("amount")) + " Quan!";
        GMEngine::getInstance().displayMessage(fillMark(packText("chan_cancel_items_success"), refund));
    }
    requestItemInboxData();
    GMSendData::getInstance().getMyMoney();
}

}  // namespace vedo
