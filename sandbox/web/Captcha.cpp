/*
 * Draws a row of digits as a picture and packs it as a PNG in memory. The canvas holds colours as
 * fractions, so that the soft edges of many strokes blend without rounding, and turns them into
 * bytes only at the end. Everything drawn, scribbles and digits alike, comes down to straight
 * strokes with round ends. The caller's random source decides the tilt, height and ink of each
 * digit and the course of the scribbles.
 */
#include "sandbox/web/Captcha.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace sandbox {
namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 96;

struct Point {
    float x, y;
};

using Colour = std::array<float, 3>;
constexpr Colour kPaper = {246, 234, 204};
constexpr std::array<Colour, 3> kInks = {{{150, 28, 24}, {36, 48, 104}, {34, 92, 52}}};

/// Each digit is one stroke: pairs of x (0 to 4) and y (0 to 8, downwards).
constexpr std::string_view kStrokes[] = {
    "103041473818070110",         "1220281838", "0201103041430848",
    "01103041433424344547381807", "38300646",   "400003334447381807",
    "413010010718384745341405",   "004018",     "14030110304143341405071838474534",
    "433414030110304147381807",
};

class Canvas {
public:
    Canvas() : pixels_(kWidth * kHeight, kPaper) {}

    // Colours each pixel by its distance from the line between the two points. With a radius of
    // 3.2, a pixel 3 away is covered by 0.7 and one 3.7 away not at all. The lower bound on
    // length2 avoids a division by zero when both points are the same.
    void stroke(Point from, Point to, float radius, const Colour& ink) {
        const Point along = {to.x - from.x, to.y - from.y};
        const float length2 = std::max(along.x * along.x + along.y * along.y, 0.01F);
        // The pixels that the stroke can reach along one axis, end excluded and cut to the canvas:
        // from 10 to 20 with a radius of 3.2 gives 5 to 25.
        const auto range = [&](float a, float b, int size) {
            return std::pair(std::max(static_cast<int>(std::min(a, b) - radius - 1), 0),
                             std::min(static_cast<int>(std::max(a, b) + radius + 2), size));
        };
        const auto [left, right] = range(from.x, to.x, kWidth);
        const auto [top, bottom] = range(from.y, to.y, kHeight);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Point offset = {static_cast<float>(x) - from.x, static_cast<float>(y) - from.y};
                // How far along the line its nearest point lies. Clamping to 0 and 1 keeps that
                // point between the ends, which is what rounds them.
                const float t = std::clamp((offset.x * along.x + offset.y * along.y) / length2, 0.F, 1.F);
                const float distance = std::hypot(offset.x - t * along.x, offset.y - t * along.y);
                blend(pixels_[y * kWidth + x], ink, std::clamp(radius + 0.5F - distance, 0.F, 1.F));
            }
        }
    }

    std::string toPng() const {
        std::vector<png_byte> rgb;
        for (const Colour& pixel : pixels_) {
            for (const float channel : pixel) {
                // Blending stays between paper and ink, so each value fits a byte. Fractions are
                // cut off.
                rgb.push_back(static_cast<png_byte>(channel));
            }
        }
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = kWidth;
        image.height = kHeight;
        image.format = PNG_FORMAT_RGB;
        // An upper bound for the room needed. The call below replaces it with the size really
        // written.
        png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
        std::string png(size, '\0');
        const bool written =
            png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
        // An empty string tells the caller that the library failed.
        png.resize(written ? size : 0);
        return png;
    }

private:
    // Moves each channel towards the ink by the share covered: 246 over ink of 150 at 0.5 becomes
    // 198.
    static void blend(Colour& pixel, const Colour& ink, float cover) {
        for (std::size_t channel = 0; channel < pixel.size(); ++channel) {
            pixel[channel] += (ink[channel] - pixel[channel]) * cover;
        }
    }

    std::vector<Colour> pixels_;
};

float jitter(Random& random, int most) {
    return static_cast<float>(random.between(-most, most));
}

void drawDigit(Canvas& canvas, char digit, float centreX, Random& random) {
    const float angle = jitter(random, 25) / 100;
    const float centreY = kHeight / 2.F + jitter(random, 9);
    const Colour& ink = kInks[random.index(kInks.size())];
    const std::string_view stroke = kStrokes[digit - '0'];
    // Centres the grid on 2 and 4, scales it to 28 by 52 pixels and turns it about the digit's
    // middle. Even tilted and shifted by 9, a digit reaches about 41 pixels from the middle row,
    // within the 48 there are.
    const auto pointAt = [&](std::size_t index) {
        const float x = static_cast<float>(stroke[index] - '2') * 7;
        const float y = static_cast<float>(stroke[index + 1] - '4') * 6.5F;
        return Point{centreX + x * std::cos(angle) - y * std::sin(angle),
                     centreY + x * std::sin(angle) + y * std::cos(angle)};
    };
    for (std::size_t index = 2; index < stroke.size(); index += 2) {
        canvas.stroke(pointAt(index - 2), pointAt(index), 3.2F, ink);
    }
}

// Crosses the whole width in seven strokes of 40 pixels, each starting where the last one ended
// and kept 4 pixels away from the upper and lower edge.
void scribble(Canvas& canvas, const Colour& ink, Random& random) {
    Point from = {0, kHeight / 2.F + jitter(random, 30)};
    while (from.x < kWidth) {
        const Point to = {from.x + 40, std::clamp(from.y + jitter(random, 18), 4.F, kHeight - 4.F)};
        canvas.stroke(from, to, 0.6F, ink);
        from = to;
    }
}

}  // namespace

std::string drawCaptcha(const std::string& digits, Random& random) {
    Canvas canvas;
    // The scribbles come first, so the digits lie on top of them.
    for (const Colour& ink : kInks) {
        scribble(canvas, ink, random);
    }
    // Leaves 0.8 of a pitch on both sides: four digits are 60.9 apart, with centres from 48.7 to
    // 231.3 of 280.
    const float pitch = kWidth / (static_cast<float>(digits.size()) + 0.6F);
    for (std::size_t index = 0; index < digits.size(); ++index) {
        drawDigit(canvas, digits[index], pitch * (static_cast<float>(index) + 0.8F), random);
    }
    return canvas.toPng();
}

}  // namespace sandbox
