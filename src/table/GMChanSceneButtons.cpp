/*
 * Creates the buttons for the player's moves, works out which are on offer and passes the choice
 * on. initButtonUI has to run first, because the other methods use the button pointers without a
 * null check. For a turn, refreshButtonUI derives a Choice from the table card and the own seat,
 * and showTurnButtons turns it into visibility; chíu and ù offers have button pairs of their own.
 * Eating, discarding and trả cửa go through the seat, which can turn them down, while the other
 * choices go straight to GMSendData.
 */
#include "engine/core/Log.h"
#include "net/GMSendData.h"
#include "table/GMChanScene.h"
#include "table/TableStyle.h"
#include "ui/actions/GMShake.h"

namespace vedo {
namespace {

// The x values form two pairs, each 130 apart: 305 and 435, 845 and 975. Declining a chíu and
// declining an ù share kDeclineAt, so those two buttons would cover each other if shown together.
constexpr Vec2 kEatAt{305, 40};
constexpr Vec2 kDeclineAt{435, 40};
constexpr Vec2 kChiuAt{845, 40};
/// Draw, pass, discard and trả cửa, of which no two are ever on offer together.
constexpr Vec2 kMoveAt{975, 40};

void pulse(engine::Node& button, Vec2 home, float strengthX, float strengthY) {
    // A shake cut short can leave the button off its place, so it goes back to `home` before the
    // next one starts.
    button.stopActions();
    button.setPosition(home);
    button.run(act::sequence(GMShake::create(1, strengthX, strengthY), act::delay(4),
                             GMShake::create(1, strengthX, strengthY)));
}

}  // namespace

// Each plan refers to a member pointer, which the loop fills through that reference. tableLayer
// and seatPositions must be set up beforehand, since the ù button is placed over the own seat.
void GMChanScene::initButtonUI() {
    struct Plan {
        GMButtonFrame*& button;
        const char* prefix = nullptr;
        Vec2 position;
        void (GMChanScene::*action)() = nullptr;
    };
    const Plan plans[] = {
        {btnAn, "res_btn_an", kEatAt, &GMChanScene::cbButtonAn},
        {btnBoc, "res_btn_boc", kMoveAt, &GMChanScene::cbButtonBoc},
        {btnDuoi, "res_btn_duoi", kMoveAt, &GMChanScene::cbButtonDuoi},
        {btnDanh, "res_btn_danh", kMoveAt, &GMChanScene::cbButtonDanh},
        {btnChiu, "res_btn_chiu", kChiuAt, &GMChanScene::cbButtonChiu},
        {btnBoChiu, "res_btn_bochiu", kDeclineAt, &GMChanScene::cbButtonBoChiu},
        {btnU, "res_btn_u", tableLayer->toWorld(seatPositions.front()), &GMChanScene::cbButtonU},
        {btnBoU, "res_btn_bou", kDeclineAt, &GMChanScene::cbButtonBoU},
        {btnTraCua, "res_btn_tracua", kMoveAt, &GMChanScene::cbButtonTraCua},
    };
    for (const Plan& plan : plans) {
        plan.button = createButtonUI(plan.prefix, std::bind_front(plan.action, this));
        plan.button->setPosition(plan.position);
    }
    // Holds copies of the pointers, so it can only be filled after the loop has set them.
    actionButtons = {btnAn, btnBoc, btnDuoi, btnDanh};
}

// These buttons act as the finger comes down, and without a click.
GMButtonFrame* GMChanScene::createButtonUI(const std::string& prefix, Callback action) {
    // The prefix "res_btn_an" gives "res_btn_an1.png" and "res_btn_an2.png".
    const ButtonArt art{kKeyRes, prefix + "1.png", prefix + "2.png"};
    auto* button = unstretched(add(engine::make<GMButtonFrame>(art), kControlsZ));
    button->setEnableSound(false);
    button->setVisible(false);
    button->onTouch([action = std::move(action)](engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began) {
            action();
        }
    });
    return button;
}

