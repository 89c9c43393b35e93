#pragma once

#include <array>
#include <string>

#include "ui/Layout.h"

namespace vedo {

/// A row of the history or of the jackpot's hits: four centred columns, of which the second is a
/// description that makes the row as tall as it needs. It is filled once.
class LedgerRow : public GMImageViewFrame {
public:
    static constexpr float kWidth = 1123;

    bool init();
    void refreshWithStringData(const std::array<std::string, 4>& texts, const std::array<Color, 4>& colors,
                               bool bold);
    /// Makes it the list's heading.
    void showCaptions(const std::array<std::string, 4>& captions);

protected:
    /// The last two columns are amounts.
    void showEntry(const std::array<std::string, 4>& texts);

private:
    static constexpr std::array columnX{112.53F, 472.48F, 820.1F, 1020.85F};
    static constexpr std::array columnWidth{215.F, 481.F, 190.F, 190.F};
};

}  // namespace vedo
