/*
 * Answers Java calls by method name: the device id is returned directly, messages and dialled
 * numbers go into the shared script, and a phone verification is answered later through GMEngine
 * on the main thread. An unknown name gets an empty string, as do the calls without a result.
 */
#include "desktop/PhoneStandIn.h"

#include "common/GMEngine.h"
#include "desktop/StandIns.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace desktop {
namespace {

void verifyPhone() {
    const Outcome outcome = std::exchange(standInScript().nextPhoneVerification, Outcome::Accepted);
    // A cancelled verification calls nothing back, while a failed one still reports, with a code
    // that is no token.
    if (outcome != Outcome::Cancelled) {
        const std::string code = outcome == Outcome::Accepted ? "sandbox-phone:" + deviceId() : "invalid";
        engine::postToMainThread([code] { vedo::GMEngine::getInstance().nativeVerifyAccountKit(code); });
    }
}

}  // namespace

std::string PhoneStandIn::callStatic(const engine::JavaMethod& method,
                                     const std::vector<engine::JavaArgument>& arguments) {
    // Both at and get throw, so a missing argument or one that is not a string ends in an
    // exception.
    const auto text = [&](std::size_t index) { return std::get<std::string>(arguments.at(index)); };
    if (method.name == "getDeviceID") {
        return deviceId();
    }
    if (method.name == "sendSMS") {
        engine::log::info("A phone would now send an SMS to {}", text(0));
        standInScript().sentSms.push_back({text(0), text(1)});
    } else if (method.name == "callNumber") {
        engine::log::info("A phone would now dial {}", text(0));
        standInScript().dialledNumbers.push_back(text(0));
    } else if (method.name == "verifyAccountKit") {
        verifyPhone();
    }
    return {};
}

}  // namespace desktop
