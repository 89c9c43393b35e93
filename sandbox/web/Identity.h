/*
 * Serves the account commands, each as a method that takes a call and returns the reply. The
 * options, clock, accounts and tokens are held by reference and have to outlive the object. Its
 * own state is the open challenges, the accounts made for Facebook tokens, and the last code and
 * captcha drawn.
 */
#pragma once

#include "sandbox/Options.h"
#include "sandbox/accounts/Accounts.h"
#include "sandbox/web/Tokens.h"

namespace sandbox {

/// The account service: logins, sign-up, names, passwords and phones.
class Identity {
public:
    Identity(const Options& options, const Clock& clock, Accounts& accounts, Tokens& tokens);

    Value login(const Call& call);
    Value loginFacebook(const Call& call);
    Value getCaptcha(const Call& call);
    Value signUp(const Call& call);
    Value updateDisplayName(const Call& call);
    Value changePassword(const Call& call);
    Value sendResetCode(const Call& call);
    Value resetPassword(const Call& call);
    Value sendPhoneCode(const Call& call);
    Value activatePhoneByCode(const Call& call);
    Value activatePhoneByToken(const Call& call);

    const std::string& lastCode() const { return lastCode_; }
    const std::string& lastCaptcha() const { return lastCaptcha_; }

private:
    /// A captcha or a one-time code.
    struct Challenge {
        std::string answer;
        Millis expires{};
        // Falls with each failed answer; the challenge is erased at 0.
        int triesLeft = 0;
    };

    void pose(const std::string& key, const std::string& answer, int tries);
    bool isMet(const std::string& key, const std::string& answer);
    Value sendCode(const std::string& key, const std::string& phone);
    Value admit(Account& account);
    Value activatePhone(Account& account, const std::string& phone);

    const Options& options_;
    const Clock& clock_;
    Accounts& accounts_;
    Tokens& tokens_;
    Random random_;
    // By purpose and subject, such as "reset " followed by the account's uid.
    std::map<std::string, Challenge> challenges_;
    // By the whole token, prefix included.
    std::map<std::string, Account*> facebookUsers_;
    std::string lastCode_, lastCaptcha_;
};

}  // namespace sandbox
