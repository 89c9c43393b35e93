/*
 * Shows the current tournament in a popup and lets the player register for it or enter its lobby.
 * A message with information refills the text, sets the registration countdown and the time to the
 * start, and picks the one button to offer. A registration that succeeds withdraws the offer and
 * closes the window until newer information arrives. registeredName_ and secondsToStart_ link
 * these steps: the one-second tick, the notices and the join button all read them.
 */
#include "tournament/GMEventGDauUI.h"

#include <algorithm>

#include "common/GMDocsdk.h"
#include "common/Texts.h"
#include "net/GMJsonMessage.h"
#include "net/GMSendData.h"
#include "tournament/LobbyGDau.h"
#include "ui/ListItems.h"

namespace vedo {
namespace {

constexpr Size kListSize{1122, 440};
constexpr Vec2 kListCorner{50, 100};
constexpr Vec2 kButtonAt{616, 62};

/// Stands for the tournament's name from a registration until the next information.
constexpr auto kJustRegistered = "zzxx";

// The field holds milliseconds. 90500 gives 90, and a time already past, such as -3000, gives 0.
std::int64_t secondsUntil(const Fields& tournament, const std::string& key) {
    return std::max<std::int64_t>(0, tournament.int64(key) / 1000);
}

}  // namespace

bool GMEventGDauUI::init(GMBaseScene* scene, engine::Label* registrationClock, engine::Label* startClock) {
    registrationClock_ = registrationClock;
    startClock_ = startClock;
    buildFrame(scene, {.title = {kKeyPopups, "pop_sukien.png"}});
    list_ = addList(this, kListSize, kListCorner);
    spinner_ = addSpinner(this, kListCorner + kListSize.centre());
    if (isFullMode()) {
        buildButtons();
        // Asked for here as well as in show(), because the clocks outside need their times before
        // the window is first opened.
        GMSendData::getInstance().requestThongTinGDau();
        schedule("start", 1, [this] { updateTimeBatDau(); });
    }
    setVisible(false);
    return true;
}

void GMEventGDauUI::buildButtons() {
    // Both buttons stand at the same point, so at most one may be visible. offer() sees to that.
    joinButton_ = addButton(this, {kKeyGameData, "d_thamgia1.png", "d_thamgia2.png"}, kButtonAt,
                            [this] { cbThamGia(); });
    registerButton_ =
        addButton(this, {kKeyGameData, "d_dangky1.png", "d_dangky2.png"}, kButtonAt, [this] { cbDangKy(); });
    offer(Offer::Nothing);
}

void GMEventGDauUI::onEnter() {
    GMDialogExtend::onEnter();
    if (auto* host = getGMSceneTarget()) {
        host->addGMEvent(kGMEventThongTinGDau, this, &GMEventGDauUI::onGMEventThongTinGDau);
        host->addGMEvent(kGMEventDangkyGDau, this, &GMEventGDauUI::onGMEventDangkyGDau);
    }
}

void GMEventGDauUI::show() {
    GMDialogExtend::show();
    spinner_->startWait();
    GMSendData::getInstance().requestThongTinGDau();
}

void GMEventGDauUI::offer(Offer what) {
    // The two buttons are made together, so testing one covers both. Outside the full mode there
    // are none and the call does nothing.
    if (registerButton_) {
        registerButton_->setVisible(what == Offer::Registration);
        joinButton_->setVisible(what == Offer::Joining);
    }
}

// Fills the two marks in the help text. A name without a description, or the reverse, blanks both
// marks, so half a description is never shown.
void GMEventGDauUI::loadDatas(const std::string& name, const std::string& description) {
    const bool isDescribed = !name.empty() && !description.empty();
    std::string content = helpText("gdau_help");
    GMCommon::replaceString(content, "##1", isDescribed ? "\n" + name + "\n" : "");
    GMCommon::replaceString(content, "##2", isDescribed ? "\n" + description + "\n" : "");
    list_->append(makeTextItem(std::move(content), kListSize.width, 1100, 30));
}

void GMEventGDauUI::onGMEventThongTinGDau(GMJsonMessage message) {
    const Fields information = message.readFields();
    // An empty message leaves the current text, offer and times as they are.
    if (information.empty()) {
        return;
    }
    spinner_->stopWait();
    list_->clear();
    // Cleared on every update, so a registration counts only if the new message confirms it.
    // presentTournament sets the name again when the id is among the registered ones.
    registeredName_.clear();
    // Only the first tournament of the list is presented. With none, or outside the full mode, the
    // help text appears with its marks blanked and no button is offered.
    if (const auto tournaments = information.maps("tms"); isFullMode() && !tournaments.empty()) {
        presentTournament(tournaments.front(), information.texts("rTd"));
    } else {
        loadDatas({}, {});
        offer(Offer::Nothing);
    }
}

void GMEventGDauUI::presentTournament(const Fields& tournament,
                                      const std::vector<std::string>& registeredIds) {
    const std::string id = tournament.text("tId");
    const std::int64_t secondsToRegister = secondsUntil(tournament, "rET");
    runActionTimeHetHanDangKy(secondsToRegister);
    loadDatas(tournament.text("name"), tournament.text("des"));

    // Tested before the deadline, so that a registered player is still offered the join button
    // once registration has closed.
    if (std::find(registeredIds.begin(), registeredIds.end(), id) != registeredIds.end()) {
        offer(Offer::Joining);
        registeredName_ = tournament.text("name");
    } else if (secondsToRegister > 0) {
        offer(Offer::Registration);
        // Kept for cbDangKy, which sends it when the button is pressed.
        offeredId_ = id;
    } else {
        offer(Offer::Nothing);
        return;
    }
    secondsToStart_ = secondsUntil(tournament, "sTT");
    // The countdown rests at zero, and would leave its last text standing.
    if (auto* clock = startClock_.get(); clock && secondsToStart_ == 0) {
        clock->setVisible(false);
    }
}

void GMEventGDauUI::runActionTimeHetHanDangKy(std::int64_t seconds) {
    if (auto* clock = registrationClock_.get()) {
        runCountdown(clock, seconds);
    }
}

void GMEventGDauUI::updateTimeBatDau() {
    // Stops the count at zero. The tick from 1 to 0 still runs to the end and hides the clock.
    if (secondsToStart_ < 1) {
        return;
    }
    --secondsToStart_;
    auto* startClock = startClock_.get();
    const auto* registrationClock = registrationClock_.get();
    if (startClock && registrationClock) {
        startClock->setText(convertTime(secondsToStart_));
        // The start clock gives way to the registration clock. A registered player with 30 seconds
        // of registration left sees only the latter. When that count hides its label at zero, the
        // next tick here brings up the start clock.
        startClock->setVisible(secondsToStart_ > 0 && !registrationClock->isVisible() &&
                               !registeredName_.empty());
    }
}

void GMEventGDauUI::cbDangKy() {
    GMSendData::getInstance().requestDangkyGDau(offeredId_);
    spinner_->startWait();
    // Disabled until the answer arrives, so a second press cannot send the request twice.
    registerButton_->setEnabled(false);
}

void GMEventGDauUI::onGMEventDangkyGDau(GMJsonMessage message) {
    spinner_->stopWait();
    // The handler is added in every mode, but the button exists only in the full one.
    if (!registerButton_) {
        return;
    }
    registerButton_->setEnabled(true);
    const Fields answer = message.readFields();
    if (answer.empty()) {
        return;
    }
    if (!answer.succeeded()) {
        // The status selects the text: status "3" looks up "gdau_resdangky3", with
        // "gdau_resdangky" as the fallback. The offer stays, so the player can try again.
        getGMSceneTarget()->showGMToast(
            packTextOr("gdau_resdangky" + answer.text("status"), "gdau_resdangky"), 2);
        return;
    }
    // The join button is not offered yet. It comes with the next information, which show()
    // requests when the window is opened again.
    offer(Offer::Nothing);
    // Being non-empty is enough for updateTimeBatDau to show the start clock.
    registeredName_ = kJustRegistered;
    offeredId_.clear();
    forceCloseWithCallBack();
    GMSendData::getInstance().getMyMoney();
    showNotice(fillMark(packText("gdau_resdangky0"), convertTime(secondsToStart_)));
}

void GMEventGDauUI::cbThamGia() {
    // With 5 seconds left, a press only shows a notice with "00:00:05". The lobby opens once the
    // count has reached 0.
    if (secondsToStart_ > 0) {
        showNotice(fillMarks(packText("gdau_not_start"), {registeredName_, convertTime(secondsToStart_)}));
        return;
    }
    myData().zoneGroup = kLobbyZoneGDau;
    GMCommon::replaceScene(getGMSceneTarget(), LobbyGDau::create());
}

void GMEventGDauUI::showNotice(const std::string& content) {
    getGMSceneTarget()->showDialogServer(content, {}, false, false, kTAGNAME_INGAME_DIALOG);
}

}  // namespace vedo
