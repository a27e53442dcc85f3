/*
 * Binds the controls of the settings screen to the shared configuration. Simple settings go
 * through bindSetting, whose handler stores the value and then runs an optional follow-up.
 * Settings that must also reach the device, the theme or other copies of the control go through an
 * Action method, which stores the value and applies it. SetConfig ties this together and runs on
 * each showing and after each language change, so every bind method must stand being called again.
 */
#include "menus/settings/menu_config_system.h"

#include "base/installation.h"
#include "board/keyboard/alpha_controller.h"
#include "coins/ads/count_access.h"
#include "engine/controls/scroll_view.h"
#include "engine/devices/devices.h"
#include "engine/devices/platform.h"
#include "flow/history/gui_composed_word_list.h"
#include "flow/players/gui_players_controller.h"
#include "menus/choice_texts.h"
#include "menus/menu_controller.h"
#include "menus/menu_main.h"
#include "menus/settings/menu_name_edit.h"
#include "menus/settings/setting_changes.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/dialogs/web_page.h"
#include "ui/messages/popup_message.h"
#include "ui/tweens/move_tweens.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/my_dropdown.h"
#include "ui/widgets/rating_star_controller.h"
#include "ui/widgets/toggle_menu.h"

#include <fmt/core.h>

namespace lt {
namespace {

using Texts = LocalizationText;

/// A handler that stores the value and then calls `after`, if given.
template <class T>
std::function<void(T)> storing(T ConfigSystem::*field, const std::function<void()>& after) {
    // `after` is taken by copy, since the reference may be bound to a temporary, such as the
    // default `{}`, that is gone when the user touches the control. Storing comes first, so the
    // follow-up already reads the new value from the configuration.
    return [field, after](T value) {
        storeSetting(field, value);
        if (after)
            after();
    };
}

void bindSetting(const Ref<Toggle>& toggle, bool ConfigSystem::*field, const std::function<void()>& after = {}) {
    MonoAction::SetToggle(toggle, storing(field, after), configuration().*field);
}

void bindSetting(const MyDropdown& choice, int ConfigSystem::*field, auto options,
                 const std::function<void()>& after = {}) {
    MonoAction::SetDropDown(choice.tMP_Dropdown, storing(field, after), std::move(options), configuration().*field);
}

/// The robot rises from behind the question until it looks over the upper edge.
void raiseIcon(AskItems& question) {
    Node& icon = AskPanel::Build()->PrepareIcon(GUIPlayersController::Build()->roboticon).node();
    icon.setParent(*question.Panel).setSiblingIndex(0).pin(anchor::center, {}, {300, 300});
    auto& rise = icon.getOrAdd<AnimateBaseMoveAnchoredGUI>();
    // The target is half the height of SubPanel plus 57, counted from the centre anchor set above:
    // a height of 400 gives y = 200 + 57 = 257.
    rise.To = {0, question.SubPanel->size().y / 2 + 57};
    rise.Timer = 5;
    rise.RunAnimateBegin();
}

} // namespace

// Binding again on each showing picks up values that were stored elsewhere in the meantime, such
// as the word list and theme chosen in the first-run questions.
void MenuConfigSystem::ActionShowPanel() {
    MonoPanel::ActionShowPanel();
    // Another screen may have hidden the copies, and here the level can always be chosen.
    SetActiveSelectLevelRobot(true);
    SetConfig();
}

// The keyboard may still be up as a preview from previewKeyboard, so it is hidden together with
// the panel.
void MenuConfigSystem::ActionBack() {
    AlphaController::Build()->ActionHidePanel();
    ActionHidePanel();
}

void MenuConfigSystem::SetConfig() {
    menuNameEdit->MakeNameEdit();
    bindSounds();
    bindSwitches();
    bindKeyboard();
    bindChoices();
    bindThemes();
    bindDictionary();
    bindButtons();

    // The stored values take effect through the same methods that the controls call. Each of them
    // also writes its value back and saves, so one pass through here saves at least three times.
    const ConfigSystem& config = configuration();
    ActionSaveBattery(config.savebattery);
    ActionThemeColor(config.themesselector);
    ActionSleepMode(config.sleepmode);
}

void MenuConfigSystem::bindSwitches() {
    SetToggle(
        ToggleSaveBattery, [this](bool on) { ActionSaveBattery(on); }, configuration().savebattery);
    SetToggle(
        ToggleSleepmode, [this](bool on) { ActionSleepMode(on); }, configuration().sleepmode);
    bindSetting(ToggleMotivationMessage, &ConfigSystem::motivationmessage);
    bindSetting(ToggleFlyLetters, &ConfigSystem::flylettereffect);
    bindSetting(ToggleLongName, &ConfigSystem::longname);
    bindSetting(ToggleMarkIsertLetter, &ConfigSystem::markinsertletter);
    bindSetting(ToggleShowLenghtWords, &ConfigSystem::showlenghtwords);
    bindSetting(ToggleTypedWordlikemarker, &ConfigSystem::typedwordlikemarker);
    bindSetting(ToggleWaveField, &ConfigSystem::wavefield);
    bindSetting(ToggleSmoothTurnCell, &ConfigSystem::smoothturncell);
}

void MenuConfigSystem::bindKeyboard() {
    const auto allowRows = [this] {
        // Only layout 0, the first option of SelectKeyboardlayout, leaves the choice of a number
        // row open. Layout 1 locks that control but keeps its stored value.
        SelectNumberAlphaRow->tMP_Dropdown->setInteractable(configuration().keyboardlayout == 0);
    };
    const auto changed = [this, allowRows] {
        allowRows();
        previewKeyboard();
    };
    bindSetting(ToggleMarkVowel, &ConfigSystem::markvowels, changed);
    bindSetting(*SelectNumberAlphaRow, &ConfigSystem::indexSelectNumberAlphaRow,
                numberTexts(CoreConfigController::NumberAlphaRowList), changed);
    bindSetting(*SelectKeyboardlayout, &ConfigSystem::keyboardlayout,
                std::vector{Texts::index32_1(), Texts::index32_2()}, changed);
    // Sets the lock for the stored layout, which otherwise would wait for the first change.
    // `changed` is not used here because it would also raise the keyboard whenever the settings
    // are filled.
    allowRows();
}

// Opens the keyboard only to be looked at: two of the callbacks just hide it and the middle one
// ignores its text, so nothing typed reaches a setting. SetBoard runs again after each change.
void MenuConfigSystem::previewKeyboard() {
    const auto close = [] { AlphaController::Build()->ActionHidePanel(); };
    AlphaController::Build()->SetBoard([close](const std::string&) { close(); }, [](const std::string&) {}, close);
    bringKeyboardOptionsUp();
}

/// The keys rise over the lower part of the screen, so the options that they show go to the top of the list, where
/// each change can be seen at once.
void MenuConfigSystem::bringKeyboardOptionsUp() {
    // Both references are optional; without either of them the preview still opens and the list
    // stays where it is.
    if (!optionsList || !keyboardOptions)
        return;
    Node& content = *optionsList->content;
    const float scale = content.worldScale().y;
    // The scale is the divisor below, so a content scaled to zero has no usable depth.
    if (scale <= 0)
        return;
    // World rectangles are divided by the scale to get the content's own units. With the content's
    // top at 900, the options' top at 600 and a scale of 0.5, the depth is 300 / 0.5 = 600.
    const float depth = (content.worldRect().max.y - keyboardOptions->worldRect().max.y) / scale;
    // The furthest the content can go before its foot leaves the viewport: 2000 high in a viewport
    // of 800 gives 1200, so a depth of 1500 is cut to 1200. A content shorter than the viewport
    // gives 0, which also keeps the upper bound of std::clamp from falling below the lower one.
    const float deepest = std::max(content.size().y - optionsList->viewport->size().y, 0.f);
    content.setAnchoredPosition({content.anchoredPosition().x, std::clamp(depth, 0.f, deepest)});
    // Movement left over from the user's last scroll would carry the list away from this position.
    optionsList->stopMovement();
}

void MenuConfigSystem::bindChoices() {
    std::vector<DropdownOption> views;
    // The size before each push is the index of the option being made, so names and icons pair up
    // in order. There are four icons, and a fifth name would make at() throw.
    for (const std::string& name : Texts::index302())
        views.push_back({name, IconSelectWordsList.at(views.size())});
    bindSetting(*SelectWordsList, &ConfigSystem::selectWordsList, std::move(views));

    for (const auto& choice : SelectLevelRobot) {
        choice->AboveReplaceLocallization(Texts::index35_4());
        SetDropDown(
            choice->tMP_Dropdown, [this](int level) { ActionLevelRobot(level); }, Texts::index31_1(),
            configuration().levelrobot);
    }
}

void MenuConfigSystem::bindThemes() {
    std::vector<DropdownOption> options;
    for (const Themes::Theme& theme : coreConfigController.Themes.ThemeList)
        options.push_back({RichTagsText::TagColor(theme.isEdge ? "*" : Texts::index14_1_2(), theme.textHexColor),
                           defaultsprite, theme.BGRGBAColor});
    // `options` is passed without a move because each copy of the control needs the whole list.
    for (const auto& choice : SelectThemeColor) {
        choice->AboveReplaceLocallization(Texts::index16_1());
        SetDropDown(
            choice->tMP_Dropdown, [this](int index) { ActionThemeColor(index); }, options,
            configuration().themesselector);
    }
}

void MenuConfigSystem::bindDictionary() {
    // `words` refers to the controller's member and not to a local copy, so the handler below can
    // still use it after this method returns.
    WordController& words = coreController.wordController;
    bindSetting(ToggleAddWord->tMP_toggle, &ConfigSystem::userdict,
                [&words] { words.PrepareDict(configuration().userdict); });
    ToggleAddWord->Label->setText(Texts::index35_6_1());
    Button_dropdict->node().get<button_menu>()->Label->setText(
        fmt::format("{} v.{}", Texts::index35_6(), words.VerFullDict.ver));
    SetButton(Button_dropdict, [this] { askDictionaryReset(); });
}

void MenuConfigSystem::bindButtons() {
    SetButton(Button_changelang, [this] { askLanguage(); });
    SetButton(Button_tutorial, [this] { ActionHowPlay(); });
    SetButton(Button_changename, [this] { menuNameEdit->VisibleList(); });
    SetButton(Button_rateapp, [this] { RateApp(CountAccess::setQuestionComplete, {}, 0); });
    SetButton(Button_othergames, [] { openWebPage(installation().home_page); });
}

// The index is stored before anything is coloured, because the borders and recolorAll ask for the
// current theme instead of taking an index. The copies are set without notifying, or each would
// call this method again.
void MenuConfigSystem::ActionThemeColor(int index) {
    storeSetting(&ConfigSystem::themesselector, index);
    for (const auto& choice : SelectThemeColor) {
        choice->border->setColor(Themes::GetCurretTheme().BGRGBAColor);
        choice->tMP_Dropdown->setValueWithoutNotify(index);
    }
    recolorAll();
    GUIComposedWordList::Build()->ShowShortPanelWordList();
}

void MenuConfigSystem::ActionLevelRobot(int level) {
    storeSetting(&ConfigSystem::levelrobot, level);
    for (const auto& choice : SelectLevelRobot)
        choice->tMP_Dropdown->setValueWithoutNotify(level);
    // The players are updated last, when the configuration already holds the new level.
    GUIPlayersController::Build()->UpdatePlayers();
}

void MenuConfigSystem::SetActiveSelectLevelRobot(bool shown) {
    for (const auto& choice : SelectLevelRobot)
        choice->node().setActive(shown);
}

void MenuConfigSystem::ActionSaveBattery(bool on) {
    storeSetting(&ConfigSystem::savebattery, on);
    devices().platform.setFrameRate(on ? 60 : 120);
}

void MenuConfigSystem::ActionSleepMode(bool on) {
    storeSetting(&ConfigSystem::sleepmode, on);
    devices().platform.setScreenMaySleep(on);
}

void MenuConfigSystem::ActionHowPlay() {
    menuController->menuMain->ActionButtonGameType(GameType::tutorial);
}

// The title stands in both languages, so a user who cannot read the current one still finds the
// way. The index of the answer goes straight to AskSelectLang, so LANG() must list Russian first
// and English second.
void MenuConfigSystem::askLanguage() {
    AskPanel::Build()->MakeAskPanel({.title = "Выбор языка\nSelect language",
                                     .answers = CoreConfigController::LANG(),
                                     .cancelCaption = Texts::index1(),
                                     .canceledBG = true,
                                     .response = [this](int language) { AskSelectLang(language); }});
}

// Runs at start as well as from the language question. The order matters: selectlang changes
// first, so that the names and texts fetched afterwards are in the new language.
void MenuConfigSystem::AskSelectLang(int language) {
    Language::selectlang = language;
    // The local score tables know a player by name: the names that follow the language take their lines along.
    coreController.scoreController.RenameLocalPlayers(coreConfigController.FollowLanguage());
    storeSetting(&ConfigSystem::systemlanguage, language);
    GlobalChangeLang();
    // Captions and option lists were filled with texts of the previous language, so they are all
    // made again.
    SetConfig();
}

void MenuConfigSystem::askDictionaryReset() {
    // The index is ignored because there is a single answer. Cancelling changes nothing, as no
    // cancel handler is given.
    const auto reset = [this](int) {
        coreController.wordController.DropUserDict();
        PopupMessage::Build()->SetOnceFastText(Texts::index37_1(), ColorController::Popup1);
    };
    AskPanel::Build()->MakeAskPanel({.title = Texts::index37(),
                                     .answers = {Texts::index2()},
                                     .cancelCaption = Texts::index1(),
                                     .canceledBG = true,
                                     .response = reset});
}

void MenuConfigSystem::RateApp(std::function<void()> accept, std::function<void()> cancel, int message) {
    // An empty std::function throws when called, hence the check. `accept` runs before the page
    // opens, so what the caller records is done before the user is led out of the game.
    const auto rate = [accept = std::move(accept)](int) {
        if (accept)
            accept();
        openWebPage(installation().store_page);
    };
    AskPanel& ask = *AskPanel::Build();
    // The icon comes after MakeAskPanel because raiseIcon hangs it on the panel returned here and
    // measures its SubPanel.
    raiseIcon(ask.MakeAskPanel({.title = Texts::index50_5_3().at(message),
                                .addedother = {ask.PrepareRatigStarsForAlert().node()},
                                .answers = {Texts::index50_5_1()},
                                .cancelCaption = Texts::index50_5_2(),
                                .response = rate,
                                .cancel = std::move(cancel)}));
}

} // namespace lt
