#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/Layout.h"

namespace vedo {

struct Column {
    float centre = 0;
    float width = 0;
    /// Otherwise a wider text, such as a date or an amount, is set smaller.
    bool wraps = true;
};

struct Cell {
    std::string text;
    TextStyle style;
};

/// Writes one cell into each column of `row`, which becomes `minimum` large, or higher for a cell that wraps.
void fillRow(GMImageViewFrame* row, Size minimum, std::span<const Column> columns,
             const std::vector<Cell>& cells);

/// A list item of that width around a long text; `padding` is the space above and below it together.
Ref<GMImageViewFrame> makeTextItem(std::string content, float width, float wrapWidth, float padding);

}  // namespace vedo
