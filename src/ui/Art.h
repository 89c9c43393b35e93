#pragma once

#include <string>

#include "common/Constants.h"
#include "engine/gfx/SpriteFrame.h"

namespace vedo {

/// In place of a sheet key: the name is that of a picture file.
inline constexpr auto kPlainFile = "";

/// Names a picture: `{kKeyRes, "toast.png"}` or `{kPlainFile, "loading/login_bg.png"}`.
struct Art {
    std::string sheet{};
    std::string name{};
};

/// Without `pressed` a button keeps its normal picture.
struct ButtonArt {
    std::string sheet{};
    std::string normal{};
    std::string pressed{};
};

/// Null for an empty name, and for a missing picture, which is logged.
engine::Ref<engine::SpriteFrame> frameOf(const Art& art);

inline const ButtonArt kOkButton{kKeyPopups, "pop_ok1.png", "pop_ok2.png"};
inline const ButtonArt kCancelButton{kKeyPopups, "pop_cancel1.png", "pop_cancel2.png"};
inline const ButtonArt kCloseButton{kKeyPopups, "pop_close1.png", "pop_close2.png"};
/// The clear nine-slice behind rows, tiles and edit boxes.
inline const Art kClearBox{kKeyRes, "res_box_xxx.png"};

}  // namespace vedo
