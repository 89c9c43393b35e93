/*
 * Keeps track of who is in the room and which slot on screen each sitter gets. roomUsers is the
 * full list, and refreshDisplayUser rebuilds the seats from it: users with a seat number are
 * sorted by it, turned so that the player comes first, and loaded into the slots. During a hand,
 * arrivals borrow a free slot and reseatings wait in pendingSitRefresh, so that nobody moves.
 * Lookups by uid go through the seats and therefore miss users who are in the room but not on
 * display.
 */
#include <algorithm>
#include <iterator>

#include "common/GMAudio.h"
#include "engine/core/Log.h"
#include "services/account/GMUserMeInfoUI.h"
#include "table/GMBaseChatUI.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"
#include "ui/dialogs/settings/GMDialogSettingChan.h"
#include "ui/widgets/notices/GMChatToast.h"

namespace vedo {
namespace {

/// -1 when nothing matches.
template <class Range, class Predicate>
int positionIn(const Range& range, Predicate matches) {
    const auto found = std::find_if(range.begin(), range.end(), matches);
    return found == range.end() ? -1 : static_cast<int>(found - range.begin());
}

GMUserInfoData profileOf(const GMUserData& user) {
    return {.userName = user.userName,
            .displayName = user.displayName,
            .uid = user.uid,
            .gold = user.gold,
            .chip = user.chip,
            .accountId = user.accountId,
            .exp = user.exp,
            .winCount = user.winCount,
            .playCount = user.playCount,
            .vip = user.vip,
            .vipPoint = user.vipPoint};
}

}  // namespace

void GMChanScene::onGMEventROOM_USER_TRANSFER(const UserTransfer& transfer) {
    if (transfer.entered) {
        addRoomUser(transfer.user);
    } else {
        removeRoomUser(*transfer.user);
    }
    disPlayGaScores(transfer.potUnits);
    // The name is read from the message's own user, so it is still at hand after a departure has
    // reset the seat.
    if (transfer.unitsPaid > 0) {
        showCentreToast(
            fillMarks(text(transfer.entered ? "chan_user_gopga_vaoban" : "chan_user_gopga_thoatban"),
                      {transfer.user->displayName, GMCommon::addDot(inBets(transfer.unitsPaid))}));
    }
    runActionGDauVaoChungKetLuon(0);
}

void GMChanScene::onGMEventREFRESH_SIT(const Reseating& reseating) {
    if (isHandRunning()) {
        engine::log::debug("mVEcJsonMessageReFreshSitLocked.push_back(mess)");
        // Applying it now would reset all seats in the middle of the hand. onReset works through
        // the queue.
        pendingSitRefresh.push_back(reseating);
        return;
    }
    applyReseating(reseating);
    showBtnReadyIfNeed();
}

void GMChanScene::applyReseating(const Reseating& reseating) {
    for (const auto& place : reseating.places) {
        // A uid that is not on display is skipped. The number is written into the user object that
        // roomUsers shares with the seat, which is how the refresh below sees it.
        if (const auto* seat = findUserByUID(place.uid)) {
            GMUserDataChan& user = *seat->getGMUserDataChan();
            user.seat = place.seat;
            engine::log::debug("change pot {} : {}", user.displayName, user.seat);
        }
    }
    refreshDisplayUser();
}

void GMChanScene::loadRoomUser(Users users) {
    roomUsers = std::move(users);
    for (const auto& user : roomUsers) {
        // Readiness belongs to the wait between hands, so a list that comes in during a hand is
        // loaded with the flags down.
        user->isReady = user->isReady && !isHandRunning();
    }
    refreshDisplayUser();
    showBtnReadyIfNeed();
    for (auto* seat : seats) {
        if (const auto* user = seat->getGMUserDataChan()) {
            seat->showAllCardsAsGuest(cardPool);
            // Someone who sits at the table but has no part in the running hand is marked as
            // watching.
            seat->setDisplayDangXem(isHandRunning() && !user->inHand);
        }
    }

    const bool ownsRoom = mySeat() && mySeat()->IsOwner();
    // A tournament table withholds these controls even from the owner, while the settings dialog
    // below is still told who owns the room.
    setOwnerControls(ownsRoom && !isTournamentTable());
    showModeInSettings();
    settingDialog->refreshUI(ownsRoom);
}

void GMChanScene::addRoomUser(const Ref<GMUserDataChan>& user) {
    // Removing first keeps a uid from being listed twice when a known user enters again.
    removeRoomUser(*user);
    roomUsers.push_back(user);
    // A user with a negative seat just joins the list. During a hand a newcomer takes the first
    // free slot whatever the seat number says, and the refresh after the hand restores the order.
    if (user->seat >= 0 && !isHandRunning()) {
        refreshDisplayUser();
    } else if (const int slot = findSeatFree(); user->seat >= 0 && slot >= 0) {
        // The players keep their places until the hand is over.
        seats[slot]->loadUserData(user);
        seats[slot]->setReady(false);
        seats[slot]->setDisplayDangXem(true);
    }
    showBtnReadyIfNeed();
}

void GMChanScene::removeRoomUser(const GMUserDataChan& user) {
    if (auto* seat = findUserByUID(user.uid)) {
        seat->reset();
    }
    // Matches by uid, since the user in a message may be another object than the one in the list.
    std::erase_if(roomUsers, [&](const auto& other) { return other->uid == user.uid; });
    if (user.seat >= 0 && !isHandRunning()) {
        refreshDisplayUser();
        // isSeated was worked out afresh by the refresh above. A player left alone has nobody to
        // wait for, in line with the two users showBtnReadyIfNeed requires before it starts the
        // clock.
        if (roomUsers.size() == 1 && isSeated) {
            stopReadyClock();
        }
    }
}

void GMChanScene::refreshDisplayUser() {
    for (auto* seat : seats) {
        seat->reset();
    }
    Users sitters = getDataSitters();
    // Sitters beyond the number of slots are not shown. The cut falls after the rotation, so a
    // seated player is never the one left out.
    const std::size_t count = std::min(sitters.size(), seats.size());
    const int myPosition = findPosOfMeInRoom(sitters);
    engine::log::debug("posME = {} | size = {}", myPosition, count);
    isSeated = myPosition >= 0;
    // A mere onlooker has no position, and the sitters then stay in plain seat order.
    if (isSeated) {
        sitters = findPosUserByPosMe(myPosition, std::move(sitters));
    }

    // Two players face each other.
    const std::size_t stride = count == 2 ? 2 : 1;
    for (std::size_t i = 0; i < count; ++i) {
        // Two sitters land in slots 0 and 2, three in slots 0, 1 and 2.
        seats[i * stride]->loadUserData(sitters[i]);
    }
    offerKicks();
}

void GMChanScene::offerKicks() {
    const auto* own = mySeat();
    if (!own || !own->IsOwner() || isHandRunning()) {
        return;
    }
    for (auto* seat : seats) {
        if (const auto* user = seat->getGMUserDataChan()) {
            // The target's vip must be strictly lower. Equal ranks are refused, which also rules
            // out the owner's own seat.
            seat->setEnableKickUser(user->vip < own->getGMUserDataChan()->vip);
        }
    }
}

Users GMChanScene::getDataSitters() const {
    Users sitters = roomUsers;
    std::erase_if(sitters, [](const auto& user) { return user->seat < 0; });
    // The stable sort keeps users with the same seat number in their roomUsers order, so the
    // layout does not change between refreshes.
    std::stable_sort(sitters.begin(), sitters.end(),
                     [](const auto& a, const auto& b) { return a->seat < b->seat; });
    return sitters;
}

int GMChanScene::findPosOfMeInRoom(const Users& sitters) {
    return positionIn(sitters, [](const auto& user) { return user->uid == myData().uid; });
}

Users GMChanScene::findPosUserByPosMe(int position, Users sitters) {
    // Position 2 in A B C D gives C D A B. The position must lie inside the list, so the caller
    // rules out -1 first.
    std::rotate(sitters.begin(), sitters.begin() + position, sitters.end());
    return sitters;
}

int GMChanScene::findIndexByUID(const std::string& uid) const {
    return positionIn(seats, [&](const GMChanUser* seat) {
        // An empty uid matches no seat, even one whose user has an empty uid too.
        return !uid.empty() && seat->getGMUserDataChan() && seat->getGMUserDataChan()->uid == uid;
    });
}

GMChanUser* GMChanScene::findUserByUID(const std::string& uid) const {
    const int slot = findIndexByUID(uid);
    return slot >= 0 ? seats[slot] : nullptr;
}

int GMChanScene::findSeatFree() const {
    return positionIn(seats, [](const GMChanUser* seat) { return !seat->getGMUserDataChan(); });
}

// Finds the previous player in seat order, passing over those not in the hand and wrapping from
// the first to the last. With seats 0, 1 and 3 playing, seat 0 gets the player of seat 3. Null
// when the given user is not in the hand or is alone in it.
GMChanUser* GMChanScene::getUserPlayingLeftOfUser(const GMChanUser& seat) const {
    Users players = getDataSitters();
    std::erase_if(players, [](const auto& user) { return !user->inHand; });
    const int position =
        positionIn(players, [&](const auto& user) { return user == seat.getGMUserDataChan(); });
    if (position < 0 || players.size() < 2) {
        return nullptr;
    }
    return findUserByUID((position == 0 ? players.back() : players[position - 1])->uid);
}

std::vector<int> GMChanScene::getSeatIndexPlaying() const {
    std::vector<int> slots;
    for (const std::string& uid : playingUids) {
        if (const int slot = findIndexByUID(uid); slot >= 0) {
            slots.push_back(slot);
        }
    }
    // The result is in slot order on screen, not in the order of playingUids.
    std::sort(slots.begin(), slots.end());
    return slots;
}

GMChanUser* GMChanScene::mySeat() const {
    return findUserByUID(myData().uid);
}

bool GMChanScene::isInHand() const {
    const auto* own = mySeat();
    return isSeated && own && own->getGMUserDataChan()->inHand;
}

void GMChanScene::callbackGetInfoUser(GMUserDataChan* user) {
    if (!user) {
        return;
    }
    if (const GM_ME_Data& me = myData(); user->uid == me.uid) {
        // The player's own account fields are filled in from the own record, and they are written
        // into the given user object, not into a copy.
        user->accountId = me.accountId;
        user->userName = me.userName;
        user->vipPoint = me.vipPoint;
    }
    showPanel(userInfoUI);
    if (userInfoUI) {
        userInfoUI->refeshInGameWithData(profileOf(*user));
    }
}

void GMChanScene::onGMEventCHAT(const ChatLine& line) {
    GMAudio::getInstance().showToast();
    const auto bubble = engine::make<GMChatToast>();
    if (auto* seat = findUserByUID(line.uid)) {
        bubble->show(seat, line.text);
    } else {
        // With no free anchor the search gives -1, which becomes 0, so the first anchor is reused
        // and the line is still shown.
        const int free = std::max(0, positionIn(chatAnchors, &GMChatToast::IsFreeTarget));
        bubble->show(chatAnchors[free], chatName(line.displayName) + " : " + line.text);
    }
    if (chatUI) {
        chatUI->addChat(line.displayName, line.text);
    }
}

}  // namespace vedo
