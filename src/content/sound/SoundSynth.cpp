/*
 * Synthesizes the game's sound effects from sines and filtered noise. An effect starts as a silent
 * float track, the Add functions mix voices into it by addition, and Finish fades the ends, sets
 * the peak and converts to 16-bit samples. Voices are cut at the track's end and do not lengthen
 * it, so the length given to Silence must leave room for them. The noise seeds are fixed, so each
 * run gives the same clips, but an extra draw changes all that follows from that generator.
 */
#include "content/sound/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/Log.h"

namespace sound {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = SampleRate;

// One cycle of a sine, looked up with linear interpolation: far cheaper than std::sin per sample.
struct SineTable {
    static constexpr int Size = 4096;
    // One entry more than Size, so that interpolation can read v[i + 1] in the last step: phase
    // 0.9999 gives p = 4095.59, i = 4095, and needs v[4096].
    std::array<float, Size + 1> v{};
    SineTable() {
        for (int i = 0; i <= Size; ++i) {
            v[i] = static_cast<float>(std::sin(2 * kPi * i / Size));
        }
    }
    float operator()(double phase) const {  // phase in cycles, 0 <= phase < 1
        double p = phase * Size;
        int i = static_cast<int>(p);
        float f = static_cast<float>(p - i);
        return v[i] + (v[i + 1] - v[i]) * f;
    }
};
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

struct Noise {
    uint32_t s;
    // A xorshift state of zero would stay zero for ever, so seed 0 becomes 1.
    explicit Noise(uint32_t seed) : s(seed ? seed : 1) {}
    float operator()() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The low 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2, so
        // the result lies in [-1, 1).
        return static_cast<float>(s & 0xffffff) / 8388608.0f - 1.0f;
    }
    double Uniform() { return (operator()() + 1.0) / 2.0; }
};

