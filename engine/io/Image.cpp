/*
 * Decodes PNG and JPEG bytes into tightly packed RGBA, and encodes such pixels as PNG. Every
 * decode first passes acceptHeader, which reads the claimed size from the bytes themselves, so a
 * refused picture never reaches SDL_image. loadHeader stops after that check and applies the same
 * limits as load. A header that passes is no promise that the pixels will decode.
 */
#include "engine/io/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Handle.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kBytesPerPixel = 4;

// `format` is the type name that IMG_LoadTyped_RW expects. The sizes stay unsigned, so a claim
// above 2^31 still compares as too large instead of turning negative.
struct Header {
    const char* format;
    std::uint32_t width;
    std::uint32_t height;
};

/// Bytes past the end are left out.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    // substr throws for an offset beyond the end, so the offset is clamped and the result is then
    // 0.
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count)) {
        // The bytes 01 00 give 1, then 1 << 8 | 0 = 256. Without the cast a byte above 127 could
        // be sign-extended and spoil the higher bits.
        value = value << 8U | static_cast<std::uint8_t>(byte);
    }
    return value;
}

// Steps from segment to segment, starting after the two-byte start marker, until it meets a frame
// header. There the height, at +5, comes before the width, at +7. Reading past the end gives 0 and
// not 0xFF, so cut-off data ends the loop.
std::optional<Header> jpegHeader(std::string_view bytes) {
    std::size_t at = 2;
    while (bigEndian(bytes, at, 1) == 0xFF) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // These three codes lie within the frame header range but do not start a frame.
        const bool isTable = marker == 0xC4 || marker == 0xC8 || marker == 0xCC;
        if (marker >= 0xC0 && marker <= 0xCF && !isTable) {
            return Header{"JPG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // Markers without a length do not belong here, and could hide the real frame header from us.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) {
            break;
        }
        const bool isPadding = marker == 0xFF;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 2 + 2 + 16 = 20. Padding moves on by one byte, so every pass advances.
        at += isPadding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The size a picture claims: a few hundred bytes can ask for gigabytes, so it is checked first.
std::optional<Header> readHeader(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The signature takes 8 bytes and the first chunk's length and type 8 more, which puts the
    // width at 16 and the height at 20. The `sv` suffix keeps the zero bytes, which would
    // otherwise end the literal.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) {
        return Header{"PNG", bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    return bytes.starts_with("\xFF\xD8") ? jpegHeader(bytes) : std::nullopt;
}

/// The decoder is not told where the bytes end, and would read a chunk that is cut short for ever.
bool hasWholeChunks(std::string_view png) {
    constexpr std::size_t kSignatureBytes = 8;
    // Four bytes each for a chunk's length, type and checksum.
    constexpr std::size_t kFramingBytes = 12;
    for (std::uint64_t at = kSignatureBytes; at + kFramingBytes <= png.size();) {
        // Computed in 64 bits, so a length near 2^32 cannot wrap round to an earlier place. A
        // 13-byte chunk at 8 ends at 8 + 12 + 13 = 33. A chunk that reaches past the end stops the
        // loop, and the picture is refused.
        const std::uint64_t end = at + kFramingBytes + bigEndian(png, at, 4);
        if (png.substr(at + 4, 4) == "IEND") {
            return end <= png.size();
        }
        at = end;
    }
    return false;
}

void startCodecs() {
    static std::once_flag started;
    // Several threads may decode at once; the others wait here until the first has finished
    // starting the codecs.
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

Image copyPixels(const SDL_Surface& surface) {
    const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * kBytesPerPixel;
    Image image{surface.w, surface.h, {}};
    image.pixels.reserve(rowBytes * static_cast<std::size_t>(surface.h));
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels);
    // SDL may pad its rows, so the source advances by `pitch` while only rowBytes are copied. The
    // surface must already have four bytes a pixel.
    for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
        image.pixels.insert(image.pixels.end(), row, row + rowBytes);
    }
    return image;
}

std::optional<Header> acceptHeader(std::string_view bytes, std::string_view name) {
    const auto header = readHeader(bytes);
    // A size field that is cut off reads as 0 or too small. The limit on the bytes is there
    // because SDL_RWFromConstMem takes their count as an int.
    if (!header || header->width == 0 || header->height == 0 || bytes.size() > SDL_MAX_SINT32) {
        log::error("Cannot decode {}: neither PNG nor JPEG", name);
        return std::nullopt;
    }
    // 4096x4096 still passes, and needs 4096 * 4096 * 4 bytes, or 64 MiB, once decoded.
    if (std::max(header->width, header->height) > Image::kMaxSide) {
        log::error("Cannot decode {}: {}x{} is too large", name, header->width, header->height);
        return std::nullopt;
    }
    if (header->format == std::string_view("PNG") && !hasWholeChunks(bytes)) {
        log::error("Cannot decode {}: it is cut short", name);
        return std::nullopt;
    }
    return header;
}

std::optional<Image> decodeNamed(std::string_view bytes, std::string_view name) {
    const auto header = acceptHeader(bytes, name);
    if (!header) {
        return std::nullopt;
    }
    startCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over, so it is closed whether or not the decoding succeeds.
    Surface surface(IMG_LoadTyped_RW(stream, SDL_TRUE, header->format));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset frees the old surface. If it fails, the surface becomes
        // null and the check below reports it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        log::error("Cannot decode {}: {}", name, SDL_GetError());
        return std::nullopt;
    }
    return copyPixels(*surface);
}

std::optional<std::string> encodePng(const Image& image) {
    startCodecs();
    // SDL only reads the pixels that it is lent here.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()),  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        image.width, image.height, 32, image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    // This stream lives on the stack and has no close function, hence the SDL_FALSE below. data1
    // lends the string to the callback, which captures nothing so that it can be a plain C
    // function pointer.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes; a smaller number would mean failure.
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    return decodeNamed(bytes, "a picture");
}

std::optional<Image> Image::load(const std::string& file) {
    const auto bytes = files::read(file);
    return bytes ? decodeNamed(*bytes, file) : std::nullopt;
}

// Reads the whole file all the same, because acceptHeader follows a PNG's chunks to the last one.
std::optional<Image> Image::loadHeader(const std::string& file) {
    const auto bytes = files::read(file);
    const auto header = bytes ? acceptHeader(*bytes, file) : std::nullopt;
    if (!header) {
        return std::nullopt;
    }
    return Image{static_cast<int>(header->width), static_cast<int>(header->height), {}};
}

bool Image::savePng(const std::string& path) const {
    // encodePng lends the buffer to SDL with no check of its own, so its length must match
    // exactly: 2x3 needs 24 bytes. A picture from loadHeader has no pixels and is refused here.
    const bool isWhole =
        width > 0 && height > 0 &&
        pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel;
    const auto bytes = isWhole ? encodePng(*this) : std::nullopt;
    if (!bytes) {
        log::error("Cannot encode {}", path);
        return false;
    }
    return files::write(path, *bytes);
}

}  // namespace engine
