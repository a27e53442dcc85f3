/*
 * Builds the theme list from the background colours and finds the selected theme. Each colour
 * yields two neighbouring entries, and its luminance decides between dark and light text. The
 * stored themesselector is an index into this list, so reordering or inserting colours changes
 * what saved settings mean.
 */
#include "model/config/themes.h"

#include "model/config/core_config_controller.h"

#include <cmath>

namespace lt {
namespace {

// Undoes the sRGB gamma of one channel, which must lie between 0 and 1, not 0 and 255.
float linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

Themes::Theme plainTheme(Color background) {
    const bool light = Themes::GetLuminance(background.r, background.g, background.b, background.a) >= 0.5f;
    const Color text = light ? ColorController::TextDarkColor : ColorController::TextLightColor;
    return {.BGRGBAColor = background,
            .isEdge = false,
            .textRGBAColor = text,
            .textRGBAColorNoEdge = text,
            .waveRGBAColor = light ? ColorController::TILEDWaveDark : ColorController::TILEDWaveLight,
            .textHexColor = light ? ColorController::TextDarkHexColor : ColorController::TextLightHexColor,
            .CellTextRGBAColor = text};
}

Themes::Theme withEdges(Themes::Theme theme) {
    theme.isEdge = true;
    // Only the text on panels turns dark; textRGBAColorNoEdge keeps the colour that suits the
    // background.
    theme.textRGBAColor = ColorController::TextDarkColor;
    return theme;
}

} // namespace

Themes::Themes() {
    for (const char* hex : hexcolorlist) {
        const Theme plain = plainTheme(Color::parse(hex).value());
        // Colour number i lands at 2i and 2i + 1, so index 5 is the third colour with edges.
        ThemeList.push_back(plain);
        ThemeList.push_back(withEdges(plain));
    }
}

const Themes::Theme& Themes::GetCurretTheme() {
    const CoreConfigController& config = CoreConfigController::CoreBuild();
    return config.Themes.ThemeList.at(config.configSystem.themesselector);
}

float Themes::GetLuminance(float r, float g, float b, float) {
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

} // namespace lt
