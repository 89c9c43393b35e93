#pragma once

#include <string>

namespace vedo {

/// The next deal as a developer chose it. `DebugSetBai` derives from this and writes the texts,
/// which are card indices separated by ","; `GMSendData::setChiaBaiFix` sends them.
struct FixedDeal {
    static constexpr std::size_t kHandSize = 19;

    /// The hand (bài).
    static inline std::string sDataSetBai;
    /// The stock (nọc).
    static inline std::string sDataSetNoc;
};

}  // namespace vedo
