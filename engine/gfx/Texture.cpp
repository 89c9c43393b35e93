/*
 * Holds pixels as patches until takePatches hands them over and empties the list. A texture made
 * from an image has its patch at once. One made from a file takes its size from the header alone
 * and keeps a future for the pixels, which takePatches waits for. The counters above the class
 * advance in the one constructor that the other delegates to.
 */
#include "engine/gfx/Texture.h"

#include "engine/core/Color.h"
#include "engine/io/Image.h"

namespace engine {
namespace {

std::size_t liveTextures = 0;
std::uint64_t madeTextures = 0;

}  // namespace

Texture::Patch Texture::premultiplied(Image image) {
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4) {
        if (const std::uint8_t alpha = pixel[3]; alpha != 255) {
            pixel[0] = modulate(pixel[0], alpha);
            pixel[1] = modulate(pixel[1], alpha);
            pixel[2] = modulate(pixel[2], alpha);
        }
    }
    return {0, 0, image.width, image.height, std::move(image.pixels)};
}

Ref<Texture> Texture::create(Image image) {
    return make<Texture>(premultiplied(std::move(image)));
}

Ref<Texture> Texture::fromFile(const std::string& file, std::launch decoding) {
    const auto header = Image::loadHeader(file);
    if (!header) {
        return nullptr;
    }
    auto texture = make<Texture>(header->width, header->height, Format::Rgba);
    // The task copies the name and the header because it can run long after this call has
    // returned; when deferred, it runs inside the get() in takePatches.
    texture->filePixels_ = std::async(decoding, [file, blank = *header]() mutable {
        if (auto image = Image::load(file)) {
            return premultiplied(std::move(*image));
        }
        // A header can pass and the pixels still fail to decode. Zeroed pixels of the promised
        // size, 24 bytes for 2x3, keep the patch in step with the texture.
        blank.pixels.resize(std::size_t{4} * blank.width * blank.height);
        return premultiplied(std::move(blank));
    });
    return texture;
}

std::size_t Texture::liveCount() {
    return liveTextures;
}

Texture::Texture(Patch whole) : Texture(whole.width, whole.height, Format::Rgba) {
    addPatch(std::move(whole));
}

Texture::Texture(int width, int height, Format format)
    : width_(width), height_(height), format_(format), id_(++madeTextures) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

std::vector<Texture::Patch> Texture::takePatches() {
    // get() leaves the future invalid, so the file's pixels are added once.
    if (filePixels_.valid()) {
        addPatch(filePixels_.get());
    }
    return std::exchange(patches_, {});
}

}  // namespace engine
