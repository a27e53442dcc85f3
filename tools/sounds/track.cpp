/*
 * A small synthesiser that mixes notes into a buffer of doubles, processes the whole buffer and
 * writes it as 16-bit mono WAV. The methods change the track in place and return it, so calls
 * chain, and each works on what the earlier ones left.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace lt {

namespace {

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * Track::sampleRate));
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void appendLittleEndian(std::string& bytes, size_t value, int width) {
    // The shift binds tighter than the mask. 44100 in two bytes becomes 68, then 172, since 172 *
    // 256 + 68 = 44100.
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>(value >> 8 * i & 255);
}

} // namespace

Track& Track::play(const Voice& voice, const std::vector<Note>& notes) {
    for (const Note& note : notes)
        add(voice, note);
    return *this;
}

void Track::add(const Voice& voice, const Note& note) {
    const size_t first = samplesIn(note.time);
    const size_t count = samplesIn(voice.length);
    // The buffer only grows, and new samples start at zero, so notes can overlap and come in any
    // order.
    _samples.resize(std::max(_samples.size(), first + count));

    // The factor per sample that adds up to the whole glide over the note: -12 would end at half
    // the frequency.
    const double bend = std::exp2(note.glide / 12 / static_cast<double>(count));
    double step = 2 * std::numbers::pi * 440 * std::exp2((note.pitch - 69) / 12) / sampleRate;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        double sample = 0;
        for (const auto& partial : voice.partials)
            sample += partial.level * std::exp(-time / partial.decay) * std::sin(partial.ratio * phase);
        // The fade-out begins after two thirds of the length, where 3 * (1 - 2/3) falls to 1, and
        // reaches zero at the end.
        const double envelope = smoothStep(time / voice.attack) * smoothStep(3 * (1 - time / voice.length));
        _samples[first + i] += note.level * envelope * sample;
        // Adding up the phase, instead of computing it from the time, keeps the wave unbroken
        // while the frequency glides.
        phase += step;
        step *= bend;
    }
}

Track& Track::echo(double delay, double level) {
    // The copy keeps the repeats from being echoed again: level 0.25 gives exactly two, at 0.25
    // and 0.0625.
    const std::vector<double> dry = _samples;
    const size_t gap = samplesIn(delay);
    _samples.resize(dry.size() + 2 * gap);
    for (size_t i = 0; i < dry.size(); ++i) {
        _samples[i + gap] += dry[i] * level;
        _samples[i + 2 * gap] += dry[i] * level * level;
    }
    return *this;
}

Track& Track::loop(double seconds) {
    const size_t length = samplesIn(seconds);
    for (size_t i = length; i < _samples.size(); ++i)
        _samples[i % length] += _samples[i];
    _samples.resize(length);
    return *this;
}

Track& Track::normalise(double peak) {
    const auto [lowest, highest] = std::ranges::minmax(_samples);
    // Needs at least one sample that is not zero, since the gain divides by the current peak.
    const double gain = peak / std::max(-lowest, highest);
    for (double& sample : _samples)
        sample *= gain;
    return *this;
}

std::string Track::wav() const {
    constexpr int sampleBytes = 2;
    const size_t dataBytes = _samples.size() * sampleBytes;
    std::string bytes = "RIFF";
    // The size field leaves out itself and the "RIFF" before it: 44 header bytes less 8.
    appendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4); // the length of what follows, up to "data"
    appendLittleEndian(bytes, 1, 2);  // PCM
    appendLittleEndian(bytes, 1, 2);  // mono
    appendLittleEndian(bytes, sampleRate, 4);
    appendLittleEndian(bytes, size_t{sampleRate} * sampleBytes, 4);
    appendLittleEndian(bytes, sampleBytes, 2);
    appendLittleEndian(bytes, size_t{8} * sampleBytes, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    // Samples must lie within -1 and 1, or the cast to 16 bits would wrap around.
    for (const double sample : _samples)
        appendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), sampleBytes);
    return bytes;
}

} // namespace lt
