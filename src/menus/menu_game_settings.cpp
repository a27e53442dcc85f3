/*
 * Lets the player choose the options of a new game, stores them, and starts the game from them.
 * The choices are kept as indices into the option lists, in a record picked by the game type and
 * language of the main menu. SetConfig loads that record whenever the panel is shown, and the
 * handlers of the controls change and save it. A change of size or players moves the other choice
 * if needed, and may draw a new starting word. MakeGameSettings turns the indices into values, and
 * ActionStartGame checks them before it replaces the current game.
 */
#include "menus/menu_game_settings.h"

#include "base/unicode.h"
#include "coins/shop/menu_shop.h"
#include "flow/turns/server_controller.h"
#include "flow/turns/tick_controller.h"
#include "flow/tutorial.h"
#include "menus/choice_texts.h"
#include "menus/info/panel_word_info.h"
#include "menus/menu_controller.h"
#include "menus/menu_main.h"
#include "menus/settings/menu_config_system.h"
#include "model/game/validation.h"
#include "text/localization_text.h"
#include "ui/messages/popup_message.h"
#include "ui/widgets/my_dropdown.h"
#include "ui/widgets/my_input_field.h"

#include <algorithm>

namespace lt {
namespace {

// The dropdowns and the saved record both hold indices into these lists, so a new order or an
// insertion changes what the records already saved mean.
constexpr auto& sides = CoreSetSettingsController::fieldssizelist;
constexpr auto& playerCounts = CoreSetSettingsController::countplayerlist;
constexpr auto& moveSeconds = CoreSetSettingsController::timerlist;

/// Whether every player gets as many moves.
bool suits(Vec2i sizeIndex, int playersIndex) {
    // The row of the starting word is left out. A 5x5 board leaves 5 * 4 = 20 cells, which suit 2
    // players but not 3 (20 % 3 = 2). Two players suit every square board, since side * (side - 1)
    // is even.
    return sides[sizeIndex.x] * (sides[sizeIndex.y] - 1) % playerCounts[playersIndex] == 0;
}

/// A number names a size; any other text names one by its length, if that is a size.
int sideNamedBy(const std::string& text) {
    // Numbers out of range go to the nearest end: if the sides ran from 5 to 9, 12 would give 9. A
    // text whose length is no size gives the smallest side.
    if (const std::optional<int> number = parseInt(text))
        return std::clamp(*number, sides.front(), sides.back());
    const int length = letterCount(text);
    return std::ranges::find(sides, length) != sides.end() ? length : sides.front();
}

WordController& dictionary() {
    return CoreController::CoreBuild().wordController;
}

} // namespace

void MenuGameSettings::ActionShowPanel() {
    MonoPanel::ActionShowPanel();
    SetConfig();
}

void MenuGameSettings::SetConfig() {
    const GameSettings& kind = menuController->menuMain->gameSettings;
    // The key must be set before Load, and the record loaded before the controls are bound,
    // because they take their first values from it.
    coreSettingsController.namepref = CoreSetSettingsController::keyFor(kind);
    coreSettingsController.Load();
    setCaptions();
    bindControls();
    // The size gives way to the loaded number of players. The second call then finds that number
    // suitable, so it sets the marks and moves nothing.
    MarkFieldsByPlayer(chosen().indexcountplayers);
    MarkPlayersByField(chosen().indexfieldsize);
    ActionReword();

    firstWordRow->setActive(kind.gametype != GameType::online);
    // The choice of the robot's level is active for a single game and inactive for friends and
    // online; the other two types leave it as it was.
    if (kind.gametype != GameType::tutorial && kind.gametype != GameType::none)
        menuController->menuConfigSystem->SetActiveSelectLevelRobot(kind.gametype == GameType::single);
}

void MenuGameSettings::setCaptions() {
    InputFieldFirstWord->AboveReplaceLocallization(LocalizationText::index35());
    SelectCounPlayers->AboveReplaceLocallization(LocalizationText::index35_1());
    SelectFieldSize->AboveReplaceLocallization(LocalizationText::index35_3());
    SelectTimer->AboveReplaceLocallization(LocalizationText::index35_2());
    SelectTimer->OverAboveLabel->setText(LocalizationText::index35_2_1_0());
    SelectFieldSize->OverAboveLabel->setText(LocalizationText::index35_3_1());
}

void MenuGameSettings::bindControls() {
    SetDropDown(
        SelectCounPlayers->tMP_Dropdown, [this](int index) { ActionCountPlayers(index); }, numberTexts(playerCounts),
        chosen().indexcountplayers);
    SetDropDown(
        SelectFieldSize->tMP_Dropdown, [this](int index) { ActionFieldSize(index); }, boardSizeTexts(),
        chosen().indexfieldsize.x);
    SetDropDown(
        SelectTimer->tMP_Dropdown, [this](int index) { ActionTimer(index); },
        textsOf(moveSeconds, TickController::GetTimeFormat), chosen().idextimer);
    SetToggle(
        ToggleDiagonal, [this](bool on) { ActionDiagonal(on); }, chosen().diagonal);
    SetInputField(InputFieldFirstWord->tMP_InputField, [this](const std::string& text) { ActionFirstWord(text); });
    // The longest word that can fill a row is as long as the largest side.
    InputFieldFirstWord->tMP_InputField->characterLimit = sides.back();
    SetButton(WordInfo, [this] { ActionWordInfo(); });
    SetButton(Reword, [this] { ActionReword(); });
    SetButton(ButtonStartGame, [this] { ActionStartGame(); });
}

int MenuGameSettings::NearestValue(int preferred, const std::vector<int>& valid) {
    // Pairs compare by distance first and by index second. For 3 among {1, 2, 4} they are (2, 1),
    // (1, 2) and (1, 4), so 2 wins. An empty list has no minimum, hence the precondition.
    return std::ranges::min(valid, {},
                            [preferred](int index) { return std::pair(std::abs(index - preferred), index); });
}

// Returns the index now selected, which is `preferred` itself if that suits. At least one option
// has to suit, or NearestValue gets an empty list.
int MenuGameSettings::markSuitable(MyDropdown& choice, int preferred, const std::function<bool(int)>& suitable) {
    Dropdown& dropdown = *choice.tMP_Dropdown;
    std::vector<int> valid;
    for (int index = 0; index < std::ssize(dropdown.options()); ++index) {
        if (suitable(index))
            valid.push_back(index);
        dropdown.setOptionImage(index, suitable(index) ? indicator : Sprite{});
    }
    // Without notification, since the handler would start marking the other dropdown in the middle
    // of this one.
    dropdown.setValueWithoutNotify(NearestValue(preferred, valid));
    return dropdown.value();
}

void MenuGameSettings::MarkFieldsByPlayer(int playersIndex) {
    setSize(markSuitable(*SelectFieldSize, chosen().indexfieldsize.x, [=](int size) {
        return suits({size, size}, playersIndex);
    }));
}

void MenuGameSettings::MarkPlayersByField(Vec2i sizeIndex) {
    chosen().indexcountplayers = markSuitable(*SelectCounPlayers, chosen().indexcountplayers,
                                              [=](int players) { return suits(sizeIndex, players); });
}

int MenuGameSettings::chosenSide() const {
    return sides[chosen().indexfieldsize.x];
}

void MenuGameSettings::setSize(int index) {
    // Boards are square, which is why chosenSide can read x alone.
    chosen().indexfieldsize = {index, index};
}

// The reverse of ActionCountPlayers: here the size stays and the players move. The second call
// only renews the marks of the sizes. Nothing is saved yet; the callers do that through
// setFirstWord.
void MenuGameSettings::changeSize(int index) {
    setSize(index);
    MarkPlayersByField(chosen().indexfieldsize);
    MarkFieldsByPlayer(chosen().indexcountplayers);
}

void MenuGameSettings::setFirstWord(const std::string& word) {
    chosen().firstword = toUpper(word);
    // Setting the text with notification would lead back into ActionFirstWord.
    InputFieldFirstWord->tMP_InputField->setTextWithoutNotify(chosen().firstword);
    coreSettingsController.Save();
}

void MenuGameSettings::ActionFirstWord(const std::string& text) {
    const int side = sideNamedBy(text);
    // Side minus the smallest side is the index only as long as the list rises in steps of one:
    // from 5 upwards, 7 has index 2.
    changeSize(side - sides.front());
    // The length is compared again because a word that fits no size was given the smallest side.
    if (!parseInt(text) && letterCount(text) == side && dictionary().CheckWordInMain(text))
        setFirstWord(text);
    else
        ActionReword();
}

void MenuGameSettings::ActionReword() {
    setFirstWord(dictionary().GetAnyWordByLenght(chosenSide()));
}

void MenuGameSettings::ActionFieldSize(int index) {
    changeSize(index);
    ActionReword();
}

void MenuGameSettings::ActionCountPlayers(int index) {
    chosen().indexcountplayers = index;
    MarkFieldsByPlayer(index);
    MarkPlayersByField(chosen().indexfieldsize);
    // The word stays if the size did. If 3 players turn 5x5 into 6x6, the word of five letters no
    // longer fills a row and is replaced.
    if (letterCount(chosen().firstword) != chosenSide())
        ActionReword();
    // Needed when the word was kept, as only a new word saves the record by itself.
    coreSettingsController.Save();
}

void MenuGameSettings::ActionTimer(int index) {
    chosen().idextimer = index;
    coreSettingsController.Save();
}

void MenuGameSettings::ActionDiagonal(bool on) {
    chosen().diagonal = on;
    coreSettingsController.Save();
}

void MenuGameSettings::ActionWordInfo() {
    PanelWordInfo::Build()->ShowWordInfo(PanelWordInfo::describe(InputFieldFirstWord->tMP_InputField->text()));
}

GameSettings MenuGameSettings::MakeGameSettings() const {
    const GameSettings& kind = menuController->menuMain->gameSettings;
    GameSettings settings{.gametype = kind.gametype,
                          .lang = kind.lang,
                          .fieldsize = {sides[chosen().indexfieldsize.x], sides[chosen().indexfieldsize.y]},
                          .firstword = chosen().firstword,
                          .countplayers = playerCounts[chosen().indexcountplayers],
                          .timer = moveSeconds[chosen().idextimer],
                          .diagonal = chosen().diagonal,
                          .onlyfriends = chosen().onlyfriends};
    // Player indices start at 0, so with 4 players the draw is from 0 to 3.
    settings.firstturn = randomInt(0, settings.countplayers - 1);
    // Comes last, so that the tutorial's fixed settings win over the choices and the draw above.
    Tutorial::Build().SetSetting(settings);
    return settings;
}

void MenuGameSettings::InitializationGame(GameSettings settings) {
    CoreController::CoreBuild().setUpGame(std::move(settings));
    menuController->menuShop->SetBonusCoinsCurrentField();
}

void MenuGameSettings::ActionStartGame() {
    GameSettings settings = MakeGameSettings();
    // Checked before InitializationGame, so that a refusal leaves the current game as it was.
    if (!isValid(settings)) {
        // Only a dictionary without a usable word of this length leads here.
        PopupMessage::Build()->SetOnceFastText(LocalizationText::index36_3(), ColorController::Popup1);
        return;
    }
    InitializationGame(std::move(settings));
    CoreController& core = CoreController::CoreBuild();
    // The names go in before the save is added and the game runs, because setUpGame has just
    // replaced the game.
    core.playersController.SetNamePlayers(configuration().playersname);
    core.saveController.GameStateAddSave(CoreConfigController::limitsaves);
    ServerController::Build()->RunGame();
}

} // namespace lt
