#pragma once

#include "model/config/color_controller.h"

#include <array>
#include <string>
#include <vector>

namespace lt {

/// Each background colour as a plain theme (even index) and as one with edge panels (odd index).
class Themes {
public:
    struct Theme {
        Color BGRGBAColor = colors::white;
        bool isEdge = true;
        Color textRGBAColor = ColorController::TextDarkColor;       ///< on an edge panel, where the theme has them
        Color textRGBAColorNoEdge = ColorController::TextDarkColor; ///< straight on the background
        Color waveRGBAColor = ColorController::TILEDWaveLight;
        std::string textHexColor = ColorController::TextDarkHexColor;
        std::string insertLetterHexColor = "#ff0000";
        std::string insertLetterWordMarkerHexColor = "#ff0000";
        Color EmptySymbolRGBAColor = ColorController::TextLightColorHalf;
        Color CellTextRGBAColor = ColorController::TextDarkColor;
        Color MarkerTextColor = ColorController::TextDarkColor;
        Color MarkerBGColor = ColorController::CELLPath;
        Color MarkerInsertColor = ColorController::CELLInsert;
        Color MarkerTargetColor = ColorController::CELLTarget;
    };

    static constexpr std::array hexcolorlist{"#fae7c2", "#5c2b3b", "#332b5c", "#ffffff",
                                             "#2c557e", "#a3224c", "#000000"};

    Themes();

    /// The theme that the configuration selects now.
    static const Theme& GetCurretTheme();
    /// The relative luminance of WCAG 2.0; the alpha plays no part.
    static float GetLuminance(float r, float g, float b, float a);

    std::vector<Theme> ThemeList;
};

} // namespace lt
