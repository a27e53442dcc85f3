/*
 * Runs the wheel panel around one stored permission that decides which wheel is in play.
 * Advertisement callbacks store the permission through SetAllow(), and applyPermission() then sets
 * the wheel, the notes and the icon to match. Starting a spin uses the permission up and credits
 * the prize, and ending it shows the gain and applies whatever permission is stored by then. The
 * wheel controller drives both steps through StartSpin and EndSpin, which start() connects.
 */
#include "coins/wheel/panel_fortuna.h"

#include "base/environment.h"
#include "coins/ads/interstitial_ad_controller.h"
#include "coins/ads/rewarded_ad_controller.h"
#include "coins/shop/menu_shop.h"
#include "coins/wheel/wheel_fortuna_controller.h"
#include "menus/menu_controller.h"
#include "model/config/color_controller.h"
#include "text/localization_text.h"
#include "ui/messages/popup_message.h"
#include "ui/sound/audio_controller.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

#include <array>

namespace lt {

namespace {

// Two of these eight values pay, one coin each, while each value of the medium wheel pays 1 to 3.
constexpr std::array beginnerValues{0, 0, 0, 1, 0, 0, 0, 1};
constexpr std::array mediumValues{1, 1, 1, 3, 1, 1, 1, 2};
/// While the prize is celebrated, the wheel that paid it stays under the pointer.
constexpr float shineSeconds = 1.6f;

} // namespace

void PanelFortuna::awake() {
    Instance = this;
    MonoPanel::awake();
    SetButton(Button_rotatewheel, [this] { ActionRotate(); });
    SetButton(count_coins, [this] { menuController->menuShop->ActionInfo(); });
    wheelFortuna->prefGift = prefGift;
    wheelFortuna->giftsimages = giftsimages;
}

void PanelFortuna::start() {
    MonoPanel::start();
    listen(InterstitialAdController::HandleAdDismissedCallBack, [this] { HandleAdDismissedCallBack(); });
    wheelFortuna->StartSpin = [this] { StartWheelSpin(); };
    wheelFortuna->EndSpin = [this] { EndWheelSpin(); };
    AllowSpinning();
}

void PanelFortuna::onDestroy() {
    preferences().flush();
}

void PanelFortuna::ShowPanel() {
    ActionShowPanel();
    // The panel can be reopened during a spin, and the buttons then stay disabled until
    // EndWheelSpin().
    ActionButtons(!wheelFortuna->spinning());
    wheelFortuna->PlaceGiftsOnWheel(*wheelFortuna->wheel_beginner, beginnerValues);
    wheelFortuna->PlaceGiftsOnWheel(*wheelFortuna->wheel_medium, mediumValues);
    AllowSpinning();
}

void PanelFortuna::ActionRotate() {
    // With typeshow Off no permission is needed, so the wheel turns at once. Otherwise a missing
    // permission leads to the offer of an advertisement, or to a message when no reward can be had
    // now.
    if (!needsAdvertisement())
        wheelFortuna->ActionRotate();
    else if (RewardedAdController::Instance->canReward())
        ActionReward();
    else
        PopupMessage::Build()->SetTextFast(LocalizationText::index4_1_1(), ColorController::Popup1);
}

void PanelFortuna::ActionReward() {
    menuController->menuShop->AskRewardAdsShow(LocalizationText::index4_1(), [this] { HandleAdRewardCallBack(); });
}

void PanelFortuna::ActionButtons(bool arg) {
    Button_back->setInteractable(arg);
    Button_rotatewheel->setInteractable(arg);
}

void PanelFortuna::applyPermission(float shrinkDelay) {
    // A permission granted during a spin is stored all the same and takes effect when
    // EndWheelSpin() comes back here.
    if (wheelFortuna->spinning())
        return;
    if (!isSpinReadyAllowLevel())
        preferences().remove(nameallowlevel);
    const bool locked = needsAdvertisement();
    const bool medium = GetCurrentallowlevel() == AllowLevelType::reward;
    ADsVisibleIcon(locked);
    wheelFortuna->wheel_current = medium ? wheelFortuna->wheel_medium : wheelFortuna->wheel_beginner;
    scaleMediumWheel(medium, shrinkDelay);
    // Exactly one note shows: medium implies a stored permission, so it cannot occur together with
    // locked.
    lockedNote->setActive(locked);
    beginnerNote->setActive(!locked && !medium);
    mediumNote->setActive(medium);
}

void PanelFortuna::SetAllow(AllowLevelType allowlevel) {
    // The lower number is the better permission: with reward (1) stored, a closed interstitial (2)
    // gives min(1, 2) = 1 and changes nothing. The comparison is skipped when nothing is stored,
    // as none (0) would win it and the new permission would be lost.
    const AllowLevelType kept = isSpinReadyAllowLevel() ? std::min(GetCurrentallowlevel(), allowlevel) : allowlevel;
    preferences().setInt(nameallowlevel, static_cast<int>(kept));
    preferences().flush();
}

PanelFortuna::AllowLevelType PanelFortuna::GetCurrentallowlevel() const {
    return static_cast<AllowLevelType>(preferences().getInt(nameallowlevel));
}

void PanelFortuna::HandleAdRewardCallBack() {
    AudioController::Build()->PlayUnlock();
    SetAllow(AllowLevelType::reward);
    AllowSpinning();
}

void PanelFortuna::HandleAdDismissedCallBack() {
    SetAllow(AllowLevelType::interstitial);
    AllowSpinning();
}

void PanelFortuna::StartWheelSpin() {
    ActionButtons(false);
    // After a win on the medium wheel its shrinking is delayed, so its prizes may still be in
    // sight when the next spin starts.
    if (wheelFortuna->wheel_current != wheelFortuna->wheel_medium)
        showMediumPrizes(false);
    // The prize is the user's from the draw on: it is stored with the permission used up, in one flush, so that
    // quitting during the spin neither loses it nor gives a second spin.
    preferences().remove(nameallowlevel);
    menuController->menuShop->CreditAhead(wheelFortuna->Value);
}

void PanelFortuna::EndWheelSpin() {
    // Shows the gain without adding it, because StartWheelSpin() has credited it already;
    // InOutCoin() here would pay twice.
    menuController->menuShop->ShowGain(Panel, wheelFortuna->Value);
    ActionButtons(true);
    // The permission was used up at the start, so this usually takes the medium wheel out of play;
    // the delay holds it in place while the prize shines.
    applyPermission(shineSeconds);
}

bool PanelFortuna::needsAdvertisement() const {
    return !isSpinReadyAllowLevel() && RewardedAdController::Instance->typeshow != AdTypeShow::Off;
}

void PanelFortuna::scaleMediumWheel(bool inPlay, float shrinkDelay) {
    constexpr Vec2 half{0.5f, 0.5f};
    Node& wheel = wheelFortuna->wheel_medium->node();
    auto& scale = wheel.getOrAdd<AnimateBaseScaleGUI>();
    // Entering play grows from half size to full. Leaving starts from the present scale, so a
    // wheel that is already at half size does not jump up first.
    scale.From = inPlay ? half : wheel.scale();
    scale.To = inPlay ? Vec2{1, 1} : half;
    scale.DelayRandomVector = AnimateBase::Single2Vector(inPlay ? 0 : shrinkDelay);
    scale.animationCurve = AnimationCurves::Instance->MiniSpring;
    // A prize that paid stays in sight while it is celebrated.
    scale.Begin = [this, inPlay] { showMediumPrizes(inPlay); };
    // With no delay to wait for, or with the wheel out of sight, the prizes are switched at once.
    // Otherwise the switch is left to the tween's Begin.
    if (inPlay || shrinkDelay == 0 || !wheel.activeInHierarchy())
        showMediumPrizes(inPlay);
    scale.RunAnimateBegin();
}

void PanelFortuna::showMediumPrizes(bool shown) {
    // The icons rather than the gifts, whose pop would end with their node.
    for (const auto& gift : wheelFortuna->wheel_medium->rewardFortunalist)
        gift->icon->node().setActive(shown);
}

void ElementButtonIcon::awake() {
    listen(PanelFortuna::ADsVisibleIcon, [this](bool visible) { node().setActive(visible); });
}

} // namespace lt
