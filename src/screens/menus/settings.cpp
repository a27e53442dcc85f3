/*
 * Builds the settings page. The section helpers append to the same scrolled list, so the order of
 * their calls in settingsScreen is the order on the page, and they store their controls in
 * MenuConfigSystem. Music, sound, vibration, level and theme can also be set on other screens:
 * those copies arrive in `shared`, the sections here add their own, and at the end the whole
 * vectors move into the menu. One menu thus holds all the copies that were gathered.
 */
#include "menus/settings/menu_config_system.h"
#include "menus/settings/menu_name_edit.h"
#include "screens/menus/menu_screens.h"
#include "screens/menus/shared_controls.h"
#include "ui/panels/content_start_position.h"
#include "ui/widgets/my_dropdown.h"
#include "ui/widgets/my_input_field.h"
#include "ui/widgets/toggle_menu.h"

namespace lt {
using namespace style;
namespace {

// For rows of which the menu needs the toggle alone; the rest of the row stays in the node tree.
Ref<Toggle> option(Node& list, const std::string& name, const Text& text) {
    return toggleRow(list, name, text).tMP_toggle;
}

void general(MenuConfigSystem& menu, Node& list) {
    // In both languages at once, for someone who cannot read the present one.
    menu.Button_changelang = button(list, "Button_changelang", {"Язык · Language", "Language · Язык"}, "language");
    menu.Button_tutorial = button(list, "Button_tutorial", {"Как играть", "How to play"}, "school");
}

void sound(MenuConfigSystem& menu, Node& list, SharedControls& shared) {
    heading(list, {"Звук", "Sound"});
    // If the game menu was built before, the vector now holds its tile first and this option
    // second. In the opposite order the tile would not reach the settings.
    shared.music.push_back(option(list, "togglemusic", {"Музыка", "Music"}));
    shared.sfx.push_back(option(list, "togglesfx", {"Звуки", "Sounds"}));
    shared.vibro.push_back(option(list, "togglevibro", {"Вибрация", "Vibration"}));
    menu.ToggleQuietmode = option(list, "ToggleQuietmode", {"Тишина с 22:00 до 8:00", "Quiet from 22:00 to 8:00"});
}

void look(MenuConfigSystem& menu, Node& list, SharedControls& shared) {
    heading(list, {"Оформление", "Look"});
    // The result is not needed here, as the choice is also kept in `shared`, from where
    // settingsScreen hands it on as SelectThemeColor.
    shared.themeChoice(list);
    menu.defaultsprite = cardSprite(gap);
    menu.ToggleSmoothTurnCell = option(list, "ToggleSmoothTurnCell", {"Плавный маркер", "Smooth marker"});
    menu.ToggleTypedWordlikemarker =
        option(list, "ToggleTypedWordlikemarker", {"Слово в цвет маркера", "Word in the marker's colour"});
    menu.ToggleFlyLetters = option(list, "ToggleFlyLetters", {"Летящие буквы", "Flying letters"});
    menu.ToggleWaveField = option(list, "ToggleWaveField", {"Волна по фону", "Wave on the background"});
}

void playedWords(MenuConfigSystem& menu, Node& list) {
    heading(list, {"Список слов", "Played words"});
    menu.SelectWordsList = dropdown(list, "SelectWordsList", {"Вид списка", "View of the list"});
    // A path is plain text to the compiler, so a renamed picture goes unnoticed until these lines
    // run.
    menu.IconSelectWordsList = {Sprite::load("Art/view_column"), Sprite::load("Art/view_near"),
                                Sprite::load("Art/view_apart"), Sprite::load("Art/view_ladder")};
    menu.ToggleMarkIsertLetter = option(list, "ToggleMarkIsertLetter", {"Выделять новую букву", "Mark the new letter"});
    menu.ToggleShowLenghtWords = option(list, "ToggleShowLenghtWords", {"Показывать длину слов", "Show word lengths"});
}

void keyboard(MenuConfigSystem& menu, Node& list) {
    // The whole section, heading included, stands in a column of its own, so that the menu can
    // handle it as one through keyboardOptions.
    Node& group = column(list);
    menu.keyboardOptions = group;
    heading(group, {"Клавиатура", "Keyboard"});
    Node& shape = row(group);
    menu.SelectKeyboardlayout = dropdown(shape, "SelectKeyboardlayout", {"Раскладка", "Layout"});
    menu.SelectNumberAlphaRow = dropdown(shape, "SelectNumberAlphaRow", {"Число рядов", "Rows"});
    grow(menu.SelectKeyboardlayout->node());
    grow(menu.SelectNumberAlphaRow->node());
    menu.ToggleMarkVowel = option(group, "ToggleMarkVowel", {"Выделять гласные", "Mark the vowels"});
}

MenuNameEdit& names(Node& list) {
    // The component goes on the settings list itself and not on a node of its own, while the note
    // and the container become entries of that list.
    auto& edit = list.add<MenuNameEdit>();
    const Text note{"Имена действуют в новых играх, и по ним ведутся лучшие результаты.",
                    "The names apply to new games, and the best results are kept under them."};
    Label& info = themed(label(list, "ChangeInfo", note, leftAligned(sized(bodyText, 26))));
    info.setMargin(Insets::symmetric(12, 0));
    edit.ChangeInfo = info.node();
    edit.Container = column(list, 8);
    edit.prefPlayerNamenputField = {"name", {}, [](Node& node) -> MyInputField& {
                                        // input() makes a child with a MyInputField of its own.
                                        // The outer one takes over that one's references, so
                                        // whoever uses the template's answer reaches the inner
                                        // text field and its caption.
                                        auto& made = node.add<MyInputField>();
                                        const MyInputField& parts = input(stack(node).node(), "playerName", {});
                                        made.tMP_InputField = parts.tMP_InputField;
                                        made.AboveLabel = parts.AboveLabel;
                                        return made;
                                    }};
    return edit;
}

void players(MenuConfigSystem& menu, Node& list, SharedControls& shared) {
    heading(list, {"Игроки", "Players"});
    shared.levelChoice(list);
    menu.ToggleMotivationMessage = option(list, "ToggleMotivationMessage", {"Реплики робота", "The robot's remarks"});
    menu.ToggleLongName = option(list, "ToggleLongName", {"Уменьшать длинные имена", "Shrink long names to fit"});
    menu.Button_changename = button(list, "Button_changename", {"Изменить имена", "Change the names"}, "edit");
    menu.menuNameEdit = names(list);
}

void dictionary(MenuConfigSystem& menu, Node& list) {
    heading(list, {"Словарь", "Dictionary"});
    // Unlike option(), this keeps the whole row, whose caption, like that of the button below, is
    // still empty here.
    menu.ToggleAddWord = toggleRow(list, "ToggleAddWord", {});
    menu.Button_dropdict = button(list, "Button_dropdict", {}, "settings_backup_restore");
}

void device(MenuConfigSystem& menu, Node& list) {
    heading(list, {"Устройство", "Device"});
    menu.ToggleSaveBattery = option(list, "ToggleSaveBattery", {"Беречь заряд", "Save battery"});
    menu.ToggleSleepmode = option(list, "ToggleSleepmode", {"Экран может гаснуть", "Let the screen sleep"});
}

void about(MenuConfigSystem& menu, Node& list) {
    heading(list, {"Об игре", "About"});
    menu.Button_rateapp = button(list, "Button_rateapp", {"Оценить игру", "Rate the game"}, "star");
    menu.Button_othergames = button(list, "Button_othergames", {"Другие игры", "Other games"}, "open_in_new");
}

} // namespace

// `shared` comes by value, so this function owns it and can empty it at the end. The screens that
// add to it must be built before this call.
MenuConfigSystem& settingsScreen(Node& parent, SharedControls shared) {
    auto& menu = panel<MenuConfigSystem>(parent, "menuConfigSystem");
    const Page screen = page(menu, {"Настройки", "Settings"});
    menu.optionsList = scrollColumn(screen.body, "settings");
    Node& list = *menu.optionsList->content;
    list.add<ContentStartPosition>();

    general(menu, list);
    sound(menu, list, shared);
    look(menu, list, shared);
    playedWords(menu, list);
    keyboard(menu, list);
    players(menu, list, shared);
    dictionary(menu, list);
    device(menu, list);
    about(menu, list);

    spacer(screen.footer);
    menu.version = themed(label(screen.footer, "version", {}, captionText));

    // This comes last, once the sound, look and players sections have added their controls.
    // Anything put into `shared` after the moves would not reach the menu.
    menu.SelectLevelRobot = std::move(shared.levels);
    menu.SelectThemeColor = std::move(shared.themes);
    menu.togglesfx = std::move(shared.sfx);
    menu.togglemusic = std::move(shared.music);
    menu.togglevibro = std::move(shared.vibro);
    return menu;
}

} // namespace lt
