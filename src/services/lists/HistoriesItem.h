#pragma once

#include <array>
#include <string>

#include "services/lists/HistoriesUI.h"

namespace vedo {

/// A row of four centred columns, as tall as its longest text needs. It is filled once.
class HistoriesUI::HistoriesItem : public GMImageViewFrame {
public:
    static constexpr std::size_t kColumnCount = 4;

    void refreshWithStringData(const std::array<std::string, kColumnCount>& texts,
                               const std::array<Color, kColumnCount>& colors, bool bold);
    void refreshwithInboxData(const HistoriesValue& transaction);
};

}  // namespace vedo