// A biquad from the usual audio-EQ formulas.
struct Biquad {
    // The coefficients are stored already divided by a0. x1, x2, y1 and y2 hold the last two
    // inputs and outputs, so one instance serves one signal. The defaults pass a signal through
    // unchanged.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad BandPass(double freq, double q) {
        Biquad f;
        f.SetBandPass(freq, q);
        return f;
    }
    static Biquad LowPass(double freq, double q) {
        Biquad f;
        double w = 2 * kPi * freq / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        f.b0 = (1 - c) / 2 / a0;
        f.b1 = (1 - c) / a0;
        f.b2 = (1 - c) / 2 / a0;
        f.a1 = -2 * c / a0;
        f.a2 = (1 - alpha) / a0;
        return f;
    }
    void SetBandPass(double freq, double q) {
        // Changes the coefficients and leaves the history alone, so AddNoise can retune a running
        // filter. The gain at the centre is 1 for any q; a higher q narrows the band.
        double w = 2 * kPi * freq / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b1 = 0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    float operator()(float x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

using Track = std::vector<float>;

// A 5 ms ramp to silence at the end of a voice cut short, so the cut never clicks.
double Tail(size_t i, size_t len) {
    // 220 samples. With 55 left the gain is 55 / 220 = 0.25, and the last sample gets 1 / 220. The
    // subtraction is unsigned, so i must not exceed len.
    const size_t ramp = static_cast<size_t>(0.005 * kRate);
    size_t left = len - i;
    return left >= ramp ? 1.0 : static_cast<double>(left) / ramp;
}

Track Silence(double seconds) {
    return Track(static_cast<size_t>(seconds * kRate), 0.0f);
}

double NoteHz(int midi) {
    // Twelve semitones double the frequency: note 69 is 440 Hz, note 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A struck tone: a few partials with an exponential decay and a short attack.
void AddBell(Track& t, double start, double hz, double decay, double gain,
             std::initializer_list<std::pair<double, double>> partials, double attack = 0.004) {
    const SineTable& sine = Sine();
    // A start beyond the track is clamped to its end, which makes len zero; otherwise t.size() -
    // from would wrap.
    size_t from = std::min(t.size(), static_cast<size_t>(start * kRate));
    size_t attackLen = static_cast<size_t>(attack * kRate) + 1;
    for (auto [ratio, amp] : partials) {
        double step = hz * ratio / kRate;
        // Higher partials die sooner: ratio 4 decays in half the time of ratio 1.
        double partialDecay = decay / std::sqrt(ratio);
        // Stop once the partial has decayed below a thousandth.
        size_t len = std::min(t.size() - from, static_cast<size_t>(partialDecay * 6.9 * kRate));
        double env = gain * amp, k = std::exp(-1.0 / (partialDecay * kRate));
        double phase = 0;
        for (size_t i = 0; i < len; ++i) {
            double a = i < attackLen ? static_cast<double>(i) / attackLen : 1.0;
            t[from + i] += static_cast<float>(a * env * sine(phase));
            phase += step;
            // One subtraction is enough as long as step is below 1, that is, while the partial
            // lies under the sample rate.
            phase -= phase >= 1.0 ? 1.0 : 0.0;
            env *= k;
        }
    }
}

// A tone whose pitch glides from hz0 to hz1 (exponentially) under a decay.
void AddGlide(Track& t, double start, double length, double hz0, double hz1, double decay, double gain) {
    const SineTable& sine = Sine();
    size_t from = static_cast<size_t>(start * kRate);
    size_t len = std::min(t.size() - std::min(t.size(), from), static_cast<size_t>(length * kRate));
    double phase = 0, env = 1, k = std::exp(-1.0 / (decay * kRate));
    // A constant factor per sample gives equal musical intervals in equal times: 600 to 1900 Hz
    // passes about 1068 Hz halfway. Both pitches must be above zero.
    double ratio = std::pow(hz1 / hz0, 1.0 / std::max<size_t>(1, len));
    double hz = hz0;
    for (size_t i = 0; i < len; ++i) {
        double a = std::min(1.0, i / (0.002 * kRate));
        t[from + i] += static_cast<float>(gain * a * env * Tail(i, len) * sine(phase));
        phase += hz / kRate;
        phase -= phase >= 1.0 ? 1.0 : 0.0;
        hz *= ratio;
        env *= k;
    }
}

// Filtered noise under an attack-decay envelope; the band centre may sweep.
void AddNoise(Track& t, Noise& noise, double start, double length, double attack, double decay, double gain,
              double hz0, double hz1, double q) {
    size_t from = static_cast<size_t>(start * kRate);
    size_t len = std::min(t.size() - std::min(t.size(), from), static_cast<size_t>(length * kRate));
    Biquad f = Biquad::BandPass(hz0, q);
    double env = 1, k = std::exp(-1.0 / (decay * kRate));
    size_t attackLen = static_cast<size_t>(attack * kRate);
    for (size_t i = 0; i < len; ++i) {
        // A sweep retunes the filter every 64 samples, about 1.5 ms, which spares the sine and
        // cosine of a retune at each sample.
        if ((i & 63) == 0 && hz0 != hz1) {
            f.SetBandPass(hz0 * std::pow(hz1 / hz0, static_cast<double>(i) / len), q);
        }
        // The decay waits for the end of the attack, unlike in AddBell, where both run from the
        // first sample.
        double a = i < attackLen ? static_cast<double>(i) / attackLen : env;
        if (i >= attackLen) {
            env *= k;
        }
        t[from + i] += static_cast<float>(gain * a * Tail(i, len) * f(noise()));
    }
}

// Takes the edge off a whole track.
void Soften(Track& t, double hz) {
    Biquad a = Biquad::LowPass(hz, 0.707), b = Biquad::LowPass(hz, 0.707);
    for (float& v : t) {
        v = b(a(v));
    }
}

// One hand clap: a few noise bursts a few milliseconds apart, then a short tail.
void AddClap(Track& t, Noise& noise, double start, double gain, double tone) {
    // The bursts start at 0, 9 and 18 ms and last 12 ms, so neighbours overlap by 3 ms. The tail
    // ends at 187 ms, inside the 200 ms tracks that Claps prepares.
    for (int burst = 0; burst < 3; ++burst) {
        AddNoise(t, noise, start + burst * 0.009, 0.012, 0.0005, 0.003, gain * (burst == 2 ? 1.0 : 0.7), tone,
                 tone, 1.1);
    }
    AddNoise(t, noise, start + 0.027, 0.16, 0.001, 0.022, gain * 0.8, tone * 0.9, tone * 0.8, 1.0);
}

// Gentle fades at both ends and the common peak level.
platform::AudioClipPtr Finish(const std::string& name, Track t, double fadeIn = 0.002,
                              double fadeOut = 0.015) {
    size_t in = std::min(t.size(), static_cast<size_t>(fadeIn * kRate));
    size_t out = std::min(t.size(), static_cast<size_t>(fadeOut * kRate));
    for (size_t i = 0; i < in; ++i) {
        t[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
    }
    for (size_t i = 0; i < out; ++i) {
        t[t.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
    }
    // Measured after the fades, so that a peak they have removed does not hold the rest of the
    // clip down.
    float peak = 0;
    for (float v : t) {
        peak = std::max(peak, std::abs(v));
    }
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = name;
    clip->sampleRate = SampleRate;
    clip->channels = 1;
    clip->samples.resize(t.size());
    // A silent track stays silent instead of dividing by zero. A peak of 1.6 gives a scale of
    // 13750, and no sample passes PeakLevel, which int16_t can hold.
    float scale = peak > 0 ? PeakLevel / peak : 0.0f;
    for (size_t i = 0; i < t.size(); ++i) {
        clip->samples[i] = static_cast<int16_t>(std::lround(t[i] * scale));
    }
    return clip;
}

// Each pair is a frequency ratio to the base note and that partial's amplitude.
const std::initializer_list<std::pair<double, double>> kMarimba = {{1, 1.0}, {4, 0.18}, {10, 0.05}};
const std::initializer_list<std::pair<double, double>> kBell = {{1, 1.0}, {2, 0.35}, {3, 0.12}, {4.2, 0.06}};
const std::initializer_list<std::pair<double, double>> kPure = {{1, 1.0}, {2, 0.12}};

platform::AudioClipPtr TwoNotes(const std::string& name, int first, int second) {
    Track t = Silence(0.32);
    AddBell(t, 0.0, NoteHz(first), 0.07, 0.8, kPure);
    // Enters at 75 ms, when the first note has fallen to about a third, so the two overlap without
    // a gap.
    AddBell(t, 0.075, NoteHz(second), 0.09, 0.9, kPure);
    return Finish(name, std::move(t));
}

platform::AudioClipPtr Arpeggio(const std::string& name, std::vector<int> notes, double spacing) {
    // The last note would take about 2.9 s to die away (0.42 * 6.9), so the track's end cuts it
    // and the 50 ms fade given to Finish closes it.
    Track t = Silence(spacing * notes.size() + 1.4);
    for (size_t i = 0; i < notes.size(); ++i) {
        bool last = i + 1 == notes.size();
        AddBell(t, i * spacing, NoteHz(notes[i]), last ? 0.42 : 0.24, last ? 0.9 : 0.7, kBell);
    }
    // The final chord rings under the last note.
    double end = (notes.size() - 1) * spacing;
    // Takes up to two notes before the last: i runs over 3 and 4 for six notes, and a single note
    // gets no chord.
    for (size_t i = notes.size() >= 3 ? notes.size() - 3 : 0; i + 1 < notes.size(); ++i) {
        AddBell(t, end, NoteHz(notes[i]), 0.38, 0.3, kPure);
    }
    return Finish(name, std::move(t), 0.002, 0.05);
}

platform::AudioClipPtr Claps(const std::string& name, uint32_t seed, double beat, int clapsCount,
                             int people) {
    Noise noise(seed);
    Track t = Silence(beat * clapsCount + 0.3);
    for (int p = 0; p < people; ++p) {
        double tone = 1100 + noise.Uniform() * 1300;
        double offset = noise.Uniform() * beat * 0.5;
        // Each person claps a few ways; the claps are mixed in rather than made anew every time.
        Track shapes[3] = {Silence(0.2), Silence(0.2), Silence(0.2)};
        for (Track& shape : shapes) {
            AddClap(shape, noise, 0, 1.0, tone * (0.92 + 0.16 * noise.Uniform()));
        }
        for (int c = 0; c < clapsCount; ++c) {
            // A clap strays by up to 9% of a beat either way. The clamp keeps an early first clap
            // from becoming a negative time, which has no meaning as a size_t.
            double when = std::max(0.0, offset + c * beat + (noise.Uniform() - 0.5) * beat * 0.18);
            // Loudest in the middle: of 7 claps the first gets about 0.69 and the fourth 1.0.
            double swell = 0.6 + 0.4 * std::sin(kPi * (c + 0.5) / clapsCount);
            float gain = static_cast<float>(swell * (0.7 + 0.3 * noise.Uniform()));
            // Uniform stays below 1, so the index is 0, 1 or 2.
            const Track& shape = shapes[static_cast<int>(noise.Uniform() * 2.999)];
            size_t from = std::min(t.size(), static_cast<size_t>(when * kRate));
            size_t len = std::min(shape.size(), t.size() - from);
            for (size_t i = 0; i < len; ++i) {
                t[from + i] += gain * shape[i];
            }
        }
    }
    return Finish(name, std::move(t), 0.003, 0.12);
}

}  // namespace

SoundSettings BuildSoundSettings() {
    // Each effect has its own track and generator, so a change to one leaves the others as they
    // were.
    SoundSettings s;
    // Up: two rising notes; down: two falling ones (in three keys each).
    s.up = {TwoNotes("up 1", 79, 86), TwoNotes("up 2", 81, 88), TwoNotes("up 3", 76, 83)};
    s.down = {TwoNotes("down 1", 86, 79), TwoNotes("down 2", 84, 77), TwoNotes("down 3", 83, 76)};
    s.win = {Arpeggio("win 1", {72, 76, 79, 84, 88, 91}, 0.085),
             Arpeggio("win 2", {74, 78, 81, 86, 90, 93}, 0.08),
             Arpeggio("win 3", {67, 72, 76, 79, 84, 88, 91}, 0.075)};
    s.claps = {Claps("claps 1", 11, 0.24, 7, 4), Claps("claps 2", 23, 0.2, 9, 5),
               Claps("claps 3", 37, 0.28, 6, 6)};

    {
        Track t = Silence(0.06);
        AddGlide(t, 0, 0.06, 1400, 900, 0.009, 0.8);
        Noise n(5);
        AddNoise(t, n, 0, 0.01, 0.0004, 0.0015, 0.5, 4000, 4000, 0.8);
        s.buttonClick = Finish("buttonClick", std::move(t), 0.0008, 0.01);
    }
    {
        Track t = Silence(0.5);
        AddBell(t, 0, NoteHz(91), 0.16, 0.8, kBell);
        AddBell(t, 0.06, NoteHz(96), 0.2, 0.6, kBell);
        s.destroyTwoCard = Finish("destroyTwoCard", std::move(t));
    }
    {
        // A card reaches its foundation: a bright chime with a sparkle on top.
        Track t = Silence(0.7);
        AddBell(t, 0, NoteHz(88), 0.22, 0.8, kBell);
        AddBell(t, 0.05, NoteHz(95), 0.2, 0.45, kPure);
        AddBell(t, 0.1, NoteHz(100), 0.16, 0.3, kPure);
        s.destroyKCard = Finish("destroyKCard", std::move(t), 0.002, 0.04);
    }
    {
        // A move that goes nowhere: a low, muted thud.
        Track t = Silence(0.2);
        AddGlide(t, 0, 0.2, 150, 70, 0.045, 0.9);
        Noise n(9);
        AddNoise(t, n, 0, 0.05, 0.001, 0.012, 0.5, 300, 180, 0.9);
        s.missCard = Finish("missCard", std::move(t), 0.002, 0.03);
    }
    {
        Track t = Silence(0.45);
        AddGlide(t, 0, 0.35, 600, 1900, 0.2, 0.7);
        AddBell(t, 0.3, NoteHz(96), 0.12, 0.5, kBell);
        s.clearRowCard = Finish("clearRowCard", std::move(t), 0.003, 0.04);
    }
    {
        // A riffle shuffle: ticks that speed up, then the deck settles.
        Track t = Silence(0.75);
        Noise n(13);
        double when = 0;
        for (int i = 0; i < 22; ++i) {
            AddNoise(t, n, when, 0.02, 0.0008, 0.004, 0.5 + 0.02 * i, 2600 + 60 * i, 2600 + 60 * i, 1.4);
            // The gaps shrink from 32 ms to about 15 ms. The 22 ticks take about 0.52 s, so the
            // settling sound ends near 0.66 s, within the 0.75 s track.
            when += 0.032 - i * 0.0008;
        }
        AddNoise(t, n, when + 0.02, 0.12, 0.002, 0.03, 0.9, 500, 300, 0.8);
        AddGlide(t, when + 0.02, 0.12, 140, 90, 0.03, 0.5);
        s.startNew = Finish("startNew", std::move(t), 0.002, 0.04);
    }
    {
        // A soft tick, like a fingertip on card stock.
        Track t = Silence(0.05);
        Noise n(17);
        AddNoise(t, n, 0, 0.04, 0.0015, 0.006, 0.8, 2300, 1800, 2.2);
        AddGlide(t, 0, 0.04, 1800, 1500, 0.006, 0.35);
        // Follows both voices, since it filters the mix as it stands, and precedes Finish, which
        // then makes up for the level the filter took away.
        Soften(t, 4500);
        s.touchCard = Finish("touchCard", std::move(t), 0.0005, 0.01);
    }
    {
        Track t = Silence(0.3);
        Noise n(19);
        AddNoise(t, n, 0, 0.28, 0.12, 0.05, 0.9, 3800, 900, 1.6);
        // Starts just as the noise reaches the top of its slow attack.
        AddGlide(t, 0.12, 0.15, 700, 450, 0.06, 0.35);
        s.undoCard = Finish("undoCard", std::move(t), 0.004, 0.03);
    }
    {
        Track t = Silence(0.18);
        Noise n(23);
        AddNoise(t, n, 0, 0.18, 0.012, 0.04, 0.9, 1800, 4200, 1.1);
        s.drawCard = Finish("drawCard", std::move(t), 0.003, 0.03);
    }
    {
        Track t = Silence(0.6);
        AddBell(t, 0, NoteHz(81), 0.14, 0.8, kMarimba);
        AddBell(t, 0.12, NoteHz(88), 0.2, 0.8, kMarimba);
        s.hintCard = Finish("hintCard", std::move(t), 0.002, 0.04);
    }
    return s;
}

bool WriteWav(const platform::AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        platform::Log::Error("Could not write " + path);
        return false;
    }
    // Values are written as they lie in memory, so the header relies on the host's byte order just
    // as the samples do.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header counts as 36, plus the
    // samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(clip.channels));
    u32(static_cast<uint32_t>(clip.sampleRate));
    u32(static_cast<uint32_t>(clip.sampleRate * clip.channels * 2));
    u16(static_cast<uint16_t>(clip.channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(clip.samples.data()), bytes);  // little-endian host
    // A stream that has failed stays failed, so one test here reports an error met in any write
    // above.
    return static_cast<bool>(out);
}

}  // namespace sound
