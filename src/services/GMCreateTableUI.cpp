/*
 * Builds a dialog in which the player picks a number of seats and a bet and asks the server for a
 * room. The three check boxes act as one choice, and the slider's percentage selects an entry of
 * `bets_`. `init` has to run before `setRoomData`, which fills the labels and the slider that
 * `init` creates. While there are no bets, moving the slider changes no text and submitting only
 * closes the dialog.
 */
#include "services/GMCreateTableUI.h"

#include "common/GMCommon.h"
#include "net/GMSendData.h"
#include "net/Numbers.h"
#include "services/Panels.h"

namespace vedo {
namespace {

struct SeatChoice {
    int seats;
    float x;
    const char* textKey;
};

constexpr SeatChoice kSeatChoices[] = {{2, 305.94F, "create_table_2user"},
                                       {3, 485.94F, "create_table_3user"},
                                       {4, 665.94F, "create_table_4user"}};

constexpr Vec2 kTrackAt{485.94, 334.41};
constexpr float kTrackScale = 0.85F;
constexpr float kSliderLength = 621;
constexpr TextStyle kBetStyle{
    .font = kFontSystem3Bold, .size = 34, .color = engine::kYellow, .outline = 1, .fitWidth = 146};

}  // namespace

bool GMCreateTableUI::init(GMBaseScene* scene) {
    buildFrame(scene, smallPanel({kKeyRes, "res_taoban_title.png"}));
    buildSeatChoice();
    addButton(
        this, kOkButton, {485.94, 40}, [this] { submit(); }, kSlightPressScale);
    buildBetSlider();
    return true;
}

void GMCreateTableUI::buildSeatChoice() {
    for (const SeatChoice& choice : kSeatChoices) {
        auto* box = addCheckBox(this, {choice.x, 140}, false,
                                [this, seats = choice.seats](bool /*checked*/) { chooseSeats(seats); });
        box->setName(choice.textKey);
        seatBoxes_[choice.seats] = box;
        addLabel(this, text(choice.textKey), {.size = 24}, {choice.x, 190});
    }
    // Comes after the loop because it updates the boxes registered in `seatBoxes_`, leaving four
    // seats as the default.
    chooseSeats(4);
}

void GMCreateTableUI::buildBetSlider() {
    auto* track = addSprite(this, {kPlainFile, "loading/load_progress1.png"}, kTrackAt);
    track->setScale(kTrackScale);
    const Vec2 middle = track->size().centre();

    slider_ = track->addAt(engine::make<engine::Slider>(), middle);
    slider_->setName("bet");
    slider_->setBarFrame(frameOf({kPlainFile, "loading/load_progress3.png"}));
    slider_->setFillFrame(frameOf({kPlainFile, "loading/load_progress2.png"}));
    const auto knob = frameOf({kPlainFile, "loading/res_sld_raise_btn.png"});
    slider_->setKnobFrames(knob, knob);
    slider_->onChange([this](int /*percent*/) { onChangeSlider(); });

    bubble_ = addSprite(track, {kPlainFile, "loading/res_sld_bg_money.png"}, {middle.x, 83});
    betLabel_ = addLabel(bubble_, "0", kBetStyle, bubble_->size().centre() + Vec2{-2, 4});
    // The two limit labels are children of the dialog, not of the scaled track, so the scale has
    // to be applied by hand.
    const float reach = 0.45F * kTrackScale * track->size().width;
    lowestLabel_ = addLabel(this, "0", kBetStyle, kTrackAt + Vec2{-reach, -60});
    highestLabel_ = addLabel(this, "0", kBetStyle, kTrackAt + Vec2{reach, -60});
}

void GMCreateTableUI::setRoomData(std::vector<std::int64_t> bets) {
    bets_ = std::move(bets);
    if (bets_.empty()) {
        return;
    }
    // The first bet is shown as the lowest and the last as the highest, so the list is expected in
    // ascending order.
    lowestLabel_->setText(GMCommon::convertMoney(bets_.front()));
    highestLabel_->setText(GMCommon::convertMoney(bets_.back()));
    slider_->setPercent(50);
    // Called directly, so that the label and the bubble match the new bets without relying on the
    // slider's callback.
    onChangeSlider();
}

void GMCreateTableUI::chooseSeats(int seats) {
    seats_ = seats;
    for (const auto& [count, box] : seatBoxes_) {
        box->setChecked(count == seats);
        // The chosen box ignores touches, so a tap cannot clear it and leave no choice.
        box->setTouchable(count != seats);
    }
}

void GMCreateTableUI::onChangeSlider() {
    if (!bets_.empty()) {
        betLabel_->setText(GMCommon::convertMoney(chosenBet()));
        // The position is relative to the track, the bubble's parent: 50 percent gives 50 * 621 /
        // 100 = 310.5.
        bubble_->setX(static_cast<float>(slider_->percent()) * kSliderLength / 100);
    }
}

std::int64_t GMCreateTableUI::chosenBet() const {
    // `bets_` must not be empty, or `size() - 1` would wrap around; the callers check this. The
    // division rounds down: with 5 bets, 50 percent gives index 50 * 4 / 100 = 2, and 99 percent
    // still gives 3, so the last bet needs the full 100.
    return bets_[static_cast<std::size_t>(slider_->percent()) * (bets_.size() - 1) / 100];
}

void GMCreateTableUI::submit() {
    forceCloseWithCallBack();
    if (!bets_.empty()) {
        // A bet beyond the range of `int` is sent as the largest `int` instead of a wrapped value.
        GMSendData::getInstance().createRoom(myData().isRealMoney, saturate<int>(chosenBet()), seats_);
    }
}

}  // namespace vedo
