/*
 * Creates short-lived lights as children of the tiled background, tinted with the current theme's
 * wave colour, and lets tweens move, scale and fade them. Both effects get their node from
 * addLight, which also makes it vanish when hidden.
 */
#include "ui/effects/bg_tiled_game.h"

#include "engine/scene/scene.h"
#include "model/config/themes.h"
#include "ui/effects/destroy_on.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

void BGTiledGame::RunTiledCircle(float x, float y) {
    Node& circle = addLight(circleShined_pref);
    circle.setWorldPosition({x, y}).setSizeDelta(AnimateBase::Single2Vector(scene().screenSize().y));

    auto& spread = circle.getOrAdd<AnimateBaseScaleGUI>();
    spread.Timer = 1.5f;
    spread.animationCurve = AnimationCurves::Instance->defaultAnimationCurveScale;
    spread.RunAnimateBegin();

    // The fade takes 1 second against 1.5 for the spread, so the circle is gone before it reaches
    // full size.
    auto& fade = finalFadeOut(circle, 0);
    fade.Timer = 1;
    fade.RunAnimateBegin();
}

void BGTiledGame::RunTiledCornerFall() {
    Node& band = addLight(shinetiled_pref).setWorldRotation(-45);
    auto& sweep = band.getOrAdd<AnimateBaseMoveAnchoredGUI>();
    // For a background of 1000 by 2000 and an unscaled band 400 high, this is (500, 1200), and the
    // sweep starts at (-500, -1200).
    sweep.To = (subtiled->node().size() + Vec2{0, band.size().y * band.scale().y}) / 2;
    sweep.From = -sweep.To;
    sweep.Timer = 1;
    sweep.DestroyAfter = true;
    sweep.RunAnimateBegin();
}

Node& BGTiledGame::addLight(const Template<Image>& shape) {
    Image& light = shape.instantiate(subtiled->node());
    light.setColor(Themes::GetCurretTheme().waveRGBAColor);
    light.node().add<destroyon>();
    return light.node();
}

} // namespace lt
