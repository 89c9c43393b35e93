#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

struct Image;

/// Pixels to draw from. They wait here until the renderer first needs them, so a texture can be made
/// without a GL context, and are then kept on the GPU alone.
class Texture : public Object {
public:
    enum class Format {
        Rgba,      ///< Four bytes a pixel, alpha premultiplied.
        Coverage,  ///< One byte a pixel: white at that alpha.
    };

    /// A block of pixels not yet uploaded, measured from the top left.
    struct Patch {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bytes;
    };

    /// An image as the renderer wants it. Callable from any thread.
    static Patch premultiplied(Image image);
    static Ref<Texture> create(Image image);
    /// Deferred, its pixels are decoded when it is first drawn, so that a hidden popup costs neither time
    /// nor memory. Null, and a log line, when the file is missing or is no picture.
    static Ref<Texture> fromFile(const std::string& file, std::launch decoding);
    static std::size_t liveCount();

    explicit Texture(Patch whole);
    Texture(int width, int height, Format format);
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    /// Never used again, as an address may be.
    std::uint64_t id() const { return id_; }

    void addPatch(Patch patch) { patches_.push_back(std::move(patch)); }
    std::vector<Patch> takePatches();

private:
    int width_;
    int height_;
    Format format_;
    std::uint64_t id_;
    std::vector<Patch> patches_;
    std::future<Patch> filePixels_;
};

}  // namespace engine
