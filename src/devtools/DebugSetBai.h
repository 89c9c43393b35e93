#pragma once

#include "chan/GMCard.h"
#include "net/FixedDeal.h"
#include "ui/Layout.h"
#include "ui/widgets/tabs/TabRow.h"

namespace vedo {

/// A developer's window that fixes the hand (bài) and the stock (nọc) of the tables joined from now
/// on. The lobby opens it only where `kEnableDebugSetbai` is on. It removes itself when it closes.
class DebugSetBai : public engine::Panel, public FixedDeal {
public:
    bool init();

    /// Restores both choices from the stored settings.
    static void loadStaticData();

private:
    /// One tab: every card to pick from, and below it those that were picked.
    struct Page {
        engine::Node* node = nullptr;
        CardList chosen{};
        engine::ListView* list = nullptr;
        engine::Label* count = nullptr;
        GMButtonFrame* ok = nullptr;
    };
    using CardHandler = void (DebugSetBai::*)(GMCard*);
    using OkHandler = void (DebugSetBai::*)();

    Page buildPage(const char* caption, const char* hint, CardHandler onPick, OkHandler onOk);
    void onClickTab(int tab) { Open(tab); }
    void Open(int tab);
    void loadDAta();

    void cbTouchCardsSetBaiAdd(GMCard* card);
    void cbTouchCardsSetNocAdd(GMCard* card);
    void cbTouchCardsSetBaiSub(GMCard* card);
    void cbTouchCardsSetNocSub(GMCard* card);
    Ref<GMCard> makeCard(int index, CardHandler onTouch);
    void choose(Page& page, int index, CardHandler onTouch);
    static void putBack(Page& page, GMCard* card);
    /// Whether the deck has one more card of that index; if not, the developer is told.
    bool hasSpareCopy(int index) const;
    bool quichCheckSetBai(int index) const { return hasSpareCopy(index); }
    bool quichCheckSetNoc(int index) const { return hasSpareCopy(index); }

    void refreshSetBai();
    void refreshSetNoc();
    void handleButtonOk1();
    void handleButtonOk2();

    TabRow tabs_{[this](int tab) { onClickTab(tab); }};
    Page hand_;
    Page stock_;
};

}  // namespace vedo
