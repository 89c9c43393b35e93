/*
 * Runs the top-up dialog: tabs for cards, SMS and in-app purchase in the full mode, the in-app
 * store alone in the basic one. The offers live in static caches that outlast a dialog. `onEnter`
 * redraws from them if they hold providers and otherwise asks the service, whose answer refills
 * both caches and rows.
 */
#include "wallet/topup/DebugZudeviz.h"

#include <algorithm>

#include "common/GMDocsdk.h"
#include "common/Texts.h"
#include "ui/GMBaseScene.h"
#include "ui/GMSupport.h"
#include "wallet/PaymentService.h"
#include "wallet/store/GMInAppNode.h"

namespace vedo {
namespace {

// The rate type that `cacheRate` files under cards; other types go to the SMS map.
constexpr int kCardRate = 1;

/// The list under a key that the pack's text table names; the key differs between deployments.
bool hasNamedList(const Fields& offers, const std::string& key) {
    // An empty key counts as no list, so a pack without that text simply goes without those
    // offers.
    return !key.empty() && offers.hasList(key);
}

}  // namespace

std::vector<DebugZudeviz::ZudevizItemsDistribute> DebugZudeviz::mVecZudevizItemsDistribute;
std::vector<DebugZudeviz::ZudevizItemsValue> DebugZudeviz::mVecDatasCards;
std::map<std::int64_t, DebugZudeviz::ZudevizItemsValue> DebugZudeviz::mMapDatasSKS;
std::vector<DebugZudeviz::SKS_DATA> DebugZudeviz::mVecDatasSKS;

bool DebugZudeviz::init(GMBaseScene* scene) {
    if (isFullMode()) {
        buildFrame(scene, {.title = {kKeyGameData, "data_muaquan.png"}});
        buildTabs();
    } else {
        buildFrame(scene, {.title = {kKeyPopups, "data_muaxu.png"}});
        initIAP(addNode(this));
    }
    return frame() != nullptr;
}

void DebugZudeviz::buildTabs() {
    struct Page {
        const char* name;
        void (DebugZudeviz::*build)(engine::Node*);
    };
    constexpr std::array<Page, 3> kPages{{{"data_nt", &DebugZudeviz::initCards},
                                          {"data_s", &DebugZudeviz::initSKS},
                                          {"data_iap", &DebugZudeviz::initIAP}}};

    const auto switches = GMCommon::splitString(serverConfig().topupTabs, ",");
    for (std::size_t n = 0; n < kPages.size(); ++n) {
        // The switches follow the order of `kPages`: "1,0,1" gives cards and in-app purchase. A
        // setting with a different number of entries, such as "1,0", is ignored and all three
        // pages are built.
        if (switches.size() != kPages.size() || GMCommon::strToInt(switches[n]) > 0) {
            tabs_.add(this, TabArt::named(kKeyGameData, kPages[n].name));
            (this->*kPages[n].build)(pages_.emplace_back(addNode(this)));
        }
    }
    Open(0);
    if (tabs_.size() == 1) {
        tabs_.tabs().front()->setVisible(false);
    }
}

void DebugZudeviz::Open(int tab) {
    tabs_.markOpen(tab);
    showOnly(pages_, tab);
}

void DebugZudeviz::initIAP(engine::Node* page) {
    page->add(GMInAppNode::create(getGMSceneTarget()));
}

void DebugZudeviz::onEnter() {
    GMDialogExtend::onEnter();
    // The provider list alone decides whether the caches count as filled.
    if (mVecZudevizItemsDistribute.empty()) {
        requestOffers();
        return;
    }
    // The rows from an earlier visit would otherwise appear twice.
    clearRows();
    for (SKS_DATA& form : mVecDatasSKS) {
        push_back_SKS_DATA(form);
    }
    showCardOffers();
}

void DebugZudeviz::clearCaches() {
    mVecZudevizItemsDistribute.clear();
    mVecDatasCards.clear();
    mMapDatasSKS.clear();
    mVecDatasSKS.clear();
}

void DebugZudeviz::clearRows() {
    if (rateList_) {
        rateList_->clear();
    }
    for (auto* list : smsLists_) {
        list->clear();
    }
}

void DebugZudeviz::requestOffers() {
    // `onEnter` comes here in the basic mode too, which has no card or SMS page to fill.
    if (!isFullMode()) {
        return;
    }
    clearCaches();
    askAsPlayer(paymentQuery("fetchConfig"), getGMSceneTarget(),
                [this, asker = myData().accountId](const Fields& answer) {
                    // An answer that arrives after a change of account is dropped, because the SMS
                    // texts built from it would carry the new player's id.
                    if (asker == myData().accountId) {
                        cbResponseListItem(answer);
                    }
                });
}

void DebugZudeviz::cbResponseListItem(const Fields& answer) {
    if (!answer.hasMap("data")) {
        return;
    }
    const Fields offers = answer.map("data");
    // Cleared again although `requestOffers` did so, since two requests may overlap and the card
    // rates have no check for duplicates.
    clearCaches();
    clearRows();

    if (const std::string key = packText("friends"); hasNamedList(offers, key)) {
        for (const Fields& provider : offers.maps(key)) {
            push_back_ZudevizItemsDistribute({provider.text("name"), provider.text("url"),
                                              provider.integer("id"), provider.integers("account")});
        }
    }
    for (const Fields& rate : offers.maps("exchangeRates")) {
        cacheRate({rate.int64("gold"), rate.int64("amount"), rate.integer("type")});
    }
    showCardOffers();

    if (const std::string key = packText("messFormU"); hasNamedList(offers, key)) {
        takeSmsForms(offers.maps(key));
        // If the dialog is hidden when the forms arrive, the running scene is told about them.
        if (auto* running = GMSupport::getCurrentScene(); running && !isVisible()) {
            running->showSKSActive();
        }
    }
}

// Gives the index of the provider, or -1 when it is not cached.
int DebugZudeviz::findProvider(int id) {
    const auto& providers = mVecZudevizItemsDistribute;
    const auto found =
        std::find_if(providers.begin(), providers.end(), [id](const auto& each) { return each.id == id; });
    return found == providers.end() ? -1 : static_cast<int>(found - providers.begin());
}

void DebugZudeviz::push_back_ZudevizItemsDistribute(ZudevizItemsDistribute provider) {
    // The first provider with an id wins; a later one with the same id is ignored.
    if (findProvider(provider.id) < 0) {
        mVecZudevizItemsDistribute.push_back(std::move(provider));
    }
}

void DebugZudeviz::cacheRate(const ZudevizItemsValue& rate) {
    // Cards keep their order and any repeats, while the SMS map holds one rate per amount, the
    // last one received.
    if (rate.type == kCardRate) {
        mVecDatasCards.push_back(rate);
    } else {
        mMapDatasSKS[rate.amount] = rate;
    }
}

void DebugZudeviz::takeSmsForms(const std::vector<Fields>& forms) {
    const std::string providerKey = packText("friendID");
    const std::string activationName = packText("messForm_Ac");
    for (const Fields& fields : forms) {
        SKS_DATA form{.amount = fields.int64("amount"),
                      .body = fields.text("syntax"),
                      .number = GMCommon::intToStr(fields.integer("number")),
                      .providerId = fields.integer(providerKey),
                      .name = fields.text("name")};
        // Done before the form is passed on, so the row and the cache both get the finished text.
        // The cached text thus belongs to the current account.
        GMCommon::replaceString(form.body, "%userId%", GMCommon::longToStr(myData().accountId));
        push_back_SKS_DATA(form);
        // The activation form is passed on above but not cached, so a later `onEnter`, which
        // replays the cache, leaves it out.
        if (form.name != activationName) {
            mVecDatasSKS.push_back(std::move(form));
        }
    }
}

}  // namespace vedo
