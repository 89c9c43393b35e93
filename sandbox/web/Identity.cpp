/*
 * Answers the account commands. A handler checks the call's parameters in turn, returns a failure
 * at the first that does not hold, and changes an account only after that. Captchas and one-time
 * codes share one map: pose() stores an answer under a key that names its purpose and subject, and
 * isMet() checks a reply under the same key, so both sides have to build that key identically.
 * Both ways of logging in end in admit(), which gathers the game pass and the web tokens. Handlers
 * that use call.caller need it set beforehand.
 */
#include "sandbox/web/Identity.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/base/Crypto.h"
#include "sandbox/web/Captcha.h"

namespace sandbox {
namespace {

constexpr Millis kChallengeLife = 10min;
constexpr int kTriesPerCode = 5;

// What the desktop's stand-ins put before the device id.
constexpr std::string_view kFacebookToken = "sandbox-facebook:";
constexpr std::string_view kPhoneToken = "sandbox-phone:";

constexpr const char* kBadPassword = "Mật khẩu cần có từ 6 đến 20 ký tự.";
constexpr const char* kBadCode = "Mã xác nhận không đúng hoặc đã hết hạn.";
constexpr const char* kPhoneTaken = "Số điện thoại này đã được dùng cho một tài khoản.";

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// Bytes and characters agree here, since only ASCII letters, digits, '_' and '.' pass. The hyphen
// has to stay excluded, because loginFacebook() builds its account names with one.
bool isName(const std::string& name, std::size_t longest) {
    return name.size() >= 6 && name.size() <= longest && std::all_of(name.begin(), name.end(), [](char c) {
               return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
           });
}

bool isPassword(const std::string& password) {
    // The client counts 20 characters, of up to four bytes.
    return password.size() >= 6 && password.size() <= 80;
}

bool isPhone(const std::string& phone) {
    return phone.size() >= 9 && phone.size() <= 12 && std::all_of(phone.begin(), phone.end(), isDigit);
}

// The prefix alone is refused: at least one character of a device id has to follow it.
bool carries(const std::string& token, std::string_view prefix) {
    return token.starts_with(prefix) && token.size() > prefix.size();
}

/// Unlike all other commands, the logins put their message straight under "data".
Value loginFailure(const char* message) {
    return Map{{"status", static_cast<int>(Status::Denied)}, {"data", message}};
}

}  // namespace

Identity::Identity(const Options& options, const Clock& clock, Accounts& accounts, Tokens& tokens)
    : options_(options),
      clock_(clock),
      accounts_(accounts),
      tokens_(tokens),
      random_(options.seed, "identity") {}

Value Identity::login(const Call& call) {
    Account* account = accounts_.find(call["username"]);
    // An unknown name and a wrong password get the same message, so the reply does not tell which
    // it was. The null check comes first because the account is dereferenced for the second.
    if (!account || !accounts_.hasPassword(*account, call["password"])) {
        return loginFailure("Tên đăng nhập hoặc mật khẩu không đúng.");
    }
    return admit(*account);
}

Value Identity::loginFacebook(const Call& call) {
    const std::string& token = call["fbAccessToken"];
    if (!carries(token, kFacebookToken)) {
        return loginFailure("Không xác thực được tài khoản Facebook.");
    }
    // A token seen for the first time gets a null entry, and the reference lets the assignment
    // below fill it. That entry is already counted by size(), so the first token yields facebook-1
    // and the second facebook-2. A later login with the same token finds its account here.
    Account*& account = facebookUsers_[token];
    if (!account) {
        // No sign-up can have taken a name with a hyphen.
        account = &accounts_.signUp(fmt::format("facebook-{}", facebookUsers_.size()));
    }
    return admit(*account);
}

Value Identity::getCaptcha(const Call&) {
    const std::string sessionId = random_.token();
    lastCaptcha_ = random_.digits(5);
    // A single try: one wrong answer uses the captcha up. The session id in the key lets several
    // captchas be open side by side.
    pose("captcha " + sessionId, lastCaptcha_, 1);
    return success(Map{{"sessionId", sessionId}, {"image", toBase64(drawCaptcha(lastCaptcha_, random_))}});
}

Value Identity::signUp(const Call& call) {
    // The captcha is used up by this check whether the answer is right or wrong, so a name or
    // password refused below needs a new captcha for the next attempt.
    if (!isMet("captcha " + call["sessionId"], call["answer"])) {
        return failure(Status::Denied, "Mã xác nhận không đúng. Bạn hãy nhập mã mới.");
    }
    if (!isName(call["username"], 25)) {
        return failure(Status::Invalid, "Tên đăng nhập cần có từ 6 đến 25 chữ cái không dấu hoặc chữ số.");
    }
    if (!isPassword(call["password"])) {
        return failure(Status::Invalid, kBadPassword);
    }
    if (accounts_.isNameTaken(call["username"])) {
        return failure(Status::Taken, "Tên đăng nhập này đã có người dùng.");
    }
    accounts_.setPassword(accounts_.signUp(call["username"]), call["password"]);
    return success();
}

Value Identity::updateDisplayName(const Call& call) {
    const std::string& name = call["displayName"];
    // The limit is 20 here against 25 for a login name, so a long login name cannot serve as a
    // display name.
    if (!isName(name, 20)) {
        return failure(Status::Invalid, "Tên hiển thị không hợp lệ.");
    }
    // The client repeats the request when the game server's confirmation went missing.
    if (name != call.caller->displayName && accounts_.isNameTaken(name)) {
        return failure(Status::Taken, "Tên này đã có người dùng.");
    }
    call.caller->displayName = name;
    return success();
}

Value Identity::changePassword(const Call& call) {
    if (!isPassword(call["newPassword"])) {
        return failure(Status::Invalid, kBadPassword);
    }
    accounts_.setPassword(*call.caller, call["newPassword"]);
    return success();
}

Value Identity::sendResetCode(const Call& call) {
    const Account* account = accounts_.find(call["username"]);
    // Without the test for an empty phone, an account that has none would match a request that
    // sends an empty number.
    if (!account || account->phone.empty() || account->phone != call["phone"]) {
        return failure(Status::Denied, "Tên đăng nhập và số điện thoại không khớp.");
    }
    return sendCode("reset " + account->uid, account->phone);
}

Value Identity::resetPassword(const Call& call) {
    if (!isPassword(call["newPassword"])) {
        return failure(Status::Invalid, kBadPassword);
    }
    Account* account = accounts_.find(call["codeName"]);
    // isMet() has to come last, since it uses up a try or the code itself. A wrong name or phone
    // leaves the code untouched, as does a password refused above.
    if (!account || account->phone != call["phone"] || !isMet("reset " + account->uid, call["otpCode"])) {
        return failure(Status::Denied, kBadCode);
    }
    accounts_.setPassword(*account, call["newPassword"]);
    // Ends the access and refresh tokens handed out before the reset, so their holders have to log
    // in again.
    tokens_.revoke(*account);
    return successSaying("Đã đặt mật khẩu mới.");
}

Value Identity::sendPhoneCode(const Call& call) {
    const std::string& phone = call["phone"];
    if (!isPhone(phone)) {
        return failure(Status::Invalid, "Số điện thoại không hợp lệ.");
    }
    if (accounts_.isPhoneTaken(phone)) {
        return failure(Status::Taken, kPhoneTaken);
    }
    // With both the account and the number in the key, a code sent to one phone cannot activate
    // another, nor serve a different account.
    return sendCode(fmt::format("phone {} {}", call.caller->uid, phone), phone);
}

Value Identity::activatePhoneByCode(const Call& call) {
    if (!isMet(fmt::format("phone {} {}", call.caller->uid, call["phone"]), call["otpCode"])) {
        return failure(Status::Denied, kBadCode);
    }
    return activatePhone(*call.caller, call["phone"]);
}

Value Identity::activatePhoneByToken(const Call& call) {
    if (!carries(call["otp"], kPhoneToken)) {
        return failure(Status::Denied, kBadCode);
    }
    // A desktop has no number of its own, so the account is lent one.
    return activatePhone(*call.caller, fmt::format("0900{}", call.caller->id));
}

void Identity::pose(const std::string& key, const std::string& answer, int tries) {
    // Expired entries are swept whenever a new one is posed, so codes that nobody answered do not
    // pile up. Posing under a key already in use replaces its answer, deadline and tries, so only
    // the latest code counts.
    std::erase_if(challenges_, [this](const auto& entry) { return entry.second.expires <= clock_.now(); });
    challenges_[key] = {answer, clock_.now() + kChallengeLife, tries};
}

bool Identity::isMet(const std::string& key, const std::string& answer) {
    const auto found = challenges_.find(key);
    if (found == challenges_.end()) {
        return false;
    }
    const bool met = found->second.answer == answer && clock_.now() < found->second.expires;
    // A right answer erases the entry, so it works once. Otherwise a try is taken: of five, the
    // fifth failure brings the count to 0 and erases the entry too.
    if (met || --found->second.triesLeft == 0) {
        challenges_.erase(found);
    }
    return met;
}

Value Identity::sendCode(const std::string& key, const std::string& phone) {
    lastCode_ = random_.digits(6);
    pose(key, lastCode_, kTriesPerCode);
    // The callback is optional; without it the code can still be read through lastCode().
    if (options_.console) {
        options_.console(fmt::format("SMS to {}: your one-time code is {}", phone, lastCode_));
    }
    return successSaying(fmt::format("Mã xác nhận đã được gửi tới số {}.", phone));
}

Value Identity::admit(Account& account) {
    const Accounts::Pass pass = accounts_.issuePass(account);
    // This revokes the web tokens the account held before, so a new login ends the previous one's.
    const Tokens::Pair tokens = tokens_.grant(account);
    return success(Map{{"signature", pass.signature},
                       {"info", pass.info},
                       {"accessToken", tokens.access},
                       {"refreshToken", tokens.refresh}});
}

Value Identity::activatePhone(Account& account, const std::string& phone) {
    if (!account.phone.empty()) {
        return failure(Status::Denied, "Tài khoản đã được kích hoạt rồi.");
    }
    // Asked again even after sendPhoneCode() did, because another account may have taken the
    // number while the code was on its way.
    if (accounts_.isPhoneTaken(phone)) {
        return failure(Status::Taken, kPhoneTaken);
    }
    account.phone = phone;
    return success(Map{{"phone", phone}, {"message", "Kích hoạt số điện thoại thành công!"}});
}

}  // namespace sandbox
