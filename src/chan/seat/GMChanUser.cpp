/*
 * Ties a seat to a user's record and to the lists of its cards. loadUserData takes the record and
 * pushes its values through the setters, and later changes go through the same setters, so that
 * record and display stay equal. reset drops both the record and the cards, whereas doResetEndGame
 * keeps the user for the next hand. The request methods check the selected card and send its index
 * to the server, but leave the hand as it is.
 */
#include "chan/seat/GMChanUser.h"

#include "chan/GMLogicChan.h"
#include "common/GMCommon.h"
#include "common/GMEngine.h"
#include "engine/action/Actions.h"
#include "net/GMSendData.h"
#include "net/Numbers.h"
#include "net/RunningScreen.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

// Returns false so that a request can show its reason and give up in one statement.
bool refuse(const char* textKey) {
    GMEngine::getInstance().displayMessage(text(textKey));
    return false;
}

}  // namespace

GMChanUser::GMChanUser() {
    scoreBadge_ = addSprite(this, {kKeyRes, "bg_card_number.png"}, kBadgePosition);
    scoreBadge_->setScale(0.5);
    scoreBadge_->setCascadesOpacity(true);
    scoreLabel_ =
        addLabel(scoreBadge_, "0", {.size = 42, .color = engine::kYellow, .outline = 2, .fitWidth = 70},
                 {41.35, 39.35});
    // Must come last, since it hides the badge built above and the parts that the base constructor
    // left visible.
    reset();
}

void GMChanUser::loadUserData(Ref<GMUserDataChan> record) {
    if (!record) {
        return;
    }
    // Bound before the setters run, because setOwner and setReady write into the bound record;
    // otherwise they would change the previous user's.
    record_ = std::move(record);
    setUserName(record_->displayName);
    setUserMoney(record_->money);
    setUserAvatarUrl(record_->avatar);
    setUserVip(static_cast<int>(record_->vip));
    setOwner(record_->isOwner);
    setReady(record_->isReady);
    setDisplayBatBao(record_->status == kStatusBatBao);
    showUserData();
    if (isTournamentTable()) {
        setEnableGDauScore(true);
        setGDauScore(record_->tournamentScore);
    }
}

void GMChanUser::reset() {
    GMBaseUser::reset();
    record_ = nullptr;
    dropCards();
    // The base reset has stopped the timer that would have lifted a block on touches, so it is
    // lifted here.
    handTakesTouches_ = true;
    setEnableGDauScore(false);
}

void GMChanUser::doResetEndGame() {
    if (record_) {
        // A status left at kStatusBatBao would bring the marker back when the same record is
        // loaded again.
        record_->status = kStatusFirstDiscard;
    }
    setDisplayBatBao(false);
    setDisplayDangXem(false);
    dropCards();
}

// Empties the seat's lists and nothing more: the cards are not hidden or moved here.
void GMChanUser::dropCards() {
    hand_.clear();
    column_.clear();
    eatenGroups_.clear();
    passedOn_.clear();
    selected_ = nullptr;
    mayWin_ = false;
}

void GMChanUser::setOwner(bool on) {
    if (record_) {
        record_->isOwner = on;
    }
    // At a tournament table the flag is stored but no marker is shown, because the score badge
    // stands in the same place.
    if (!isTournamentTable()) {
        GMBaseUser::setOwner(on);
    }
}

void GMChanUser::setReady(bool on) {
    if (record_) {
        record_->isReady = on;
    }
    GMBaseUser::setReady(on);
}

void GMChanUser::setMoneyUpdate(std::int64_t amount) {
    if (record_) {
        // The record's money mirrors the balance in play, so both are written: gold when playing
        // for real money, chip otherwise.
        record_->money = amount;
        (myData().isRealMoney ? record_->gold : record_->chip) = amount;
        setUserMoney(amount);
    }
}

void GMChanUser::setMoneyExchan(std::int64_t change) {
    if (record_ && change != 0) {
        // Saturates at the limits of the 64-bit range instead of wrapping round.
        setMoneyUpdate(saturatingAdd(record_->money, change));
    }
}

void GMChanUser::runEffectAddGa(std::int64_t amount) {
    // The amount paid is shown as a loss: 500 floats up as -500. The multiplication saturates
    // because the lowest 64-bit value has no positive counterpart.
    floatMoney(saturatingMultiply(amount, -1), 36, *this, 555);
}

void GMChanUser::floatMoney(std::int64_t change, float fontSize, engine::Node& layer, int z) const {
    // The text grows towards the middle of the table.
    const bool rightward = getGMIndex() == 0 || getGMIndex() == 3;
    const TextStyle style{.font = kFontSystem3Bold,
                          .size = fontSize,
                          .color = change < 0 ? kColorMoneyLoss : kColorMoneyWin,
                          .outline = 2,
                          .anchor = rightward ? engine::kAnchorLeft : engine::kAnchorRight};
    // The offset is in the seat's coordinates and the label in the layer's, hence the way through
    // world space. Slots 0 and 3 start 100 to the right, slots 1 and 2 start 100 to the left.
    const Vec2 start = layer.toLocal(toWorld({rightward ? 100 : -100, -85}));
    engine::Label* label = addLabel(&layer, GMCommon::convertSmartMoney(change), style, start, z);
    // Rises by 85 in two seconds and then removes itself, so nobody has to keep the label.
    label->run(act::sequence(act::easeExponentialOut(act::moveBy(2, {0, 85})), act::removeSelf()));
}

void GMChanUser::setGDauScore(int score) {
    if (record_) {
        record_->tournamentScore = score;
    }
    scoreLabel_->setText(GMCommon::intToStr(score));
}

void GMChanUser::onKickUser() {
    GMBaseUser::onKickUser();
    if (record_) {
        GMSendData::getInstance().requestKickUSer(record_->uid);
    }
}

void GMChanUser::onInviteUser() {
    GMBaseUser::onInviteUser();
    if (isTournamentTable()) {
        return;
    }
    GMSendData::getInstance().getListInvite(currentRoom().roomId);
    if (RunningScreen* screen = RunningScreen::current()) {
        screen->showDialogWaiting();
    }
}

void GMChanUser::onGetInfoUser() {
    GMBaseUser::onGetInfoUser();
    if (infoCallback_) {
        // The callback must accept null, which is what an empty seat passes.
        infoCallback_(record_.get());
    }
}

bool GMChanUser::requestAnBai(const GMCard* tableCard) {
    if (!selected_) {
        return refuse("chan_anbai_err1");
    }
    // Checked after the selection, so the card is not null here. The card leaves the hand when the
    // server's move is carried out, not now.
    if (!GMLogicChan::checkEatCards(selected_.get(), tableCard)) {
        return refuse("chan_anbai_err2");
    }
    GMSendData::getInstance().anBai(currentRoom().roomId, selected_->getIndex());
    return true;
}

// Needs a selection and nothing else; whether the discard is allowed is not checked here.
bool GMChanUser::requestDanhBai() {
    if (!selected_) {
        return refuse("chan_danhbai_err1");
    }
    GMSendData::getInstance().danhBai(currentRoom().roomId, selected_->getIndex());
    return true;
}

bool GMChanUser::requestTraCua() {
    if (!selected_) {
        return refuse("chan_tracua_err1");
    }
    GMSendData::getInstance().traCua(currentRoom().roomId, selected_->getIndex());
    return true;
}

}  // namespace vedo
