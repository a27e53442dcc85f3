/*
 * Hides a button's indicator at the start, and recolours an image whenever its component is
 * enabled.
 */
#include "ui/widgets/buttons.h"

#include "model/config/color_controller.h"

namespace lt {

void GUIButton::awake() {
    if (indicator)
        indicator->setActive(false);
}

void ButtonRandColor::onEnable() {
    constexpr int attempts = 10;
    constexpr float leastHueStep = 0.2f;
    const float lastHue = prevcolor.toHsv().hue;
    Color color = ColorController::RandomSmoothColor();
    // The bound keeps this finite: after ten redraws the last colour stands, however near its hue.
    for (int i = 0; i < attempts && std::abs(lastHue - color.toHsv().hue) <= leastHueStep; ++i)
        color = ColorController::RandomSmoothColor();
    prevcolor = color;
    if (auto* image = node().get<Image>())
        image->setColor(color);
}

} // namespace lt
