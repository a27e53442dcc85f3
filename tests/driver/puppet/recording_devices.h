#pragma once

#include "base/signal.h"
#include "engine/devices/audio.h"
#include "engine/devices/platform.h"

#include <optional>
#include <vector>

namespace lt {

/// A device that only remembers what it was asked to do.
class RecordingPlatform final : public Platform {
public:
    // What it answers
    std::string locale = "en";
    std::string model = "Test Device";
    Reachability network = Reachability::localNetwork;
    Insets unsafeMargins; ///< in pixels
    bool browser = true;  ///< whether addresses open

    // What it was told
    int frameRate = 0;
    bool verticalSync = false;
    bool screenMaySleep = true;
    int vibrations = 0;
    std::vector<std::string> openedUrls; ///< those that a browser opened, and those that none could
    std::string clipboard;
    std::optional<Rect> textEntry;
    Signal<const std::string&> onOpenUrl;
    Signal<const std::string&> onCopyText;

    std::string language() const override { return locale; }
    std::string modelName() const override { return model; }
    Reachability reachability() const override { return network; }
    Rect safeArea() const override;
    float density() const override;

    void setFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void setVerticalSync(bool on) override { verticalSync = on; }
    void setScreenMaySleep(bool may) override { screenMaySleep = may; }
    bool openUrl(const std::string& url) override;
    void copyText(const std::string& text) override;
    void vibrate() override { ++vibrations; }
    void beginTextEntry(const Rect& area) override { textEntry = area; }
    void endTextEntry() override { textEntry.reset(); }
};

struct PlayedClip {
    std::string clip;
    int source = 0; ///< sources count from 0 in the order in which they were made
    float pitch = 1;
    float volume = 1;
    bool looping = false;
};

/// Sources that make no sound and remember what they were asked to play.
class RecordingAudio final : public Audio {
public:
    struct SourceState {
        float pitch = 1;
        float volume = 1;
        std::string loop; ///< the clip that is looping now
        int stops = 0;
    };

    std::vector<PlayedClip> played;
    std::vector<SourceState> sources;
    Signal<const PlayedClip&> onPlay;

    std::unique_ptr<AudioSource> makeSource() override;
    /// The names of the clips played since the last call, which are then forgotten.
    std::vector<std::string> takeClips();
};

} // namespace lt
