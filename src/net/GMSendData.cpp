/*
 * Builds each client request as a MessagePack array and hands its bytes to `GMConnection`. The
 * public methods choose a command number and its entries, `pluginCommand` or `tableCommand` adds
 * the addressee, `request` packs the whole into a `GMJsonMessage`, and `send` passes on its
 * buffer. Login, joining, leaving and ping skip the command layer and call `request` directly.
 * Nothing here waits for an answer, and some methods read `myData()`, `currentRoom()` or
 * `FixedDeal` at the moment of the call, so these must be filled beforehand.
 */
#include "net/GMSendData.h"

#include <fmt/format.h>
#include <msgpack/adaptor/bool.hpp>
#include <msgpack/adaptor/int.hpp>
#include <msgpack/adaptor/string.hpp>
#include <msgpack/adaptor/vector.hpp>
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>

#include <sstream>
#include <variant>

#include "common/GMCommon.h"
#include "common/GMEngine.h"
#include "net/FixedDeal.h"
#include "net/GMConnection.h"
#include "net/GMJsonMessage.h"

namespace vedo {
namespace {

// Sent as the first array element, so the numbers are part of the protocol.
enum class RequestType { Login = 1, JoinRoom = 3, LeaveRoom = 4, Table = 5, Plugin = 6, Ping = 7 };

constexpr auto kZoneName = "Vorkl";
constexpr auto kLobbyPlugin = "channelPlugin";
constexpr auto kTournamentPlugin = "chanTournament";
constexpr auto kJackpotPlugin = "chanJar";
constexpr int kGameId = 20;
constexpr int kPingMark = 7777;

using Packer = msgpack::packer<std::ostringstream>;
using Argument = std::variant<bool, int, std::string, std::vector<int>, std::vector<std::string>>;
/// A map whose entries keep their order on the wire.
using Entries = std::vector<std::pair<std::string, Argument>>;

// Packs by the type held, so the variant's choice decides the wire format. A `const char*` becomes
// a string, since the variant does not accept a pointer as a bool.
void write(Packer& packer, const Argument& argument) {
    std::visit([&](const auto& value) { packer.pack(value); }, argument);
}

void write(Packer& packer, const Entries& entries) {
    // A MessagePack map announces its size first; exactly that many key and value pairs must
    // follow.
    packer.pack_map(static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, argument] : entries) {
        packer.pack(key);
        write(packer, argument);
    }
}

/// [type, zone name, elements...]
template <class... Elements>
GMJsonMessage request(RequestType type, const Elements&... elements) {
    std::ostringstream stream;
    Packer packer(stream);
    // The 2 stands for the type and the zone name. `ping(4)` has two further elements and gives an
    // array of four: [7, "Vorkl", 4, 7777].
    packer.pack_array(2 + sizeof...(elements));
    write(packer, static_cast<int>(type));
    write(packer, kZoneName);
    (write(packer, elements), ...);

    GMJsonMessage message;
    message.setBuffer(stream.str());
    return message;
}

// Puts "cmd" ahead of the other entries. `enterZone(true, 1, 0)` thus sends {"cmd": 300, "gid":
// 20, "aid": 1, "grI": 1}. The list is taken by value, so the caller's own stays unchanged.
Entries commandMap(int command, Entries entries) {
    entries.emplace(entries.begin(), "cmd", command);
    return entries;
}

GMJsonMessage pluginCommand(const char* plugin, int command, Entries entries = {}) {
    return request(RequestType::Plugin, plugin, commandMap(command, std::move(entries)));
}

// Differs from `pluginCommand` in the type and in the third element, which is the room number
// instead of a plugin name.
GMJsonMessage tableCommand(int roomId, int command, Entries entries = {}) {
    return request(RequestType::Table, roomId, commandMap(command, std::move(entries)));
}

int currencyId(bool realMoney) {
    return realMoney ? 1 : 2;
}

}  // namespace

void GMSendData::send(const GMJsonMessage& request) {
    GMConnection::getInstance().sendGMMessage(request.getBuffer());
}

// Reads the account data anew each time, so a login after a reconnect uses what `myData()` holds
// by then.
void GMSendData::loginWithToken() {
    const GM_ME_Data& me = myData();
    const int platform = GMCommon::strToInt(GMEngine::getInstance().getDeviceType());
    send(request(RequestType::Login, me.userName, me.password,
                 Entries{{"signature", me.signature}, {"info", me.info}, {"pid", platform}}));
}

void GMSendData::joinRoom(int roomId) {
    constexpr auto kNoPassword = "";
    // The password has its own place in the array and is packed even though none is asked for.
    send(request(RequestType::JoinRoom, roomId, kNoPassword));
}

void GMSendData::leaveRoom(int roomId) {
    send(request(RequestType::LeaveRoom, roomId));
}

void GMSendData::ping(int number) {
    send(request(RequestType::Ping, number, kPingMark));
}

void GMSendData::enterZone(bool realMoney, int group, int bet) {
    Entries entries{{"gid", kGameId}, {"aid", currencyId(realMoney)}, {"grI", group}};
    // Without a positive bet the key is left out altogether, not sent as 0.
    if (bet > 0) {
        entries.emplace_back("b", bet);
    }
    send(pluginCommand(kLobbyPlugin, 300, entries));
}

void GMSendData::quitZone() {
    send(pluginCommand(kLobbyPlugin, 301));
}

void GMSendData::getListInvite(int roomId) {
    send(pluginCommand(kLobbyPlugin, 303, {{"rid", roomId}}));
}

