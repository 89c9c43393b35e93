#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "entry/rooms/RoomsScene.h"
#include "tournament/Clock.h"

namespace vedo {

class GMButtonFrameWithLabel;

/// The lobby of the tournament (giải đấu): its tables, its clock and, in the full mode, a side panel with
/// the players and the standings. A player can join only the table that the tournament has given them.
class LobbyGDau : public RoomsScene {
public:
    /// One line of the standings.
    struct GDauUserData {
        std::string displayName{};
        int roomId = 0;
        int serverId = 0;
        std::string zoneName{};
        int score = 0;
        int gamesPlayed = 0;
        int round = 0;
        std::string roomDisplayName{};

        /// All but the round and the room's name, which the line does not carry.
        static GDauUserData from(const Fields& line);
    };

    static Ref<LobbyGDau> create() { return engine::create<LobbyGDau>(); }
    bool init();

    void doProcessEndGDau(const std::string& content, bool isPrizeList) override;
    void reConnectToServer() override;

    static std::string convertTimeGDau(std::int64_t seconds) { return vedo::convertTimeGDau(seconds); }

protected:
    void onEnter() override;
    void registerGMEvent() override;
    void onGMEventGDAU_START(GMJsonMessage message) override;
    void callBackEnterRoom(GMItemRoom* tile) override;

private:
    enum SideTab : std::size_t { kPlayersTab, kStandingsTab };
    struct SidePage {
        GMButtonFrameWithLabel* tab = nullptr;
        engine::Node* page = nullptr;
        engine::ListView* list = nullptr;
    };
    using PlayerRow = std::array<std::string, 3>;
    using ScoreRow = std::array<std::string, 4>;

    engine::Label* addClockLabel(std::string content, Vec2 position);
    void requestFirstListing();
    void onGMEvent_LIST_ROOM_GDAU(GMJsonMessage message);
    void runActionTimeGDau(std::int64_t seconds);
    /// "" for a room that is not listed.
    std::string getRoomDisplay(int roomId, int serverId) const;
    /// Why the player cannot sit down in that room, if they cannot.
    std::optional<std::string> refusalFor(const RoomDATA& room) const;

    bool hasSidePanel() const { return sidePages_[kPlayersTab].page != nullptr; }
    void buildSidePanel();
    void addSideTab(engine::Node* panel, SideTab which, const char* picture, const char* titleKey,
                    Vec2 position);
    void openSideTab(SideTab which);
    void showStandingsIfDecided();
    /// Replaces both side lists.
    void listPlayers(const std::vector<Fields>& lines);
    void listStandings(const std::vector<GDauUserData>& players);

    /// The players by table key. `keys` gets each key once, as first seen, and `titles` its title.
    static std::map<std::string, std::vector<GDauUserData>> fillUSerByRoom(
        const std::vector<GDauUserData>& players, std::vector<std::string>& keys,
        std::map<std::string, std::string>& titles);
    /// A table's key, such as "12,A". It names the server too, as each numbers its rooms by itself.
    static std::string getNameShortGDau(int roomId, int serverId);
    static std::string getNameTypeTableGDau(const std::string& roomName, int round);
    static Ref<GMImageViewFrame> gdauTab1CreateItem(const PlayerRow& texts);
    static Ref<GMImageViewFrame> gdauTab2CreateItem(const ScoreRow& texts, bool topLine, bool bottomLine);
    static Ref<GMImageViewFrame> gdauTab2CreateTable(std::vector<ScoreRow> rows, const std::string& title);

    std::array<SidePage, 2> sidePages_{};
    engine::Label* clock_ = nullptr;
    engine::Label* clockCaption_ = nullptr;
    int round_ = 0;
    /// Without the empty slots.
    std::vector<RoomDATA> rooms_;
};

}  // namespace vedo
