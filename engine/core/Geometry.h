/*
 * Plane geometry in floats: points and sizes make up upright rectangles, and affine maps carry
 * points and rectangles from one space to another. A rectangle is kept as its bottom left corner
 * and its size, and its edges are worked out from these. Combining rectangles works on the edges
 * and can leave a negative size, which counts as empty rather than as an error.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// A point or a step, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // The casts let a braced pair mix integers and doubles, which a constructor taking floats
    // would refuse as narrowing.
    constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    float length() const { return std::hypot(x, y); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// Exactly `to` at t = 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    // The weights 0 and 1 make the end exact for finite points; from + (to - from) * t could miss
    // it, because the difference may be rounded.
    return from * (1 - t) + to * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    /// The middle of a box of this size, measured from its bottom left.
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }
    static constexpr Rect around(Vec2 centre, Size box) { return {centre - box.centre(), box}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    // Negated as a whole so that a NaN size counts as empty too, along with zero and negative
    // ones.
    constexpr bool empty() const { return !(size.width > 0 && size.height > 0); }

    // The edges belong to the rectangle here, whereas overlaps() leaves them out: two rectangles
    // that merely touch do not overlap, yet both contain a point on the shared edge.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }
    // Rectangles that lie apart give a negative size, to be tested with empty(): spans 0 to 10 and
    // 20 to 30 give left 20, right 10 and so width -10.
    constexpr Rect intersection(const Rect& other) const {
        return between({std::max(left(), other.left()), std::max(bottom(), other.bottom())},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
    // Empty rectangles are not skipped: a default one still stretches the result to the point 0,
    // 0.
    constexpr Rect joined(const Rect& other) const {
        return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                       {std::max(right(), other.right()), std::max(top(), other.top())});
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    // For directions and distances, which the offset must not move; apply() is for points.
    constexpr Vec2 turn(Vec2 step) const { return xAxis * step.x + yAxis * step.y; }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + offset; }

    /// The upright box around the mapped rectangle.
    constexpr Rect apply(const Rect& rect) const {
        // The two sides are mapped as steps from one corner. Their negative parts reach down to
        // the low corner and their positive parts up to the high one, so turns and flips need no
        // case of their own. A 4 by 2 box at the origin, turned a quarter to the left, has across
        // = 0, 4 and up = -2, 0, which gives the box from -2, 0 to 0, 4.
        const Vec2 corner = apply(rect.origin);
        const Vec2 across = xAxis * rect.size.width;
        const Vec2 up = yAxis * rect.size.height;
        return Rect::between(corner + Vec2{std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
                                           std::min(across.y, 0.0F) + std::min(up.y, 0.0F)},
                             corner + Vec2{std::max(across.x, 0.0F) + std::max(up.x, 0.0F),
                                           std::max(across.y, 0.0F) + std::max(up.y, 0.0F)});
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner axes are directions, so they are only turned; the inner offset is a point and
        // takes this map's offset as well.
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.offset)};
    }

    /// A collapsed map has no inverse; it gets one that sends every point far away, so nothing is hit.
    constexpr Transform inverse() const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) {
            // With both axes zero the point drops out of the sum, and apply() returns the offset
            // whatever it is given.
            return {{}, {}, {-1e9, -1e9}};
        }
        // The inverse of a 2 by 2 matrix, divided by its determinant. Doubling with offset 10, 0
        // has area 4, so the axes become 0.5 long and the offset -5, 0: x = 3 maps to 16, and 16 *
        // 0.5 - 5 is 3 again.
        Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        // Needs the inverted axes, so it can only follow them.
        result.offset = -result.turn(offset);
        return result;
    }
    constexpr bool operator==(const Transform&) const = default;
};

}  // namespace engine
