#pragma once

#include <string>
#include <vector>

#include "common/Singleton.h"

namespace vedo {

class GMJsonMessage;

/// Every request the client sends to the game server. A call packs and queues one request and
/// returns; the answer arrives as an event. While the link is down, requests are dropped.
class GMSendData : public Singleton<GMSendData> {
public:
    bool getGMReconnect() const { return GMReconnect; }
    void setGMReconnect(bool reconnect) { GMReconnect = reconnect; }

    void send(const GMJsonMessage& request);

    void loginWithToken();
    void joinRoom(int roomId);
    void leaveRoom(int roomId);
    void ping(int number);

    // The lobby. `realMoney` chooses gold ("Quan") over chips ("Xu").
    /// A `bet` of 0 leaves the choice to the server.
    void enterZone(bool realMoney, int group, int bet);
    void quitZone();
    void getListInvite(int roomId);
    void requestInvite(int roomId, const std::vector<std::string>& userNames);
    void quickPlay(bool realMoney);
    void createRoom(bool realMoney, int bet, int maxUsers);
    void requestUpdateDisplayNameToGs();
    void getMyMoney();

    // Tournaments (giải đấu) and the jackpot.
    /// Đăng ký: registers for the tournament.
    void requestDangkyGDau(const std::string& tournamentId);
    /// Thông tin: asks for the tournament's description.
    void requestThongTinGDau();
    void requestRoomGDau();
    void requestScoreGDau();
    void requestGDAuStartDAta();
    void requestMovePotSubScribe(bool subscribe);
    void requestMovePotData();

    // The table. A card travels as its index.
    void requestKickUSer(const std::string& uid);
    /// The server toggles readiness, so `isReady` is not sent.
    void ready(int roomId, bool isReady);
    void chat(int roomId, const std::string& text);
    /// Picks the dealer's pile.
    void chonCai(int roomId);
    /// Picks the stock.
    void chonNoc(int roomId);
    /// Draws from the stock.
    void bocBai(int roomId);
    /// Eats the table card with `card` from the hand.
    void anBai(int roomId, int card);
    /// Discards.
    void danhBai(int roomId, int card);
    /// Passes on the drawn card.
    void duoiBai(int roomId);
    /// Claims or declines the fourth of three identical cards.
    void chiu(int roomId, bool claim);
    /// Gives a card back to the seat that a chíu took one from.
    void traCua(int roomId, int card);
    /// Claims or declines the win.
    void u(int roomId, bool claim);
    /// Declares the scoring combinations of the winning hand.
    void xuongCuoc(int roomId, const std::vector<int>& combinationIds);
    void setGameMode(int roomId, int mode, int speed);
    void setChickyMode(int roomId, int mode);
    /// Pays into the chicken pot (gà).
    void requestGopGa(int roomId);
    /// Sends the `FixedDeal`, when it holds a whole hand.
    void setChiaBaiFix(int roomId, bool withStock);

private:
    bool GMReconnect = false;
};

}  // namespace vedo
