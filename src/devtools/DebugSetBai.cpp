/*
 * Lets a developer pick cards for two pages, the hand and the stock, and keeps each choice as
 * comma-separated card indices. A touch on an offered card passes the check for spare copies, then
 * choose() adds a new card to the page and a refresh updates the count and the OK button. A touch
 * on a picked card takes it out again. OK writes its own page to the settings and to the static
 * text, from which loadDAta() fills the next window.
 */
#include "devtools/DebugSetBai.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "common/GMCommon.h"
#include "common/GMEngine.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/io/Settings.h"

namespace vedo {
namespace {

/// With the cái, the extra card that picks who leads.
constexpr std::size_t kHandWithCai = 20;
constexpr std::size_t kStockSize = 23;
constexpr int kCopiesInDeck = 4;

constexpr auto kHandKey = "kDEBUG_D1";
constexpr auto kStockKey = "kDEBUG_D2";

constexpr Size kCardSlot{50, 180};
constexpr TextStyle kCaptionStyle{
    .font = kFontSystem3Title, .size = 33, .color = engine::kYellow, .outline = 2};
constexpr TextStyle kHintStyle{.font = kFontSystem3Title, .size = 36, .color = engine::kYellow};

/// Developers who share a machine keep their choices apart by the name in this file.
std::string settingKey(const char* key) {
    constexpr auto kDeveloperFile = "win32_config.xml";
    // The name is put straight in front of the key: "dev1" gives "dev1kDEBUG_D1". Without the file
    // the bare key is used.
    return engine::files::exists(kDeveloperFile)
               ? engine::loadPlist(kDeveloperFile)["username"].asString() + key
               : key;
}

/// Returns the text that it stored.
std::string store(const char* key, const CardList& cards) {
    std::string indices = fmt::to_string(fmt::join(indicesOf(cards), ","));
    engine::settings::setString(settingKey(key), indices);
    engine::settings::flush();
    return indices;
}

// Keeps order and repeats, so "5,5,12" gives 5, 5 and 12. Empty text, as stored for a cleared
// page, gives no index and is not split.
std::vector<int> parseIndices(const std::string& list) {
    std::vector<int> indices;
    if (!list.empty()) {
        for (const std::string& piece : GMCommon::splitString(list, ",")) {
            indices.push_back(GMCommon::strToInt(piece));
        }
    }
    return indices;
}

}  // namespace

// The window fills its pages from these two strings and not from the settings, so a choice from an
// earlier run shows only after this call.
void DebugSetBai::loadStaticData() {
    sDataSetBai = engine::settings::getString(settingKey(kHandKey));
    sDataSetNoc = engine::settings::getString(settingKey(kStockKey));
}

bool DebugSetBai::init() {
    coverScreen(this, 200);
    addButton(this, {kKeyPopups, "pop_close1.png"}, {1225, 665}, [this] { removeFromParent(); });
    // The order of these two calls numbers the tabs: Open() takes 0 for the hand and 1 for the
    // stock. Both pages must be built before Open() and loadDAta() use them.
    hand_ = buildPage("Set Bài", "Cây thứ 20 là Cái, 0 cây để hủy chế độ set bài.",
                      &DebugSetBai::cbTouchCardsSetBaiAdd, &DebugSetBai::handleButtonOk1);
    stock_ = buildPage("Set Nọc", "Chủ bàn mới có thể set Nọc.", &DebugSetBai::cbTouchCardsSetNocAdd,
                       &DebugSetBai::handleButtonOk2);
    Open(0);
    loadDAta();
    return true;
}

DebugSetBai::Page DebugSetBai::buildPage(const char* caption, const char* hint, CardHandler onPick,
                                         OkHandler onOk) {
    addCaption(tabs_.add(this, kBlankTab, {520 + 240 * tabs_.size(), 660}), caption, kCaptionStyle);

    Page page{addNode(this)};
    for (int index = GMCard::kChiChi; index <= GMCard::kLastIndex; ++index) {
        page.node->addAt(makeCard(index, onPick), {40 + 50 * (index - GMCard::kChiChi), 400}, index);
    }
    addLabel(page.node, hint, kHintStyle, {kScreenCentre.x, 590});
    page.ok = addButton(page.node, {kKeyRes, "res_btntab1.png"}, {1212, 110}, [this, onOk] {
        (this->*onOk)();
        // Comes after the handler, which still reads the chosen cards; the window may be gone once
        // it is removed.
        removeFromParent();
    });
    page.ok->setScale(0.85F);
    addCaption(page.ok, "OK", kCaptionStyle);
    page.list = addList(page.node, {1150, 220}, {}, engine::Axis::Horizontal);
    page.count = addLabel(page.node, "0", kHintStyle, {kScreenCentre.x, 262});
    return page;
}

void DebugSetBai::Open(int tab) {
    tabs_.markOpen(tab);
    hand_.node->setVisible(tab == 0);
    stock_.node->setVisible(tab == 1);
}

void DebugSetBai::loadDAta() {
    for (const int index : parseIndices(sDataSetBai)) {
        choose(hand_, index, &DebugSetBai::cbTouchCardsSetBaiSub);
    }
    refreshSetBai();
    for (const int index : parseIndices(sDataSetNoc)) {
        choose(stock_, index, &DebugSetBai::cbTouchCardsSetNocSub);
    }
    refreshSetNoc();
}

void DebugSetBai::cbTouchCardsSetBaiAdd(GMCard* card) {
    if (quichCheckSetBai(card->getIndex())) {
        choose(hand_, card->getIndex(), &DebugSetBai::cbTouchCardsSetBaiSub);
        refreshSetBai();
    }
}

void DebugSetBai::cbTouchCardsSetNocAdd(GMCard* card) {
    if (quichCheckSetNoc(card->getIndex())) {
        choose(stock_, card->getIndex(), &DebugSetBai::cbTouchCardsSetNocSub);
        refreshSetNoc();
    }
}

void DebugSetBai::cbTouchCardsSetBaiSub(GMCard* card) {
    putBack(hand_, card);
    refreshSetBai();
}

void DebugSetBai::cbTouchCardsSetNocSub(GMCard* card) {
    putBack(stock_, card);
    refreshSetNoc();
}

Ref<GMCard> DebugSetBai::makeCard(int index, CardHandler onTouch) {
    auto card = GMCard::create();
    card->setIndex(index);
    card->setScale(25.F / 26);
    card->setGMCallbackTouch(std::bind_front(onTouch, this));
    return card;
}

// Makes a new card, so the one on offer stays and can be picked again. Each card sits in a slot of
// its own, which is what the list holds and what putBack() takes out.
void DebugSetBai::choose(Page& page, int index, CardHandler onTouch) {
    auto* slot = page.list->append(engine::make<GMImageViewFrame>());
    slot->loadBox(kClearBox, kCardSlot);
    page.chosen.emplace_back(slot->addAt(makeCard(index, onTouch), kCardSlot.centre()));
}

// Compares pointers, not indices: with three copies of a card picked, only the touched one goes.
void DebugSetBai::putBack(Page& page, GMCard* card) {
    std::erase(page.chosen, card);
    page.list->removeItem(card->parent());
    page.list->layOut();
}

// Counts both pages together, as hand and stock share one deck. With 3 copies in the hand and 1 in
// the stock, 4 < 4 fails and a fifth is refused.
bool DebugSetBai::hasSpareCopy(int index) const {
    const auto copiesIn = [index](const Page& page) {
        return std::count_if(page.chosen.begin(), page.chosen.end(),
                             [index](const auto& card) { return card->getIndex() == index; });
    };
    if (copiesIn(hand_) + copiesIn(stock_) < kCopiesInDeck) {
        return true;
    }
    GMEngine::getInstance().displayMessage("Error. Đã có 4 quân này trên bộ bài!");
    return false;
}

// Goes over all cards each time, because the last one is outlined only at exactly 20: at 19 or 21
// an outline set earlier must go. OK also accepts 0 cards, which stores an empty text.
void DebugSetBai::refreshSetBai() {
    const std::size_t count = hand_.chosen.size();
    hand_.count->setText(std::to_string(count));
    for (const auto& card : hand_.chosen) {
        card->enableOutline(count == kHandWithCai && card == hand_.chosen.back());
    }
    hand_.ok->setEnabled(count == 0 || count == kHandSize || count == kHandWithCai);
}

void DebugSetBai::refreshSetNoc() {
    const std::size_t count = stock_.chosen.size();
    stock_.count->setText(std::to_string(count));
    stock_.ok->setEnabled(count == 0 || count == kStockSize);
}

void DebugSetBai::handleButtonOk1() {
    sDataSetBai = store(kHandKey, hand_.chosen);
}

void DebugSetBai::handleButtonOk2() {
    sDataSetNoc = store(kStockKey, stock_.chosen);
}

}  // namespace vedo
