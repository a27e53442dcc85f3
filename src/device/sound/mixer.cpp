/*
 * Keeps a list of voices for each channel and turns them into OpenAL sources. Playing a clip only
 * adds a voice; the next update opens the device if a channel is audible, begins the waiting
 * voices, drops the ended ones, and lets the device rest or wakes it. Each clip is loaded at its
 * first use, and its buffer is shared by all its voices.
 */
#define AL_ALEXT_PROTOTYPES
#include "device/sound/mixer.h"

#include "base/log.h"
#include "device/handle.h"

#include <AL/alext.h>
#include <SDL_audio.h>
#include <chrono>
#include <utility>

namespace lt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t voicesPerChannel = 24;
/// Waking a device takes long enough to clip a click, so it stays awake between the clicks of one move.
constexpr std::chrono::seconds awakeAfterSound{2};

/// 0 when the file is missing or of another format.
ALuint loadBuffer(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    const bool loaded = SDL_LoadWAV(file.c_str(), &format, &bytes, &size);
    // Owns the samples before the checks, so they are freed on either return; OpenAL keeps a copy
    // of its own.
    const Handle<Uint8, SDL_FreeWAV> samples(bytes);
    if (!loaded || format.format != AUDIO_S16SYS || format.channels > 2) {
        logWarning("missing or broken sound " + file.string());
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.get(),
                 static_cast<ALsizei>(size), format.freq);
    return buffer;
}

} // namespace

/// The sound device, if there is one, and the clips loaded into it.
class Mixer::Output {
public:
    explicit Output(std::filesystem::path assets) : _assets(std::move(assets)) {
        // Pairs of attribute and value, ended by 0.
        static constexpr ALCint plainStereo[]{ALC_HRTF_SOFT, ALC_FALSE, 0};
        if (_device)
            _context.reset(alcCreateContext(_device.get(), plainStereo));
        if (_context)
            alcMakeContextCurrent(_context.get());
        else
            logWarning("there is no sound device, so the game is silent");
    }

