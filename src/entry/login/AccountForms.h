#pragma once

#include <cstddef>
#include <string>

#include "net/Fields.h"
#include "ui/Layout.h"

// What the login, the sign-up and the password reset have in common.

namespace vedo {

/// In bytes, for names and passwords alike.
inline constexpr std::size_t kMinCredentialLength = 6;
// In characters.
inline constexpr std::size_t kMaxUserNameLength = 25;
inline constexpr std::size_t kMaxPasswordLength = 20;
inline constexpr std::size_t kMaxCodeLength = 12;

inline bool isTooShort(const std::string& credential) {
    return credential.size() < kMinCredentialLength;
}

/// What the account service has to say: the "mgs" of the answer's data, or else its "message".
std::string serviceMessage(const Fields& answer);

/// The button that asks for another captcha.
GMButtonFrame* addCaptchaRefresh(engine::Node* parent, Vec2 position, Callback action);

/// Fetches a captcha into `picture`, and its id into `sessionId`, which must live as long as `owner`.
/// The two change together or not at all. `onRefused` gets the service's reason, when it gives one.
void fetchCaptcha(engine::Node* owner, engine::Sprite* picture, std::string* sessionId,
                  std::function<void(const std::string&)> onRefused);

}  // namespace vedo
