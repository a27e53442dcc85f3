/*
 * Converts colors to and from hue, saturation and value, and reads them from text. Alpha has no
 * place in `Hsv`, so a color that goes there and back comes out opaque.
 */
#include "base/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace lt {

Hsv Color::toHsv() const {
    const auto [low, high] = std::minmax({r, g, b});
    const float span = high - low;
    // A grey has no hue, and the divisions below would be by zero.
    if (span <= 0)
        return {0, 0, high};
    const float sector = high == r ? (g - b) / span : high == g ? 2 + (b - r) / span : 4 + (r - g) / span;
    // The sector can be as low as -1, and adding 6 keeps the hue from going negative: (1, 0, 0.5)
    // gives -0.5, then 5.5, and a hue of about 0.917.
    return {std::fmod(sector + 6, 6.f) / 6, span / high, high};
}

Color Color::fromHsv(Hsv hsv) {
    const auto channel = [hsv](float shift) {
        // For pure green, `hue * 6` is 2: red gets sector 1 and blue 3, both clamped to 1 and so
        // 0, while green gets 5, clamped to 0 and so 1.
        const float sector = std::fmod(shift + hsv.hue * 6, 6.f);
        return hsv.value * (1 - hsv.saturation * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::parse(std::string_view text) {
    static constexpr std::pair<std::string_view, unsigned> names[] = {
        {"red", 0xff0000}, {"green", 0x008000}, {"black", 0x000000}, {"white", 0xffffff}};
    for (const auto& [name, hex] : names)
        if (text == name)
            return rgb(hex);

    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    return text.size() == 7 ? rgb(hex) : rgb(hex >> 8).withAlpha((hex & 255) / 255.f);
}

} // namespace lt
