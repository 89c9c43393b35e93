/*
 * Creates, numbers and looks up tables, and ties each one to the jackpot and the lobby through its
 * observers. Other classes hold plain pointers to the tables, which stay valid until discard is
 * called with the table's id.
 */
#include "sandbox/game/Rooms.h"

#include <fmt/format.h>

namespace sandbox {

Table& Rooms::open(TableSetup setup, Table::Observers observers) {
    // Ids start at 1 and are not reused, so 0 can stand for no room and an old id finds nothing.
    setup.id = ++lastId_;
    if (setup.name.empty()) {
        setup.name = fmt::format("Bàn {}", setup.id);
    }
    // Replaces any head count observer the caller passed in.
    observers.headCountChanged = [this](Table& table) { announceHeadCount(table); };
    // The caller's observer is kept and called second, after the jackpot has dealt with the hand.
    observers.handEnded = [this, then = observers.handEnded](Table& table, const HandResult& result) {
        jackpot_.handEnded(table, result);
        then(table, result);
    };
    return *(tables_[lastId_] = std::make_unique<Table>(std::move(setup), house_, std::move(observers)));
}

Table* Rooms::find(int id) const {
    const auto found = tables_.find(id);
    return found == tables_.end() ? nullptr : found->second.get();
}

std::vector<Table*> Rooms::all() const {
    std::vector<Table*> tables;
    for (const auto& [id, table] : tables_) {
        tables.push_back(table.get());
    }
    return tables;
}

std::vector<Table*> Rooms::at(const Stakes& stakes) const {
    std::vector<Table*> tables = all();
    std::erase_if(tables, [&](const Table* table) {
        // Currency, zone and bet belong to the stakes, so tables with the same bet in another zone
        // are left out.
        return table->setup().tournament || table->setup().stakes != stakes;
    });
    return tables;
}

void Rooms::announceHeadCount(const Table& table) const {
    for (const Account* account : house_.accounts.online()) {
        if (account->session->inLobby && account->stakes == table.setup().stakes) {
            account->tell(cmd::kHeadCount, {{"rid", table.setup().id}, {"uC", table.seated()}});
        }
    }
}

}  // namespace sandbox
