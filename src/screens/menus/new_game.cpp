/*
 * Builds the page on which a new game is set up. The options stand in a scrolled form, while the
 * start button is in the page's footer and so stays in view. The references go to
 * MenuGameSettings, but the level choice is made through `shared`, which must happen before the
 * settings take it over.
 */
#include "menus/menu_game_settings.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/shared_controls.h"
#include "ui/widgets/my_dropdown.h"
#include "ui/widgets/my_input_field.h"
#include "ui/widgets/toggle_menu.h"

namespace lt {
using namespace style;
namespace {

MyDropdown& choice(Node& row, const std::string& name) {
    MyDropdown& made = markedDropdown(row, name);
    grow(made.node());
    return made;
}

} // namespace

MenuGameSettings& newGameScreen(Node& parent, SharedControls& shared) {
    auto& menu = panel<MenuGameSettings>(parent, "menuGameSettings");
    const Page screen = page(menu, {"Новая игра", "New game"});
    Node& form = *scrollColumn(screen.body, "form", margin).content;

    HorizontalLayout& word = line(form.addChild("firstWordRow"));
    // Aligned at the bottom, the two buttons stand level with the input itself, even where a
    // caption above makes it taller.
    word.alignment = anchor::bottomLeft;
    menu.firstWordRow = word.node();
    menu.InputFieldFirstWord = input(word.node(), "InputFieldFirstWord", {});
    grow(menu.InputFieldFirstWord->node());
    menu.Reword = iconButton(word.node(), "Reword", "refresh");
    menu.WordInfo = iconButton(word.node(), "WordInfo", "info");

    Node& board = row(form);
    menu.SelectFieldSize = choice(board, "SelectFieldSize");
    menu.SelectCounPlayers = choice(board, "SelectCounPlayers");
    // This is the indicator of the field size's dropdown, which therefore has to be made first.
    menu.indicator = menu.SelectFieldSize->indicator;

    Node& pace = row(form);
    menu.SelectTimer = choice(pace, "SelectTimer");
    grow(shared.levelChoice(pace));

    menu.ToggleDiagonal =
        toggleRow(column(form, 0, {.top = gap}), "ToggleDiagonal", {"Диагональ", "Diagonal"}).tMP_toggle;

    menu.ButtonStartGame = primaryButton(screen.footer, "ButtonStartGame", {"Начать", "Start"});
    grow(menu.ButtonStartGame->node());
    return menu;
}

} // namespace lt
