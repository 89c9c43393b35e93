#pragma once

#include "sandbox/game/Rooms.h"

namespace sandbox {

/// The "channelPlugin": three zones in two currencies, quick play, new tables and invitations.
class Lobby {
public:
    Lobby(const Value& data, House& house, Rooms& rooms);

    void handle(Session& session, int command, const Value& request);

private:
    void openStandingTables(const Stakes& stakes, const Value& templates);
    /// In ascending order of bet; none for a zone or currency that does not exist.
    std::vector<Stakes> stakesOf(const Value& currency, std::int64_t zone) const;

    void enterZone(Session& session, const Value& request) const;
    Map quickPlay(const Session& session, const Value& request) const;
    Map createTable(const Session& session, const Value& request);
    List invitable(const Account& host) const;
    void invite(const Account& host, const Value& userNames) const;

    void sweep();
    void stir();

    House& house_;
    Rooms& rooms_;
    Random random_;
    std::vector<Stakes> stakes_;
    std::map<int, Millis> created_;  ///< The tables that people made, and when one was last there.
    Timer sweepTimer_, stirTimer_;
};

}  // namespace sandbox
