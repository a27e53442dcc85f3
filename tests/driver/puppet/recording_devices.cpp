/*
 * Answers requests for sound, addresses and the clipboard by writing them down and then raising a
 * signal. A source holds just its index, while its state lives in the `sources` of the audio
 * device that made it, so that device must outlive it.
 */
#include "driver/puppet/recording_devices.h"

#include "engine/scene/scene.h"

namespace lt {
namespace {

class RecordingSource final : public AudioSource {
public:
    RecordingSource(RecordingAudio& audio, int index) : _audio(audio), _index(index) {}

    void playOnce(const std::string& clip) override { record(clip, false); }
    void playLooping(const std::string& clip) override { record(state().loop = clip, true); }
    void stop() override {
        state().loop.clear();
        ++state().stops;
    }
    void setVolume(float volume) override { state().volume = volume; }
    void setPitch(float pitch) override { state().pitch = pitch; }

private:
    // Looked up by index each time, since a later `makeSource` may move the vector's elements and
    // leave a stored reference dangling.
    RecordingAudio::SourceState& state() { return _audio.sources[_index]; }

    void record(const std::string& clip, bool looping) {
        // Pitch and volume are those of this moment; later changes to the source leave the entry
        // alone.
        _audio.played.push_back({clip, _index, state().pitch, state().volume, looping});
        _audio.onPlay(_audio.played.back());
    }

    RecordingAudio& _audio;
    int _index;
};

} // namespace

Rect RecordingPlatform::safeArea() const {
    return {{unsafeMargins.left, unsafeMargins.bottom},
            scene().screenSize() - Vec2{unsafeMargins.right, unsafeMargins.top}};
}

float RecordingPlatform::density() const {
    return 2 * scene().scaleFactor();
}

bool RecordingPlatform::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    onOpenUrl(url);
    return browser;
}

void RecordingPlatform::copyText(const std::string& text) {
    clipboard = text;
    onCopyText(text);
}

std::unique_ptr<AudioSource> RecordingAudio::makeSource() {
    sources.emplace_back();
    return std::make_unique<RecordingSource>(*this, static_cast<int>(sources.size()) - 1);
}

std::vector<std::string> RecordingAudio::takeClips() {
    std::vector<std::string> clips;
    // `played` is already empty while the loop runs over the old list.
    for (const PlayedClip& one : std::exchange(played, {}))
        clips.push_back(one.clip);
    return clips;
}

} // namespace lt
