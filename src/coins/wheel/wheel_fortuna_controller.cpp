/*
 * Lays prizes around a wheel, draws one of them at random and turns the wheel until that prize
 * stands at the right. ActionRotate starts a routine that settles the outcome first and only then
 * plays the turn, so the animation has no say in what is won. The number of sectors comes from
 * wheel_beginner, the coins from wheel_current.
 */
#include "coins/wheel/wheel_fortuna_controller.h"

#include "base/random.h"
#include "engine/scene/scene.h"
#include "ui/sound/audio_controller.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

void WheelFortunaController::PlaceGiftsOnWheel(WheelFortuna& wheelFortuna, std::span<const int> ListValues) {
    destroyNodes(wheelFortuna.rewardFortunalist);
    const float radius = wheelFortuna.node().size().x / 3;
    const int count = static_cast<int>(ListValues.size());
    for (int i = 0; i < count; ++i) {
        ItemFortunaReward& gift = prefGift.instantiate(wheelFortuna.node());
        wheelFortuna.rewardFortunalist.push_back(gift);
        gift.id = i;
        gift.value = ListValues[i];
        gift.text->setText("");
        gift.icon->setSprite(giftsimages.at(gift.value));

        // The minus sign goes clockwise from the right: of 8 gifts, number 2 stands at -90
        // degrees, straight down.
        const float angle = -2 * std::numbers::pi_v<float> * i / count;
        const Vec2 position = Vec2{std::cos(angle), std::sin(angle)} * radius;
        gift.node().setSiblingIndex(0).setAnchoredPosition(position).setRotation(angleOf(position) - 90);

        auto& pop = gift.node().getOrAdd<AnimateBaseScaleGUI>();
        pop.animationCurve = AnimationCurves::Instance->MiniSpring;
        pop.RunAnimateBegin();
    }
}

int WheelFortunaController::Chance() const {
    return randomInt(0, std::max(0, sectorCount() - 1));
}

void WheelFortunaController::ActionRotate() {
    if (!_spinning && sectorCount() > 0)
        startRoutine(StartAnime());
}

Routine WheelFortunaController::StartAnime() {
    rewardId = Chance();
    // The index was drawn for wheel_beginner, so wheel_current needs as many gifts, or at()
    // throws.
    Value = wheel_current->rewardFortunalist.at(rewardId)->value;
    spinMultiplier = randomInt(5, 14);
    const int sector = 360 / sectorCount();
    const float start = wheel_beginner->node().rotation();
    // With 8 sectors, rewardId 3, 5 whole turns and a start of 90, this is 135 + 1800 - 90 = 1845.
    // The wheel ends at 1935, which is 135 within a turn and carries gift 3 from -135 to 0.
    const float target = static_cast<float>(sector * rewardId + spinMultiplier * 360) - start;

    // Set before the callback, so that calling ActionRotate from there starts no second spin.
    _spinning = true;
    if (StartSpin)
        StartSpin();
    co_await waitFixedTick();

    int ticks = 0;
    for (float elapsed = 0; elapsed < Timer; elapsed += scene().deltaTime()) {
        const float turned = animationCurve.evaluate(elapsed / Timer) * target;
        turnTo(start + turned);
        // Rounding ticks at half sectors: with 45 degrees each, first at 22.5. A frame that passes
        // several sectors ticks once.
        if (const int passed = static_cast<int>(std::lround(turned / sector)); passed > ticks) {
            ticks = passed;
            tick();
        }
        co_await waitEndOfFrame();
    }
    // The last frame falls short of the end, by more than a sector if the frames are slow.
    turnTo(start + target);
    arrow->setWorldRotation(arrowAtRest);

    // Cleared before the callback, which may thus start the next spin.
    _spinning = false;
    if (EndSpin)
        EndSpin();
}

int WheelFortunaController::sectorCount() const {
    return static_cast<int>(wheel_beginner->rewardFortunalist.size());
}

void WheelFortunaController::turnTo(float angle) {
    const float withinTurn = std::fmod(angle, 360.f);
    wheel_beginner->node().setRotation(withinTurn);
    wheelshadow->node().setRotation(withinTurn);
}

void WheelFortunaController::tick() {
    AudioController::Build()->PlayRoll();
    auto& flick = arrow->getOrAdd<AnimateBaseRotationGUI>();
    flick.From = -135;
    flick.To = arrowAtRest;
    flick.Timer = 0.2f;
    flick.animationCurve = AnimationCurves::Instance->MiniSpring;
    flick.RunAnimateBegin();
}

} // namespace lt
