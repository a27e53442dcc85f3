#pragma once

#include "engine/graphics/sprite.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "text/language.h"
#include "ui/panels/mono_panel.h"

namespace lt {

class Label;
class MenuController;
class MenuNameEdit;
class MyDropdown;
class ScrollView;
class toggle_menu;

/// The settings screen. Its start hook also starts the application, so it is the last component of the scene.
/// A control held in a list has copies on other panels, which all show the same value.
class MenuConfigSystem : public MonoPanel {
public:
    static inline Signal<>& GlobalChangeLang = Language::GlobalChangeLang;

    /// Loads the configuration, so that no creation hook sees, or saves, the defaults.
    MenuConfigSystem();

    CoreController& coreController = CoreController::CoreBuild();
    CoreConfigController& coreConfigController = CoreConfigController::CoreBuild();

    Ref<MenuController> menuController;
    std::vector<Ref<MyDropdown>> SelectLevelRobot;
    Ref<Button> Button_changelang;
    Ref<Button> Button_othergames;
    Ref<Toggle> ToggleSaveBattery;
    Ref<Toggle> ToggleSleepmode;
    Ref<Toggle> ToggleMarkVowel;
    Ref<Toggle> ToggleMotivationMessage;
    Ref<Toggle> ToggleFlyLetters;
    Ref<Toggle> ToggleLongName;
    Ref<Toggle> ToggleMarkIsertLetter;
    Ref<Toggle> ToggleShowLenghtWords;
    Ref<Toggle> ToggleTypedWordlikemarker;
    Ref<Toggle> ToggleWaveField;
    std::vector<Ref<MyDropdown>> SelectThemeColor;
    Ref<MyDropdown> SelectWordsList;
    std::array<Sprite, 4> IconSelectWordsList;
    Ref<Label> version;
    Ref<toggle_menu> ToggleAddWord;
    Ref<Button> Button_dropdict;
    Ref<Toggle> ToggleSmoothTurnCell;
    Ref<MyDropdown> SelectNumberAlphaRow;
    Ref<MyDropdown> SelectKeyboardlayout;
    Ref<MenuNameEdit> menuNameEdit;
    Ref<Button> Button_tutorial;
    Ref<Button> Button_changename;
    Ref<Button> Button_rateapp;
    Sprite defaultsprite; ///< of a theme option, tinted with the theme's background
    std::vector<Ref<Toggle>> togglesfx;
    std::vector<Ref<Toggle>> togglemusic;
    std::vector<Ref<Toggle>> togglevibro;
    Ref<Toggle> ToggleQuietmode;
    /// The list of options, and among them the keyboard's, which its preview must not cover.
    Ref<ScrollView> optionsList;
    Ref<Node> keyboardOptions;

    void ActionShowPanel() override;
    void ActionBack() override;
    /// Fills and binds every control, and applies the frame rate, the theme and the screen's sleep.
    void SetConfig();

    /// Sets the language: 0 Russian, 1 English.
    void AskSelectLang(int language);
    void SetActiveSelectLevelRobot(bool shown);
    /// `message` is 0 for the first request and 1 for a repeated one. Either callback may be empty.
    void RateApp(std::function<void()> accept, std::function<void()> cancel, int message);
    void ActionHowPlay();

    void ActionThemeColor(int index);
    void ActionLevelRobot(int level);
    void ActionSaveBattery(bool on);
    void ActionSleepMode(bool on);

    void SetSFX(bool on);
    void SetMusic(bool on);
    void SetVibro(bool on);
    /// During quiet hours switching it on mutes the game and asks whether to bring the sounds back.
    void ActionQuietMode(bool on);

protected:
    void awake() override;
    void start() override;

private:
    using SetSounds = ConfigSystem::SetSounds;

    // menu_config_system.cpp
    void bindSwitches();
    void bindKeyboard();
    void bindChoices();
    void bindThemes();
    void bindDictionary();
    void bindButtons();
    void previewKeyboard();
    void bringKeyboardOptionsUp();
    void askLanguage();
    void askDictionaryReset();

    // start_up.cpp
    void askAboutSounds();
    void askAboutTheme();
    void askAboutTutorial();

    // sound_switches.cpp
    void bindSounds();
    void setSound(bool SetSounds::*which, bool on);
    void applySounds(SetSounds sounds);
    void showSounds();
    /// Applies the user's own switches.
    void SetAllSoundsByUserSet();
    void chooseAllSounds(bool on);
    static bool mustKeepQuiet();
    void askToRestoreSounds();
};

} // namespace lt
