#pragma once

#include <functional>
#include <future>
#include <list>
#include <map>
#include <optional>
#include <string>

#include "engine/gfx/Texture.h"

namespace engine {

/// The textures of picture files, which are found through the search paths. A file that is missing or
/// corrupt is logged and gives null.
class TextureCache {
public:
    using Loaded = std::function<void(Ref<Texture>)>;

    /// See Texture::fromFile.
    Ref<Texture> load(const std::string& file, std::launch decoding = std::launch::deferred);
    /// Decodes on another thread and calls back in a later frame.
    void loadAsync(const std::string& file, Loaded onLoaded);
    /// Forgets the textures that nothing else holds. The stage does so after each change of scene.
    void dropUnused();

    bool isLoading() const { return !loads_.empty(); }
    /// Hands out the finished loads, in the order they were asked for.
    void deliver();

private:
    struct Load {
        std::string path;
        Ref<Texture> cached;
        std::future<std::optional<Texture::Patch>> pixels;
        Loaded onLoaded;
    };

    Ref<Texture> find(const std::string& path) const;
    Ref<Texture> keep(const std::string& path, Ref<Texture> texture);

    std::map<std::string, Ref<Texture>> textures_;
    std::list<Load> loads_;
};

}  // namespace engine
