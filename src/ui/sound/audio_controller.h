#pragma once

#include "engine/devices/audio.h"
#include "engine/scene/node.h"

namespace lt {

/// Every sound and vibration. It also gives every control, present or still to come, its click.
class AudioController : public Component {
public:
    static inline Ref<AudioController> Instance;
    static Ref<AudioController> Build() { return Instance; }

    float scale = 1.0594631f; ///< a semitone: one step of the turn clicks
    int variantturn = 0;
    bool vibro = false;

    std::vector<std::string> AtmosphereSound{"Sounds/music"};
    std::vector<std::string> TurnSound{"Sounds/turn"};
    std::string button = "Sounds/button";
    std::string startgame = "Sounds/startgame";
    std::string gameword = "Sounds/gameword";
    std::string addedword = "Sounds/addedword";
    std::string unlock = "Sounds/unlock";
    std::string win = "Sounds/win";
    std::string completeallthemes = "Sounds/completeallthemes";
    std::string lose = "Sounds/lose";
    std::string showword = "Sounds/showword";
    std::string wrongword = "Sounds/wrongword";
    std::string collectcoins = "Sounds/collectcoins";
    std::string collectscore = "Sounds/collectscore";
    std::string message = "Sounds/message";
    std::string roll = "Sounds/roll";
    std::string putcell = "Sounds/putcell";
    std::string lighton = "Sounds/lighton";
    std::string playtimerdown = "Sounds/playtimerdown";
    std::string playtimerend = "Sounds/playtimerend";

    /// Switching it on starts the track from its beginning, also while it plays.
    void SetMusic(bool music);
    void PlayAtmosferSound(int select);
    void SetSFX(bool sfx);
    void SetVibro(bool _vibro) { vibro = _vibro; }
    void PlayVibro();

    void Onplay(const std::string& _audioClip);
    void PlayWithoutVibra(const std::string& sound) { Onplay(sound); }
    void PlayWithVibra(const std::string& sound);
    /// 1 is the clip's own pitch, 2 a semitone higher, 13 an octave.
    void PlayTurn(float toneup);
    void StopPlay();
    void StopAllSound();
    /// The music plays on in the background.
    void AppPauseOnBackgroundAudio(bool /*pause*/) {}

    void PlayButton() { Onplay(button); }
    void PlayStartGame() { PlayWithVibra(startgame); }
    void PlayAddedWord() { Onplay(addedword); }
    void PlayWrongWord() { PlayWithVibra(wrongword); }
    void PlayUnlock() { PlayWithVibra(unlock); }
    void PlayCompleteAllThemes() { PlayWithVibra(completeallthemes); }
    void PlayCollectCoins() { PlayWithVibra(collectcoins); }
    void PlayMessage() { Onplay(message); }
    void PlayRoll() { Onplay(roll); }
    void PlayGameWord() { Onplay(gameword); }
    void PlayWin() { PlayWithVibra(win); }
    void PlayWinTheme() { PlayWithVibra(win); }
    void PlayLose() { PlayWithVibra(lose); }
    void PlayShowWord() { PlayWithVibra(showword); }
    void PlayCollectScore() { Onplay(collectscore); }

protected:
    void awake() override;

private:
    std::unique_ptr<AudioSource> audioeffect;
    std::unique_ptr<AudioSource> audioatmosphere;
    std::unique_ptr<AudioSource> audioeffectturn;
};

} // namespace lt
