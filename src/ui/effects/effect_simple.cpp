/*
 * Plays the coin shine on a panel and passes cell waves on to the tiled background. The shine runs
 * several tweens at once, whose delays and durations are matched to each other.
 */
#include "ui/effects/effect_simple.h"

#include "model/config/core_config_controller.h"
#include "ui/effects/destroy_on.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/graphic_tweens.h"
#include "ui/tweens/move_tweens.h"

namespace lt {

namespace {

void fadeAway(Node& node, float delay) {
    auto& fade = finalFadeOut(node, delay);
    fade.Timer = 0.5f;
    fade.RunAnimateBegin();
}

void count(Label& label, int from, int to) {
    label.setText(std::to_string(from));
    auto& digits = label.node().getOrAdd<AnimateBaseDigitGUI>();
    digits.To = to;
    digits.Timer = 0.7f;
    digits.RunAnimateBegin();
}

} // namespace

// Only the panel's own active flag is checked, not those of its parents.
void EffectSimple::ActiveShopShine(Node& thisparent, int str, int substr) {
    if (!thisparent.activeSelf())
        return;
    bigstar& shine = PrefShine.instantiate(thisparent);
    shine.node().setAnchoredPosition({}).add<destroyon>();
    // Counts from the total before the gain: 30 coins making 100 run from 70 to 100. A gain above
    // the total starts at 0 instead of below it.
    count(*shine.subtext, std::max(0, substr - str), substr);
    shine.text->setText("+" + std::to_string(str));
    fadeAway(shine.node(), 1);

    auto& flight = shine.AddTips->getOrAdd<AnimateBaseMoveAnchoredGUI>();
    flight.From = {0, 230};
    flight.To = shine.BigstarImage->anchoredPosition();
    flight.Timer = 1;
    flight.animationCurve = AnimationCurves::Instance->SlowDown;
    flight.RunAnimateBegin();
    // Fades from 0.5 to 1 second, so the tips disappear just as their one-second flight ends.
    fadeAway(*shine.AddTips, 0.5f);
}

void EffectSimple::RunTilesCirscle(const Node& cell) {
    if (!configuration().wavefield)
        return;
    const Vec2 centre = cell.worldPosition();
    BGTiledGame->RunTiledCircle(centre.x, centre.y);
}

} // namespace lt
