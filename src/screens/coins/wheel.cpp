/*
 * Builds the wheel of fortune screen and fills in two cooperating components on one node:
 * PanelFortuna, which holds the notes, the spin button and the gift parts, and
 * WheelFortunaController, which holds the wheels, the arrow and the timing. wheelScreen creates
 * the controller first, because setPace and wheels write straight into it. The body is then
 * stacked from top to bottom in the order of the calls.
 */
#include "coins/ads/rewarded_ad_controller.h"
#include "coins/wheel/panel_fortuna.h"
#include "coins/wheel/wheel_fortuna_controller.h"
#include "screens/coins/coin_screens.h"
#include "screens/style.h"

namespace lt {

using namespace style;

namespace {

// Shared by both wheels, their shadow and the offset of the arrow, so these keep fitting together
// when it changes.
constexpr float diameter = 648;

// The body runs for each gift made from the template. The text is added after the icon and
// stretched over it, so it reads on top of the picture.
Template<ItemFortunaReward> giftTemplate() {
    return {"gift", {104, 104}, [](Node& node) -> ItemFortunaReward& {
                auto& gift = node.add<ItemFortunaReward>();
                gift.icon = picture(node, "icon", {}, 104);
                gift.text = label(node, "text", {}, valueText);
                gift.text->node().stretch();
                return gift;
            }};
}

// The name serves twice, as the node's name and as the art file: "wheel_medium" loads
// "Art/wheel_medium". Renaming one renames the other.
WheelFortuna& wheel(Node& parent, const std::string& name) {
    return picture(parent, name, Sprite::load("Art/" + name), diameter).node().add<WheelFortuna>();
}

/// The medium wheel lies on the beginner wheel: as its small centre, or covering it when it is in play.
void wheels(Node& parent, WheelFortunaController& controller) {
    // The stand is 648 by 696. Moving the axle down by 24 puts the wheel's lower rim on the
    // stand's lower edge, 324 + 24 = 348 below its centre, and leaves all 48 units free above the
    // rim.
    constexpr float headroom = 48;
    Node& stand = parent.addChild("stand").setSizeDelta({diameter, diameter + headroom});
    Node& axle = stand.addChild("axle").setAnchoredPosition({0, -headroom / 2});
    controller.wheelshadow =
        picture(axle, "wheelshadow", Sprite::load("Art/wheel_beginner"), diameter, dim.withAlpha(0.2f));
    controller.wheelshadow->node().setAnchoredPosition({0, -10});

    // The drawn sector stops at the right of the wheels' parent; a quarter turn brings that to the top.
    controller.wheel_beginner = wheel(axle.addChild("upright").setRotation(90), "wheel_beginner");
    // The medium wheel is a child of the beginner wheel, so it is carried along by any turn of
    // that one. The hub and the arrow are added to the axle later, which keeps them on top and
    // still.
    controller.wheel_medium = wheel(controller.wheel_beginner->node(), "wheel_medium");
    picture(axle, "hub", Sprite::load("Art/wheel_hub"), 104);
    controller.arrow = picture(axle, "arrow", Sprite::load("Art/wheel_arrow"), 160)
                           .node()
                           .setAnchoredPosition({0, diameter / 2 + 8})
                           .setRotation(WheelFortunaController::arrowAtRest);
}

/// The wheel slows down for five seconds, then rests for a moment so that the user sees what pays.
void setPace(WheelFortunaController& controller) {
    // The share of the timer in which the wheel moves: 5.5 * 0.9 = 4.95 seconds, with the last
    // 0.55 for the rest.
    constexpr float stop = 0.9f;
    controller.Timer = 5.5f;
    // Dividing the tangent by stop makes the slope 3 when measured over the moving part alone.
    // With cubic Hermite interpolation that gives 1 - (1 - u)^3, so half of the moving time covers
    // 0.875 of the way. The last two keys both have the value 1 and flat tangents, which holds the
    // wheel still.
    controller.animationCurve.keys = {{0, 0, 0, 3 / stop}, {stop, 1, 0, 0}, {1, 1, 0, 0}};
}

Node& note(Node& parent, const std::string& name, const std::string& art, const Text& title, const Text& detail) {
    Node& node = parent.addChild(name);
    line(node, 24, Insets::all(24));
    card(node);
    picture(node, "wheel", Sprite::load(art), touchSize);
    Node& words = grow(column(node, 0));
    label(words, "title", title, leftAligned(sized(valueText, 32)));
    label(words, "detail", detail, leftAligned(colored(sized(bodyText, 26), softInk)));
    return node;
}

void notes(Node& parent, PanelFortuna& fortuna) {
    // One text for the locked and the unlocked gold wheel, so that the offer and the game promise
    // the same prize.
    const Text mediumPrize{"От 1 до 3 монет, без проигрыша.", "1 to 3 coins on every spin."};
    fortuna.lockedNote = note(parent, "lockedNote", "Art/wheel_medium",
                              {"Золотое колесо за рекламу", "An ad unlocks the gold wheel"}, mediumPrize);
    fortuna.beginnerNote =
        note(parent, "beginnerNote", "Art/wheel_beginner", {"В игре синее колесо", "The blue wheel is in play"},
             {"Два сектора приносят монету.", "Two of its sectors pay a coin."});
    fortuna.mediumNote = note(parent, "mediumNote", "Art/wheel_medium",
                              {"В игре золотое колесо", "The gold wheel is in play"}, mediumPrize);
}

Button& spinButton(Node& footer) {
    Button& spin = primaryButton(footer, "Button_rotatewheel", {"Крутить", "Spin"});
    Node& mark = icon(grow(spin.node()), "smart_display", 56, gold).node().pin(anchor::right, {-margin, 0}, {56, 56});
    mark.name = "adMark";
    // Both components belong to the mark's node and not to the button's, unlike in the shop, where
    // the waiter is on the reward button itself.
    mark.add<ElementButtonIcon>();
    mark.add<AdElementRewardWaiter>();
    return spin;
}

} // namespace

PanelFortuna& wheelScreen(Node& parent) {
    auto& fortuna = panel<PanelFortuna>(parent, "PanelFortuna");
    const Page frame = page(fortuna, {"Колесо фортуны", "Wheel of fortune"});
    fortuna.count_coins = coinCounter(frame.column, "count_coins");
    // The size is read before pinning, because pin sets a size too. It also gives the title's
    // right margin, so that a long title ends one gap before the pill.
    const Vec2 pill = fortuna.count_coins->node().size();
    fortuna.count_coins->node().pin(anchor::topRight, {-margin, -margin}, pill);
    frame.title.setAlign(TextAlign::left);
    frame.title.setMargin({.left = 8, .right = pill.x + gap});

    fortuna.wheelFortuna = fortuna.node().add<WheelFortunaController>();
    setPace(*fortuna.wheelFortuna);
    stack(frame.body, 0, {margin, 0, margin, 8});
    // The equal spacers on both sides of the wheel share the spare height, which centres it above
    // the notes.
    spacer(frame.body);
    wheels(frame.body, *fortuna.wheelFortuna);
    spacer(frame.body);
    notes(frame.body, fortuna);
    fortuna.Button_rotatewheel = spinButton(frame.footer);

    fortuna.prefGift = giftTemplate();
    // The order counts: the picture numbered i ends up at index i of giftsimages.
    for (const char* art : {"Art/gift0", "Art/gift1", "Art/gift2", "Art/gift3"})
        fortuna.giftsimages.push_back(Sprite::load(art));
    return fortuna;
}

} // namespace lt
