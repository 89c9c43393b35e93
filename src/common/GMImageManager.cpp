#include "common/GMImageManager.h"

#include <fmt/format.h>

#include "common/GMFrameCache.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/stage/Stage.h"

namespace vedo {
namespace {

using engine::Ref;

std::string fullNameOf(const std::string& key, const std::string& name) {
    return key + "::" + name;
}

Ref<engine::Action> animation(std::vector<Ref<engine::SpriteFrame>> frames, float seconds, bool restore) {
    const double secondsEach = frames.empty() ? 1.0 : seconds / static_cast<double>(frames.size());
    return engine::act::animate(std::move(frames), secondsEach, restore);
}

}  // namespace

void GMImageManager::load_plist(const std::string& sheetFile, const std::string& key, SheetCallback onLoaded,
                                SheetCallback onFailed) {
    if (plistLoaded(sheetFile)) {
        return;
    }
    const auto report = [sheetFile, key](const SheetCallback& callback) {
        if (callback) {
            callback(sheetFile, key);
        }
    };
    GMFrameCache::getInstance().addAsyncImageWithFile(
        sheetFile,
        [this, sheetFile, key, report, onLoaded = std::move(onLoaded)] {
            registerFrames(sheetFile, key.empty() ? sheetFile : key);
            report(onLoaded);
        },
        std::bind_front(report, std::move(onFailed)));
}

void GMImageManager::load_plist_smart(const std::string& sheetFile, const std::string& key,
                                      SheetCallback onLoaded, SheetCallback onFailed) {
    load_plist(sheetFile, key, std::move(onLoaded), std::move(onFailed));
    addUnloadPlist(key);
}

void GMImageManager::registerFrames(const std::string& sheetFile, const std::string& key) {
    const auto& loaded = GMFrameCache::getInstance().getFramesList();
    for (const auto& [name, frame] : loaded) {
        frames_.try_emplace(fullNameOf(key, name), frame);
    }
    sheets_[sheetFile] = loaded.empty() ? nullptr : loaded.begin()->second->texture();
}

void GMImageManager::unload_plist(const std::string& key) {
    const std::string prefix = fullNameOf(key, "");
    Ref<engine::Texture> lastTexture;
    auto entry = frames_.lower_bound(prefix);
    while (entry != frames_.end() && entry->first.starts_with(prefix)) {
        engine::log::debug("unload: [{}]", entry->first);
        lastTexture = entry->second->texture();
        entry = frames_.erase(entry);
    }
    std::erase_if(sheets_, [&](const auto& sheet) { return lastTexture && sheet.second == lastTexture; });
}

void GMImageManager::unload_plists(std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        unload_plist(key);
        sheets_.erase(key);
    }
    keys.clear();
    engine::stage().textures().dropUnused();
}

void GMImageManager::unloadReservedPlists() {
    std::vector<std::string> keys(reserved_.begin(), reserved_.end());
    reserved_.clear();
    unload_plists(keys);
}

bool GMImageManager::hasFrame(const std::string& key, const std::string& name) const {
    return frames_.contains(fullNameOf(key, name));
}

Ref<engine::SpriteFrame> GMImageManager::spriteFrame(const std::string& key, const std::string& name) const {
    return spriteFrame(fullNameOf(key, name));
}

Ref<engine::SpriteFrame> GMImageManager::spriteFrame(const std::string& fullName) const {
    if (const auto entry = frames_.find(fullName); entry != frames_.end()) {
        return entry->second;
    }
    engine::log::error("SpriteFrame with resource [{}] not created.", fullName);
    return nullptr;
}

Ref<engine::Sprite> GMImageManager::sprite(const std::string& key, const std::string& name) const {
    return sprite(fullNameOf(key, name));
}

Ref<engine::Sprite> GMImageManager::sprite(const std::string& fullName) const {
    const bool isFile = !frames_.contains(fullName) && engine::files::exists(fullName);
    if (auto frame = isFile ? engine::SpriteFrame::fromFile(fullName) : spriteFrame(fullName)) {
        return engine::Sprite::create(std::move(frame));
    }
    engine::log::error("Sprite with resource [{}] not created.", fullName);
    return nullptr;
}

Ref<engine::Texture> GMImageManager::texture(const std::string& file) const {
    return engine::stage().textures().load(file);
}

Ref<engine::Texture> GMImageManager::textureForPLIST(const std::string& sheetFile) const {
    if (const auto sheet = sheets_.find(sheetFile); sheet != sheets_.end()) {
        return sheet->second;
    }
    engine::log::error("texture for plist[{}] not found", sheetFile);
    return nullptr;
}

Ref<engine::Action> GMImageManager::animationFrame(const std::string& key, const std::string& prefix,
                                                   int first, int last, float seconds,
                                                   bool restoreOriginalFrame) const {
    return animation(numberedFrames(key, prefix, first, last, 1), seconds, restoreOriginalFrame);
}

Ref<engine::Action> GMImageManager::animationFrame2(const std::string& key, const std::string& prefix,
                                                    int first, int last, float seconds,
                                                    bool restoreOriginalFrame) const {
    return animation(numberedFrames(key, prefix, first, last, 2), seconds, restoreOriginalFrame);
}

GMImageManager::Frames GMImageManager::numberedFrames(const std::string& key, const std::string& prefix,
                                                      int first, int last, int digits) const {
    Frames found;
    for (std::int64_t number = first; number <= last; ++number) {
        if (auto frame = spriteFrame(key, fmt::format("{}{:0{}}.png", prefix, number, digits))) {
            found.push_back(std::move(frame));
        }
    }
    return found;
}

}  // namespace vedo
