/*
 * Builds the scratch-card page of the top-up window, fills it from the shared offers and sends a
 * card to the payment service. initCards has to run before showCardOffers, which does nothing
 * while rateList_ is null. A tap on a field opens its drop-down, and the picked row ends up in a
 * Choice; picking another provider also replaces the face values on offer. cbCardsClick checks
 * both boxes and both choices, asks for confirmation and sends the query, and the answer comes
 * back to cbResponseZudevizCard.
 */
#include <fmt/format.h>

#include "common/GMEngine.h"
#include "common/Texts.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "wallet/PaymentService.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo {
namespace {

constexpr float kFieldX = 426.6F;
constexpr int kMenuZ = 555;
constexpr Size kRateRow{475, 40};

constexpr TextStyle kCaptionStyle{
    .font = kFontSystem3Title, .size = 34, .anchor = engine::kAnchorRight, .fitWidth = 176};
constexpr TextStyle kNoteStyle{.font = kFontSystem3Title,
                               .size = 24,
                               .color = engine::kYellow,
                               .outline = 1,
                               .outlineColor = {77, 77, 77}};
constexpr TextStyle kCostStyle{
    .font = kFontSystem3Bold, .size = 26, .anchor = engine::kAnchorRight, .fitWidth = 245};
constexpr TextStyle kGoldStyle{.font = kFontSystem3Bold,
                               .size = 26,
                               .color = engine::kYellow,
                               .anchor = engine::kAnchorLeft,
                               .fitWidth = 200};

// The heights are matched by hand to the controls that initCards places: 439.11 goes with the
// provider field at 437.06, and 228.56 with the code box at 223.62. Whoever moves a control has to
// move its caption too.
struct Caption {
    const char* key;
    float y;
};
constexpr std::array<Caption, 4> kCaptions{
    {{"ctl2004", 439.11F}, {"ctl2005", 368.25F}, {"ctl2003", 295.38F}, {"ctl2002", 228.56F}}};

}  // namespace

// Text and value change together, so the field shows what will be sent. chooseProvider passes an
// empty row to clear the field.
void DebugZudeviz::Choice::set(const GMMenuSelect::GMMenuSelectData& row) {
    label->setText(row.text);
    value = row.value;
}

void DebugZudeviz::initCards(engine::Node* page) {
    addButton(
        page, {kKeyGameData, "data_kapz1.png", "data_kapz2.png"}, {409.37, 97.73}, [this] { cbCardsClick(); },
        1.03F);

    provider_ = addChoice(page, "provider", 437.06F, 3);
    // The provider needs a handler of its own because the face values depend on it; the face value
    // is merely stored.
    provider_.menu->setCallBackOnSelect([this](const auto& row) { chooseProvider(row); });
    faceValue_ = addChoice(page, "faceValue", 366.2F, 4);
    faceValue_.menu->setCallBackOnSelect([this](const auto& row) { faceValue_.set(row); });

    addLabel(page, packText("ctl2006"), kNoteStyle, {size().width / 2, 28.2});
    for (const Caption& caption : kCaptions) {
        addLabel(page, packText(caption.key), kCaptionStyle, {218.56, caption.y});
    }

    const auto addCardBox = [&](const char* name, float y) {
        return addEditBox(page, {.name = name, .maxLength = 40, .fontSize = 24, .delegate = this},
                          {kFieldX, y});
    };
    serialBox_ = addCardBox("cardSerial", 293.32F);
    codeBox_ = addCardBox("cardCode", 223.62F);

    auto* rates = addBox(page, {kKeyPopups, "pop_inapp_decs.png"}, {485, 412}, {694.63, 57.72});
    rates->setAnchor(engine::kAnchorBottomLeft);
    rateList_ = addList(rates, {kRateRow.width, 388}, {4, 5});
}

DebugZudeviz::Choice DebugZudeviz::addChoice(engine::Node* page, const char* name, float y, int visibleRows) {
    // The menu's top edge sits at y + 25, which is 462.06 for the provider, and it hangs down over
    // the fields below. Those are added to the page later, so the menu needs kMenuZ to stay above
    // them.
    auto* menu = page->addAt(GMMenuSelect::create(kKeyRes, "res_slmenu_bg.png", 354, 55, visibleRows),
                             {kFieldX, y + 25}, kMenuZ);
    menu->setAnchor(engine::kAnchorTop);
    menu->setVisible(false);
    menu->setFontNameItems(kFontSystem3Bold);
    menu->setFontSizeItems(24);
    menu->setFontColorItems(engine::kWhite);
    menu->setKeyItems(kKeyRes);
    menu->setPathItems("res_slmenu_item.png");

    auto* field = addImage(page, {kKeyRes, "res_input.png"}, {kFieldX, y});
    field->setName(name);
    onPress(
        field, [menu] { menu->setVisible(true); }, 1);
    const Size box = field->size();
    addSprite(field, {kKeyRes, "sys_k_arrow.png"}, {box.width - 25, box.height / 2})->setOpacity(200);
    // The text starts 25 from the left and may be box.width - 70 wide, so it ends 45 short of the
    // right edge and keeps clear of the arrow, placed 25 from that edge. The returned value is 0,
    // which means nothing chosen.
    return {menu, addLabel(field, "", {.size = 24, .anchor = engine::kAnchorLeft, .fitWidth = box.width - 70},
                           {25, box.height / 2})};
}

