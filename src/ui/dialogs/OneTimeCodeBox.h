#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/ModalBox.h"

namespace vedo {

/// A box with a button that asks for a one-time code, and then counts down until it may ask again.
class OneTimeCodeBox : public ModalBox {
public:
    static constexpr float kAnswerToastSeconds = 2.5F;

protected:
    /// A code is good only for what it was asked with, so those `fields` are locked during the countdown.
    void addGetCodeButton(Vec2 position, std::vector<engine::EditBox*> fields, Callback onPress);
    void startCountdown();

private:
    void n1update1s();
    void allowCodeRequest(bool allowed);

    GMButtonFrame* mButtonGetOtp = nullptr;
    engine::Label* mLabelGetOtp = nullptr;
    std::string mCaptionGetOtp;
    std::vector<engine::EditBox*> lockedFields_;
    int secondsToResend_ = 0;
};

}  // namespace vedo
