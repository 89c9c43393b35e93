/*
 * An action that moves a label's amount between two given ends. It never reads the label, so what
 * the label showed before does not matter.
 */
#pragma once

#include <cstdint>

#include "engine/action/Action.h"

namespace vedo {

/// Counts an amount in a label, shown as "1.23M" when `compact` and as "1.234.567" otherwise.
class GMActionTextMoney : public engine::Action {
public:
    GMActionTextMoney(double seconds, std::int64_t from, std::int64_t to, bool compact)
        : Action(seconds), from_(from), to_(to), compact_(compact) {}
    static engine::Ref<GMActionTextMoney> create(double seconds, std::int64_t from, std::int64_t to,
                                                 bool compact) {
        return engine::make<GMActionTextMoney>(seconds, from, to, compact);
    }

    engine::Ref<GMActionTextMoney> clone() const { return create(duration(), from_, to_, compact_); }
    // Can be made before the action has run, as both ends are known: 100 to 500 becomes 500 to
    // 100.
    engine::Ref<GMActionTextMoney> reverse() const { return create(duration(), to_, from_, compact_); }

protected:
    void update(double t) override;

private:
    std::int64_t from_;
    std::int64_t to_;
    bool compact_;
};

}  // namespace vedo
