/*
 * Composes each effect as a short chain: a voice plays a few notes, sometimes a second voice or an
 * echo is added, and the result is scaled to a chosen peak. The voices hold the timbre, the notes
 * the melody, and the map's key becomes the file name.
 */
#include "clips.h"

namespace lt {

namespace {

// Semitone numbers in which A4 = 69 is 440 Hz and 12 steps double the frequency, as Track::add
// computes it.
enum Pitch {
    A3 = 57,
    C4 = 60,
    D4 = 62,
    E4 = 64,
    G4 = 67,
    A4 = 69,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    G5 = 79,
    A5 = 81,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    G6 = 91,
    C7 = 96
};

// A voice gives its attack and length in seconds, then its partials as frequency ratio, level and
// decay time. Ratios that are not whole, such as 2.4, sound struck rather than sung.
const Voice tick{0.002, 0.05, {{1, 1, 0.012}, {2.4, 0.25, 0.005}}};
const Voice knock{0.003, 0.14, {{1, 1, 0.035}, {2.7, 0.3, 0.012}}};
const Voice drop{0.006, 0.14, {{1, 1, 0.05}}};
const Voice wood{0.004, 0.4, {{1, 1, 0.11}, {4, 0.16, 0.025}}};
const Voice bell{0.004, 0.8, {{1, 1, 0.22}, {2, 0.25, 0.12}, {3, 0.08, 0.06}}};
const Voice coin{0.002, 0.3, {{1, 1, 0.08}, {2.76, 0.15, 0.03}}};
const Voice reed{0.015, 0.28, {{1, 1, 0.2}, {2, 0.35, 0.15}, {3, 0.2, 0.1}}};
/// Low, nearly pure and slow to start, since it is played up to five times as high and as fast.
const Voice step{0.008, 0.3, {{1, 1, 0.08}, {2, 0.2, 0.04}}};

/// Notes at even intervals.
std::vector<Note> run(double interval, const std::vector<Pitch>& pitches, double start = 0) {
    std::vector<Note> notes;
    notes.reserve(pitches.size());
    for (const int pitch : pitches)
        notes.push_back({start + interval * static_cast<double>(notes.size()), static_cast<double>(pitch)});
    return notes;
}

Track play(const Voice& voice, const std::vector<Note>& notes) {
    return Track().play(voice, notes);
}

} // namespace

// Scaling comes last in each chain, because overlapping notes and echoes change the peak. The
// peaks run from 0.16 to 0.42, within the tenth to half of full scale that the sound tests demand.
// A note's fourth value is a glide in semitones over the voice's length.
std::map<std::string, Track> composeEffects() {
    // The more often a clip is heard, the lower its peak.
    return {
        {"button", play(tick, {{0, G5, 1, -3}}).normalise(0.2)},
        {"roll", play(tick, {{0, E6}}).normalise(0.16)},
        {"turn", play(step, {{0, C4}}).normalise(0.26)},
        {"putcell", play(knock, {{0, E4, 1, -5}}).normalise(0.34)},
        {"message", play(drop, {{0, G4, 0.8, 7}, {0.09, C5, 1, 9}}).normalise(0.3)},
        {"gameword", play(wood, run(0.08, {G4, D5})).normalise(0.32)},
        {"addedword", play(wood, run(0.07, {C5, E5, G5})).echo(0.11, 0.2).normalise(0.36)},
        {"wrongword", play(reed, {{0, C4, 1, -0.5}, {0.16, A3, 1, -1}}).normalise(0.32)},
        {"showword", play(bell, run(0.05, {D5, G5, A5, D6})).normalise(0.28)},
        {"lighton", play(bell, {{0, A5, 0.6}, {0.06, E6}}).echo(0.13, 0.25).normalise(0.22)},
        {"unlock", play(knock, run(0.06, {G4, C5})).play(bell, run(0.08, {G5, C6}, 0.14)).normalise(0.34)},
        {"collectcoins", play(coin, run(0.06, {C6, G6, E6, C7, G6, C7})).normalise(0.28)},
        {"collectscore", play(coin, run(0.05, {A5, D6})).normalise(0.24)},
        {"playtimerdown", play(knock, {{0, A5}}).normalise(0.26)},
        {"playtimerend", play(reed, run(0.13, {E5, E5, A4})).normalise(0.34)},
        {"startgame", play(wood, run(0.1, {G4, C5, D5})).play(bell, run(0, {C5, G5}, 0.3)).normalise(0.38)},
        {"win", play(bell, run(0.11, {C5, E5, G5, C6})).echo(0.16, 0.25).normalise(0.4)},
        {"lose", play(wood, run(0.2, {A4, E4, D4, A3})).echo(0.16, 0.2).normalise(0.34)},
        {"completeallthemes", play(wood, run(0.12, {G4, C5, E5, G5, E5}))
                                  .play(bell, run(0.025, {C4, E5, G5, C6}, 0.66))
                                  .echo(0.18, 0.3)
                                  .normalise(0.42)},
    };
}

} // namespace lt
