/*
 * Closes a hand: the declaration opens the panel, the result fills it, and a timed reset prepares
 * the table for the next hand. onGMEventENDGAME writes the verdict, combinations, penalty and
 * money changes to xuongCuocPanel, shows it or, with no winner seated, a notice of a drawn hand,
 * and schedules onReset. isShowingResult is set from then until onReset, which also decides
 * whether the player leaves, moves on to a tournament or stays. Seat changes queued in
 * pendingSitRefresh are applied there as well.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "chan/declaration/GMChanXuongCuoc.h"
#include "common/GMAudio.h"
#include "net/GMSendData.h"
#include "net/Numbers.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"

namespace vedo {
namespace {

constexpr int kPointsPerChicken = 5;
constexpr int kLongestTournamentReadyTime = 25000;

/// Other faults make the winner pay the table.
bool onlyForfeitsWin(int fault) {
    return fault == 1 || fault == 102;
}

std::vector<std::string> namesOf(const GMChanXuongCuoc& panel, const CombinationIds& ids) {
    std::vector<std::string> names;
    for (const int id : ids) {
        names.push_back(panel.GetDecsByIndex(id));
    }
    return names;
}

}  // namespace

void GMChanScene::onGMEventBATDAUCHONCUOC_U(const Declaration& declaration) {
    hideWaitNotices();
    stopRings();
    hidenAllbuttonUI();
    seats.front()->blockTouchMe(false);

    std::string winningCard;
    if (declaration.hand) {
        xuongCuocPanel->setCardsXuongCuoc(*declaration.hand);
        // The last card of the declared hand is announced as the winning one. An empty or absent
        // hand leaves the name blank.
        winningCard = declaration.hand->empty() ? "" : GMCard::nameOf(declaration.hand->back());
    }
    if (declaration.stock) {
        xuongCuocPanel->setCardsTrenNoc(*declaration.stock);
    }
    const auto* winner = findUserByUID(declaration.winner);
    // The cards are already on the panel by now, but without a seated winner there is nothing to
    // announce and the panel stays unopened.
    if (!winner) {
        return;
    }

    const bool won = isMine(winner);
    const std::string& name = winner->getGMUserDataChan()->displayName;
    const float delay = static_cast<float>(declaration.delay) / 1000;
    if (!won) {
        xuongCuocPanel->setUserXuongCuoc(name);
    }
    showCentreToast(
        fillMarks(text(won ? "chan_me_will_xuongcuoc" : "chan_guest_will_xuongcuoc"), {name, winningCard}),
        delay);
    // The seconds are copied because the message may be gone when a delayed call runs. A timeLeft
    // of 12000 becomes 12.
    const auto openPanel = [this, won, seconds = declaration.timeLeft / 1000] {
        xuongCuocPanel->showChonCuoc(won);
        xuongCuocPanel->turnMe(seconds);
    };
    if (delay > 0) {
        run(act::after(delay, openPanel));
    } else {
        openPanel();
    }
}

void GMChanScene::onGMEventENDGAME(const HandResult& result) {
    hideWaitNotices();
    // A pot that has been won runs down to 0, and a payment the player still owed to it lapses.
    if (result.takesPot) {
        disPlayGaScores(0);
        needGopGa = false;
    }
    const auto* winner = findUserByUID(result.winner);
    if (winner) {
        writeVerdict(result, winner->getGMUserDataChan()->displayName);
    }
    writeCombinations(result);
    if (result.latePenalty) {
        writeLatePenalty(*result.latePenalty);
    }
    settle(result);
    stopRings();
    hidenAllbuttonUI();

    // The table is clear a second before the server takes the next readiness.
    const float seconds = std::max(0.F, wholeSeconds(currentRoom().resultTime) - 1);
    isShowingResult = true;
    if (winner) {
        xuongCuocPanel->showEndGame();
        // The changes are copied because result need not outlive this call. runEffectMoney looks
        // seats up by uid after onReset, so it finds players where a reseating has put them.
        run(act::after(seconds, [this, changes = result.changes] {
            onReset();
            runEffectMoney(changes);
        }));
    } else {
        showDrawnHand(result.lastStockCard, seconds);
        run(act::after(seconds, [this] { onReset(); }));
    }
}

void GMChanScene::writeVerdict(const HandResult& result, const std::string& winnerName) {
    // Widening before the addition keeps the sum of two large values from overflowing an int.
    const std::int64_t points = std::int64_t{result.points} + result.potPoints;
    if (points > 0) {
        xuongCuocPanel->addDecs2(winnerName + " : ",
                                 fillMark(text("chan_u_scores"), GMCommon::longToStr(points)));
        xuongCuocPanel->addLine();
    }
    if (result.fault > 0) {
        const std::string fault =
            faultName(result.fault) + (onlyForfeitsWin(result.fault) ? "" : text("play_error_code_ext"));
        // With points above 0 the winner's name already stands on the panel, so the fault follows
        // without it. With 0 points the fault line has to carry the name.
        if (points != 0) {
            xuongCuocPanel->addDecs(text("chan_xuongcuoc_xuongloi") + fault);
        } else {
            xuongCuocPanel->addDecs2(winnerName + " : ", text("chan_xuongcuoc_xuongloi2") + fault);
        }
        xuongCuocPanel->addLine();
    }
}

void GMChanScene::writeCombinations(const HandResult& result) {
    if (result.counted) {
        auto names = namesOf(*xuongCuocPanel, *result.counted);
        if (result.potPoints > 0) {
            // The pot is listed as one more combination, counted in chickens: 10 potPoints at 5
            // each show as 2.
            names.push_back(
                fillMark(text("chan_u_ga"), GMCommon::intToStr(result.potPoints / kPointsPerChicken)));
        }
        xuongCuocPanel->setVecCuocXuong(names);
        GMAudio::getInstance().chan_EndGame(*result.counted);
    }
    const auto writeList = [this](const char* textKey, const std::optional<CombinationIds>& ids) {
        // An absent list writes nothing, while a list that is present but empty still gets its
        // heading and a line.
        if (ids) {
            xuongCuocPanel->addDecs(
                fmt::format("{}{}", text(textKey), fmt::join(namesOf(*xuongCuocPanel, *ids), ", ")));
            xuongCuocPanel->addLine();
        }
    };
    writeList("chan_xuongcuoc_xuongsai", result.wrong);
    writeList("chan_xuongcuoc_xuongthieu", result.missed);
}

void GMChanScene::writeLatePenalty(const HandResult::LatePenalty& penalty) {
    if (const auto* seat = findUserByUID(penalty.uid)) {
        xuongCuocPanel->addDecs2(seat->getGMUserDataChan()->displayName,
                                 text("chan_xuongcuoc_batbaocuoi") + faultName(penalty.fault));
        xuongCuocPanel->addLine();
    }
}

void GMChanScene::settle(const HandResult& result) {
    for (const MoneyChange& change : result.changes) {
        // The winner's change includes the pot, so the pot is taken out before the seat sees it. A
        // change of 900 with a potMoney of 400 gives the seat +500 and the pot line +400, while
        // runEffectMoney later floats the full 900.
        if (result.takesPot && change.uid == result.winner) {
            // The pot has a line of its own, and reaches the seat with the balances that follow.
            doExchanMoneyUser(change.uid,
                              saturatingAdd(change.amount, saturatingMultiply(result.potMoney, -1)));
            xuongCuocPanel->addDecs(text("chan_xuongcuoc_anganuoi") + signedMoney(result.potMoney));
        } else {
            doExchanMoneyUser(change.uid, change.amount);
        }
    }
}

void GMChanScene::showDrawnHand(int lastStockCard, float seconds) {
    GMAudio::getInstance().hoacalang();
    // The panel is not opened after a drawn hand, so what was just written to it is discarded
    // here.
    xuongCuocPanel->doReset();

    const auto turnUpCard = [this, lastStockCard] {
        // Results that are shown for no time at all are over by now.
        if (isShowingResult && GMCard::isIndex(lastStockCard)) {
            stockCardBack->setFrame(GMCard::faceFrame(lastStockCard));
        }
    };
    auto* notice = addNotice("chan_tongket_hoa");
    notice->setScale(0);
    notice->setVisible(false);
    // The steps add up to slightly less than the wait for onReset. With 6 seconds, 0.75 for the
    // card, 0.1 for growing and a delay of 5 end at 5.85.
    notice->run(act::sequence(act::after(0.75, turnUpCard), act::show(), act::scaleTo(0.1, 1),
                              act::delay(std::max(0.F, seconds - 1)), act::removeSelf()));
}

void GMChanScene::onReset() {
    GMAudio::getInstance().stopAll();
    GMRoomInfoData& room = currentRoom();
    room.gameState = kWaiting;
    isShowingResult = false;
    // Must be cleared before showBtnReadyIfNeed below, which offers nothing while it is set.
    isReadySent = false;
    awaitsFirstHand_ = false;
    if (isTournamentTable()) {
        readyClockLabel->setPosition(kReadyClockAt);
        GMSendData::getInstance().requestScoreGDau();
        // Caps the time but never raises it: 30000 becomes 25000, and 15000 stays.
        room.readyTime = std::min(room.readyTime, kLongestTournamentReadyTime);
    }

    if (leaveReason) {
        processMeLeaveRoom();
        return;
    }
    // Has to be tested before clearTable, which resets leaveAfterHand. A pending move to a
    // tournament takes precedence and leaves further down, after the table is cleared.
    if (leaveAfterHand && !isGotoGDau) {
        requestLeave();
        showDialogWaiting();
        return;
    }
    clearTable();
    if (isGotoGDau) {
        requestLeave();
        isLeavingToGDau = true;
        return;
    }
    // The queue is emptied as it is read, so no reseating is applied twice. They run in order of
    // arrival, and the last one decides a player's place.
    const auto reseatings = std::exchange(pendingSitRefresh, {});
    for (const Reseating& reseating : reseatings) {
        applyReseating(reseating);
    }
    // At a tournament table, it is the server's new seating that calls for the next hand.
    if (!reseatings.empty() || !isTournamentTable()) {
        showBtnReadyIfNeed();
    }
}

void GMChanScene::clearTable() {
    leaveAfterHand = false;
    hideWaitNotices();
    hidenAllbuttonUI();
    xuongCuocPanel->doReset();
    stockCardBack->setFrame(frameOf(kStockCardBack));
    stockPlate->setVisible(false);
    cardPool.reset();
    for (auto* seat : seats) {
        seat->doResetEndGame();
    }
    // Rebuilds the seats from roomUsers, which brings in the arrivals and departures that
    // addRoomUser and removeRoomUser did not lay out during the hand.
    refreshDisplayUser();
}

}  // namespace vedo
