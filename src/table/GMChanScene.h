#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chan/GMGroup100Card.h"
#include "chan/seat/GMChanUser.h"
#include "table/GMBaseGameScene.h"
#include "table/messages/HandMessages.h"
#include "table/messages/RoomMessages.h"

namespace vedo {

class GMChanDealCard;
class GMChanXuongCuoc;
class GMDialogSettingChan;
class GMUserMeInfoUI;

/// One table of Chắn, from the join until the player leaves or joins again. The server decides everything:
/// the scene shows its events and sends the player's choices. Each section below has a file of its own.
class GMChanScene : public GMBaseGameScene {
public:
    /// By slot: 0 is the own seat at the bottom, 1 right, 2 top, 3 left.
    using Seats = std::array<GMChanUser*, GMBaseUser::kSlotCount>;

    bool init();

    void reConnectToServer() override;
    void onBackButtonKey() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void doProcessGotoGDau() override;
    void doProcessEndGDau(const std::string& content, bool isPrizeList) override;

    /// Whether the scene itself claims the touches that nothing on it takes.
    bool getIsTouch() const { return isTouch; }
    void setIsTouch(bool on) { isTouch = on; }
    void blockTouchByTime(float seconds);

    const Seats& allSeats() const { return seats; }
    /// Null when no seat shows that user.
    GMChanUser* findUserByUID(const std::string& uid) const;
    const GMGroup100Card& cards() const { return cardPool; }
    const GMChanDealCard& dealing() const { return *dealCard; }
    const GMChanXuongCuoc& declarationPanel() const { return *xuongCuocPanel; }

    // --- Test layouts: fixed cards, to look at the seats and the animations without a server

    void testDealCard();
    void testFireCards();
    void testCardHands();
    void testGuestCards();
    void testDisPlay4USerAllCards();

protected:
    void onEnter() override;
    void onExit() override;
    void registerGMEvent() override;
    void callbackBtnReady() override;
    void onGameSetting() override;
    void onGMEventUpdateMyMoney(const GMJsonMessage& message) override;

private:
    /// The turn buttons on offer.
    enum class Choice { None, EatOrDraw, Draw, Discard, EatOrPass, Pass };

    // --- Events

    /// Binds a handler to the event, whose map is decoded for it. An empty map goes to `ifEmpty` instead.
    template <class Record>
    void on(const char* event, void (GMChanScene::*handler)(const Record&), Callback ifEmpty = {});
    /// The same for an event that may name a sound. `logLine` is written first.
    template <class Record>
    void onMove(const char* event, const char* logLine, void (GMChanScene::*handler)(const Record&),
                Callback ifEmpty = {});
    static void onGMEventSoundInGame(GMJsonMessage message);

    // --- Frame

    void showMat(int zoneGroup);
    void buildPotButton();
    void buildStock();
    void buildCards();
    void buildSeats();
    void buildSettings();
    /// Large letters across the mat.
    engine::Label* addNotice(const std::string& textKey);
    void hideWaitNotices();
    void showCentreToast(const std::string& message, float seconds = 2);
    void rejoin();

    // --- Snapshot

    void onGMEventROOM_INFO(const RoomSnapshot& snapshot);
    void adoptZone(int zoneGroup);
    void showSeatsFor(int maxUsers);
    void restoreHand(const RoomSnapshot& snapshot);
    void restoreWinWindow(const RoomSnapshot::OpenWinWindow& window);
    void restoreChiu(const RoomSnapshot::OpenChiu& chiu);
    void restoreDealing(const RoomSnapshot& snapshot);
    /// Also finds the table card again.
    Choice getStatusUserReconnect(GMChanUser& seat);
    void refreshButtonUIReconnect(Choice choice);

    // --- Seats

    void onGMEventROOM_USER_TRANSFER(const UserTransfer& transfer);
    void onGMEventREFRESH_SIT(const Reseating& reseating);
    void applyReseating(const Reseating& reseating);
    void loadRoomUser(Users users);
    void addRoomUser(const Ref<GMUserDataChan>& user);
    void removeRoomUser(const GMUserDataChan& user);
    void refreshDisplayUser();
    void offerKicks();
    /// By seat number.
    Users getDataSitters() const;
    static int findPosOfMeInRoom(const Users& sitters);
    static Users findPosUserByPosMe(int position, Users sitters);
    int findIndexByUID(const std::string& uid) const;
    int findSeatFree() const;
    /// The player who moves just before that one.
    GMChanUser* getUserPlayingLeftOfUser(const GMChanUser& seat) const;
    std::vector<int> getSeatIndexPlaying() const;
    /// Null while the player only watches.
    GMChanUser* mySeat() const;
    bool isMine(const GMChanUser* seat) const { return seat && seat == mySeat(); }
    /// Whether the player was dealt into the running hand, or between hands into the last one.
    bool isInHand() const;
    void callbackGetInfoUser(GMUserDataChan* user);
    void onGMEventCHAT(const ChatLine& line);

