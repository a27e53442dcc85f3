#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/curve.h"
#include "engine/scene/template.h"

#include <span>

namespace lt {

/// One sector's prize.
class ItemFortunaReward : public Component {
public:
    Ref<Image> icon;
    Ref<Label> text;
    int value = 0; ///< coins
    int id = 0;    ///< the sector, counted clockwise from the wheel's right
};

/// One wheel.
class WheelFortuna : public Component {
public:
    std::vector<Ref<ItemFortunaReward>> rewardFortunalist;
};

/// Draws a sector and turns it to the pointer, which stands at the right of the wheels' parent. It belongs on an
/// always active node, so that a spin ends and pays also when its panel has been hidden.
class WheelFortunaController : public Component {
public:
    static constexpr float arrowAtRest = -90; ///< degrees on screen

    int rewardId = 0;       ///< the sector drawn
    int Value = 0;          ///< its coins
    int spinMultiplier = 0; ///< whole turns
    float Timer = 15;
    Curve animationCurve;
    std::function<void()> StartSpin;
    std::function<void()> EndSpin;

    Ref<WheelFortuna> wheel_beginner;
    Ref<WheelFortuna> wheel_medium;  ///< a child of the beginner wheel, with as many sectors
    Ref<WheelFortuna> wheel_current; ///< the one that pays
    Ref<Image> wheelshadow;
    Ref<Node> arrow;
    Template<ItemFortunaReward> prefGift;
    std::vector<Sprite> giftsimages;

    void PlaceGiftsOnWheel(WheelFortuna& wheelFortuna, std::span<const int> ListValues);
    /// A sector, each as likely as any other.
    int Chance() const;
    /// Nothing during a spin, or before the wheels are laid out.
    void ActionRotate();
    /// From `StartSpin` until just before `EndSpin`.
    bool spinning() const { return _spinning; }

private:
    Routine StartAnime();
    int sectorCount() const;
    void turnTo(float angle);
    void tick();

    bool _spinning = false;
};

} // namespace lt
