#pragma once

namespace sandbox {

/// Where a table is in its cycle. Dealing includes the picking of the piles.
enum class Phase { Waiting, Dealing, Playing, Declaring, Results };

}  // namespace sandbox
