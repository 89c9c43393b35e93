#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/action/Action.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace vedo {

/// Loads the sprite sheets and hands out their frames by sheet key and name. The full name of a frame
/// is "key::name". What is missing gives null and is logged as an error.
class GMImageManager : public Singleton<GMImageManager> {
public:
    using SheetCallback = std::function<void(const std::string& sheetFile, const std::string& key)>;

    /// Calls one of the two (either may be empty) in a later frame, or neither when the sheet is loaded
    /// already. The frames of earlier sheets are registered under `key` too.
    void load_plist(const std::string& sheetFile, const std::string& key, SheetCallback onLoaded,
                    SheetCallback onFailed);
    /// Loads, and marks the key for `unloadReservedPlists`.
    void load_plist_smart(const std::string& sheetFile, const std::string& key, SheetCallback onLoaded,
                          SheetCallback onFailed);
    bool plistLoaded(const std::string& sheetFile) const { return sheets_.contains(sheetFile); }

    void addUnloadPlist(const std::string& key) { reserved_.insert(key); }
    void unload_plist(const std::string& key);
    /// Empties `keys`.
    void unload_plists(std::vector<std::string>& keys);
    void unloadReservedPlists();

    /// For a name that may well be missing, such as one made from a server's number.
    bool hasFrame(const std::string& key, const std::string& name) const;
    engine::Ref<engine::SpriteFrame> spriteFrame(const std::string& key, const std::string& name) const;
    engine::Ref<engine::SpriteFrame> spriteFrame(const std::string& fullName) const;
    engine::Ref<engine::Sprite> sprite(const std::string& key, const std::string& name) const;
    /// Without such a frame, tries a picture file of that name.
    engine::Ref<engine::Sprite> sprite(const std::string& fullName) const;
    engine::Ref<engine::Texture> texture(const std::string& file) const;
    engine::Ref<engine::Texture> textureForPLIST(const std::string& sheetFile) const;

    /// Shows the frames "<prefix><number>.png" from `first` to `last` within `seconds`.
    engine::Ref<engine::Action> animationFrame(const std::string& key, const std::string& prefix, int first,
                                               int last, float seconds, bool restoreOriginalFrame) const;
    /// The same for numbers written with two digits.
    engine::Ref<engine::Action> animationFrame2(const std::string& key, const std::string& prefix, int first,
                                                int last, float seconds, bool restoreOriginalFrame) const;

private:
    using Frames = std::vector<engine::Ref<engine::SpriteFrame>>;

    void registerFrames(const std::string& sheetFile, const std::string& key);
    Frames numberedFrames(const std::string& key, const std::string& prefix, int first, int last,
                          int digits) const;

    std::map<std::string, engine::Ref<engine::SpriteFrame>> frames_;
    std::map<std::string, engine::Ref<engine::Texture>> sheets_;
    std::set<std::string> reserved_;
};

}  // namespace vedo
