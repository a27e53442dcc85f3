/*
 * Gives the value types for points, rectangles and borders, with arithmetic that works on x and y
 * separately. A Rect is half-open: min belongs to it and max does not, and both empty and contains
 * count on that. Some operations can yield a Rect whose max lies below its min, so ask empty
 * before using its width or height.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace lt {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 other) { return *this = {x + other.x, y + other.y}; }
    Vec2& operator-=(Vec2 other) { return *this = {x - other.x, y - other.y}; }
    float length() const { return std::hypot(x, y); }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
// Multiplies x by x and y by y, which is no dot product: {2, 3} * {4, 5} is {8, 15}.
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
constexpr Vec2 operator/(Vec2 a, float k) {
    return {a.x / k, a.y / k};
}

/// Not clamped: springs overshoot through it.
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;

/// Degrees counter-clockwise from the x axis.
inline float angleOf(Vec2 direction) {
    // Runs from -180 to 180: {0, -1} gives -90 rather than 270.
    return std::atan2(direction.y, direction.x) * degreesPerRadian;
}

struct Vec2i {
    int x = 0;
    int y = 0;

    bool operator==(const Vec2i&) const = default;
    /// The cells of a grid of this size.
    std::size_t area() const { return static_cast<std::size_t>(x) * static_cast<std::size_t>(y); }
    void fields(auto& field) {
        field("x", x);
        field("y", y);
    }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    bool operator==(const Rect&) const = default;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // With the max edges left out, a point on the border between two touching rectangles is in
    // just one of them.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
    // Rectangles that lie apart give max below min: x from 0 to 2 and x from 5 to 9 make min 5 and
    // max 2, which empty reports.
    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
    static constexpr Insets all(float value) { return {value, value, value, value}; }
    static constexpr Insets symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
    Vec2 total() const { return {left + right, top + bottom}; }
};

} // namespace lt
