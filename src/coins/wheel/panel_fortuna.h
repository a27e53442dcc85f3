#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "ui/panels/mono_panel.h"

namespace lt {

class ItemFortunaReward;
class MenuController;
class WheelFortunaController;

/// The wheel of fortune's panel. A spin uses up a stored permission, which an advertisement grants.
class PanelFortuna : public MonoPanel {
public:
    /// Stored as its number. Of two permissions the lower is the better.
    enum class AllowLevelType { none = 0, reward = 1, interstitial = 2 };

    static inline Ref<PanelFortuna> Instance;
    static Ref<PanelFortuna> Build() { return Instance; }
    /// True when a spin needs an advertisement.
    static inline Signal<bool> ADsVisibleIcon;
    static constexpr const char* nameallowlevel = "isallowlevel";

    Ref<WheelFortunaController> wheelFortuna;
    Ref<Button> Button_rotatewheel;
    Ref<Button> count_coins;
    Template<ItemFortunaReward> prefGift;
    std::vector<Sprite> giftsimages; ///< by a sector's number of coins
    Ref<MenuController> menuController;
    // One of these tells the user what the next spin is.
    Ref<Node> lockedNote;
    Ref<Node> beginnerNote;
    Ref<Node> mediumNote;

    void ShowPanel();
    void ActionRotate();
    void ActionReward();
    void ActionButtons(bool arg);
    void ActionBack() override { ActionHidePanel(); }

    /// Puts the wheel that the stored permission earns into play. A spin under way keeps its wheel.
    void AllowSpinning() { applyPermission(0); }
    /// Keeps the better of this permission and the stored one.
    void SetAllow(AllowLevelType allowlevel);
    AllowLevelType GetCurrentallowlevel() const;
    bool isSpinReadyAllowLevel() const { return GetCurrentallowlevel() > AllowLevelType::none; }

    void HandleAdRewardCallBack();
    void HandleAdDismissedCallBack();
    void StartWheelSpin();
    void EndWheelSpin();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool needsAdvertisement() const;
    void applyPermission(float shrinkDelay);
    void scaleMediumWheel(bool inPlay, float shrinkDelay);
    /// The small gold wheel at the centre turns with the blue one: out of play, it shows no prize under the pointer.
    void showMediumPrizes(bool shown);
};

/// The advertisement mark on the spin button: shown while a spin needs an advertisement.
class ElementButtonIcon : public Component {
protected:
    void awake() override;
};

} // namespace lt
