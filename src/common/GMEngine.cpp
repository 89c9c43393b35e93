#include "common/GMEngine.h"

#include "common/GMAudio.h"
#include "common/GMCommon.h"
#include "common/Query.h"
#include "common/java/ZeduVID.h"
#include "engine/core/Log.h"
#include "net/EventNames.h"
#include "net/RunningScreen.h"

namespace vedo {
namespace {

constexpr float kToastSeconds = 2;

void markPhoneVerified(const std::string& phone) {
    GMJsonMessage verified(kGMEventFacebookAcountKit);
    verified.writeUTF(phone);
    GMCommon::notificationGMEvent(verified);
    myData().phoneVerified = true;
    myData().phone = phone;
}

void onActivationAnswer(RunningScreen* screen, const Fields& answer) {
    if (answer.empty()) {
        return;
    }
    const Fields data = answer.map("data");
    if (answer.succeeded()) {
        markPhoneVerified(data.text("phone"));
    }
    if (screen) {
        screen->forceCloseAllDialog();
        if (const std::string message = data.text("message"); !message.empty()) {
            screen->showGMToast(message, kToastSeconds);
        }
    }
}

}  // namespace

std::string GMEngine::getDeviceID() const {
    return getDeviceIDJNI();
}

std::string GMEngine::getAdvertisingIdInfo() const {
    return getAdvertisingIdInfoJNI();
}

void GMEngine::sendSKS(const std::string& phone, const std::string& message) {
    sendSKSJNI(phone.c_str(), message.c_str());
    // The text can hold the code of a reward.
    engine::log::info("GMEngine::send SKS success :: ph - {} | mess - {}", phone, "(hidden)");
}

void GMEngine::openNum(const std::string& number) {
    callNumberJNI(number.c_str());
    engine::log::info("GMEngine::open ph - {}", number);
}

void GMEngine::logIAP(int amount) {
    engine::log::info("GMEngine::logIAP :: {}", amount);
}

void GMEngine::verifyAccountKit() {
    verifyAccountKitJNI();
}

void GMEngine::logoutAccountKit() {
    logoutAccountKitJNI();
}

void GMEngine::nativeVerifyAccountKit(const std::string& code) {
    auto* screen = RunningScreen::current();
    if (screen) {
        screen->showDialogWaiting_Long();
    }
    GMCommon::API_HttpGET(Query(serverConfig().iapService, "activePhone").add("otp", code),
                          myData().accessToken, std::bind_front(onActivationAnswer, screen),
                          dynamic_cast<engine::Node*>(screen));
}

void GMEngine::displayMessage(const std::string& message) {
    if (auto* screen = RunningScreen::current()) {
        screen->showProgramToast(message);
        GMAudio::getInstance().showToast();
    }
}

}  // namespace vedo
