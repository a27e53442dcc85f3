/*
 * Keeps two sets of sound switches: setSoundsUser is what the user chose, and setSoundsSystems is
 * what applies now. A toggle writes both through setSound, while quiet hours replace only the
 * applied set, so SetAllSoundsByUserSet can bring the choice back. showSounds then sets every copy
 * of a toggle to the applied set.
 */
#include "menus/settings/menu_config_system.h"
#include "menus/settings/setting_changes.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/messages/popup_message.h"
#include "ui/sound/audio_controller.h"

namespace lt {
namespace {

/// Red warns of what would be heard.
std::string GetStringOnOff(bool on) {
    return "(" +
           (on ? RichTagsText::TagColor(LocalizationText::index1_0_3(), "red")
               : RichTagsText::TagColor(LocalizationText::index1_0_2(), "green")) +
           ")";
}

void announce(bool on, const std::string& text) {
    if (on)
        PopupMessage::Build()->SetOnceFastText(text, ColorController::Popup1);
}

void show(const std::vector<Ref<Toggle>>& copies, bool on) {
    // Notifying here would call SetSFX and its siblings again, and they lead back to this function
    // through showSounds.
    for (const auto& toggle : copies)
        toggle->setIsOnWithoutNotify(on);
}

} // namespace

void MenuConfigSystem::bindSounds() {
    const SetSounds& user = configuration().setSoundsUser;
    for (const auto& toggle : togglesfx)
        SetToggle(
            toggle, [this](bool on) { SetSFX(on); }, user.sfx);
    for (const auto& toggle : togglemusic)
        SetToggle(
            toggle, [this](bool on) { SetMusic(on); }, user.music);
    for (const auto& toggle : togglevibro)
        SetToggle(
            toggle, [this](bool on) { SetVibro(on); }, user.vibro);
    SetToggle(
        ToggleQuietmode, [this](bool on) { ActionQuietMode(on); }, configuration().quietmode);
}

void MenuConfigSystem::SetSFX(bool on) {
    setSound(&SetSounds::sfx, on);
    AudioController::Build()->SetSFX(on);
    // The click follows the switch, so it is played under the new setting.
    AudioController::Build()->PlayButton();
    announce(on, LocalizationText::index15());
}

void MenuConfigSystem::SetMusic(bool on) {
    setSound(&SetSounds::music, on);
    AudioController::Build()->SetMusic(on);
    announce(on, LocalizationText::index14());
}

void MenuConfigSystem::SetVibro(bool on) {
    setSound(&SetSounds::vibro, on);
    AudioController::Build()->SetVibro(on);
    AudioController::Build()->PlayVibro();
    announce(on, LocalizationText::index16());
}

// During quiet hours this lifts the mute for one sound only: with everything muted, switching
// music on applies music and leaves the other two off.
void MenuConfigSystem::setSound(bool SetSounds::*which, bool on) {
    configuration().setSoundsUser.*which = on;
    configuration().setSoundsSystems.*which = on;
    coreConfigController.Save();
    showSounds();
}

void MenuConfigSystem::showSounds() {
    const SetSounds& applied = configuration().setSoundsSystems;
    show(togglesfx, applied.sfx);
    show(togglemusic, applied.music);
    show(togglevibro, applied.vibro);
}

// Does not save and does not touch setSoundsUser, which is what lets ActionQuietMode mute the game
// without losing the user's choice.
void MenuConfigSystem::applySounds(SetSounds sounds) {
    configuration().setSoundsSystems = sounds;
    AudioController& audio = *AudioController::Build();
    audio.SetSFX(sounds.sfx);
    audio.SetVibro(sounds.vibro);
    audio.SetMusic(sounds.music);
    showSounds();
}

void MenuConfigSystem::SetAllSoundsByUserSet() {
    applySounds(configuration().setSoundsUser);
    coreConfigController.Save();
}

void MenuConfigSystem::chooseAllSounds(bool on) {
    configuration().setSoundsUser = {on, on, on};
    SetAllSoundsByUserSet();
}

bool MenuConfigSystem::mustKeepQuiet() {
    const ConfigSystem& config = configuration();
    // When the user has switched every sound off there is nothing to mute, and so nothing to ask
    // about.
    return config.quietmode && CoreConfigController::GetQuietHour() && config.setSoundsUser != SetSounds{};
}

// Outside quiet hours switching it on only stores the flag. Switching it off brings back the
// user's sounds at any hour.
void MenuConfigSystem::ActionQuietMode(bool on) {
    storeSetting(&ConfigSystem::quietmode, on);
    if (!on) {
        SetAllSoundsByUserSet();
    } else if (mustKeepQuiet()) {
        applySounds({});
        askToRestoreSounds();
    }
}

void MenuConfigSystem::askToRestoreSounds() {
    const SetSounds& user = configuration().setSoundsUser;
    // Both answers restore the sounds. Answer 0 keeps quiet mode on, so the question can return;
    // answer 1 turns it off. The flag is written directly because SetAllSoundsByUserSet saves it
    // along with the sounds.
    const auto restore = [this](int answer) {
        const bool askAgain = answer == 0;
        configuration().quietmode = askAgain;
        ToggleQuietmode->setIsOnWithoutNotify(askAgain);
        SetAllSoundsByUserSet();
    };
    // The title reads the user's set, as the applied one is already muted. Cancelling overwrites
    // the user's choice with all sounds off, after which mustKeepQuiet returns false until a sound
    // is switched on.
    AskPanel::Build()->MakeAskPanel(
        {.title = LocalizationText::index14_2(GetStringOnOff(user.music), GetStringOnOff(user.sfx),
                                              GetStringOnOff(user.vibro)),
         .answers = {LocalizationText::index2(), LocalizationText::index2_0_0()},
         .cancelCaption = LocalizationText::index1_0(),
         .canceledBG = true,
         .response = restore,
         .cancel = [this] { chooseAllSounds(false); }});
}

} // namespace lt
