#include "base/environment.h"
#include "base/installation.h"
#include "base/unicode.h"
#include "base/version.h"
#include "engine/devices/devices.h"
#include "engine/devices/platform.h"
#include "menus/settings/menu_config_system.h"
#include "menus/settings/setting_changes.h"
#include "text/localization_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/messages/popup_message.h"
#include "ui/widgets/my_dropdown.h"

namespace lt {
namespace {

/// The preference that records that the first-run questions were asked.
constexpr const char* firstRunKey = "firstconfig0";

int deviceLanguage() {
    return devices().platform.language() == "ru" ? 0 : 1;
}

void askYesOrNo(std::string title, const std::function<void(bool)>& answered) {
    AskPanel::Build()->MakeAskPanel({.title = std::move(title),
                                     .answers = {LocalizationText::index2()},
                                     .cancelCaption = LocalizationText::index1_0(),
                                     .response = [answered](int) { answered(true); },
                                     .cancel = [answered] { answered(false); }});
}

/// What the player must know before anything else: settings that the game went without, and saves that it could
/// not read. In one message, so that nothing else pushes a part of it away.
std::string startUpNotice() {
    std::vector<std::string> notices;
    for (const SettingsProblem& problem : installation().problems)
        notices.push_back(LocalizationText::settingsProblem(problem));
    if (const auto& copy = preferences().damagedCopy())
        notices.push_back(LocalizationText::savesDamaged(copy->string()));
    return join(notices, "\n\n");
}

/// Once when the saves begin to fail, and once when they work again: a player who goes on playing meanwhile knows
/// that what is shown may not be kept.
void tellOfStoring(bool works) {
    if (const auto toasts = PopupMessage::Build())
        toasts->SetTextFast(works ? LocalizationText::savesWorkAgain() : LocalizationText::savesFailing(),
                            ColorController::Popup1);
}

} // namespace

MenuConfigSystem::MenuConfigSystem() {
    coreConfigController.Load();
    ConfigSystem& config = coreConfigController.configSystem;
    // On the first start the default names are in the language that the game is about to take.
    Language::selectlang = config.startselectlang ? deviceLanguage() : config.systemlanguage;
    if (CoreConfigController::CheckListNamesInStartConfig(config.playersname))
        coreConfigController.Save();
}

void MenuConfigSystem::awake() {
    MonoPanel::awake();
    devices().platform.setVerticalSync(false);
    version->setText("v." + applicationVersion());
    listen(preferences().storingChanged, tellOfStoring);
}

void MenuConfigSystem::start() {
    const bool firstRun = preferences().getInt(firstRunKey) == 0;
    // What quiet hours are about to mute must not sound even while the dictionary loads.
    if (firstRun || !mustKeepQuiet())
        SetAllSoundsByUserSet();
    ConfigSystem& config = configuration();
    AskSelectLang(std::exchange(config.startselectlang, false) ? deviceLanguage() : config.systemlanguage);
    const auto goOn = [this, firstRun] {
        if (firstRun)
            askAboutSounds();
        else if (configuration().quietmode)
            ActionQuietMode(true);
    };
    const std::string notice = startUpNotice();
    if (notice.empty())
        return goOn();
    AskPanel::Build()->MakeAskPanel(
        {.title = notice, .cancelCaption = LocalizationText::index2_5(), .canceledBG = true, .cancel = goOn});
}

void MenuConfigSystem::askAboutSounds() {
    askYesOrNo(LocalizationText::index14_1(), [this](bool yes) {
        if (yes)
            chooseAllSounds(true);
        askAboutTheme();
    });
}

void MenuConfigSystem::askAboutTheme() {
    askYesOrNo(LocalizationText::index14_1_1(), [this](bool simple) {
        storeSetting(&ConfigSystem::selectWordsList, simple ? 1 : 0);
        ActionThemeColor(simple ? 0 : 1);
        askAboutTutorial();
    });
}

void MenuConfigSystem::askAboutTutorial() {
    preferences().setInt(firstRunKey, 1);
    preferences().flush();
    askYesOrNo(LocalizationText::index200_1(), [this](bool yes) {
        if (yes)
            ActionHowPlay();
    });
}

} // namespace lt