// Without a table card the only move is to discard. Otherwise checkBocBaiSuccess decides between
// pass and draw, and checkAnBai adds the eat button: true for eating and false for the other gives
// EatOrDraw, so btnAn and btnBoc appear. checkAnBai is called before the null test and must
// therefore accept a null card.
void GMChanScene::refreshButtonUI() {
    const GMCard* tableCard = cardPool.getLastCardCuaTri();
    const GMChanUser& own = *seats.front();
    const bool canEat = own.checkAnBai(tableCard);
    if (!tableCard) {
        showTurnButtons(Choice::Discard);
    } else if (own.checkBocBaiSuccess(tableCard)) {
        showTurnButtons(canEat ? Choice::EatOrPass : Choice::Pass);
    } else {
        showTurnButtons(canEat ? Choice::EatOrDraw : Choice::Draw);
    }
    autoSortBtnUI();
}

// Sets all four buttons on every call, so nothing remains from the previous choice. Choice::None
// hides them all.
void GMChanScene::showTurnButtons(Choice choice) {
    btnAn->setVisible(choice == Choice::EatOrDraw || choice == Choice::EatOrPass);
    btnBoc->setVisible(choice == Choice::EatOrDraw || choice == Choice::Draw);
    btnDuoi->setVisible(choice == Choice::EatOrPass || choice == Choice::Pass);
    btnDanh->setVisible(choice == Choice::Discard);
}

void GMChanScene::hideTurnButtons() {
    for (auto* button : actionButtons) {
        button->setVisible(false);
    }
}

void GMChanScene::hidenAllbuttonUI() {
    hideTurnButtons();
    for (auto* button : {btnChiu, btnBoChiu, btnU, btnBoU, btnTraCua}) {
        // Ends a pulse still running on the chíu or ù button.
        button->stopActions();
        button->setVisible(false);
    }
}

void GMChanScene::showChiuButtons() {
    btnChiu->setVisible(true);
    btnBoChiu->setVisible(true);
    runActionButtonChiu();
}

// Needs a seated player, as mySeat() is null for one who only watches.
void GMChanScene::showWinButtons() {
    btnU->setVisible(true);
    btnBoU->setVisible(true);
    runActionButtonU();
    // The ù button lies on the avatar, and a second tap must not open the profile.
    mySeat()->blockTouchMe(true);
}

void GMChanScene::runActionButtonChiu() {
    pulse(*btnChiu, kChiuAt, 2, 1);
}

void GMChanScene::runActionButtonU() {
    pulse(*btnU, tableLayer->toWorld(seatPositions.front()), 3, 3);
}

void GMChanScene::cbButtonAn() {
    // isInHand() is tested first, so the seat is asked only during the player's own hand. If the
    // request returns false the buttons stay, and the player can choose again.
    if (isInHand() && mySeat()->requestAnBai(cardPool.getLastCardCuaTri())) {
        hidenAllbuttonUI();
    }
}

void GMChanScene::cbButtonDanh() {
    if (isInHand() && mySeat()->requestDanhBai()) {
        hidenAllbuttonUI();
    }
}

void GMChanScene::cbButtonTraCua() {
    if (isInHand() && mySeat()->requestTraCua()) {
        hidenAllbuttonUI();
    }
}

// Drawing names no card, so there is no seat request that could fail, and the buttons always go
// once the message is sent.
void GMChanScene::cbButtonBoc() {
    if (isInHand()) {
        GMSendData::getInstance().bocBai(currentRoom().roomId);
        hidenAllbuttonUI();
    }
}

void GMChanScene::cbButtonDuoi() {
    if (isInHand()) {
        GMSendData::getInstance().duoiBai(currentRoom().roomId);
        hidenAllbuttonUI();
    }
}

// Accepting and declining are the same message with a different flag.
void GMChanScene::cbButtonChiu() {
    hidenAllbuttonUI();
    GMSendData::getInstance().chiu(currentRoom().roomId, true);
}

void GMChanScene::cbButtonBoChiu() {
    hidenAllbuttonUI();
    GMSendData::getInstance().chiu(currentRoom().roomId, false);
}

void GMChanScene::cbButtonU() {
    hidenAllbuttonUI();
    GMSendData::getInstance().u(currentRoom().roomId, true);
}

void GMChanScene::cbButtonBoU() {
    hidenAllbuttonUI();
    GMSendData::getInstance().u(currentRoom().roomId, false);
    // Lifts the block that showWinButtons put on the avatar.
    seats.front()->blockTouchMe(false);
}

void GMChanScene::callbackTouchCards(GMCard* card) {
    engine::log::debug("touch : {}", card->getNameCard());
    // Taps reach the hand in slot 0 only while the player has a seat.
    if (isSeated) {
        seats.front()->handleTouchCards(card);
    }
}

}  // namespace vedo