void GMSendData::requestInvite(int roomId, const std::vector<std::string>& userNames) {
    send(pluginCommand(kLobbyPlugin, 304, {{"rid", roomId}, {"us", userNames}}));
}

void GMSendData::quickPlay(bool realMoney) {
    send(pluginCommand(kLobbyPlugin, 307, {{"aid", currencyId(realMoney)}, {"gid", kGameId}}));
}

void GMSendData::createRoom(bool realMoney, int bet, int maxUsers) {
    send(pluginCommand(
        kLobbyPlugin, 308,
        {{"aid", currencyId(realMoney)}, {"gid", kGameId}, {"b", bet}, {"Mu", maxUsers}, {"iJ", true}}));
}

void GMSendData::requestUpdateDisplayNameToGs() {
    send(pluginCommand(kLobbyPlugin, 309, {{"dn", myData().displayName}}));
}

void GMSendData::getMyMoney() {
    send(pluginCommand(kLobbyPlugin, 310));
}

void GMSendData::requestDangkyGDau(const std::string& tournamentId) {
    send(pluginCommand(kTournamentPlugin, 5022, {{"tId", tournamentId}}));
}

void GMSendData::requestThongTinGDau() {
    send(pluginCommand(kTournamentPlugin, 5025));
}

void GMSendData::requestRoomGDau() {
    send(pluginCommand(kTournamentPlugin, 5026));
}

// Both ids come from `myData()`, not from the caller, and must be set there first.
void GMSendData::requestScoreGDau() {
    send(pluginCommand(kTournamentPlugin, 5032,
                       {{"rId", myData().tournamentRoomId}, {"t", myData().tournamentId}}));
}

void GMSendData::requestGDAuStartDAta() {
    send(pluginCommand(kTournamentPlugin, 5043));
}

void GMSendData::requestMovePotSubScribe(bool subscribe) {
    // Subscribing and unsubscribing are separate commands, not one command with a flag.
    send(pluginCommand(kJackpotPlugin, subscribe ? 5030 : 5034));
}

void GMSendData::requestMovePotData() {
    send(pluginCommand(kJackpotPlugin, 5040));
}

// Takes the room from `currentRoom()`, unlike the other table requests, which are given it.
void GMSendData::requestKickUSer(const std::string& uid) {
    send(tableCommand(currentRoom().roomId, 3, {{"uid", uid}}));
}

void GMSendData::ready(int roomId, bool /*isReady*/) {
    send(tableCommand(roomId, 5));
}

void GMSendData::chat(int roomId, const std::string& text) {
    send(tableCommand(roomId, 102, {{"mgs", text}}));
}

void GMSendData::chonCai(int roomId) {
    send(tableCommand(roomId, 5001));
}

void GMSendData::chonNoc(int roomId) {
    send(tableCommand(roomId, 5016));
}

void GMSendData::bocBai(int roomId) {
    send(tableCommand(roomId, 5011));
}

void GMSendData::anBai(int roomId, int card) {
    send(tableCommand(roomId, 5012, {{"cOH", card}}));
}

void GMSendData::danhBai(int roomId, int card) {
    send(tableCommand(roomId, 5013, {{"dCS", card}}));
}

void GMSendData::duoiBai(int roomId) {
    send(tableCommand(roomId, 5014));
}

// Declining is a request too: the same command goes out with `false`.
void GMSendData::chiu(int roomId, bool claim) {
    send(tableCommand(roomId, 5005, {{"igC", claim}}));
}

// Uses the same key for the card as `danhBai`; only the command number tells the two apart.
void GMSendData::traCua(int roomId, int card) {
    send(tableCommand(roomId, 5010, {{"dCS", card}}));
}

void GMSendData::u(int roomId, bool claim) {
    send(tableCommand(roomId, 5003, {{"iFL", claim}}));
}

void GMSendData::xuongCuoc(int roomId, const std::vector<int>& combinationIds) {
    send(tableCommand(roomId, 5007, {{"lC", combinationIds}}));
}

// Mode and speed always travel together, so a caller changing one must also pass the current value
// of the other.
void GMSendData::setGameMode(int roomId, int mode, int speed) {
    send(tableCommand(roomId, 5017, {{"gM", mode}, {"gSd", speed}}));
}

void GMSendData::setChickyMode(int roomId, int mode) {
    send(tableCommand(roomId, 5018, {{"cKM", mode}}));
}

void GMSendData::requestGopGa(int roomId) {
    send(tableCommand(roomId, 5019));
}

void GMSendData::setChiaBaiFix(int roomId, bool withStock) {
    auto cards = GMCommon::splitString(FixedDeal::sDataSetBai, ",");
    // Nothing is sent for an incomplete hand.
    if (cards.size() < FixedDeal::kHandSize) {
        return;
    }
    // One entry beyond the hand is the extra card, and -1 means there is none. It must be read
    // before `resize` cuts it off. With two or more surplus entries, all of them are dropped.
    const int extraCard = cards.size() == FixedDeal::kHandSize + 1 ? GMCommon::strToInt(cards.back()) : -1;
    cards.resize(FixedDeal::kHandSize);

    // The hand goes out as one comma-separated text, not as a list.
    Entries entries{{"cards", fmt::to_string(fmt::join(cards, ","))}};
    if (withStock && !FixedDeal::sDataSetNoc.empty()) {
        entries.emplace_back("dIds", FixedDeal::sDataSetNoc);
    }
    // Index 0 is a valid card, so only a negative number counts as absent.
    if (extraCard >= 0) {
        entries.emplace_back("noc", extraCard);
    }
    send(tableCommand(roomId, -1, entries));
}

}  // namespace vedo
