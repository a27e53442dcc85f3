/*
 * Builds the coin shop as one panel: a scrolling column with the wallet, the facts about coins and
 * two legal buttons, over a footer with the reward button. The helpers create nodes under the
 * parent they are given and return the widgets, and shopScreen stores those in the fields of
 * MenuShop, the object it hands back. What a press does is not decided here, so a button left out
 * of its field would be drawn but unknown to the shop.
 */
#include "coins/ads/rewarded_ad_controller.h"
#include "coins/shop/counter.h"
#include "coins/shop/menu_shop.h"
#include "screens/coins/coin_screens.h"
#include "screens/style.h"
#include "ui/widgets/buttons.h"

namespace lt {

using namespace style;

namespace {

constexpr Color cream = Color::rgb(0xfff6dc);

/// The wallet, large, beside a heap of coins.
Button& balance(Node& parent) {
    // The 272 high card leaves 4 units above and below the 264 rays, which are added before the
    // coins and so lie behind them. The same node carries the card, the CounterCoins and the
    // button, so the whole wallet can be pressed.
    Node& node = parent.addChild("counter_coins_button").setSizeDelta({0, 272});
    card(node, cream, 32);
    Node& heap = node.addChild("heap").setAnchors({0.28f, 0.5f}, {0.28f, 0.5f});
    picture(heap, "rays", Sprite::load("Art/rays"), 264);

    Node& words = node.addChild("words").stretch().setAnchors({0.54f, 0}, {0.94f, 1});
    label(words, "caption", {"У вас монет", "Your coins"}, sized(captionText, 30)).node().band(anchor::center, 68, 48);
    auto& counter = node.add<CounterCoins>();
    counter.background = picture(heap, "background", Sprite::load("Art/coin_heap"), 256).node();
    counter.label = label(words, "balance", {}, sized(titleText, 120));
    counter.label->node().band(anchor::center, -28, 168);
    return pressable(node);
}

// Half of touchSize as the corner radius turns the square plate into a disc. The words take the
// width that the disc leaves.
void fact(Node& list, const Sprite& sprite, Color tint, const Text& title, const Text& detail) {
    Node& entry = row(list, 24);
    Node& disc = plate(entry.addChild("disc").setSizeDelta({touchSize, touchSize}), mist, touchSize / 2).node();
    picture(disc, "icon", sprite, 56, tint);
    Node& words = grow(column(entry, 0));
    label(words, "title", title, leftAligned(sized(valueText, 32)));
    label(words, "detail", detail, leftAligned(colored(sized(bodyText, 26), softInk)));
}

// The prizes and limits in these texts are plain literals, as is the "+1 coin" of the reward
// button. When the rules change, both languages must be edited by hand, Russian first and English
// second in each pair.
void facts(Node& parent) {
    Node& list = column(parent, 24, Insets::all(28));
    card(list, paper, 32);
    fact(list, Sprite::icon("lightbulb"), blue, {"Монета — это подсказка", "A coin buys a hint"},
         {"Она найдёт самое длинное слово и сыграет его за вас.",
          "It finds the longest word on the board and plays it for you."});
    fact(list, Sprite::icon("redeem"), berry, {"Бесплатные монеты", "Free coins"},
         {"До двух на партию каждому игроку.\nОни тратятся первыми.",
          "Up to two a game for each player.\nThey are spent first."});
    fact(list, Sprite::load("Art/wheel_medium"), paper, {"Колесо фортуны", "Wheel of fortune"},
         {"Крутите его в главном меню: до трёх монет за раз.", "Spin it from the main menu for up to three coins."});
}

// Needs a button whose node carries button_menu, since the label is reached through it without a
// check. Both legal buttons grow, so they share the width of their row.
Button& legalButton(Node& parent, const std::string& name, const Text& text) {
    Button& made = button(parent, name, text);
    fixedHeight(grow(made.node()), 96).get<button_menu>()->Label->setFontSize(26);
    return made;
}

} // namespace

MenuShop& shopScreen(Node& parent) {
    auto& shop = panel<MenuShop>(parent, "MenuShop");
    const Page frame = page(shop, {"Монеты", "Coins"});

    // Whatever hangs under content scrolls; the reward button hangs under the footer and so stays
    // in view.
    Node& content = *scrollColumn(frame.body, "scroll", 24).content;
    shop.counter_coins_button = balance(content);
    facts(content);
    Node& legal = row(content);
    shop.button_EULA = legalButton(legal, "button_EULA", {"Лицензионное соглашение", "Licence agreement"});
    shop.button_PP = legalButton(legal, "button_PP", {"Политика конфиденциальности", "Privacy policy"});

    shop.button_reward =
        primaryButton(frame.footer, "button_reward", {"Монета за рекламу", "Watch an ad: +1 coin"}, "smart_display");
    grow(shop.button_reward->node()).add<AdElementRewardWaiter>();
    return shop;
}

} // namespace lt
