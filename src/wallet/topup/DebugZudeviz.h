#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/Fields.h"
#include "ui/dialogs/GMDialogExtend.h"
#include "ui/widgets/GMMenuSelect.h"
#include "ui/widgets/tabs/TabRow.h"
#include "wallet/topup/GMZudevizItemSKS.h"

namespace vedo {

/// The top-up window of the full mode: gold for a scratch card, for an SMS or from the in-app store.
/// It asks for the payment service's offers as it enters its scene, hidden or not.
class DebugZudeviz : public GMDialogExtend, public engine::EditBoxDelegate {
public:
    /// A phone carrier, whose scratch cards and SMS are accepted.
    struct ZudevizItemsDistribute {
        std::string name{};
        std::string url{};
        int id = 0;
        /// The face values of its cards.
        std::vector<int> account{};
    };
    /// An exchange rate: `amount` of money buys `gold`.
    struct ZudevizItemsValue {
        std::int64_t gold = 0;
        std::int64_t amount = 0;
        /// 1 for a scratch card; any other for an SMS.
        int type = 0;
    };
    using SKS_DATA = GMZudevizItemSKS::SKS_DATA;

    static Ref<DebugZudeviz> create(GMBaseScene* scene) { return engine::create<DebugZudeviz>(scene); }
    bool init(GMBaseScene* scene);

    /// Forgets the offers, which all windows share. The SMS texts name the account, so every login does.
    static void clearCaches();

    void editBoxReturn(engine::EditBox* /*box*/) override {}

protected:
    void onEnter() override;

private:
    /// A field that shows what was chosen from its drop-down.
    struct Choice {
        GMMenuSelect* menu = nullptr;
        engine::Label* label = nullptr;
        /// 0 while nothing is chosen.
        int value = 0;

        void set(const GMMenuSelect::GMMenuSelectData& row);
    };

    void buildTabs();
    void onClickTab(int tab) { Open(tab); }
    void Open(int tab);
    void initIAP(engine::Node* page);

    // --- The offers
    void requestOffers();
    void cbResponseListItem(const Fields& answer);
    static void push_back_ZudevizItemsDistribute(ZudevizItemsDistribute provider);
    static void cacheRate(const ZudevizItemsValue& rate);
    /// Its place in the cache, or -1.
    static int findProvider(int id);
    void takeSmsForms(const std::vector<Fields>& forms);
    void clearRows();

    // --- Scratch cards
    void initCards(engine::Node* page);
    static Choice addChoice(engine::Node* page, const char* name, float y, int visibleRows);
    void showCardOffers();
    void createCardItems(const ZudevizItemsValue& rate);
    void chooseProvider(const GMMenuSelect::GMMenuSelectData& row);
    void cbCardsClick();
    static bool checkSpecialChar(std::string text);
    void cbResponseZudevizCard(const Fields& answer);

    // --- SMS
    void initSKS(engine::Node* page);
    void showSmsList(int carrier);
    /// Sets the form's gold, and shows it if its provider has a list.
    void push_back_SKS_DATA(SKS_DATA& form);

    /// Empty until the offers have been fetched.
    static std::vector<ZudevizItemsDistribute> mVecZudevizItemsDistribute;
    static std::vector<ZudevizItemsValue> mVecDatasCards;
    /// By the cost of the SMS.
    static std::map<std::int64_t, ZudevizItemsValue> mMapDatasSKS;
    static std::vector<SKS_DATA> mVecDatasSKS;

    TabRow tabs_{[this](int tab) { onClickTab(tab); }};
    std::vector<engine::Node*> pages_;

    // Null, or empty, where the tab is switched off.
    engine::ListView* rateList_ = nullptr;
    Choice provider_;
    Choice faceValue_;
    engine::EditBox* serialBox_ = nullptr;
    engine::EditBox* codeBox_ = nullptr;
    TabRow carrierTabs_{[this](int carrier) { showSmsList(carrier); }};
    engine::Label* smsPrompt_ = nullptr;
    std::vector<engine::ListView*> smsLists_;
};

}  // namespace vedo
