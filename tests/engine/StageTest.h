/*
 * Runs the engine without a window so that tests can send it input, let time pass and check what
 * it drew. Input goes through the stage's queue and is followed by one frame, while callbacks made
 * by `says` collect words in `heard` for the test to compare. Drawing is checked on screenshots,
 * with x and y counted from the bottom left as in the scene. The printing operators and matchers
 * above the fixture make failures readable and allow for small rounding differences.
 */
#pragma once

#include <fmt/format.h>

#include <ostream>

#include "ServiceTest.h"
#include "engine/action/Actions.h"
#include "engine/io/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/stage/Stage.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Color color) {
    return out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size.width << " by " << rect.size.height << " at " << rect.origin;
}

}  // namespace engine

namespace engine::test {

// Each channel may be off by two, so a wanted 76 accepts 74 to 78. Alpha is not compared.
inline auto looks(Color wanted) {
    const auto channel = [](auto member, int value) {
        return testing::Field(member, testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)));
    };
    return testing::AllOf(channel(&Color::r, wanted.r), channel(&Color::g, wanted.g),
                          channel(&Color::b, wanted.b));
}

inline auto isNear(Vec2 wanted, float tolerance = 0.05F) {
    return testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(wanted.x, tolerance)),
                          testing::Field(&Vec2::y, testing::FloatNear(wanted.y, tolerance)));
}

/// A headless stage of 200 by 200 units with an empty scene running.
class StageTest : public ServiceTest {
protected:
    static constexpr int kSide = 200;
    static constexpr float kFrame = 1.0F / 60;
    using Words = std::vector<std::string>;

    // Frame and design are both 200 by 200, so a unit is a pixel and the same numbers serve for
    // touches and screenshots. The step of zero seconds runs a frame before the test body without
    // letting time pass.
    StageTest() {
        stage.setDesignSize({kSide, kSide}, Fit::ShowAll);
        stage.replaceScene(make<Scene>());
        stage.step(0);
    }

    Scene& scene() const { return *stage.scene(); }

    // Rounds to whole frames: 0.05 seconds is three of them, and less than half a frame plays
    // nothing.
    void play(float seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            stage.step(kFrame);
        }
    }

    /// Delivers an event in a frame of its own.
    void send(InputEvent event) {
        stage.post(std::move(event));
        stage.step(kFrame);
    }
    void press(Vec2 point) { send(PointerEvent{TouchPhase::Began, point}); }
    void slide(Vec2 point) { send(PointerEvent{TouchPhase::Moved, point}); }
    void lift(Vec2 point) { send(PointerEvent{TouchPhase::Ended, point}); }
    void tap(Vec2 point) {
        press(point);
        lift(point);
    }
    void strike(Key key, bool shift = false) {
        send(KeyEvent{key, true, shift});
        send(KeyEvent{key, false, shift});
    }

    /// A callback that adds a word to what was heard.
    auto says(std::string word) {
        // Taking any arguments lets the callback fit listeners of different signatures. It writes
        // to this fixture, so it must not outlive it.
        return [this, word = std::move(word)](auto&&...) { heard.push_back(word); };
    }
    /// The words since the last call.
    Words takeHeard() { return std::exchange(heard, {}); }

    /// A picture whose pixels `colorAt(x, y)` gives, from the bottom left.
    template <class ColorAt>
    static Image paint(int side, ColorAt colorAt) {
        Image image{side, side, {}};
        // Image rows are stored from the top down, so the highest y is written first.
        for (int y = side - 1; y >= 0; --y) {
            for (int x = 0; x < side; ++x) {
                const Color color = colorAt(x, y);
                image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
            }
        }
        return image;
    }
    static Ref<SpriteFrame> frameOf(Image image) {
        return SpriteFrame::create(Texture::create(std::move(image)));
    }
    static Ref<SpriteFrame> square(Color color, int side = 40) {
        return frameOf(paint(side, [color](int, int) { return color; }));
    }
    /// 40 wide: red and green above, blue and white below.
    static Image quarters() {
        return paint(
            40, [](int x, int y) { return y >= 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite); });
    }

    /// The pixel of a screenshot, counted from its bottom left.
    static Color pixel(const Image& shot, int x, int y) {
        // Undoes the row order of `paint`. In a 200 by 200 shot, (100, 100) lies in row 99, at
        // byte (99 * 200 + 100) * 4 = 79600. A point beyond the data makes `at` throw, and alpha
        // is not read.
        const auto at = static_cast<std::size_t>(((shot.height - 1 - y) * shot.width + x) * 4);
        return {shot.pixels.at(at), shot.pixels.at(at + 1), shot.pixels.at(at + 2)};
    }

    struct Spot {
        int x;
        int y;
        Color color;
    };
    void expectPixels(std::initializer_list<Spot> spots) {
        const Image shot = stage.screenshot();
        for (const Spot& spot : spots) {
            EXPECT_THAT(pixel(shot, spot.x, spot.y), looks(spot.color)) << "at " << Vec2{spot.x, spot.y};
        }
    }

    /// The box around the pixels of exactly this colour.
    Rect areaOf(Color color) {
        // Every matching pixel widens the box by its own 1 by 1 square, so columns 95 to 104 give
        // a width of 10. If nothing matches, the result is an empty Rect.
        const Image shot = stage.screenshot();
        std::optional<Rect> area;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (const Rect dot{{x, y}, {1, 1}}; pixel(shot, x, y) == color) {
                    area = area ? area->joined(dot) : dot;
                }
            }
        }
        return area.value_or(Rect{});
    }

    // Declared before the stage and so destroyed after it: callbacks still held by the stage's
    // nodes refer to this list.
    Words heard;
    Stage stage{{.headless = true, .frameSize = {kSide, kSide}}};
};

}  // namespace engine::test
