/*
 * Hands out the phone's services. Each service type has one slot, which install fills or empties,
 * and an accessor returns what is in the slot or else a substitute that does no work, so callers
 * need no null check. The choice is made anew at each call, so a reference should not be kept
 * across an install.
 */
#include "engine/platform/Plugins.h"

#include "engine/core/MainThread.h"

namespace engine::plugins {
namespace {

class NoJava final : public JavaBridge {
public:
    std::string callStatic(const JavaMethod& /*method*/,
                           const std::vector<JavaArgument>& /*arguments*/) override {
        return {};
    }
};

// Unlike the other substitutes it answers requests, so a caller waiting for a login is told that
// it failed.
class NoFacebook final : public FacebookPlugin {
public:
    void start() override {}
    void logIn(const std::vector<std::string>& /*permissions*/) override {
        refuse(&FacebookListener::onLogin);
    }
    void askToRead(const std::vector<std::string>& /*permissions*/) override {
        refuse(&FacebookListener::onPermission);
    }
    void logOut() override {}
    bool loggedIn() const override { return false; }
    std::vector<std::string> grantedPermissions() const override { return {}; }
    std::string accessToken() const override { return {}; }

private:
    void refuse(void (FacebookListener::*answer)(bool, const std::string&)) {
        // The listener is looked up when the task runs, so one cleared meanwhile is not called.
        // `this` stays valid because the only NoFacebook is a static.
        postToMainThread([this, answer] {
            if (listener() != nullptr) {
                (listener()->*answer)(false, "Facebook is not available");
            }
        });
    }
};

class NoPurchases final : public PurchasePlugin {
public:
    void start() override {}
    void setVerbose(bool /*verbose*/) override {}
    void setClientVerifiesReceipts(bool /*enabled*/) override {}
    void buy(const std::string& /*productName*/) override {}
};

class NoPush final : public PushPlugin {
public:
    void start() override {}
    void setLogLevels(int /*written*/, int /*shown*/) override {}
    void setSubscribed(bool /*subscribed*/) override {}
    void requestDeviceIds() override {}
    void setAlertsWhileOpen(bool /*enabled*/) override {}
};

// Each type gets a static of its own, empty until install fills it.
template <typename Service>
std::unique_ptr<Service>& installed() {
    static std::unique_ptr<Service> service;
    return service;
}

template <typename Service, typename Absent>
Service& installedOr() {
    // A listener set on this object stays with it; install does not pass it on to the new service.
    static Absent absent;
    return installed<Service>() ? *installed<Service>() : absent;
}

}  // namespace

JavaBridge& java() {
    return installedOr<JavaBridge, NoJava>();
}

FacebookPlugin& facebook() {
    return installedOr<FacebookPlugin, NoFacebook>();
}

PurchasePlugin& purchases() {
    return installedOr<PurchasePlugin, NoPurchases>();
}

PushPlugin& push() {
    return installedOr<PushPlugin, NoPush>();
}

// The old bridge is destroyed here, and references to it end with it.
void install(std::unique_ptr<JavaBridge> bridge) {
    installed<JavaBridge>() = std::move(bridge);
}

void install(std::unique_ptr<FacebookPlugin> plugin) {
    installed<FacebookPlugin>() = std::move(plugin);
}

void install(std::unique_ptr<PurchasePlugin> plugin) {
    installed<PurchasePlugin>() = std::move(plugin);
}

void install(std::unique_ptr<PushPlugin> plugin) {
    installed<PushPlugin>() = std::move(plugin);
}

}  // namespace engine::plugins