void DebugZudeviz::showCardOffers() {
    if (!rateList_) {
        return;
    }
    // Rows are appended, so a second call on a list that has not been emptied would show each rate
    // twice.
    for (const ZudevizItemsValue& rate : mVecDatasCards) {
        createCardItems(rate);
    }
    std::vector<GMMenuSelect::GMMenuSelectData> rows;
    rows.reserve(mVecZudevizItemsDistribute.size());
    for (const ZudevizItemsDistribute& provider : mVecZudevizItemsDistribute) {
        rows.push_back({provider.name, provider.id});
    }
    provider_.menu->pushback(rows, false);
}

// The cost is right-aligned at 255 and the gold left-aligned at 265, so the equals signs line up
// from row to row. At full width the cost spans 10 to 255 and the gold 265 to 465, which leaves 10
// free at either end of the 475 wide row.
void DebugZudeviz::createCardItems(const ZudevizItemsValue& rate) {
    auto* row = rateList_->append(engine::make<GMImageViewFrame>());
    row->loadBox(kClearBox, kRateRow);
    addLabel(
        row,
        fmt::format("{}{} {} =", packText("ctl2001"), GMCommon::addDot(rate.amount), packText("moneyCo")),
        kCostStyle, {255, 20});
    addLabel(row, GMCommon::addDot(rate.gold) + " Quan", kGoldStyle, {265, 20});
}

void DebugZudeviz::chooseProvider(const GMMenuSelect::GMMenuSelectData& row) {
    // Compared before set() overwrites the old value. Picking the same provider again keeps the
    // face value that was already chosen.
    const bool changed = row.value != provider_.value;
    provider_.set(row);
    if (!changed) {
        return;
    }
    // A card charged under a value that its provider does not have may be lost.
    faceValue_.set({});
    faceValue_.menu->clear();
    // For a provider that is not in the cache findProvider gives -1, and the face value menu stays
    // empty.
    if (const int place = findProvider(row.value); place >= 0) {
        std::vector<GMMenuSelect::GMMenuSelectData> rows;
        for (const int value : mVecZudevizItemsDistribute[static_cast<std::size_t>(place)].account) {
            rows.push_back({GMCommon::addDot(value), value});
        }
        faceValue_.menu->pushback(rows, true);
    }
}

// The text is taken by value because toLower changes it in place; the card itself is sent as it
// was typed.
bool DebugZudeviz::checkSpecialChar(std::string text) {
    GMCommon::toLower(text);
    return GMCommon::IsSpecialCharacter(text);
}

void DebugZudeviz::cbCardsClick() {
    GMBaseScene* scene = getGMSceneTarget();
    const std::string code = codeBox_->text();
    const std::string serial = serialBox_->text();
    if (code.empty() || serial.empty() || provider_.value == 0 || faceValue_.value == 0) {
        scene->showGMToast(text("register_fail_null"), kWalletToastSeconds);
        return;
    }
    if (checkSpecialChar(code) || checkSpecialChar(serial)) {
        scene->showGMToast(packText("get_card_SpecialChar"), kWalletToastSeconds);
        return;
    }

    // Built before the confirmation and copied into the callback, so what goes out is what the
    // player confirmed, whatever the fields hold by then.
    const Query query = paymentQuery("chargeCard")
                            .add("serial", serial)
                            .add("code", code)
                            .add(packText("friendID"), provider_.value)
                            .add("value", faceValue_.value);
    const auto charge = [this, scene, query] {
        scene->showDialogWaiting_Long();
        askAsPlayer(query, scene, [this](const Fields& answer) { cbResponseZudevizCard(answer); });
    };
    const std::string card = provider_.label->text() + " " + GMCommon::convertMoney(faceValue_.value);
    scene->showDialogServer(fillMark(packText("ctl2007"), card), charge, /*urgent=*/true,
                            /*enableCancel=*/true);
}

void DebugZudeviz::cbResponseZudevizCard(const Fields& answer) {
    // Both boxes are emptied before the answer is looked at, so a refused card or an empty answer
    // also means typing the numbers again. The provider and the face value stay chosen.
    serialBox_->setText("");
    codeBox_->setText("");
    GMBaseScene* running = endWaiting();
    if (!running || answer.empty()) {
        return;
    }
    if (!answer.succeeded()) {
        running->showGMToast(messageOf(answer), kWalletToastSeconds);
        return;
    }
    const std::int64_t amount = answer.map("data").int64("amount");
    GMSendData::getInstance().getMyMoney();
    running->showGMToast(fillMark(packText("get_card_success"), GMCommon::addDot(amount)),
                         kWalletToastSeconds);
    GMEngine::getInstance().logIAP(static_cast<int>(amount));
}

}  // namespace vedo
