/*
 * Builds the menu of a running game: toggle tiles, the marker, level and theme choices, and the
 * actions for the turn and the game. Most references go straight to MenuMiniConfig. The music,
 * sound, vibration, level and theme controls exist in the settings as well, so they are collected
 * in `shared` and have to be added before settingsScreen takes that object over.
 */
#include "engine/controls/toggle.h"
#include "menus/menu_mini_config.h"
#include "model/config/color_controller.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/shared_controls.h"
#include "ui/sound/ui_on_click.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/my_dropdown.h"

namespace lt {
using namespace style;
namespace {

/// A switch small enough to stand three in a row: lit and ticked while it is on.
Toggle& tile(Node& row, const std::string& name, const Text& text, const std::string& glyph) {
    // The width of 0 is only a start, as grow gives the tiles equal parts of the row. Of the 112
    // in height, the symbol takes 14 to 62 from the top, and the caption begins at 112 - 10 - 36 =
    // 66.
    Node& node = grow(row.addChild(name).setSizeDelta({0, 112}));
    Image& face = card(node);
    Image& symbol = icon(node, glyph);
    symbol.node().pin(anchor::top, {0, -14}, {48, 48});
    label(node, "Label", text, colored(captionText, ink)).node().band(anchor::bottom, 10, 36, 10);
    Node& tick = icon(node, "check").node().pin(anchor::topRight, {-12, -12}, {28, 28});

    node.add<UIOnClick>();
    auto& toggle = node.add<Toggle>();
    // The captured references stay good after this call, because they name parts of the tile's own
    // node, on which the toggle sits as well.
    toggle.onShow.add([&face, &symbol, &tick](bool on) {
        face.setColor(on ? ColorController::CELLPath : paper);
        symbol.setColor(on ? blue : ColorController::LightGray);
        tick.setActive(on);
    });
    return toggle;
}

/// It takes the room of a hidden neighbour.
Button& action(Node& row, const std::string& name, const Text& text, const std::string& glyph) {
    Button& made = button(row, name, text, glyph);
    grow(made.node()).setHeight(96);
    auto& parts = *made.node().get<button_menu>();
    // The icon ends at 24 + 48 = 72, which leaves 16 before the text at 88.
    parts.BGLogo->node().pin(anchor::left, {24, 0}, {48, 48});
    parts.Label->node().stretch({88, 6, 12, 6});
    parts.Label->setFontSize(30);
    // Two of them share a row, so a long caption shrinks onto one line.
    parts.Label->setOverflow(Overflow::ellipsis);
    parts.Label->setMinFontSize(22);
    return made;
}

} // namespace

MenuMiniConfig& gameMenuScreen(Node& parent, SharedControls& shared) {
    auto& menu = panel<MenuMiniConfig>(parent, "menuMiniConfig");
    Node& body = sheet(menu, {"Меню", "Menu"}).body;

    Node& sounds = row(body);
    // This tile goes into the vector ahead of the option that the settings add later for the same
    // value.
    shared.music.emplace_back(tile(sounds, "togglemusic", {"Музыка", "Music"}, "music_note"));
    shared.sfx.emplace_back(tile(sounds, "togglesfx", {"Звуки", "Sounds"}, "volume_up"));
    shared.vibro.emplace_back(tile(sounds, "togglevibro", {"Вибрация", "Vibration"}, "vibration"));

    Node& board = row(body);
    menu.ToggleTypeInsert = tile(board, "ToggleTypeInsert", {"Метки клеток", "Cell marks"}, "help_center");
    menu.ToggleBgField = tile(board, "ToggleBgField", {"Фон поля", "Background"}, "layers");
    menu.ToggleLines = tile(board, "ToggleLines", {"Сетка", "Grid"}, "grid_on");

    Node& choices = column(body, 8, {.bottom = 8});
    Node& play = row(choices);
    menu.SelectMarker = dropdown(play, "SelectMarker", {"Маркер", "Marker"}, Ground::card);
    grow(menu.SelectMarker->node());
    grow(shared.levelChoice(play, Ground::card));
    shared.themeChoice(choices, Ground::card);

    Node& turn = row(body);
    menu.Button_skipturn = action(turn, "Button_skipturn", {"Пропустить ход", "Skip a turn"}, "skip_next");
    menu.button_cancelturn = action(turn, "button_cancelturn", {"Отменить слово", "Cancel word"}, "undo");
    Node& game = row(body);
    menu.Button_history = action(game, "Button_history", {"Все слова", "All words"}, "history");
    menu.Button_exittomainmenu = action(game, "Button_exittomainmenu", {"Выйти", "Exit"}, "logout");
    menu.button_playagain = primaryButton(body, "button_playagain", {"Играть снова", "Play again"});
    menu.button_playagain->node().setHeight(96);
    return menu;
}

} // namespace lt
