/*
 * Runs the button that asks for a one-time code. `addGetCodeButton` must come before
 * `startCountdown`, which locks the button and the given fields; each tick then rewrites the
 * caption, and the last one unlocks them and stops the timer.
 */
#include "ui/dialogs/OneTimeCodeBox.h"

#include <fmt/format.h>

#include "common/Texts.h"

namespace vedo {
namespace {

constexpr auto kCountdown = "n1update1s";
constexpr int kResendSeconds = 60;

}  // namespace

void OneTimeCodeBox::addGetCodeButton(Vec2 position, std::vector<engine::EditBox*> fields, Callback onPress) {
    lockedFields_ = std::move(fields);
    mCaptionGetOtp = packText("bs_ct_getmakhoat");
    mButtonGetOtp = addButton(panel(), {kKeyRes, "res_btntab1.png"}, position, std::move(onPress));
    mLabelGetOtp = addCaption(mButtonGetOtp, mCaptionGetOtp,
                              {.font = kFontSystem3Bold, .size = 20, .align = engine::Align::Centre});
}

void OneTimeCodeBox::startCountdown() {
    secondsToResend_ = kResendSeconds;
    allowCodeRequest(false);
    // Takes the first step without waiting: the label shows 59 right away, and the button is freed
    // 59 ticks later.
    n1update1s();
    schedule(kCountdown, 1, [this] { n1update1s(); });
}

void OneTimeCodeBox::n1update1s() {
    if (--secondsToResend_ > 0) {
        mLabelGetOtp->setText(fmt::format("{}\n({:02})", mCaptionGetOtp, secondsToResend_));
        return;
    }
    mLabelGetOtp->setText(mCaptionGetOtp);
    allowCodeRequest(true);
    unschedule(kCountdown);
}

void OneTimeCodeBox::allowCodeRequest(bool allowed) {
    mButtonGetOtp->setEnabled(allowed);
    for (auto* field : lockedFields_) {
        field->setEnabled(allowed);
    }
}

}  // namespace vedo
