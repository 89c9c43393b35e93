/*
 * Shares one texture for each resolved path. Both ways of loading look in the map first and store
 * their result through keep. Asynchronous requests wait in loads_ until deliver, called again and
 * again, turns their pixels into textures and runs the callbacks in its caller's thread.
 */
#include "engine/gfx/TextureCache.h"

#include "engine/io/Files.h"
#include "engine/io/Image.h"

namespace engine {
namespace {

std::optional<Texture::Patch> decode(const std::string& path) {
    auto image = Image::load(path);
    if (!image) {
        return std::nullopt;
    }
    return Texture::premultiplied(std::move(*image));
}

std::string pathOf(const std::string& file) {
    // A name that is not found goes on unchanged, so that the read fails and logs it.
    return files::find(file).value_or(file);
}

}  // namespace

Ref<Texture> TextureCache::load(const std::string& file, std::launch decoding) {
    const std::string path = pathOf(file);
    if (auto cached = find(path)) {
        return cached;
    }
    return keep(path, Texture::fromFile(path, decoding));
}

void TextureCache::loadAsync(const std::string& file, Loaded onLoaded) {
    Load load{pathOf(file), nullptr, {}, std::move(onLoaded)};
    load.cached = find(load.path);
    if (!load.cached) {
        load.pixels = std::async(std::launch::async, decode, load.path);
    }
    loads_.push_back(std::move(load));
}

void TextureCache::dropUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::deliver() {
    // Counted beforehand, so a load that a callback asks for waits for the next call, even if it
    // is cached.
    for (std::size_t waiting = loads_.size(); waiting > 0; --waiting) {
        Load& front = loads_.front();
        // An unfinished load holds back the finished ones behind it, which keeps the order.
        if (!front.cached && front.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        // Taken off the list first, because the callback may change the list.
        Load load = std::move(front);
        loads_.pop_front();
        auto pixels = load.cached ? std::nullopt : load.pixels.get();
        // After a failed decode `cached` is null too, and that is what the callback gets.
        load.onLoaded(pixels ? keep(load.path, make<Texture>(std::move(*pixels))) : load.cached);
    }
}

Ref<Texture> TextureCache::find(const std::string& path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}

Ref<Texture> TextureCache::keep(const std::string& path, Ref<Texture> texture) {
    // Two requests for one path can both decode; the second then gets the texture that the first
    // stored.
    return texture ? textures_.try_emplace(path, std::move(texture)).first->second : nullptr;
}

}  // namespace engine
