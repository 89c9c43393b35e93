/*
 * Handles what the table counts in money or settles for the whole room: balances, the pot, the
 * game mode and the jackpot notice. The onGMEvent methods take in a message, change a seat or the
 * record behind currentRoom(), then refresh the labels and show a toast. Pot sizes arrive in units
 * and become money through inBets, which multiplies by the room's bet, so the bet must be current
 * before a pot is drawn. Here the pot label gets its amount through disPlayGaScores, which draws
 * nothing while the pot mode is off.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "chan/declaration/GMChanXuongCuoc.h"
#include "common/GMAudio.h"
#include "common/GMDocsdk.h"
#include "net/GMSendData.h"
#include "net/Numbers.h"
#include "table/GMChanScene.h"
#include "table/GMItemMovePotInGame.h"
#include "table/TableStyle.h"
#include "tournament/GMMovePotSupport.h"
#include "ui/actions/GMActionTextMoney.h"
#include "ui/dialogs/settings/GMDialogSettingChan.h"

namespace vedo {

// --- Balances

void GMChanScene::onGMEventMoneyUpdate(const Balances& balances) {
    // A refunding entry overwrites this value rather than adding to it, so two entries with 2
    // units announce 2, not 4.
    int unitsRefunded = 0;
    for (const auto& entry : balances.entries) {
        doUpdateMoneyUser(entry.uid, entry.money);
        if (entry.unitsRefunded > 0) {
            unitsRefunded = entry.unitsRefunded;
        }
    }
    if (unitsRefunded > 0) {
        disPlayGaScores(0);
        showToast(fillMark(text("chan_user_gopga_thoat_het"), GMCommon::addDot(inBets(unitsRefunded))));
    }
}

void GMChanScene::onGMEventUpdateMyMoney(const GMJsonMessage& /*message*/) {
    const GM_ME_Data& me = myData();
    // The message itself is not read. The balance comes from the player's own record, which must
    // be up to date before this runs.
    doUpdateMoneyUser(me.uid, me.isRealMoney ? me.gold : me.chip);
}

void GMChanScene::doUpdateMoneyUser(const std::string& uid, std::int64_t balance) {
    if (auto* seat = findUserByUID(uid)) {
        seat->setMoneyUpdate(balance);
    }
}

// Takes a change, not a balance. The seat gets the difference and the result panel gets a line
// with the name and the signed amount; a uid with no seat leaves both alone.
void GMChanScene::doExchanMoneyUser(const std::string& uid, std::int64_t change) {
    if (auto* seat = findUserByUID(uid)) {
        seat->setMoneyExchan(change);
        xuongCuocPanel->addDecs2(seat->getGMUserDataChan()->displayName + " : ", signedMoney(change));
    }
}

void GMChanScene::runEffectMoney(const GMChanUser& seat, std::int64_t change) {
    seat.floatMoney(change, 44, *tableLayer, 0);
}

void GMChanScene::runEffectMoney(const std::vector<MoneyChange>& changes) {
    // One sound covers the whole batch: subMoney when the player's own change is negative,
    // addMoney otherwise, which includes a change of 0 and a player who is not in the list.
    bool lost = false;
    for (const MoneyChange& change : changes) {
        if (const auto* seat = findUserByUID(change.uid)) {
            runEffectMoney(*seat, change.amount);
            lost = lost || (isMine(seat) && change.amount < 0);
        }
    }
    if (lost) {
        GMAudio::getInstance().subMoney();
    } else {
        GMAudio::getInstance().addMoney();
    }
}

std::string GMChanScene::signedMoney(std::int64_t amount) {
    // Zero and negative amounts get no prefix here, so a minus sign has to come from addDot.
    return fmt::format("{}{} {}", amount > 0 ? "+" : "", GMCommon::addDot(amount),
                       currencyName(myData().isRealMoney));
}

std::int64_t GMChanScene::inBets(int units) {
    // With a bet of 500, 3 units come to 1500.
    return saturatingMultiply(currentRoom().bet, units);
}

// --- The chicken pot

void GMChanScene::onGMEventGOPGA(const PotTotal& pot) {
    disPlayGaScores(pot.units);
}

void GMChanScene::onGMEventCHICKY_MODE(const PotModeChange& change) {
    const bool on = change.mode == kPotOn;
    setDisplaySettingGa(on);
    currentRoom().chickenMode = change.mode;
    if (hasOwnerControls_) {
        // togglePot locks the button when it sends the request; this answer unlocks it for the
        // owner.
        btnGa->setTouchable(true);
        showToast(text(on ? "chan_setting_chicky_on1" : "chan_setting_chicky_off1"));
    } else {
        showToast(text(on ? "chan_setting_chicky_on2" : "chan_setting_chicky_off2"));
    }
}

