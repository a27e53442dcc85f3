/*
 * Passes a change of colours on to whatever follows the theme. recolorAll ends with recolorBoard,
 * so a theme change reaches the board too, while recolorBoard alone leaves the rest untouched.
 */
#include "menus/settings/setting_changes.h"

#include "engine/scene/scene.h"
#include "ui/themes/theme_followers.h"

namespace lt {

void recolorBoard() {
    DinamicCellEmptyColorByConfig::SetColor();
    DinamicCellTextColorByConfig::SetColor();
    DinamicLineWordsColorByConfig::SetColor();
    DinamicLineFieldColorByConfig::SetColor();
}

void recolorAll() {
    scene().setBackground(Themes::GetCurretTheme().BGRGBAColor);
    DinamicTextColor::SetColor();
    DinamicBGColor::SetColor();
    DinamicTextColorByConfig::SetColor();
    DinamicBGColorByConfig::SetColor();
    recolorBoard();
}

} // namespace lt
