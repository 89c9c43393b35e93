/*
 * Keeps one session per open link and carries each request from the raw payload to the part that
 * answers it. A payload is decoded in received and sorted by dispatch, which accepts nothing but a
 * login until the session has an account, then passes requests on to the tables, the lobby, the
 * tournament or the jackpot. Sessions and accounts point at each other from login until drop,
 * which is the one place that removes a session and cuts the tie. Sessions live in a std::list so
 * that those pointers stay valid while others come and go.
 */
#include "sandbox/game/GameService.h"

#include <algorithm>
#include <utility>

#include "sandbox/base/Codec.h"

namespace sandbox {
namespace {

constexpr int kLoggedInElsewhere = 4;
/// A client logs in as soon as it is connected; links that never do would pile up, a descriptor each.
constexpr Millis kTimeToLogIn = 30s;

const char* textOf(JoinRefusal refusal) {
    switch (refusal) {
        case JoinRefusal::Full:
            return "Bàn đã đủ người. Bạn hãy chọn bàn khác.";
        case JoinRefusal::TooPoor:
            return "Bạn không đủ tiền để vào bàn này.";
        case JoinRefusal::PlayingElsewhere:
            return "Bạn đang chơi dở một ván ở bàn khác.";
        case JoinRefusal::NotAnEntrant:
            return "Đây không phải bàn đấu của bạn.";
        default:
            return "Bàn này không còn nữa. Bạn hãy chọn bàn khác.";
    }
}

}  // namespace

// The members are built in the order the class declares them, and that order matters: the rooms
// keep a reference to the jackpot, and the lobby already opens tables in those rooms while it is
// being constructed.
GameService::GameService(const Value& data, House& house)
    : notices_(data["notices"]),
      newsCount_(data["news"].items().size()),
      house_(house),
      jackpot_(data["jackpot"], house),
      rooms_(house, jackpot_),
      lobby_(data, house, rooms_),
      tournament_(data["tournament"], house, rooms_) {}

void GameService::opened(std::shared_ptr<Link> link, int serverId) {
    ++linksAccepted_;
    Session& session = sessions_.emplace_back(std::move(link), serverId);
    session.silent = silent_;
    // The callback keeps a reference to the session, which holds because list elements do not
    // move. A successful login resets the deadline.
    session.loginDeadline.emplace(house_.clock).start(kTimeToLogIn, [this, &session] { drop(session); });
}

std::optional<Value> GameService::received(Link& link, const std::string& payload) {
    Session* session = find(link);
    if (!session) {
        return std::nullopt;
    }
    // Frames are counted before the silent check, so those that go unanswered are included.
    ++session->framesHandled;
    if (session->silent) {
        return std::nullopt;
    }
    auto request = fromMsgPack(payload);
    // Both failures end the link, but they differ for the caller: a payload that cannot be decoded
    // returns nothing, while a request that dispatch turned down is still returned.
    if (!request || !dispatch(*session, *request)) {
        drop(*session);
    }
    return request;
}

void GameService::closed(Link& link) {
    if (Session* session = find(link)) {
        drop(*session);
    }
}

void GameService::drop(Session& session) {
    // Read first, because the session is destroyed two lines below and the reference must not be
    // used after that.
    Account* account = session.account;
    session.link().close();
    sessions_.remove_if([&](const Session& each) { return &each == &session; });
    if (account) {
        // Cleared before the table hears of the loss, so that nothing done there can reach the
        // destroyed session through the account.
        account->session = nullptr;
        if (account->table) {
            account->table->lose(*account);
        }
    }
}

void GameService::dropAll() {
    // Each drop erases an element, so the loop takes the front again instead of stepping an
    // iterator.
    while (!sessions_.empty()) {
        drop(sessions_.front());
    }
}

void GameService::setSilent(bool silent) {
    // Remembered as well as applied, since links opened later copy it.
    silent_ = silent;
    for (Session& session : sessions_) {
        session.silent = silent;
    }
}

Session* GameService::find(const Link& link) {
    const auto found = std::find_if(sessions_.begin(), sessions_.end(),
                                    [&](const Session& each) { return &each.link() == &link; });
    return found == sessions_.end() ? nullptr : &*found;
}

bool GameService::dispatch(Session& session, const Value& request) {
    if (request.at(1).text() != kZoneName) {
        return false;
    }
    const std::int64_t requestType = request.at(0).integer();
    if (!session.account) {
        // Before login any other request returns false and costs the client its link. After login
        // a second login request does the same, because it falls to the default case below.
        return requestType == type::kLogin && login(session, request);
    }
    switch (requestType) {
        case type::kPing:
            session.send(type::kPong, {request.at(2).integer(), house_.clock.now().count()});
            return true;
        case type::kJoin:
            // A room number that is missing or does not fit becomes 0, which matches no table
            // because Rooms numbers them from 1.
            join(session, request.at(2).asInt().value_or(0));
            return true;
        case type::kLeave:
        case type::kTable:
            atTable(session, request);
            return true;
        case type::kPlugin:
            return toPlugin(session, request.at(2).text(), request.at(3));
        default:
            return false;
    }
}

bool GameService::login(Session& session, const Value& request) {
    Account* account =
        house_.accounts.holderOf(request.at(4)["info"].text(), request.at(4)["signature"].text());
    // A Facebook player's first login names nobody. The password was the web service's business.
    const std::string& userName = request.at(2).text();
    // The info and signature decide which account this is; a user name, when given, must lead to
    // the same account.
    if (!account || (!userName.empty() && house_.accounts.find(userName) != account)) {
        session.send(type::kLogin,
                     {false, 1, "", "", "Phiên đăng nhập không hợp lệ. Bạn hãy đăng nhập lại."});
        return false;
    }
    // The older session is told why before it is closed. Its drop also takes the account from its
    // table, so the other branch is needed only for an account that sits at a table without a
    // session. Erasing the older session leaves the reference to this one valid.
    if (account->session) {
        account->session->send(type::kLogout, {true, kLoggedInElsewhere});
        drop(*account->session);
    } else if (account->table) {
        account->table->lose(*account);
    }
    // Set only after the older session is gone, because drop clears account->session and would
    // otherwise wipe out the new tie.
    session.account = account;
    session.loginDeadline.reset();
    account->session = &session;

    session.send(type::kLogin, {true, 0, account->userName, kZoneName, ""});
    session.sendEvent(cmd::kLoginData, loginData(*account));
    session.sendEvent(cmd::kWelcome,
                      {{"na", newsCount_}, {"ur", account->unreadMail()}, {"bcm", notices_["broadcasts"]}});
    jackpot_.sendValue(session);
    return true;
}

Map GameService::loginData(const Account& account) const {
    Map data = {{"u", account.userName},
                {"uid", account.uid},
                {"id", account.id},
                {"g", 0},
                {"dn", account.displayName},
                {"a", account.avatar},
                {"ph", account.phone},
                {"pvr", !account.phone.empty()},
                {"ur", account.unreadMail()},
                {"As", account.figures()},
                {"am", notices_["phoneNeeded"]},
                {"vm", notices_["phoneInvitation"]},
                {"bcm", notices_["broadcasts"]}};
    // A player who is still at a table gets its description here, with the game id added to it.
    if (account.table) {
        Map room = account.table->describe();
        room.push_back({"gid", kGameId});
        data.push_back({"lr", room});
    }
    if (const auto summons = tournament_.summonsFor(account)) {
        data.push_back({"tournamentInfo", *summons});
    }
    return data;
}

void GameService::join(Session& session, int roomId) {
    Table* table = rooms_.find(roomId);
    const bool isHere = table && table->setup().serverId == session.serverId;
    // Cleared before the table is asked, so that a head count announced during the join skips this
    // session. A refusal puts the old value back.
    const bool wasInLobby = std::exchange(session.inLobby, false);
    const JoinRefusal refusal = isHere ? table->join(*session.account) : JoinRefusal::NoSuchRoom;
    if (refusal != JoinRefusal::None) {
        session.inLobby = wasInLobby;
        // Only a refusal is answered here; after a successful join this method sends nothing
        // itself.
        session.send(type::kJoin, {false, static_cast<int>(refusal), roomId, textOf(refusal)});
    }
}

void GameService::atTable(Session& session, const Value& request) {
    Account& account = *session.account;
    const TableSetup* setup = account.table ? &account.table->setup() : nullptr;
    // The room named in the request must be the account's own table and on the server this link
    // belongs to, so a late request for an earlier table does not touch the present one.
    const bool isThere = setup && setup->id == request.at(2).integer() && setup->serverId == session.serverId;
    const bool leaving = request.at(0).integer() == type::kLeave;
    if (isThere) {
        leaving ? account.table->requestLeave(account) : account.table->handle(account, request.at(3));
    } else if (leaving) {
        // Being out already is as good as leaving, and frees a client that missed its removal.
        session.send(type::kLeave, {true, 0, request.at(2).integer(), 0, ""});
    } else {
        session.sendEvent(cmd::kRefusal, {{"c", 1}, {"mgs", "Bạn không ở bàn này."}});
    }
}

bool GameService::toPlugin(Session& session, const std::string& plugin, const Value& request) {
    // A missing command becomes 0. The plugins pass over a command they have no case for without a
    // reply, so only an unknown plugin name returns false and ends the link.
    const int command = request["cmd"].asInt().value_or(0);
    if (plugin == "channelPlugin") {
        lobby_.handle(session, command, request);
    } else if (plugin == "chanTournament") {
        tournament_.handle(session, command, request);
    } else if (plugin == "chanJar") {
        jackpot_.handle(session, command);
    } else {
        return false;
    }
    return true;
}

}  // namespace sandbox
