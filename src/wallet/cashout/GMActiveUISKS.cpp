/*
 * Activates the player's account by phone: the player enters a number, asks for a one-time code,
 * and then sends both together. Both requests go out through `askWithSpinner`, and their handlers
 * start with `accepts`, which ends the wait and explains a refusal. An accepted code request
 * starts the countdown and leaves the dialog open, while a successful activation updates the
 * shared player data and closes it.
 */
#include "wallet/cashout/GMActiveUISKS.h"

#include "common/GMDocsdk.h"
#include "common/GMEngine.h"
#include "common/Texts.h"
#include "ui/GMBaseScene.h"
#include "ui/GMSupport.h"
#include "wallet/PaymentService.h"

namespace vedo {
namespace {

void toast(const std::string& message, float seconds) {
    if (auto* running = GMSupport::getCurrentScene(); running && !message.empty()) {
        running->showGMToast(message, seconds);
    }
}

// The spinner goes up before the request leaves, so that the answer, which takes it down, cannot
// come first.
void askWithSpinner(const Query& query, engine::Node* popup, GMCommon::WebCallback onAnswer) {
    if (auto* running = GMSupport::getCurrentScene()) {
        running->showDialogWaiting_Long();
    }
    askAsPlayer(query, popup, std::move(onAnswer));
}

// A refusal with `data` carries its own message; without it, the text is chosen by the status
// number.
std::string refusalText(const Fields& answer) {
    return answer.hasMap("data") ? messageOf(answer)
                                 : GMBaseScene::getErrorByCodeLogin(answer.integer("status"));
}

/// Ends the wait and explains a refusal. True when the service agreed.
bool accepts(const Fields& answer) {
    endWaiting();
    // An empty answer is not explained here, yet it still returns false, so the caller stops.
    if (!answer.empty() && !answer.succeeded()) {
        toast(refusalText(answer), OneTimeCodeBox::kAnswerToastSeconds);
    }
    return answer.succeeded();
}

}  // namespace

bool GMActiveUISKS::init() {
    if (!isFullMode()) {
        return false;
    }
    buildPanel({})->loadBox({kKeyPopups, "pop_bg1.png"}, {712, 440});
    addLabel(panel(), packText("bs_title_khoat"), kDialogTitleStyle, {356, 383.74});
    // The fields come before the buttons because `buildButtons` hands `phoneBox_` to the get-code
    // button, which would otherwise receive a null pointer.
    buildFields();
    buildButtons();
    return true;
}

void GMActiveUISKS::buildFields() {
    phoneBox_ = addEditBox(panel(),
                           {.name = "phone",
                            .placeholder = packText("bs_ct_khoat1"),
                            .maxLength = 20,
                            .numeric = true,
                            .delegate = this,
                            .margin = 50},
                           {356, 283.32});
    codeBox_ = addEditBox(panel(),
                          {.name = "oneTimeCode",
                           .placeholder = packText("bs_ct_khoat2"),
                           .maxLength = 12,
                           .numeric = true,
                           .delegate = this,
                           .margin = 50,
                           .fieldSize = Size{227, 49}},
                          {282.43, 200.96});
}

void GMActiveUISKS::buildButtons() {
    addGetCodeButton({474.24, 200.96}, {phoneBox_}, [this] { onGetCode(); });
    addButton(panel(), {kKeyGameData, "data_kh_1.png", "data_kh_2.png"}, {250.8, 69.59},
              [this] { n1requestKHoatTKhoan(); });
    addButton(panel(), kCancelButton, {461.46, 69.59}, [this] { Close(); });
}

void GMActiveUISKS::onGetCode() {
    if (const std::string phone = phoneBox_->text(); phone.empty()) {
        GMEngine::getInstance().displayMessage(packText("bs_err_khoat1"));
    } else {
        n1getOppCapcha(phone);
    }
}

void GMActiveUISKS::n1getOppCapcha(const std::string& phone) {
    askWithSpinner(Query(serverConfig().idService, "getOTPByPhone").add("phone", phone), this,
                   [this](const Fields& answer) { onCodeAnswer(answer); });
}

void GMActiveUISKS::onCodeAnswer(const Fields& answer) {
    if (!accepts(answer)) {
        return;
    }
    // Reached only after the service agreed, so a refused number starts no countdown.
    startCountdown();
    toast(messageOf(answer), kAnswerToastSeconds);
}

void GMActiveUISKS::n1requestKHoatTKhoan() {
    const std::string phone = phoneBox_->text();
    const std::string code = codeBox_->text();
    // The phone is reported first: with both fields empty the player sees `bs_err_khoat1`, and
    // with only the code missing `bs_err_khoat2`.
    if (phone.empty() || code.empty()) {
        toast(packText(phone.empty() ? "bs_err_khoat1" : "bs_err_khoat2"), kWalletToastSeconds);
        return;
    }
    const Query query = Query(serverConfig().idService, "activePhoneByOTP")
                            .add("codeName", myData().userName)
                            .add("otpCode", code)
                            .add("phone", phone);
    // The phone is copied because the field can be edited during the wait, and the number saved
    // later must be the one that was sent. The account id is compared so that an answer for one
    // account does not mark another as verified.
    askWithSpinner(query, this, [this, phone, asker = myData().accountId](const Fields& answer) {
        if (asker == myData().accountId) {
            onActivationAnswer(answer, phone);
        }
    });
}

void GMActiveUISKS::onActivationAnswer(const Fields& answer, const std::string& phone) {
    if (!accepts(answer)) {
        return;
    }
    if (auto* running = GMSupport::getCurrentScene()) {
        // The service's own message is preferred; the text table fills in when it is empty.
        const std::string message = messageOf(answer);
        running->showDialogServer(message.empty() ? packText("bs_ct_khoat_ok") : message, {},
                                  /*urgent=*/true);
    }
    // Set outside the check for a scene, so the player data is updated even when there is nowhere
    // to show the message.
    myData().phoneVerified = true;
    myData().phone = phone;
    Close();
}

}  // namespace vedo
