#pragma once

#include <string>

#include "common/Singleton.h"

namespace vedo {

/// The door to the phone: its identity, SMS, the dialler and the verification of its number.
class GMEngine : public Singleton<GMEngine> {
public:
    std::string getDeviceID() const;
    std::string getAdvertisingIdInfo() const;
    /// The platform's id at the web service and the game server.
    std::string getDeviceType() const { return "2"; }
    std::string getDeviceOsVersion() const { return "win32"; }

    /// Sends an SMS.
    void sendSKS(const std::string& phone, const std::string& message);
    /// Opens the dialler.
    void openNum(const std::string& number);
    void logIAP(int amount);

    /// Opens the phone's verification screen, which ends by calling `nativeVerifyAccountKit`.
    void verifyAccountKit();
    void logoutAccountKit();
    /// Has the web service activate the phone number that `code` stands for.
    void nativeVerifyAccountKit(const std::string& code);

    /// The program-wide toast: one at a time, for two seconds.
    void displayMessage(const std::string& message);
};

}  // namespace vedo
