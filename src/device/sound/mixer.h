#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace lt {

/// Plays clips through OpenAL on numbered channels. The sound device is opened when something is first to be heard,
/// and rests while nothing is. Its operations may block, so `makeOpenAlAudio` keeps it on a thread of its own.
class Mixer {
public:
    explicit Mixer(std::filesystem::path assets);
    ~Mixer();

    void play(int channel, const std::string& clip, bool looping);
    void stop(int channel);
    void setVolume(int channel, float volume);
    void setPitch(int channel, float pitch);

    /// Call it after changes, and again from time to time for as long as it answers true.
    bool update();

private:
    class Output;
    class Voice;

    struct Channel {
        float volume = 1;
        float pitch = 1;
        std::list<Voice> voices;
    };

    std::filesystem::path _assets;
    std::unique_ptr<Output> _output;
    std::map<int, Channel> _channels;
};

} // namespace lt
