/*
 * Builds the lobby's side panel with its two tabs and refills both lists from the players of a
 * listing. listPlayers turns each line into a GDauUserData, writes the first tab's row and hands
 * all players to listStandings. That groups them by table through fillUSerByRoom and draws one
 * score grid for each table. The tabs, pages and lists are kept in sidePages_, which stays empty
 * until buildSidePanel has run, and listPlayers does nothing before that.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/Texts.h"
#include "tournament/LobbyGDau.h"
#include "ui/ListItems.h"
#include "ui/Tournament.h"
#include "ui/widgets/GMButtonFrameWithLabel.h"

namespace vedo {
namespace {

constexpr Size kPanelSize{434, 442};
constexpr Color kClosedTabText{199, 136, 85};
constexpr TextStyle kCellStyle{.size = 18, .color = {194, 131, 83}};
const Art kPanelArt{kKeyGameData, "d_bg_table.png"};
const Art kLineArt{kKeyGameData, "d_giadau_line.png"};

constexpr Size kPlayerRowSize{434, 45};
// The separators passed in gdauTab1CreateItem fall between these columns, so change the two
// together. The same goes for kScoreColumns and gdauTab2CreateItem.
constexpr Column kPlayerColumns[] = {{31.53, 50}, {165.10, 210}, {355.34, 150}};
constexpr std::size_t kPlayerNameBytes = 15;

constexpr Size kScoreRowSize{414, 40};
constexpr Column kScoreColumns[] = {{25.53, 50}, {137.10, 160}, {278.62, 110}, {375.18, 65}};
constexpr std::size_t kScoreNameBytes = 12;
constexpr std::size_t kSeatsAtTable = 4;
constexpr float kTableTitleHeight = 50;

Ref<GMImageViewFrame> makeRow(Size minimum, std::span<const Column> columns,
                              std::initializer_list<float> separators, std::span<const std::string> texts) {
    std::vector<Cell> cells;
    cells.reserve(texts.size());
    for (const std::string& content : texts) {
        cells.push_back({content, kCellStyle});
    }
    auto row = engine::make<GMImageViewFrame>();
    fillRow(row.get(), minimum, columns, cells);
    // Read only after fillRow, because the given size is a minimum and the texts may have made the
    // row taller. The separators span the real height.
    const float height = row->size().height;
    for (const float x : separators) {
        // Rounding down puts the line on a whole coordinate: a row 45 high gives 22, not 22.5.
        addBox(row.get(), kLineArt, {1, height}, {x, std::floor(height / 2)});
    }
    return row;
}

// Draws a line across the full width. A `y` of 0 is the bottom edge of the row, and its height is
// the top edge.
void addRule(engine::Node* row, float y) {
    const float width = row->size().width;
    addBox(row, kLineArt, {width, 1}, {width / 2, y});
}

}  // namespace

void LobbyGDau::buildSidePanel() {
    auto* panel = addBox(this, kPanelArt, kPanelSize, {1032, 269});
    GMCommon::autoScaleNode(panel);
    addImage(panel, {kKeyGameData, "d_bg_phuden_benduoi.png"}, {kPanelSize.width / 2, 0}, 99)
        ->setAnchor(engine::kAnchorBottom);
    // Both tabs must be added before anything below, as addSideTab creates the pages that receive
    // the lists.
    addSideTab(panel, kPlayersTab, "d_bg_tabs2.png", "gdau_tab1", {98, 463});
    addSideTab(panel, kStandingsTab, "d_bg_tabs.png", "gdau_tab2", {300, 463});

    // Binds by reference, so setting `list` below writes into sidePages_ itself.
    auto& [players, standings] = sidePages_;
    addBox(players.page, kPanelArt, kPanelSize, kPanelSize.centre());
    players.list = addList(players.page, {kPanelSize.width, 397}, {0, 0});
    // The headings sit on the page and not in the list, so they neither scroll nor vanish when the
    // list is cleared.
    players.page->addAt(gdauTab1CreateItem({"STT", "TÊN TÀI KHOẢN", "BÀN ĐẤU"}), {217, 419.5});
    standings.list = addList(standings.page, {kPanelSize.width, 438}, {0, 2});
    // Touches both tabs and pages, so it comes last. It also hides the page that is not open.
    openSideTab(kPlayersTab);
}

void LobbyGDau::addSideTab(engine::Node* panel, SideTab which, const char* picture, const char* titleKey,
                           Vec2 position) {
    auto* tab =
        panel->addAt(engine::make<GMButtonFrameWithLabel>(ButtonArt{kKeyGameData, picture}), position, -1);
    tab->setTitleFontPath(kFontSystem3Bold);
    tab->setTitleFontSize(24);
    tab->setTitleText(packText(titleKey));
    // Of a closed tab only the title shows, straight on the backdrop.
    tab->setTitleOutline(engine::kBlack, 2);
    // openSideTab sets a closed tab's opacity to 0. If that cascaded, the title would disappear
    // too.
    tab->setCascadesOpacity(false);
    tab->onClick([this, which] { openSideTab(which); });
    sidePages_[which] = {.tab = tab, .page = addNode(panel)};
}

void LobbyGDau::openSideTab(SideTab which) {
    for (const SidePage& side : sidePages_) {
        // Compares addresses, so exactly one entry counts as open.
        const bool isOpen = &side == &sidePages_[which];
        side.tab->setOpacity(isOpen ? 255 : 0);
        side.tab->setTitleTextColor(isOpen ? engine::kWhite : kClosedTabText);
        side.page->setVisible(isOpen);
    }
}

void LobbyGDau::showStandingsIfDecided() {
    // Relies on the numeric order of the states: every value above kTournamentStarted opens the
    // standings. As this runs after each listing that is not empty, it then also switches away
    // from a players tab opened by hand.
    if (hasSidePanel() && myData().tournamentState > kTournamentStarted) {
        openSideTab(kStandingsTab);
    }
}

// With no lines both lists end up empty, since listStandings still runs and clears its own.
void LobbyGDau::listPlayers(const std::vector<Fields>& lines) {
    if (!hasSidePanel()) {
        return;
    }
    auto* playerList = sidePages_[kPlayersTab].list;
    playerList->clear();

    std::vector<GDauUserData> players;
    for (const Fields& line : lines) {
        // The reference holds only for this pass, as the next emplace_back may move the vector's
        // elements.
        GDauUserData& player = players.emplace_back(GDauUserData::from(line));
        player.round = round_;
        player.roomDisplayName = getRoomDisplay(player.roomId, player.serverId);
        // The new player is already counted, so the first row is numbered 1.
        playerList->append(gdauTab1CreateItem({std::to_string(players.size()),
                                               GMCommon::cutString(player.displayName, kPlayerNameBytes),
                                               player.roomDisplayName}));
    }
    listStandings(players);
}

void LobbyGDau::listStandings(const std::vector<GDauUserData>& players) {
    std::vector<std::string> keys;
    std::map<std::string, std::string> titles;
    const auto tables = fillUSerByRoom(players, keys, titles);
    // The keys are text, and as text "12,A" would come before "2,A", so the room numbers are
    // compared instead. Tables with the same number on different servers keep the order in which
    // they were first seen. front() always exists, because a key is made only along with its first
    // player.
    std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        return tables.at(a).front().roomId < tables.at(b).front().roomId;
    });

    auto* tableList = sidePages_[kStandingsTab].list;
    tableList->clear();
    for (const std::string& key : keys) {
        std::vector<ScoreRow> rows;
        for (const GDauUserData& player : tables.at(key)) {
            // Numbers the players in the order received, starting at 1 for each table. The rows
            // are not sorted by score here.
            rows.push_back({std::to_string(rows.size() + 1),
                            GMCommon::cutString(player.displayName, kScoreNameBytes),
                            std::to_string(player.gamesPlayed), std::to_string(player.score)});
        }
        tableList->append(gdauTab2CreateTable(std::move(rows), titles.at(key)));
    }
}

// Expects `keys` and `titles` to be empty. Players in rooms 12, 3 and 12 on server 1 give the keys
// "12,A" and "3,A", with two players at the first table and one at the second.
std::map<std::string, std::vector<LobbyGDau::GDauUserData>> LobbyGDau::fillUSerByRoom(
    const std::vector<GDauUserData>& players, std::vector<std::string>& keys,
    std::map<std::string, std::string>& titles) {
    std::map<std::string, std::vector<GDauUserData>> tables;
    for (const GDauUserData& player : players) {
        const std::string key = getNameShortGDau(player.roomId, player.serverId);
        auto& seated = tables[key];
        // Empty only for a table's first player, who thus adds the key and supplies the title.
        if (seated.empty()) {
            keys.push_back(key);
            titles[key] = getNameTypeTableGDau(player.roomDisplayName, player.round);
        }
        seated.push_back(player);
    }
    return tables;
}

std::string LobbyGDau::getNameShortGDau(int roomId, int serverId) {
    constexpr const char* kLetters[] = {"", "A", "B", "C", "D", "E", "F"};
    // Servers 1 to 6 get a letter and 0 gets none, so room 12 on server 0 is "12,". A server
    // outside the table shows its number: on server 7 the key is "12,7".
    const bool hasLetter = serverId >= 0 && serverId < std::ssize(kLetters);
    return fmt::format("{},{}", roomId, hasLetter ? kLetters[serverId] : std::to_string(serverId));
}

std::string LobbyGDau::getNameTypeTableGDau(const std::string& roomName, int round) {
    // Round 2 appends the text for "gdau_type2" after a dash. Without a round, the room's name
    // stands alone.
    return round > 0 ? roomName + " - " + packTextOr(fmt::format("gdau_type{}", round)) : roomName;
}

Ref<GMImageViewFrame> LobbyGDau::gdauTab1CreateItem(const PlayerRow& texts) {
    auto row = makeRow(kPlayerRowSize, kPlayerColumns, {60.45, 275.99}, texts);
    addRule(row.get(), 0);
    addRule(row.get(), row->size().height);
    return row;
}

Ref<GMImageViewFrame> LobbyGDau::gdauTab2CreateItem(const ScoreRow& texts, bool topLine, bool bottomLine) {
    auto row = makeRow(kScoreRowSize, kScoreColumns, {54.45, 220.73, 338.22}, texts);
    if (topLine) {
        addRule(row.get(), row->size().height);
    }
    if (bottomLine) {
        addRule(row.get(), 0);
    }
    return row;
}

// It grows for more players than a table seats, as when those who are out share "no room".
Ref<GMImageViewFrame> LobbyGDau::gdauTab2CreateTable(std::vector<ScoreRow> rows, const std::string& title) {
    // Fills free seats with blank rows and never drops a player. Two players get two blank rows,
    // and six keep all six.
    rows.resize(std::max(rows.size(), kSeatsAtTable));
    // Added after the padding, so that the headings do not take up a seat.
    rows.insert(rows.begin(), ScoreRow{"STT", "TÊN TÀI KHOẢN", "VÁN ĐÁNH", "ĐIỂM"});
    // Counts the heading row: a table of four has 5 rows, so the grid is 200 high and the whole
    // item 250.
    const Size gridSize{kScoreRowSize.width, kScoreRowSize.height * static_cast<float>(rows.size())};

    auto table = engine::make<GMImageViewFrame>();
    table->loadBox(kClearBox, {kPanelSize.width, gridSize.height + kTableTitleHeight});
    auto* grid = addBox(table.get(), kPanelArt, gridSize, {kPanelSize.width / 2, 0});
    // Standing on the bottom edge, the grid leaves the strip of kTableTitleHeight above it free
    // for the title.
    grid->setAnchor(engine::kAnchorBottom);
    addLabel(grid, title, {.anchor = engine::kAnchorLeft, .fitWidth = gridSize.width},
             {0, gridSize.height + 20});

    // The centre of the top row. In a grid 200 high the rows stand at 180, 140, 100, 60 and 20.
    Vec2 place{gridSize.width / 2, gridSize.height - kScoreRowSize.height / 2};
    for (const ScoreRow& row : rows) {
        // Each row draws the line beneath it, except the last, which is recognised by its address.
        grid->addAt(gdauTab2CreateItem(row, false, &row != &rows.back()), place);
        place.y -= kScoreRowSize.height;
    }
    return table;
}

}  // namespace vedo