    ~Output() {
        // Without a context no clip was loaded, so there is nothing to delete. The context must
        // stop being current before its handle destroys it.
        for (const auto& [clip, buffer] : _buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    /// 0 when the clip cannot be played.
    ALuint buffer(const std::string& clip) {
        if (!_context)
            return 0;
        // A failed load is remembered as 0, so a missing file is tried and logged once.
        if (!_buffers.contains(clip))
            _buffers[clip] = loadBuffer(_assets / (clip + ".wav"));
        return _buffers[clip];
    }

    /// Answers whether the device is awake.
    bool restUnless(bool sounding) {
        // The exchange also counts the first call after the sound has stopped, so the device's
        // remaining time runs from when the end was noticed.
        if (std::exchange(_wasSounding, sounding) || sounding)
            _lastSound = Clock::now();
        const bool awake = _context && Clock::now() - _lastSound < awakeAfterSound;
        // The device hears of changes only. A newly opened one is running, hence `_awake` begins
        // as true.
        if (_context && std::exchange(_awake, awake) != awake)
            (awake ? alcDeviceResumeSOFT : alcDevicePauseSOFT)(_device.get());
        return awake;
    }

private:
    std::filesystem::path _assets;
    // Declared before the context, so that it is closed after the context is gone.
    Handle<ALCdevice, alcCloseDevice> _device{alcOpenDevice(nullptr)};
    Handle<ALCcontext, alcDestroyContext> _context;
    std::map<std::string, ALuint> _buffers;
    Clock::time_point _lastSound = Clock::now();
    bool _wasSounding = false;
    bool _awake = true;
};

/// One playing of a clip. On a muted channel it only keeps time, and joins in late should the volume come back.
class Mixer::Voice {
public:
    Voice(std::string clip, bool looping, bool muted) : _clip(std::move(clip)), _looping(looping), _late(muted) {}
    // A copy would delete the same source a second time.
    Voice(const Voice&) = delete;
    ~Voice() {
        if (_source)
            alDeleteSources(1, &_source);
    }

    bool looping() const { return _looping; }
    bool sounding() const { return _source != 0; }

    // Tries once: the voice counts as begun even if its clip cannot be loaded, and then has no
    // source and is dropped as ended. Later calls get 0 for the buffer and change nothing.
    void begin(Output& output, const Channel& channel) {
        const ALuint buffer = std::exchange(_begun, true) ? 0 : output.buffer(_clip);
        if (!buffer)
            return;
        // Clears any older error, so that the check below answers for this voice's calls.
        alGetError();
        alGenSources(1, &_source);
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(_source, AL_LOOPING, _looping);
        follow(channel);
        // An offset beyond the clip's end is an error, which leaves the voice ended.
        if (_late && !_looping)
            alSourcef(_source, AL_SEC_OFFSET,
                      std::chrono::duration<float>(Clock::now() - _start).count() * channel.pitch);
        if (alGetError() == AL_NO_ERROR)
            alSourcePlay(_source);
    }

    void follow(const Channel& channel) const {
        if (!_source)
            return;
        alSourcef(_source, AL_GAIN, channel.volume);
        alSourcef(_source, AL_PITCH, channel.pitch);
    }

    // A voice that has not begun has not ended either, so on a muted channel it waits in the list.
    bool ended() const {
        ALint state = AL_STOPPED;
        if (_source)
            alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return _begun && state != AL_PLAYING;
    }

private:
    std::string _clip;
    bool _looping;
    // Made while the channel was muted. A clip that does not loop then skips what was missed:
    // begun after 1.5 seconds at pitch 2, it starts 3 seconds in.
    bool _late;
    bool _begun = false;
    Clock::time_point _start = Clock::now();
    ALuint _source = 0;
};

Mixer::Mixer(std::filesystem::path assets) : _assets(std::move(assets)) {}

// The channels are declared after the output and so are destroyed first: the voices delete their
// sources while the context is still current and before the buffers go.
Mixer::~Mixer() = default;

void Mixer::play(int channel, const std::string& clip, bool looping) {
    Channel& chosen = _channels[channel];
    // A loop replaces all that the channel plays, so there is at most one and it stands at the
    // front.
    if (looping)
        chosen.voices.clear();
    // The oldest voice makes room, but a loop at the front is stepped over: `looping()` adds 1 to
    // the position, which picks the voice behind it.
    if (chosen.voices.size() == voicesPerChannel)
        chosen.voices.erase(std::next(chosen.voices.begin(), chosen.voices.front().looping()));
    chosen.voices.emplace_back(clip, looping, chosen.volume <= 0);
}

void Mixer::stop(int channel) {
    _channels[channel].voices.clear();
}

void Mixer::setVolume(int channel, float volume) {
    _channels[channel].volume = volume;
}

void Mixer::setPitch(int channel, float pitch) {
    _channels[channel].pitch = pitch;
}

bool Mixer::update() {
    bool sounding = false;
    bool ending = false;
    for (auto& [number, channel] : _channels) {
        const bool audible = channel.volume > 0 && !channel.voices.empty();
        if (audible && !_output)
            _output = std::make_unique<Output>(_assets);
        for (Voice& voice : channel.voices) {
            voice.follow(channel);
            if (audible)
                voice.begin(*_output, channel);
        }
        std::erase_if(channel.voices, [](const Voice& voice) { return voice.ended(); });
        for (const Voice& voice : channel.voices) {
            // A loop on a muted channel does not keep the device awake, but a clip begun before
            // the muting does until it ends.
            sounding |= voice.sounding() && (audible || !voice.looping());
            ending |= voice.sounding() && !voice.looping();
        }
    }
    const bool awake = _output && _output->restUnless(sounding);
    // Another call is needed to remove a clip at its end, or to put a quiet device to rest. A loop
    // alone needs none, as OpenAL repeats it.
    return ending || (awake && !sounding);
}

} // namespace lt
