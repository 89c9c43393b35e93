/*
 * Talks to a sandbox as a game client does, over HTTP and over a framed TCP link. The web helpers
 * reduce an exchange to a body, a parsed value or the data of a login. On the socket, a request is
 * packed as a list, prefixed with its length and followed by a ping; incoming messages then
 * collect in the inbox until the pong shows that the server has caught up. Queries catch up in the
 * same way before they search the inbox, which grows until forget() empties it. Table commands
 * depend on `room`, so join() or createTable() must come first.
 */
#include "WireClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace sandbox {

std::string fetch(const std::string& webHost, const std::string& target, const std::string& token,
                  const std::string& body) {
    httplib::Client client(webHost);
    // Targets go out exactly as written, so callers do the percent-encoding.
    client.set_url_encode(false);
    // Also bounds how long a request that the box holds back can block its caller.
    client.set_read_timeout(60);
    const httplib::Headers headers = {{"Authorization", token}};
    const auto result =
        body.empty() ? client.Get(target, headers) : client.Post(target, headers, body, "application/json");
    // A failed connection and any status but 200 look the same to the caller.
    return result && result->status == 200 ? result->body : "";
}

std::string fetch(const Sandbox& box, const std::string& target, const std::string& token,
                  const std::string& body) {
    return fetch(box.webHost(), target, token, body);
}

Value fetchJson(const Sandbox& box, const std::string& target, const std::string& token,
                const std::string& body) {
    // The -1 keeps unparsable text from passing as the success status 0.
    return fromJson(fetch(box, target, token, body)).value_or(Map{{"status", -1}});
}

Value webLogin(const std::string& webHost, const std::string& userName, const std::string& password) {
    const std::string answer =
        fetch(webHost, "/id?command=login&username=" + userName + "&password=" + password);
    return fromJson(answer).value_or(Value())["data"];
}

Value webLogin(const Sandbox& box, const std::string& userName, const std::string& password) {
    return webLogin(box.webHost(), userName, password);
}

WireClient::WireClient(Sandbox& box, int serverId) : WireClient(box.gamePort(serverId)) {}

