#pragma once

#include <list>

#include "sandbox/game/Lobby.h"
#include "sandbox/game/Tournament.h"

namespace sandbox {

/// The two game servers behind their sockets: logins, and who gets which request.
class GameService {
public:
    GameService(const Value& data, House& house);

    void opened(std::shared_ptr<Link> link, int serverId);
    /// Gives the request, or nothing when it was malformed or went unheard.
    std::optional<Value> received(Link& link, const std::string& payload);
    void closed(Link& link);

    /// Closes the link from this side.
    void drop(Session& session);
    void dropAll();
    void setSilent(bool silent);

    const std::list<Session>& sessions() const { return sessions_; }
    std::uint64_t linksAccepted() const { return linksAccepted_; }
    Rooms& rooms() { return rooms_; }
    Jackpot& jackpot() { return jackpot_; }
    Tournament& tournament() { return tournament_; }

private:
    Session* find(const Link& link);
    /// False when the link has forfeited its welcome.
    bool dispatch(Session& session, const Value& request);
    bool login(Session& session, const Value& request);
    Map loginData(const Account& account) const;
    void join(Session& session, int roomId);
    void atTable(Session& session, const Value& request);
    bool toPlugin(Session& session, const std::string& plugin, const Value& request);

    const Value notices_;
    const std::size_t newsCount_;
    House& house_;
    std::list<Session> sessions_;
    std::uint64_t linksAccepted_ = 0;
    bool silent_ = false;
    Jackpot jackpot_;
    Rooms rooms_;
    Lobby lobby_;
    Tournament tournament_;
};

}  // namespace sandbox
