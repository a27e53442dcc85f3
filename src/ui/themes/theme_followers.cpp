/*
 * Gives nodes the look of the current theme. Most followers paint what their static `ColorCurrent`
 * returns as soon as `follow` is called, while the background and the edge panel run a tween from
 * `follow` instead.
 */
#include "ui/themes/theme_followers.h"

#include "engine/graphics/graphic.h"
#include "model/config/core_config_controller.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/graphic_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

void paint(Node& node, Color color) {
    if (auto* graphic = node.get<Graphic>())
        graphic->setColor(color);
}

Color DinamicBGColor::ColorCurrent() {
    return Themes::GetCurretTheme().BGRGBAColor;
}

void DinamicBGColor::follow() {
    auto& blend = node().getOrAdd<AnimateBaseColorGUI>();
    blend.To = ColorCurrent();
    blend.RunAnimateBegin();
}

void DinamicBGColorByConfig::follow() {
    const bool edged = Themes::GetCurretTheme().isEdge;
    const AnimationCurves& curves = *AnimationCurves::Instance;
    auto& scale = node().getOrAdd<AnimateBaseScaleGUI>();
    scale.Timer = 0.2f;
    scale.To = AnimateBase::Single2Vector(edged ? 1 : 0);
    // In an edged theme each panel waits a random 0 to 0.5 seconds, so they do not all spring up
    // together; a plain theme gives {0, 0}, no delay.
    scale.DelayRandomVector = {0, edged ? 0.5f : 0};
    scale.animationCurve = edged ? curves.Spring : curves.defaultAnimationCurveScale;
    scale.RunAnimateContinue();
}

void DinamicBGColorByConfig::onDisable() {
    // Hidden half-way, the panel would keep its half size.
    if (auto* scale = node().get<AnimateBaseScaleGUI>())
        scale->EndAnimating();
}

Color DinamicCellEmptyColorByConfig::ColorCurrent() {
    return Themes::GetCurretTheme().EmptySymbolRGBAColor;
}

Color DinamicCellTextColorByConfig::ColorCurrent() {
    // With `bgfield` set the letters take `TextDarkColor` whatever the theme; the grid lines do
    // too, as they ask this function.
    return configuration().bgfield ? ColorController::TextDarkColor : Themes::GetCurretTheme().CellTextRGBAColor;
}

Color DinamicTextColor::ColorCurrent() {
    return Themes::GetCurretTheme().textRGBAColorNoEdge;
}

Color DinamicTextColorByConfig::ColorCurrent() {
    return Themes::GetCurretTheme().textRGBAColor;
}

} // namespace lt