WireClient::WireClient(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    const int yes = 1;
    // Sends small frames at once instead of letting the system gather them.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    // The values follow the field order of Linux: family, port, address, padding. Port and address
    // must be in network byte order.
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

// The web login supplies the signed info that the game server asks for. Catching up fails the test
// if the server closes the link instead of accepting it.
WireClient::WireClient(Sandbox& box, const std::string& userName, int serverId) : WireClient(box, serverId) {
    const Value pass = webLogin(box, userName);
    sendLogin(userName, toJson(pass["info"]), pass["signature"].text());
    EXPECT_TRUE(catchUp());
}

WireClient::~WireClient() {
    close(socket_);
}

void WireClient::sendRaw(const std::string& bytes) const {
    // Without the flag, writing to a link that the server has closed would raise SIGPIPE and end
    // the whole test run.
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void WireClient::sendPayload(const std::string& payload) const {
    // The length goes first as four bytes, highest first: 300 bytes of payload give 00 00 01 2C.
    // It does not count itself.
    const std::uint32_t size = htonl(payload.size());
    sendRaw(std::string(reinterpret_cast<const char*>(&size), sizeof size) + payload);
    ++framesSent_;
}

void WireClient::sendLogin(const std::string& userName, const std::string& info,
                           const std::string& signature) const {
    sendPayload(toMsgPack(List{type::kLogin, kZoneName, userName, "",
                               Map{{"signature", signature}, {"info", info}, {"pid", 2}}}));
}

void WireClient::request(int requestType, List values) {
    // Type and zone lead every request: join(7) sends the join type, the zone, 7 and an empty
    // string.
    values.insert(values.begin(), {requestType, kZoneName});
    sendPayload(toMsgPack(values));
    catchUp();
}

void WireClient::toPlugin(int command, Map fields, const char* plugin) {
    fields.push_back({"cmd", command});
    request(type::kPlugin, {plugin, fields});
}

void WireClient::toTable(int command, Map fields) {
    fields.push_back({"cmd", command});
    request(type::kTable, {room, fields});
}

void WireClient::join(int roomId) {
    // Set before the server answers, so it names the new room even if the join is refused.
    room = roomId;
    request(type::kJoin, {roomId, ""});
}

void WireClient::createTable(int seats) {
    toPlugin(cmd::kCreateTable, {{"aid", 1}, {"b", 100}, {"Mu", seats}});
    // Requires that the server has granted the table, since its number is read from the event
    // without a check.
    join(*last(cmd::kCreateTable)["ri"]["rid"].asInt());
}

void WireClient::play(Move move) {
    using enum Move::Kind;
    // Accepting and declining share a command and differ in a flag: Chiu sends igC true,
    // DeclineChiu the same command with igC false. A kind that is not listed makes at() throw.
    const std::map<Move::Kind, int> commands = {
        {Discard, cmd::kDiscard}, {Draw, cmd::kDraw}, {Eat, cmd::kEat},
        {Pass, cmd::kPass},       {Chiu, cmd::kChiu}, {DeclineChiu, cmd::kChiu},
        {TraCua, cmd::kTraCua},   {Win, cmd::kWin},   {DeclineWin, cmd::kWin}};
    toTable(commands.at(move.kind), {{move.kind == Eat ? "cOH" : "dCS", move.card},
                                     {"igC", move.kind == Chiu},
                                     {"iFL", move.kind == Win}});
}

bool WireClient::catchUp() {
    // Relies on the server answering in order: whatever it sent for earlier requests arrives
    // before the pong.
    sendPayload(toMsgPack(List{type::kPing, kZoneName, 77, 7777}));
    while (const auto message = receive()) {
        if (message->at(1).integer() == type::kPong) {
            // The pong is the newest entry and is taken out, so tests never find it among the
            // events.
            inbox_.pop_back();
            return true;
        }
    }
    return false;
}

void WireClient::readToEnd() {
    while (receive()) {
    }
}

bool WireClient::isClosed() const {
    char byte = 0;
    // Peeking leaves the byte for receive(). A count of 0 is an orderly end, and EAGAIN means open
    // but silent. Bytes still unread before an orderly end make the link count as open.
    const ssize_t count = recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

List WireClient::events(int command) {
    catchUp();
    List found;
    for (const Value& message : inbox_) {
        if (message.at(2)["cmd"].asInt() == command) {
            found.push_back(message.at(2));
        }
    }
    return found;
}

Value WireClient::last(int command) {
    const List found = events(command);
    return found.empty() ? Value() : found.back();
}

Value WireClient::lastAnswer(int messageType) {
    catchUp();
    for (auto message = inbox_.rbegin(); message != inbox_.rend(); ++message) {
        if (message->at(1).integer() == messageType) {
            // Drops the sequence number and the type: [9, type, a, b] becomes [a, b].
            return List(message->items().begin() + 2, message->items().end());
        }
    }
    return {};
}

std::vector<int> WireClient::commands() {
    catchUp();
    std::vector<int> numbers;
    for (const Value& message : inbox_) {
        // A message without a "cmd" is listed by its type, so both kinds of number share one list.
        numbers.push_back(message.at(2)["cmd"].asInt().value_or(*message.at(1).asInt()));
    }
    return numbers;
}

void WireClient::forget() {
    // Fetches what is still on its way first, or it would turn up after the clearing.
    catchUp();
    inbox_.clear();
}

std::optional<Value> WireClient::receive() {
    // Once the stream has ended, no further read is tried.
    const auto header = ended_ ? std::nullopt : read(4);
    if (!header) {
        ended_ = true;
        return std::nullopt;
    }
    std::uint32_t size = 0;
    std::memcpy(&size, header->data(), sizeof size);
    // The end of the stream is only expected between frames; within one, value() throws.
    inbox_.push_back(fromMsgPack(read(ntohl(size)).value()).value());
    // Numbering starts at 1 and has no gaps, and pongs count as well.
    EXPECT_EQ(inbox_.back().at(0).integer(), ++sequence_);
    return inbox_.back();
}

std::optional<std::string> WireClient::read(std::size_t size) const {
    std::string bytes(size, '\0');
    // Blocks until all bytes are there; fewer mean that the link ended or failed.
    const bool whole = recv(socket_, bytes.data(), size, MSG_WAITALL) == static_cast<ssize_t>(size);
    return whole ? std::optional(bytes) : std::nullopt;
}

}  // namespace sandbox
