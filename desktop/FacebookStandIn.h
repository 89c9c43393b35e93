/*
 * Keeps a login in memory as a token, whose presence alone means logged in, and the permissions
 * granted so far. An accepted prompt fills both and logOut empties both.
 */
#pragma once

#include "engine/platform/FacebookPlugin.h"

namespace desktop {

/// Logs the device in as its own Facebook user, granting whatever is asked.
class FacebookStandIn : public engine::FacebookPlugin {
public:
    void start() override {}
    void logIn(const std::vector<std::string>& permissions) override;
    void askToRead(const std::vector<std::string>& permissions) override;
    void logOut() override;

    bool loggedIn() const override { return !token_.empty(); }
    std::vector<std::string> grantedPermissions() const override { return granted_; }
    std::string accessToken() const override { return token_; }

private:
    using Report = void (engine::FacebookListener::*)(bool, const std::string&);

    // The two requests differ only in the listener method that hears the result, so that method is
    // passed in.
    void prompt(const std::vector<std::string>& permissions, Report report);

    std::string token_;
    std::vector<std::string> granted_;
};

}  // namespace desktop
