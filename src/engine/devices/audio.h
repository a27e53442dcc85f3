#pragma once

#include <memory>
#include <string>

namespace lt {

/// A clip is named by its asset without ".wav": "Sounds/button". The files are 16-bit PCM.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Plays over whatever the source is already playing.
    virtual void playOnce(const std::string& clip) = 0;
    /// Replaces what the source is playing, from the clip's start.
    virtual void playLooping(const std::string& clip) = 0;
    virtual void stop() = 0;
    /// Volume and pitch also apply to what is already sounding.
    virtual void setVolume(float volume) = 0;
    virtual void setPitch(float pitch) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Without a sound device the source is silent.
    virtual std::unique_ptr<AudioSource> makeSource() = 0;
};

} // namespace lt
