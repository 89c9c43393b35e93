/*
 * Declares a login service that answers later: requests go to the plug-in, and their results reach
 * the listener set on it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Plugin.h"

namespace engine {

class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    // `message` can carry the reason for a failure.
    virtual void onLogin(bool success, const std::string& message) = 0;
    virtual void onPermission(bool success, const std::string& message) = 0;
};

/// Logging in with a Facebook account.
class FacebookPlugin : public Plugin<FacebookListener> {
public:
    /// Answered by onLogin.
    virtual void logIn(const std::vector<std::string>& permissions) = 0;
    /// Answered by onPermission.
    virtual void askToRead(const std::vector<std::string>& permissions) = 0;
    // No listener method answers this one.
    virtual void logOut() = 0;

    virtual bool loggedIn() const = 0;
    virtual std::vector<std::string> grantedPermissions() const = 0;
    virtual std::string accessToken() const = 0;
};

}  // namespace engine
