/*
 * Writes the background music as a table of bars and turns it into one seamless loop. Each bar is
 * placed at its start time with four voices, and the tails that ring past the end are folded back
 * onto the beginning.
 */
#include "clips.h"

#include <array>

namespace lt {

namespace {

constexpr double beat = 0.8;
constexpr int beatsPerBar = 4;
constexpr int rest = 0;

struct Bar {
    int bass;
    std::array<int, 3> chord;
    std::array<int, beatsPerBar> tune;
};

// A phrase, its answer and a quieter way home. The tune keeps to the pentatonic scale and rests often, to leave room
// for thinking.
constexpr Bar bars[] = {
    {48, {55, 64, 71}, {76, rest, 79, 74}},     {45, {55, 60, 64}, {76, rest, rest, rest}},
    {41, {57, 60, 64}, {72, 74, rest, 69}},     {43, {55, 62, 69}, {74, rest, rest, rest}},
    {48, {55, 64, 71}, {76, rest, 81, 79}},     {45, {57, 64, 67}, {rest, 76, 72, rest}},
    {50, {57, 60, 65}, {74, rest, 69, 72}},     {43, {55, 59, 62}, {67, rest, rest, rest}},
    {41, {57, 60, 67}, {rest, rest, 81, rest}}, {40, {55, 59, 62}, {79, rest, rest, 76}},
    {41, {57, 60, 64}, {rest, 72, rest, rest}}, {43, {55, 60, 62}, {74, rest, rest, rest}},
};

// The second partial is slightly sharp, at 1.003, and beats slowly against the first. At 4.6 s the
// pad outlasts a bar of 3.2 s, so neighbouring chords blend.
const Voice pad{1.2, 4.6, {{1, 1, 6}, {1.003, 0.5, 6}, {2, 0.12, 3}}};
const Voice bass{0.06, 3.4, {{1, 1, 1.8}, {2, 0.3, 1}}};
const Voice harp{0.012, 1.6, {{1, 1, 0.45}, {2, 0.2, 0.25}}};
const Voice keys{0.01, 2.6, {{1, 1, 0.8}, {2, 0.18, 0.4}, {4, 0.04, 0.1}}};

void playBar(Track& track, const Bar& bar, double start) {
    const auto note = [start](double beats, int pitch, double level) {
        return std::vector<Note>{{start + beats * beat, static_cast<double>(pitch), level}};
    };
    track.play(bass, note(0, bar.bass, 0.5));
    // The pad sounds the whole chord at once, while the harp breaks it up at beats 0.5, 1.5 and
    // 2.5, between the tune's notes.
    for (int i = 0; const int pitch : bar.chord)
        track.play(pad, note(0, pitch, 0.14)).play(harp, note(0.5 + i++, pitch, 0.22));
    for (int i = 0; i < beatsPerBar; ++i)
        if (bar.tune[i] != rest)
            track.play(keys, note(i, bar.tune[i], 0.45));
}

} // namespace

Track composeMusic() {
    Track track;
    double time = 0;
    for (const Bar& bar : bars) {
        playBar(track, bar, time);
        time += beatsPerBar * beat;
    }
    // The order matters. The echo must exist before its tail can be folded in, and folding changes
    // the peak. Twelve bars of 3.2 s give a loop of 38.4 s.
    return track.echo(0.75 * beat, 0.25).loop(time).normalise(0.2);
}

} // namespace lt
