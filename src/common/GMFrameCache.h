#pragma once

#include <set>
#include <string>

#include "common/Callback.h"
#include "common/Singleton.h"
#include "engine/gfx/FrameCache.h"

namespace vedo {

/// The frames of every sheet loaded so far; `GMImageManager` hands them out. None is ever removed.
class GMFrameCache : public engine::FrameCache, public Singleton<GMFrameCache> {
public:
    /// Calls one of the two in a later frame, or neither when the sheet was loaded before.
    void addAsyncImageWithFile(const std::string& sheetFile, Callback onLoaded, Callback onFailed);

    /// Whether the sheet at this full path is readable and its texture is there too.
    static bool isSheetComplete(const std::string& sheetPath);

    const Frames& getFramesList() const { return frames(); }

private:
    std::set<std::string> loadedSheets_;
};

}  // namespace vedo
