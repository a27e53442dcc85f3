/*
 * Plays a generated clip through OpenAL's file-writing driver and judges playback by reading the
 * recorded file back. The fixture prepares the configuration, the clip and an empty card folder
 * before a test body runs. The tests then drive Mixer, or an audio source directly, and count loud
 * samples or look at the file itself.
 */
#include "base/files.h"
#include "device/sound/mixer.h"
#include "device/sound/openal_audio.h"
#include "support/test_environment.h"

#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <thread>

namespace lt {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int rate = 44100;
// A tenth of a second, 4410 samples; at two bytes a sample the clip holds 8820 bytes of sound.
constexpr int clipSamples = rate / 10;

/// A level signal, so that the loud samples of a recording can be counted.
void writeClip(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Writes the raw bytes of its arguments in turn, so their types set the field widths: an int
    // takes four bytes and a short two.
    const auto put = [&](auto... values) { (out.write(reinterpret_cast<const char*>(&values), sizeof values), ...); };
    out << "RIFF";
    put(36 + clipSamples * 2);
    out << "WAVEfmt ";
    put(16, short{1}, short{1}, rate, rate * 2, short{2}, short{16});
    out << "data";
    put(clipSamples * 2);
    for (int i = 0; i < clipSamples; ++i)
        put(short{12000});
}

/// OpenAL's "sound card" is a file. It reads its configuration once in a process, so the tests share the folder.
struct Sound : testing::Test, TestEnvironment {
    Sound() {
        static const TempFolder shared;
        recording = shared.path() / "card" / "recording.wav";
        // Removes an earlier test's recording, and the line below restores the folder if a test
        // has deleted it.
        fs::remove_all(recording.parent_path());
        fs::create_directory(recording.parent_path());
        std::ofstream(shared.path() / "alsoft.conf")
            << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\nfrequency=44100\ndither=false\n"
            << "[wave]\nfile=" << recording.string() << "\n";
        setenv("ALSOFT_CONF", (shared.path() / "alsoft.conf").c_str(), 1);
        writeClip(dataFolder() / "clip.wav");
    }

    int samplesAbove(int level) const {
        constexpr size_t header = 68;
        const std::string bytes = readFile(recording).value_or("");
        int count = 0;
        // The bound skips an odd last byte, which can occur when the file is read while the device
        // still writes.
        for (size_t i = header; i + 1 < bytes.size(); i += 2) {
            short sample = 0;
            std::memcpy(&sample, &bytes[i], 2);
            count += sample > level;
        }
        return count;
    }

    fs::path recording;
};

TEST_F(Sound, PitchChangesWhatIsHeardAndTheDeviceRestsAfterwards) {
    {
        Mixer mixer(dataFolder());
        mixer.setPitch(2, 2);
        mixer.play(2, "clip", false);
        mixer.play(0, "absent", false);
        while (mixer.update())
            std::this_thread::sleep_for(10ms);
        const auto size = fs::file_size(recording);
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(fs::file_size(recording), size);
    }
    // At double pitch the 4410 samples last half as long, about 2205; the margin of 100 allows for
    // resampling.
    EXPECT_NEAR(samplesAbove(3000), clipSamples / 2.0, 100);
    EXPECT_THAT(log, testing::HasSubstr("absent.wav"));
}

TEST_F(Sound, TheDeviceStaysClosedWhileNothingIsHeard) {
    Mixer mixer(dataFolder());
    mixer.setVolume(0, 0);
    mixer.play(0, "clip", false);
    mixer.play(1, "clip", true);
    mixer.stop(1);
    EXPECT_FALSE(mixer.update());
    EXPECT_FALSE(fs::exists(recording));
}

TEST_F(Sound, MusicLoops) {
    const auto audio = makeOpenAlAudio(dataFolder());
    const auto music = audio->makeSource();
    music->playLooping("clip");
    // Polls for at most 3000 times 20 ms, a minute. One pass gives 4410 loud samples, so 13230 can
    // come only from repeating.
    for (int tries = 0; tries < 3000 && samplesAbove(3000) < clipSamples * 3; ++tries)
        std::this_thread::sleep_for(20ms);
    EXPECT_GE(samplesAbove(3000), clipSamples * 3);
}

TEST_F(Sound, WithoutADeviceAllIsSilent) {
    // Without its folder the driver cannot create the recording, so no device opens.
    fs::remove(recording.parent_path());
    Mixer mixer(dataFolder());
    for (const bool looping : {false, true}) {
        mixer.play(0, "clip", looping);
        EXPECT_FALSE(mixer.update());
    }
    EXPECT_EQ(log, "there is no sound device, so the game is silent\n");
}

} // namespace
} // namespace lt
