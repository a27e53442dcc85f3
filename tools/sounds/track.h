#pragma once

#include <string>
#include <vector>

namespace lt {

/// A struck or swelling sound: sine partials that die away.
struct Voice {
    struct Partial {
        double ratio; ///< to the note's frequency
        double level;
        double decay; ///< seconds in which it falls to 1/e
    };

    double attack; ///< seconds; never 0, which would click
    double length; ///< seconds until it is faded to silence
    std::vector<Partial> partials;
};

struct Note {
    double time;
    double pitch; ///< in semitones; 69 is 440 Hz
    double level = 1;
    double glide = 0; ///< semitones that the pitch moves over the voice's length
};

/// Mono sound under construction.
class Track {
public:
    static constexpr int sampleRate = 44100;

    Track& play(const Voice& voice, const std::vector<Note>& notes);
    /// Adds two soft echoes, for a sense of room.
    Track& echo(double delay, double level);
    /// Folds whatever sounds beyond that length back onto the start, so that the track repeats without a seam.
    Track& loop(double seconds);
    /// Scales the loudest sample to `peak`, of 1.
    Track& normalise(double peak);

    /// A 16-bit PCM file.
    std::string wav() const;

private:
    void add(const Voice& voice, const Note& note);

    std::vector<double> _samples;
};

} // namespace lt
