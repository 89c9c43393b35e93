/*
 * Resolves an `Art` to its sprite frame, from a picture file or a sheet according to its key.
 */
#include "ui/Art.h"

#include "common/GMImageManager.h"

namespace vedo {

engine::Ref<engine::SpriteFrame> frameOf(const Art& art) {
    if (art.name.empty()) {
        return nullptr;
    }
    return art.sheet == kPlainFile ? engine::SpriteFrame::fromFile(art.name)
                                   : GMImageManager::getInstance().spriteFrame(art.sheet, art.name);
}

}  // namespace vedo
