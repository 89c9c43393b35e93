#include "wallet/cashout/DebugDorovuUI.h"

#include "common/GMDocsdk.h"
#include "common/GMEngine.h"
#include "common/Texts.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "wallet/PaymentService.h"
#include "wallet/cashout/DestroyItems.h"
#include "wallet/cashout/GMActiveUISKS.h"

namespace vedo {
namespace {

using Tile = DebugDorovuUI::DestroyItemsRoot;

constexpr int kPhoneCard = 1;
constexpr std::size_t kTilesInRow = 4;
constexpr Size kRowSize{1123, 220};

DebugDorovuUI::DestroyItemsValue decodeReward(const Fields& item, const std::string& codeKey) {
    return {.displayName = item.text("displayName"),
            .name = item.text("name"),
            .price = item.int64("price"),
            .image = item.text("image"),
            .amount = item.int64("amount"),
            .code = codeKey.empty() ? "" : item.text(codeKey),
            .id = item.text("id"),
            .type = item.integer("type")};
}

}  // namespace

DebugDorovuUI::Rewards DebugDorovuUI::mVecDatas1;
DebugDorovuUI::Rewards DebugDorovuUI::mVecDatas2;

bool DebugDorovuUI::init(GMBaseScene* scene) {
    buildFrame(scene, {.title = {kKeyGameData, "data_ch.png"}});
    addSprite(this, {kPlainFile, "loading/popup_bg4.png"}, {610.15, 259.51});
    for (const char* name : {"data_tc", "data_vp", "data_lsd"}) {
        tabs_.add(this, TabArt::named(kKeyGameData, name));
        pages_.push_back(addNode(this));
    }
    initTab1(pages_[0]);
    initTab2(pages_[1]);
    initTab3(pages_[2]);
    Open(0);
    setVisible(false);
    return frame() != nullptr;
}

DebugDorovuUI::RewardTab DebugDorovuUI::initRewardTab(engine::Node* page) {
    RewardTab tab{addList(page, {kRowSize.width, 422}, {49, 48}), addSpinner(page, {634, 250})};
    tab.list->setShowsScrollBar(true);
    auto* note = addLabel(page, packText("destroy_only_quan"), {.font = kFontSystem3Bold, .size = 24},
                          {1038.54, 500.83});
    if (isFullMode()) {
        addSprite(note, {kKeyGameData, "data_quan.png"}, {221.61, 14});
    }
    return tab;
}

void DebugDorovuUI::Open(int tab) {
    tabs_.markOpen(tab);
    showOnly(pages_, tab);
}

void DebugDorovuUI::onEnter() {
    GMDialogExtend::onEnter();
    requestItemListData();
}

void DebugDorovuUI::show() {
    GMDialogExtend::show();
    requestItemListData();
    loadData1();
    loadData2();
    for (const RewardTab* tab : {&cards_, &goods_}) {
        if (tab->shown.empty()) {
            tab->spinner->startWait();
        }
    }
    if (history_->items().empty()) {
        historySpinner_->startWait();
        run(act::after(0.25, [this] { requestItemInboxData(); }));
    }
}

void DebugDorovuUI::requestItemListData() {
    if (mVecDatas1.empty() || mVecDatas2.empty()) {
        askAsPlayer(paymentQuery("fetchAllCashoutItems"), getGMSceneTarget(),
                    [this](const Fields& answer) { cbResponseListItem(answer); });
    }
}

void DebugDorovuUI::cbResponseListItem(const Fields& answer) {
    cards_.spinner->stopWait();
    goods_.spinner->stopWait();
    const Fields catalogue = answer.map("data");
    if (!catalogue.hasList("items")) {
        return;
    }
    mVecDatas1.clear();
    mVecDatas2.clear();
    const std::string codeKey = packText("code");
    for (const Fields& item : catalogue.maps("items")) {
        DestroyItemsValue reward = decodeReward(item, codeKey);
        (reward.type == kPhoneCard ? mVecDatas1 : mVecDatas2).push_back(std::move(reward));
    }
    for (Rewards* rewards : {&mVecDatas1, &mVecDatas2}) {
        rewards->resize((rewards->size() + kTilesInRow - 1) / kTilesInRow * kTilesInRow);
    }
    if (isVisible()) {
        loadData1();
        loadData2();
    }
}

void DebugDorovuUI::loadRows(RewardTab& tab, const Rewards& rewards, RowBuilder buildRow) {
    tab.spinner->stopWait();
    if (tab.shown == rewards) {
        return;
    }
    tab.shown = rewards;
    tab.list->clear();
    for (std::size_t first = 0; first < rewards.size(); first += kTilesInRow) {
        (this->*buildRow)(Group(rewards).subspan(first, kTilesInRow));
    }
}

void DebugDorovuUI::appendRow(const RewardTab& tab, Group group, TileBuilder buildTile, float tileY) {
    auto* row = tab.list->append(engine::make<GMImageViewFrame>());
    row->loadBox(kClearBox, kRowSize);
    float x = 156.5F;
    for (const DestroyItemsValue& reward : group) {
        row->addAt((this->*buildTile)(reward), {x, tileY});
        x += 270;
    }
}

Ref<Tile> DebugDorovuUI::createItem1(const DestroyItemsValue& reward) {
    return fillTile(engine::create<DestroyItems1>(), reward);
}

Ref<Tile> DebugDorovuUI::createItem2(const DestroyItemsValue& reward) {
    return fillTile(engine::create<DestroyItems2>(), reward);
}

Ref<Tile> DebugDorovuUI::fillTile(Ref<Tile> tile, const DestroyItemsValue& reward) {
    tile->refreshWithData(reward);
    const auto offer = [this, tapped = tile.get()] { cbDestroyItem(tapped->getItemsValue()); };
    onPress(tile.get(), offer, kSlightPressScale);
    return tile;
}

void DebugDorovuUI::cbDestroyItem(const DestroyItemsValue& reward) {
    if (reward.id.empty()) {
        return;
    }
    GMBaseScene* scene = getGMSceneTarget();
    if (!myData().phoneVerified) {
        scene->showConfirmBox(text("system_pop_title"), myData().activationMessage,
                              [this] { openPhoneActivation(); });
        return;
    }
    scene->showConfirmBox(packText("chan_destroy_items_title"),
                          fillMarks(packText("chan_destroy_items_content"),
                                    {reward.displayName, GMCommon::addDot(reward.price)}),
                          [this, id = reward.id] { cbRequestDestroyItem(id); });
}

void DebugDorovuUI::openPhoneActivation() {
    if (auto* popup = getGMSceneTarget()->add(engine::create<GMActiveUISKS>(), kZoderShadowExtend + 2)) {
        popup->Show();
    }
}

void DebugDorovuUI::cbRequestDestroyItem(const std::string& itemId) {
    askAsPlayer(paymentQuery("cashout").add("itemId", itemId), getGMSceneTarget(),
                [this](const Fields& answer) { cbResponseDestroyItem(answer); });
}

bool DebugDorovuUI::accepts(const Fields& answer) {
    if (!answer.succeeded() && answer.hasMap("data")) {
        GMEngine::getInstance().displayMessage(messageOf(answer));
    }
    return answer.succeeded();
}

void DebugDorovuUI::cbResponseDestroyItem(const Fields& answer) {
    if (accepts(answer)) {
        GMEngine::getInstance().displayMessage(packText("chan_destroy_items_success"));
        requestItemInboxData();
        GMSendData::getInstance().getMyMoney();
    }
}

}  // namespace vedo
