/*
 * Checks the audio controller from two sides. Some tests tap or call it and read what the audio
 * and platform devices recorded. The others load the clips it names and measure their raw samples
 * for length, loudness, silent ends and a smooth loop.
 */
#include "engine/controls/button.h"
#include "ui/sound/audio_controller.h"
#include "ui/ui_fixture.h"

#include <cstring>
#include <set>

namespace lt {

namespace {

class Sound : public UiTest {
protected:
    static std::vector<int> samplesOf(const std::string& clip) {
        // The samples start after 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk
        // header, so an asset with an extra chunk would be misread.
        constexpr size_t headerBytes = 44;
        const std::string bytes = readAsset(clip + ".wav");
        std::vector<std::int16_t> samples((bytes.size() - headerBytes) / 2);
        std::memcpy(samples.data(), bytes.data() + headerBytes, samples.size() * 2);
        return {samples.begin(), samples.end()};
    }
    static int peakOf(const std::vector<int>& samples) {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return std::max(-lowest, highest);
    }

    AudioController& sound = *AudioController::Build();
};

TEST_F(Sound, AControlMadeLaterClicksOnceUnlessDisabled) {
    auto& button = addBox().add<Button>();
    tap(button);
    button.setInteractable(false);
    tap(button.node().worldPosition());
    EXPECT_THAT(audio.takeClips(), testing::ElementsAre("Sounds/button"));
}

TEST_F(Sound, TheThreeSwitchesAreIndependent) {
    sound.SetMusic(true);
    sound.SetSFX(false);
    sound.PlayWrongWord();
    sound.SetVibro(true);
    sound.PlayWrongWord();
    sound.PlayTurn(13);
    EXPECT_EQ(platform.vibrations, 1);
    // Muted effects must still be listed, at volume 0, because the check after the loop reads the
    // pitch of the last one.
    for (const PlayedClip& played : audio.played)
        EXPECT_EQ(played.volume, played.looping ? 1 : 0) << played.clip;
    EXPECT_NEAR(audio.played.back().pitch, 2, 1e-4);
}

TEST_F(Sound, EveryEffectIsItsOwnSoftClipBetweenSilences) {
    std::set<std::vector<int>> heard;
    for (const std::string& clip :
         {sound.TurnSound[0], sound.button, sound.startgame, sound.gameword, sound.addedword, sound.unlock, sound.win,
          sound.completeallthemes, sound.lose, sound.showword, sound.wrongword, sound.collectcoins, sound.collectscore,
          sound.message, sound.roll, sound.putcell, sound.lighton, sound.playtimerdown, sound.playtimerend}) {
        SCOPED_TRACE(clip);
        const std::vector<int> samples = samplesOf(clip);
        EXPECT_LT(samples.size(), 2 * 44100u);
        EXPECT_GT(peakOf(samples), INT16_MAX / 10);
        // Two peaks of at most 16382 add up to 32764, which still fits 16 bits.
        EXPECT_LT(peakOf(samples), INT16_MAX / 2) << "two must be able to overlap";
        EXPECT_LT(peakOf({samples.begin(), samples.begin() + 4}), 100);
        EXPECT_LT(peakOf({samples.end() - 20, samples.end()}), 10);
        EXPECT_TRUE(heard.insert(samples).second);
    }
}

TEST_F(Sound, TheMusicRunsThroughItsSeamWithoutAClickOrAGap) {
    const std::vector<int> samples = samplesOf(sound.AtmosphereSound[0]);
    constexpr int reach = 500;
    // The tail alone must be loud enough, or the loop would have a gap. The clip's start is
    // appended afterwards, so the join lies between indexes 499 and 500.
    std::vector<int> seam(samples.end() - reach, samples.end());
    EXPECT_GT(peakOf(seam), 300);
    seam.insert(seam.end(), samples.begin(), samples.begin() + reach);
    // A click is a sharp bend: a smooth wave's second difference stays small.
    for (size_t i = 2; i < seam.size(); ++i)
        ASSERT_LT(std::abs(seam[i] - 2 * seam[i - 1] + seam[i - 2]), 40) << i;
}

} // namespace

} // namespace lt
