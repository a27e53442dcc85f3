/*
 * Builds the main menu as one column: a row of round buttons, the logo, and a row for each of
 * three game types. A type's row begins with the button that starts it, and withScores then adds
 * the button of its score table; MenuMain keeps the references to both.
 */
#include "menus/menu_main.h"
#include "model/config/color_controller.h"
#include "screens/coins/coin_screens.h"
#include "screens/menus/menu_screens.h"
#include "screens/style.h"
#include "ui/widgets/buttons.h"

namespace lt {
using namespace style;
namespace {

/// Answers the last tile.
Image& letterTiles(Node& parent, std::string_view word, Color color) {
    constexpr float size = 90;
    HorizontalLayout& tiles = line(parent.addChild("tiles"), 10);
    tiles.alignment = anchor::center;
    Image* tile = nullptr;
    // One tile is made per char, so the word must consist of single-byte letters, and it must not
    // be empty, since the last tile is answered. Six tiles of 90 with gaps of 10 come to 590.
    for (const char letter : word) {
        tile = &card(tiles.node().addChild("tile").setSizeDelta({size, size}), color, 20);
        tile->node().addChild("letter").stretch().add<Label>(std::string{letter}, sized(titleText, 56));
    }
    return *tile;
}

void logo(Node& parent) {
    Node& words = column(parent, 14);
    letterTiles(words, "LETTER", paper);
    letterTiles(words, "TRAIL", ColorController::CELLPath).setColor(ColorController::CELLTarget);
}

/// Adds the button of a game type's score table to the row of the type's own button.
Button& withScores(Button& play, const std::string& name) {
    constexpr float height = 128;
    auto& parts = *play.node().get<button_menu>();
    parts.Label->setFontSize(40);
    grow(play.node()).setHeight(height);
    // The new button goes into the parent of `play`, so `play` needs a row of its own, as
    // row(games) gives it. Being added second, the scores stand after it.
    Button& scores = iconButton(*play.node().parent(), name, "emoji_events", gold);
    scores.node().setSizeDelta({height - 4, height});
    scores.node().get<button_menu>()->BGLogo->node().setSizeDelta({64, 64});
    return scores;
}

} // namespace

MenuMain& mainMenuScreen(Node& parent) {
    auto& menu = panel<MenuMain>(parent, "menuMain");
    backdrop(*menu.Panel);
    Node& screen = stack(safeColumn(*menu.Panel), 0, Insets::all(24)).node();

    Node& top = row(screen);
    menu.Button_config = roundButton(top, "Button_config", "settings");
    spacer(top);
    menu.Button_fortuna = roundButton(top, "Button_fortuna", "donut_large", berry);
    menu.Button_shop = coinCounter(top, "Button_shop");

    // The spacers share the free height by weight, 3 + 5 + 5 = 13: with 260 to spare, 60 lie above
    // the logo, 100 below it and 100 below the buttons.
    spacer(screen, 3);
    logo(screen);
    spacer(screen, 5);

    Node& games = column(screen, margin, Insets::symmetric(24, 0));
    menu.Button_single = primaryButton(row(games), "Button_single", {"С роботом", "With robot"}, "smart_toy");
    menu.Button_localscoresingle = withScores(*menu.Button_single, "Button_localscoresingle");
    menu.Button_friend = button(row(games), "Button_friend", {"С друзьями", "With friends"}, "people");
    menu.Button_localscorefriends = withScores(*menu.Button_friend, "Button_localscorefriends");
    menu.Button_online = button(row(games), "Button_online", {"Онлайн", "Online"}, "public");
    menu.Button_onlinescore = withScores(*menu.Button_online, "Button_onlinescore");
    spacer(screen, 5);
    return menu;
}

} // namespace lt
