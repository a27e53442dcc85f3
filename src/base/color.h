#pragma once

#include <optional>
#include <string_view>

namespace lt {

struct Hsv {
    float hue = 0; ///< 0 to 1, like the other two
    float saturation = 0;
    float value = 0;
};

/// Components from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Hsv toHsv() const;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color rgb(unsigned hex) {
        const auto byte = [hex](int shift) { return static_cast<int>(hex >> shift & 255); };
        return bytes(byte(16), byte(8), byte(0));
    }
    static Color fromHsv(Hsv hsv);
    /// Reads "#rrggbb", "#rrggbbaa" and the names red, green, black and white.
    static std::optional<Color> parse(std::string_view text);
};

constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

constexpr Color lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace lt
