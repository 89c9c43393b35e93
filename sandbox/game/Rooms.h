#pragma once

#include <memory>

#include "sandbox/game/Jackpot.h"

namespace sandbox {

/// Owns the tables of both game servers, and keeps the lobbies' head counts fresh.
class Rooms {
public:
    Rooms(House& house, Jackpot& jackpot) : house_(house), jackpot_(jackpot) {}

    /// Gives the table its id, and a name if it has none.
    Table& open(TableSetup setup, Table::Observers observers = {});
    void discard(int id) { tables_.erase(id); }

    Table* find(int id) const;
    std::vector<Table*> all() const;
    /// Without the tournament's.
    std::vector<Table*> at(const Stakes& stakes) const;

private:
    void announceHeadCount(const Table& table) const;

    House& house_;
    Jackpot& jackpot_;
    std::map<int, std::unique_ptr<Table>> tables_;
    int lastId_ = 0;
};

}  // namespace sandbox