    // --- Readiness

    void onGMEventROOM_USER_READY(const Readiness& readiness);
    void onGMEventROOM_NEW_OWNER(const NewOwner& owner);
    void showBtnReadyIfNeed();
    void askForPotPayment();
    void callbackAutoReadySetting(bool on);
    void showClockCountReadyTime(int seconds);
    void hideReadyClock();
    void stopReadyClock();

    // --- Dealing

    void onGMEventRECEIVER_LIST_CARDS(const Deal& deal);
    void onGMEventCHONNOC(const GMJsonMessage& message);
    void onGMEventCHONCAI(const GMJsonMessage& message);
    void onGMEventAUTO_CHONCAI_CHONNOC(GMJsonMessage message);
    CardList takeFromPool(const Cards& indices);
    void markPlayers(bool othersSitOut);
    void endPicking();
    void cbDealCardChonNocChonCai();
    void cbDealCardFinish();

    // --- Turns

    void onGMEventCHUYENLUOT(const TurnChange& change);
    void onGMEventDANHBAI(const Discard& discard);
    void onGMEventBOCNOC(const StockDraw& draw);
    void onGMEventAN(const Eat& eat);
    static void onGMEventDUOI(GMJsonMessage message);
    void onGMEventTRACUA(const PassOn& pass);
    void onGMEventCO_THE_CHIU(const Chiu& chiu);
    void onGMEventCO_THE_U(const WinWindow& window);
    void onGMEventUSER_ERROR(const Penalty& penalty);
    void beginTurn(const Turn& turn);
    void offerChiu(const Chiu& chiu);
    void makeChiu(const Chiu& chiu);
    void narrowWinWindow(const Uids& declined);
    void handOverTableCard(int index, const GMChanUser* taker);
    void showStock(int size);
    static void startRing(GMChanUser& seat);
    /// Half as long, for a claim.
    static void startShortRing(GMChanUser& seat);
    void stopRings();
    static std::string faultName(int code);

    // --- Buttons

    void initButtonUI();
    GMButtonFrame* createButtonUI(const std::string& prefix, Callback action);
    /// Every button has a fixed place, so there is nothing to arrange.
    void autoSortBtnUI() {}
    void refreshButtonUI();
    void showTurnButtons(Choice choice);
    void hideTurnButtons();
    void hidenAllbuttonUI();
    void showChiuButtons();
    void showWinButtons();
    void runActionButtonChiu();
    void runActionButtonU();
    void cbButtonAn();
    void cbButtonBoc();
    void cbButtonDuoi();
    void cbButtonDanh();
    void cbButtonTraCua();
    void cbButtonChiu();
    void cbButtonBoChiu();
    void cbButtonU();
    void cbButtonBoU();
    void callbackTouchCards(GMCard* card);

    // --- Results

    void onGMEventBATDAUCHONCUOC_U(const Declaration& declaration);
    void onGMEventENDGAME(const HandResult& result);
    void writeVerdict(const HandResult& result, const std::string& winnerName);
    void writeCombinations(const HandResult& result);
    void writeLatePenalty(const HandResult::LatePenalty& penalty);
    void settle(const HandResult& result);
    void showDrawnHand(int lastStockCard, float seconds);
    void onReset();
    void clearTable();

    // --- Money: the seats' balances, the chicken pot (gà), the game mode and the jackpot