void GMChanScene::showPayers(const PotPayment& payment) {
    for (const std::string& uid : payment.payers) {
        if (auto* seat = findUserByUID(uid)) {
            seat->runEffectAddGa(inBets(payment.unitsEach));
        }
    }
}

// Does nothing without a payment. The new pot total comes from the message and is not added up
// from the payers.
void GMChanScene::announcePayment(const std::optional<PotPayment>& payment, const char* textKey) {
    if (payment) {
        showPayers(*payment);
        showCentreToast(text(textKey));
        disPlayGaScores(payment->potUnits);
    }
}

void GMChanScene::disPlayGaScores(int units) {
    // A negative count keeps the old amount, while 0 is valid and empties the pot.
    if (units < 0 || currentRoom().chickenMode == kPotOff) {
        return;
    }
    // The new amount is stored at once and the old one becomes the start of the animation. A call
    // that comes in halfway therefore starts from the last target, not from the number on screen.
    const std::int64_t shown = std::exchange(gaScore, inBets(units));
    gaScoreLabel->stopActions();
    gaScoreLabel->run(GMActionTextMoney::create(1, shown, gaScore, /*compact=*/true));
}

void GMChanScene::setDisplaySettingGa(bool on) {
    btnGa->setArt({kKeyRes, on ? "res_ga_on.png" : "res_ga_off.png"});
    gaScoreLabel->setVisible(on);
    // Switching the pot off cancels a payment still owed. Switching it on cannot create one.
    needGopGa = needGopGa && on;
}

void GMChanScene::setOwnerControls(bool on) {
    hasOwnerControls_ = on;
    btnGa->setTouchable(on);
}

void GMChanScene::togglePot() {
    if (isHandRunning()) {
        showToast(text("chan_setting_chicky_error"));
        return;
    }
    const GMRoomInfoData& room = currentRoom();
    // This just sends the request; chickenMode and the picture change when onGMEventCHICKY_MODE
    // brings the answer. Until then the locked button keeps a second tap from sending a toggle
    // based on the old mode.
    GMSendData::getInstance().setChickyMode(room.roomId, room.chickenMode == kPotOn ? kPotOff : kPotOn);
    btnGa->setTouchable(false);
}

// --- The game mode

void GMChanScene::onGMEventGAME_MODE(const GameModeChange& change) {
    GMRoomInfoData& room = currentRoom();
    room.gameMode = change.mode;
    // Without a pace in the message, the speed and turn time stay as they were.
    if (change.pace) {
        room.gameSpeed = change.pace->speed;
        room.turnTime = change.pace->turnTime;
    }
    showModeInSettings();
    disPlayGAME_MODE(room.gameMode, room.turnTime / 1000);
    showToast(fillMark(text(hasOwnerControls_ ? "chan_setting_gamemode1" : "chan_setting_gamemode2"),
                       gameModeName(room.gameMode)) +
              text(room.gameSpeed == kNormalSpeed ? "chan_setting_time1" : "chan_setting_time2"));
}

void GMChanScene::showModeInSettings() {
    settingDialog->setMode4_11(currentRoom().gameMode == kMode411);
    settingDialog->setQuickTime(currentRoom().gameSpeed == kQuickSpeed);
}

void GMChanScene::onGameSetting() {
    settingDialog->refreshData();
    settingDialog->show();
}

// --- The jackpot

void GMChanScene::onGMEventMovePotFire(const JackpotHit& hit) {
    const auto names = GMMovePotSupport::getInstance().namesOf(hit.combinations);
    showMovePotFire(hit.displayName, fmt::format("{}", fmt::join(names, ", ")), hit.points, hit.amount);
    // The notice changes no balance, so a hit under the player's own name asks the server for the
    // current one.
    if (hit.displayName == myData().displayName) {
        GMSendData::getInstance().getMyMoney();
    }
}

void GMChanScene::showMovePotFire(const std::string& name, const std::string& combinations, int points,
                                  std::int64_t amount) {
    // Outside full mode the show is dropped, but the caller still requests the balance.
    if (!isFullMode()) {
        return;
    }
    constexpr float kSeconds = 4;
    addAt(engine::make<GMItemMovePotInGame>(), kScreenCentre, kZoderShadow + 3)->setValues(amount, kSeconds);
    showGMToastNEW(fillMarks(packText("movepot_fire"),
                             {name, combinations, GMCommon::intToStr(points), GMCommon::addDot(amount)}),
                   {visibleSize().width * 0.5, visibleSize().height * 0.15}, kSeconds, 900);
}

}  // namespace vedo
