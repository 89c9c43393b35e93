/*
 * Both requests go through prompt, which takes the scripted answer at once but changes the token
 * and tells the listener only in a task posted to the main thread, so the caller sees no change
 * before that task runs.
 */
#include "desktop/FacebookStandIn.h"

#include "desktop/StandIns.h"
#include "engine/core/MainThread.h"

namespace desktop {

void FacebookStandIn::logIn(const std::vector<std::string>& permissions) {
    prompt(permissions, &engine::FacebookListener::onLogin);
}

void FacebookStandIn::askToRead(const std::vector<std::string>& permissions) {
    prompt(permissions, &engine::FacebookListener::onPermission);
}

void FacebookStandIn::logOut() {
    token_.clear();
    granted_.clear();
}

void FacebookStandIn::prompt(const std::vector<std::string>& permissions, Report report) {
    // The exchange puts Accepted back, so a scripted refusal counts for one request. Cancelled and
    // Failed both end as a refusal.
    const bool accepted =
        std::exchange(standInScript().nextFacebookLogin, Outcome::Accepted) == Outcome::Accepted;
    engine::postToMainThread([this, permissions, report, accepted] {
        if (accepted) {
            token_ = "sandbox-facebook:" + deviceId();
            // Added without looking for duplicates: a permission asked for twice is listed twice
            // until logOut.
            granted_.insert(granted_.end(), permissions.begin(), permissions.end());
        }
        if (listener()) {
            (listener()->*report)(accepted, accepted ? "" : "refused");
        }
    });
}

}  // namespace desktop
