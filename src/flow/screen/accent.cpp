/*
 * Measures an accent colour against the current theme's background. A theme with isEdge set passes
 * any accent unmeasured; otherwise the ratio must reach 3.
 */
#include "flow/screen/accent.h"

#include "model/config/themes.h"

#include <algorithm>

namespace lt {
namespace {

/// The contrast ratio of WCAG 2.0.
float contrast(Color one, Color other) {
    // The 0.05 also keeps the divisor above zero for black: luminances 1 and 0 give 1.05 / 0.05 =
    // 21.
    const auto lightness = [](Color color) { return Themes::GetLuminance(color.r, color.g, color.b, color.a) + 0.05f; };
    // The braces pick the overload that returns values; with two plain arguments the pair would
    // refer to temporaries already gone.
    const auto [dark, light] = std::minmax({lightness(one), lightness(other)});
    return light / dark;
}

} // namespace

bool standsOut(Color accent) {
    constexpr float leastContrast = 3;
    const Themes::Theme& theme = Themes::GetCurretTheme();
    return theme.isEdge || contrast(accent, theme.BGRGBAColor) >= leastContrast;
}

} // namespace lt
