/*
 * Plays sounds through three sources, so that effects, music and turn clicks can be stopped, muted
 * or pitched apart. `awake` makes the sources, so it must run before the first play call. It also
 * puts a `UIOnClick` on the controls already in the canvas and, through `componentAwoke`, on later
 * ones.
 */
#include "ui/sound/audio_controller.h"

#include "engine/controls/control.h"
#include "engine/devices/platform.h"
#include "engine/scene/scene.h"
#include "ui/sound/ui_on_click.h"

namespace lt {

void AudioController::awake() {
    Instance = this;
    audioeffect = devices().audio.makeSource();
    audioatmosphere = devices().audio.makeSource();
    audioeffectturn = devices().audio.makeSource();

    const auto giveClick = [](Component& component) {
        // The signal comes for other components too; only the one that is its node's control
        // counts, so the added `UIOnClick` sets off nothing further.
        if (&component == component.node().roles().control)
            component.node().getOrAdd<UIOnClick>();
    };
    for (Control* control : scene().canvas().getAllInChildren<Control>())
        giveClick(*control);
    listen(scene().componentAwoke, giveClick);
}

void AudioController::SetMusic(bool music) {
    if (music)
        PlayAtmosferSound(0);
    else
        audioatmosphere->stop();
}

void AudioController::PlayAtmosferSound(int select) {
    // An index out of range leaves the present track playing.
    if (select >= 0 && select < std::ssize(AtmosphereSound))
        audioatmosphere->playLooping(AtmosphereSound[select]);
}

void AudioController::SetSFX(bool sfx) {
    audioeffect->setVolume(sfx ? 1 : 0);
    audioeffectturn->setVolume(sfx ? 1 : 0);
}

void AudioController::PlayVibro() {
    if (vibro)
        devices().platform.vibrate();
}

void AudioController::Onplay(const std::string& _audioClip) {
    audioeffect->playOnce(_audioClip);
}

void AudioController::PlayWithVibra(const std::string& sound) {
    Onplay(sound);
    PlayVibro();
}

void AudioController::PlayTurn(float toneup) {
    // For 3 the pitch is `scale` squared, about 1.122.
    audioeffectturn->setPitch(std::pow(scale, toneup - 1));
    audioeffectturn->playOnce(TurnSound.at(variantturn));
}

void AudioController::StopPlay() {
    audioeffect->stop();
}

void AudioController::StopAllSound() {
    StopPlay();
    audioatmosphere->stop();
}

} // namespace lt
