#include "common/GMFrameCache.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/stage/Stage.h"

namespace vedo {
namespace {

std::string textureFileOf(std::filesystem::path sheetPath, const engine::Plist& sheet) {
    const std::string name = sheet["metadata"]["textureFileName"].asString();
    return name.empty() ? sheetPath.replace_extension(".png") : sheetPath.parent_path() / name;
}

}  // namespace

bool GMFrameCache::isSheetComplete(const std::string& sheetPath) {
    const engine::Plist sheet =
        engine::files::exists(sheetPath) ? engine::loadPlist(sheetPath) : engine::Plist();
    return sheet.isDictionary() && engine::files::exists(textureFileOf(sheetPath, sheet));
}

void GMFrameCache::addAsyncImageWithFile(const std::string& sheetFile, Callback onLoaded, Callback onFailed) {
    if (loadedSheets_.contains(sheetFile)) {
        return;
    }
    const auto path = engine::files::find(sheetFile);
    const engine::Plist sheet = path ? engine::loadPlist(*path) : engine::Plist();
    if (!sheet.isDictionary()) {
        engine::log::error("The sprite sheet {} is missing or unreadable", sheetFile);
        engine::postToMainThread(std::move(onFailed));
        return;
    }
    engine::stage().textures().loadAsync(
        textureFileOf(*path, sheet),
        [this, sheetFile, sheet, onLoaded = std::move(onLoaded),
         onFailed = std::move(onFailed)](const engine::Ref<engine::Texture>& texture) {
            if (!texture) {
                engine::log::error("The texture of the sprite sheet {} could not be loaded", sheetFile);
                onFailed();
                return;
            }
            addFrames(sheet, texture);
            loadedSheets_.insert(sheetFile);
            onLoaded();
        });
}

}  // namespace vedo
