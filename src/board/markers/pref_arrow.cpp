/*
 * Centres the sign between two cells, turns it along the step and, if it is tiled, stretches it to
 * the step's length. The tiled line scrolls until a deadline that keepRunning() pushes forward;
 * until then each update asks for another frame, which keeps the scroll going.
 */
#include "board/markers/pref_arrow.h"

#include "engine/scene/scene.h"
#include "model/config/core_config_controller.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

void prefArrow::point(Vec2 from, Vec2 to) {
    node().setAnchoredPosition(lerp(from, to, 0.5f));
    arrow->setRotation(angleOf(to - from));
    if (isTiled)
        arrowDirect->node().setWidth((to - from).length());
    if (!configuration().smoothturncell)
        return;
    auto& pop = arrow->getOrAdd<AnimateBaseScaleGUI>();
    pop.animationCurve = AnimationCurves::Instance->MiniSpring;
    pop.RunAnimateBegin();
}

void prefArrow::keepRunning() {
    constexpr double runningSeconds = 5;
    _restTime = scene().time() + runningSeconds;
}

void prefArrow::update(float) {
    if (!isTiled || scene().time() > _restTime)
        return;
    // fmod keeps the offset within one tile: at 3 seconds and a speed of 0.5, the product 1.5
    // becomes -0.5.
    arrowDirect->setTileOffset({-static_cast<float>(std::fmod(scene().time() * scrollSpeed, 1)), 0});
    scene().requestFrame();
}

} // namespace lt
