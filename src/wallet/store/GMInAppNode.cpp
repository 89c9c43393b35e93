/*
 * Offers the packs of the in-app store and has purchases verified by the payment service. The node
 * registers with the in-app SDK when it is built and withdraws when it is destroyed; in between, a
 * successful purchase leads to `requestVerifyIAP`, which posts the receipt and signature. The
 * answer handler is static and works on the scene alone.
 */
#include "wallet/store/GMInAppNode.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "common/GMDocsdk.h"
#include "common/GMEngine.h"
#include "common/Texts.h"
#include "common/sdk/GMSDKInapp.h"
#include "engine/core/Log.h"
#include "net/GMSendData.h"
#include "ui/GMBaseScene.h"
#include "wallet/PaymentService.h"
#include "wallet/store/GMItemIAP.h"

namespace vedo {
namespace {

/// Of the products "tier_1" to "tier_5".
constexpr std::array kPackAmounts{11, 55, 110, 550, 1100};

// The writer escapes quotes and backslashes in the receipt, and the explicit length keeps a zero
// byte inside a value from cutting it short.
std::string verificationBody(const std::string& receipt, const std::string& signature) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    const auto member = [&writer](const char* name, const std::string& value) {
        writer.Key(name);
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    writer.StartObject();
    member("command", "iap");
    member("platformId", GMEngine::getInstance().getDeviceType());
    member("receiptData", receipt);
    member("signature", signature);
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace

GMInAppNode::~GMInAppNode() {
    // The registered callback is bound to a raw `this`, so leaving it in place would let a later
    // purchase call a destroyed node.
    GMSDKInapp::getInstance().releaseCallBackSuccess(this);
}

bool GMInAppNode::init(GMBaseScene* scene) {
    setGMSceneTarget(scene);
    setCascadesOpacity(true);
    buildPacks();
    GMSDKInapp::getInstance().setCallBackSuccess(std::bind_front(&GMInAppNode::cbIAPSuccess_Android, this),
                                                 this);
    return true;
}

void GMInAppNode::setGMSceneTarget(GMBaseScene* scene) {
    host_ = scene;
}

void GMInAppNode::buildPacks() {
    auto* list = addList(this, {1120, 310}, {50, 110}, engine::Axis::Horizontal);
    int tier = 0;
    for (const int amount : kPackAmounts) {
        // The counter rises before it is used, so 11 becomes "tier_1" and 1100 "tier_5". The order
        // of `kPackAmounts` therefore decides which product a tile buys.
        const std::string id = fmt::format("tier_{}", ++tier);
        list->append(engine::create<GMItemIAP>())
            ->refreshWithValue(
                {GMSDKInapp::getInstance().getPriceIAP(id), GMDocsdk::getInstance().getDecsIAP(amount), id});
    }
}

void GMInAppNode::cbIAPSuccess_Android(const std::string& receipt, const std::string& signature) {
    requestVerifyIAP(receipt, signature);
}

void GMInAppNode::cbIAPSuccess_Ios(const std::string& receipt, const std::string& signature) {
    requestVerifyIAP(receipt, signature);
}

void GMInAppNode::requestVerifyIAP(const std::string& receipt, const std::string& signature) {
    // The request holds the scene, and with it this node, which is never alive without its scene.
    GMBaseScene* scene = getGMSceneTarget();
    // Logged with an empty receipt and signature, so the log shows the form of the request without
    // the purchase data.
    engine::log::info("requestVerifyIAP :: {}", verificationBody("", ""));
    GMCommon::API_HttpPOST(
        serverConfig().iapService + "/res", myData().accessToken, scene,
        [scene](const Fields& answer) { responseVerifyIAP(*scene, answer); },
        verificationBody(receipt, signature));
    scene->showDialogWaiting_Long();
}

void GMInAppNode::responseVerifyIAP(GMBaseScene& scene, const Fields& answer) {
    // Comes first so that the waiting dialog goes away whatever the answer holds.
    scene.forceCloseAllDialog();
    // A refusal is put into words only if it came with `data`; otherwise the handler ends without
    // a message.
    if (!answer.hasMap("data")) {
        return;
    }
    if (!answer.succeeded()) {
        scene.showGMToast(messageOf(answer), kWalletToastSeconds);
        return;
    }
    const Fields purchase = answer.map("data");
    scene.showGMToast(isFullMode()
                          ? fillMark(packText("iap_buy_success"), GMCommon::addDot(purchase.int64("gold")))
                          : text("iap_get_success2"),
                      kWalletToastSeconds);
    // The gold is not added locally; the balance is asked for again instead.
    GMSendData::getInstance().getMyMoney();
    GMEngine::getInstance().logIAP(static_cast<int>(purchase.int64("cost")));
}

}  // namespace vedo
