#pragma once

#include <string>
#include <utility>
#include <vector>

/// What a desktop has in place of the phone, Facebook and the app store. They answer in a later
/// frame, with tokens and receipts that only the sandbox accepts.
namespace desktop {

/// Called before the client starts.
void installStandIns();

/// How the player answers a screen of the phone.
enum class Outcome { Accepted, Cancelled, Failed };

struct Sms {
    std::string number;
    std::string text;

    bool operator==(const Sms&) const = default;
};

/// What the stand-ins were asked for, and how each is to answer next time. After that one answer
/// it accepts again.
struct StandInScript {
    std::vector<Sms> sentSms;
    std::vector<std::string> dialledNumbers;
    Outcome nextFacebookLogin = Outcome::Accepted;
    Outcome nextPurchase = Outcome::Accepted;
    Outcome nextPhoneVerification = Outcome::Accepted;
};

StandInScript& standInScript();

/// A random id, made on first use and stored with the settings.
std::string deviceId();

/// 32 random hexadecimal digits.
std::string randomId();

}  // namespace desktop
