#pragma once

#include "sandbox/table/Table.h"

namespace sandbox {

/// Hũ, "the jar": the house feeds it from every gold hand, and a great hand at a gold table takes it.
class Jackpot {
public:
    Jackpot(const Value& data, House& house);

    void handle(Session& session, int command);
    void sendValue(Session& session) const;
    void handEnded(Table& table, const HandResult& result);
    void forceNextHit() { forced_ = true; }

private:
    void set(Money value);
    void creep();

    House& house_;
    Random random_;
    Timer timer_;
    const Money floor_;
    const int leastPoints_;
    Money value_;
    List hits_;  ///< Latest first.
    bool forced_ = false;
};

}  // namespace sandbox
