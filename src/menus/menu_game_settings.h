#pragma once

#include "engine/graphics/sprite.h"
#include "model/game/game.h"
#include "model/storage/core_set_settings_controller.h"
#include "ui/panels/mono_panel.h"

namespace lt {

class MenuController;
class MyDropdown;
class MyInputField;

/// Sets up a new game. Its state is the store's record, saved at every change; the size and the number of players
/// always suit each other.
class MenuGameSettings : public MonoPanel {
public:
    CoreSetSettingsController& coreSettingsController = CoreSetSettingsController::CoreBuild();
    Ref<MenuController> menuController;
    Ref<MyInputField> InputFieldFirstWord;
    Ref<Node> firstWordRow; ///< the input with its two buttons
    Ref<Button> WordInfo;
    Ref<Button> Reword;
    Ref<MyDropdown> SelectCounPlayers;
    Ref<MyDropdown> SelectFieldSize;
    Ref<MyDropdown> SelectTimer;
    Ref<Toggle> ToggleDiagonal;
    Ref<Button> ButtonStartGame;
    Sprite indicator; ///< marks the options that suit the other choice

    void ActionShowPanel() override;
    void ActionBack() override { ActionHidePanel(); }
    /// Loads the choices of the main menu's game type and language, and draws a new starting word.
    void SetConfig();

    void ActionStartGame();
    GameSettings MakeGameSettings() const;
    /// Replaces the current game. The settings must be valid.
    void InitializationGame(GameSettings settings);

    /// A number is a size; a dictionary word is the starting word; any other text counts by its length.
    void ActionFirstWord(const std::string& text);
    void ActionReword();
    void ActionWordInfo();
    void ActionCountPlayers(int index);
    void ActionFieldSize(int index);
    void ActionTimer(int index);
    void ActionDiagonal(bool on);

    /// Of two that are equally near, the earlier. `valid` is not empty.
    static int NearestValue(int preferred, const std::vector<int>& valid);

private:
    CoreSetSettingsController::GameSetSettings& chosen() const { return coreSettingsController.gameSetSettings; }
    int chosenSide() const;
    void setCaptions();
    void bindControls();
    void setSize(int index);
    /// The number of players follows.
    void changeSize(int index);
    /// Also saves the record.
    void setFirstWord(const std::string& word);
    /// Each marks the options that suit the given choice, and moves its own to the nearest of them.
    void MarkFieldsByPlayer(int playersIndex);
    void MarkPlayersByField(Vec2i sizeIndex);
    int markSuitable(MyDropdown& choice, int preferred, const std::function<bool(int)>& suitable);
};

} // namespace lt