    void onGMEventMoneyUpdate(const Balances& balances);
    void onGMEventGOPGA(const PotTotal& pot);
    void onGMEventCHICKY_MODE(const PotModeChange& change);
    void onGMEventGAME_MODE(const GameModeChange& change);
    void onGMEventMovePotFire(const JackpotHit& hit);
    void doExchanMoneyUser(const std::string& uid, std::int64_t change);
    void doUpdateMoneyUser(const std::string& uid, std::int64_t balance);
    void runEffectMoney(const GMChanUser& seat, std::int64_t change);
    void runEffectMoney(const std::vector<MoneyChange>& changes);
    static std::string signedMoney(std::int64_t amount);
    static std::int64_t inBets(int units);
    void showPayers(const PotPayment& payment);
    void announcePayment(const std::optional<PotPayment>& payment, const char* textKey);
    void disPlayGaScores(int units);
    void setDisplaySettingGa(bool on);
    void setOwnerControls(bool on);
    void togglePot();
    void showModeInSettings();
    void showMovePotFire(const std::string& name, const std::string& combinations, int points,
                         std::int64_t amount);

    // --- Tournament (giải đấu)

    void onGMEventGDauScoreInGame(const Standings& standings);
    void onGMEventGDauTimeVaoChungKetLuon(const FinalsCountdown& countdown);
    void becomeTournamentTable();
    void buildTournamentWidgets();
    void showCountGDau(int played, int total);
    void runActionTimeGDau(std::int64_t seconds);
    /// Vào chung kết luôn: a player left without opponents goes straight to the final.
    void runActionGDauVaoChungKetLuon(std::int64_t seconds);
    void moveToTournament();

    // --- Leaving

    void onGMEventLEAVE_ROOM(GMJsonMessage message);
    static void requestLeave();
    void processMeLeaveRoom();
    void processMeLeaveRoom2();
    /// To the tournament table that the player agreed to move to, or else to the lobby.
    void depart(bool explain);
    std::string leaveText() const;

    engine::Sprite* background = nullptr;
    engine::Node* tableLayer = nullptr;
    std::array<Vec2, GMBaseUser::kSlotCount> seatPositions;
    Seats seats{};
    /// Where the bubbles of those without a seat appear.
    std::array<engine::Node*, 3> chatAnchors{};
    GMGroup100Card cardPool;
    GMChanDealCard* dealCard = nullptr;
    engine::Sprite* stockPlate = nullptr;
    engine::Sprite* stockCardBack = nullptr;
    engine::Label* stockCountLabel = nullptr;
    engine::Label* readyClockLabel = nullptr;
    engine::Label* waitU411Label = nullptr;
    engine::Label* waitChiuLabel = nullptr;
    GMChanXuongCuoc* xuongCuocPanel = nullptr;
    GMDialogSettingChan* settingDialog = nullptr;
    GMUserMeInfoUI* userInfoUI = nullptr;
    GMDialogExtend* topUpUI = nullptr;

    GMButtonFrame* btnAn = nullptr;
    GMButtonFrame* btnBoc = nullptr;
    GMButtonFrame* btnDuoi = nullptr;
    GMButtonFrame* btnDanh = nullptr;
    GMButtonFrame* btnChiu = nullptr;
    GMButtonFrame* btnBoChiu = nullptr;
    GMButtonFrame* btnU = nullptr;
    GMButtonFrame* btnBoU = nullptr;
    GMButtonFrame* btnTraCua = nullptr;
    /// The four turn buttons: eat, draw, pass and discard.
    std::vector<GMButtonFrame*> actionButtons;

    GMButtonFrame* btnGa = nullptr;
    engine::Label* gaScoreLabel = nullptr;
    std::int64_t gaScore = 0;

    // Null except at a tournament table.
    engine::Label* gdauRoundLabel = nullptr;
    engine::Label* gdauClockLabel = nullptr;
    engine::Label* gdauFinalLabel = nullptr;
    engine::Label* gdauWaitLabel = nullptr;

    Users roomUsers;
    /// Seats change only between hands.
    std::vector<Reseating> pendingSitRefresh;
    Uids playingUids;
    std::string firstPlayerUid;
    std::string stockPickerUid;
    int cardCai = 0;

    bool isTouch = true;
    bool isSeated = false;
    bool isReadySent = false;
    /// The player must agree to pay into the pot before getting ready.
    bool needGopGa = false;
    bool isShowingResult = false;
    bool hasOwnerControls_ = false;
    bool awaitsFirstHand_ = true;
    /// The player agreed to move to a tournament table.
    bool isGotoGDau = false;
    /// That move waits for the end of the hand.
    bool isMoveDeferred_ = false;
    /// That move waits for the answer to the leave request.
    bool isLeavingToGDau = false;
    /// Set once the server has taken the player out of the room.
    std::optional<int> leaveReason;
    std::string leaveMessage;
};

}  // namespace vedo
