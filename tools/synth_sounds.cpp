// Synthesises every game sound into mono 22050 Hz Ogg Vorbis files.
//
//   synth_sounds [output_dir] [--quiet]
//
// output_dir defaults to assets/sounds. Every sound draws from its own fixed-seed generator, so the
// files are byte-identical on every run (the encoder is deterministic too). Each sound's peak, DC
// offset, clipping and edges (or loop seam) are checked before encoding; each file written is
// decoded back and must hold as many samples as the sound.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace {

constexpr int kRate = 22050;
constexpr double kDt = 1.0 / kRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.7079;  // -3 dBFS

using Buffer = std::vector<double>;

int samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}
double seconds(int sample) {
    return sample * kDt;
}
std::size_t idx(int i) {
    return static_cast<std::size_t>(i);
}
int length(const Buffer& b) {
    return static_cast<int>(b.size());
}

// splitmix64: tiny and well mixed; a fixed seed per sound keeps every file reproducible.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double noise() { return 2.0 * uniform() - 1.0; }
    // Waiting time to the next event of a Poisson process with the given rate per second.
    double gap(double rate) { return -std::log(1.0 - uniform()) / rate; }

  private:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

// RBJ biquad. Coefficients may be changed every sample for sweeps.
class Biquad {
  public:
    enum class Kind { Lowpass, Highpass, Bandpass };
    Biquad(Kind kind, double freq, double q) : kind_(kind) { set(freq, q); }

    void set(double freq, double q) {
        const double w = kTwoPi * std::clamp(freq, 10.0, 0.45 * kRate) / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        switch (kind_) {
            case Kind::Lowpass:
                b0_ = b2_ = (1.0 - c) / 2.0 / a0;
                b1_ = (1.0 - c) / a0;
                break;
            case Kind::Highpass:
                b0_ = b2_ = (1.0 + c) / 2.0 / a0;
                b1_ = -(1.0 + c) / a0;
                break;
            case Kind::Bandpass:  // unity gain at the centre
                b0_ = alpha / a0;
                b1_ = 0.0;
                b2_ = -alpha / a0;
                break;
        }
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    Kind kind_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

using Kind = Biquad::Kind;

// Smooth 0..1 attack then exponential decay; the usual shape of a struck or plucked sound.
double strike(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    const double a = t < attack ? std::sin(0.5 * std::numbers::pi * t / attack) : 1.0;
    return a * std::exp(-t / tau);
}

// Linear-attack, exponential-decay-to-sustain, exponential-release envelope; gate is the held time.
double adsr(double t, double attack, double decay, double sustain, double release, double gate) {
    if (t < 0.0) return 0.0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < gate) return held(t);
    return held(gate) * std::exp(-(t - gate) / release);
}

// Adds `src` into `dst` from sample `at`; with `wrap`, what runs past the end continues at the
// start, which is what makes event-based loops seamless.
void mix(Buffer& dst, const Buffer& src, int at, double gain, bool wrap = false) {
    const int n = length(dst);
    for (int i = 0; i < length(src); ++i) {
        int j = at + i;
        if (wrap) {
            j = ((j % n) + n) % n;
        } else if (j < 0 || j >= n) {
            continue;
        }
        dst[idx(j)] += gain * src[idx(i)];
    }
}

// ---------------------------------------------------------------------------------------------
// Building blocks

// A bubble or droplet: a sine whose pitch rises as it decays.
Buffer bubble(double freq, double rise, double dur, double tau) {
    Buffer b(idx(samples(dur)));
    double phase = 0.0;
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        phase += kTwoPi * freq * (1.0 + rise * t / dur) * kDt;
        const double tail = std::min(1.0, (dur - t) / 0.003);  // no click at the cut
        b[idx(i)] = std::sin(phase) * strike(t, 0.0008, tau) * tail;
    }
    return b;
}

Buffer randomBubble(Rng& rng, double lo, double hi, double durLo, double durHi) {
    const double dur = rng.range(durLo, durHi);
    return bubble(std::exp(rng.range(std::log(lo), std::log(hi))), rng.range(0.6, 1.6), dur,
                  dur * 0.35);
}

// Partials with individual decays: a glass ring, a coin, a bell.
struct Partial {
    double ratio, gain, tau;
};

Buffer ring(double freq, const std::vector<Partial>& partials, double dur, double attack = 0.0006) {
    Buffer b(idx(samples(dur)));
    for (const Partial& p : partials) {
        const double f = freq * p.ratio;
        if (f > 0.45 * kRate) continue;
        for (int i = 0; i < length(b); ++i) {
            const double t = seconds(i);
            b[idx(i)] += p.gain * std::sin(kTwoPi * f * t) * strike(t, attack, p.tau);
        }
    }
    return b;
}

// A soft low knock: a sine falling in pitch.
Buffer thump(double from, double to, double tau, double dur) {
    Buffer b(idx(samples(dur)));
    double phase = 0.0;
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        phase += kTwoPi * (to + (from - to) * std::exp(-t / (tau * 0.5))) * kDt;
        b[idx(i)] = std::sin(phase) * strike(t, 0.002, tau);
    }
    return b;
}

// Noise through a filter whose centre may move; `env` and `centre` are functions of time.
Buffer noise(Rng& rng, double dur, Kind kind, double q, const std::function<double(double)>& centre,
             const std::function<double(double)>& env) {
    Buffer b(idx(samples(dur)));
    Biquad f(kind, centre(0.0), q);
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        f.set(centre(t), q);
        b[idx(i)] = f(rng.noise()) * env(t);
    }
    return b;
}

// Slowly wandering random value in about -1..1: low-passed noise, for flutter and wobble.
class Wander {
  public:
    Wander(Rng& rng, double rate) : rng_(rng), lp_(Kind::Lowpass, rate, 0.7) {}
    double operator()() { return std::clamp(lp_(rng_.noise()) * 12.0, -1.0, 1.0); }

  private:
    Rng& rng_;
    Biquad lp_;
};

// The impact of a small object hitting liquid: a knock, a hollow rising "bloop", spray and drops.
Buffer plop(Rng& rng, double size, double dur) {
    Buffer b(idx(samples(dur)));
    mix(b, thump(140.0 / size, 60.0, 0.05 * size, 0.25), 0, 0.55);
    mix(b, bubble(320.0 / size, 1.3, 0.09 * size, 0.05 * size), samples(0.012), 0.6);
    const double spray = 0.12 * size;
    mix(b,
        noise(
            rng, 0.5, Kind::Bandpass, 0.8, [](double t) { return 2600.0 - 1200.0 * t; },
            [&](double t) { return strike(t, 0.004, spray); }),
        0, 0.5);
    double t = 0.02;
    while ((t += rng.gap(22.0 / size)) < dur - 0.06) {
        const double fade = std::exp(-t / (0.18 * size));
        mix(b, randomBubble(rng, 700.0, 2200.0, 0.015, 0.045), samples(t),
            rng.range(0.15, 0.4) * fade);
    }
    return b;
}

// The ring of a drinking glass; `hit` roughly scales how hard it was struck.
Buffer glassRing(double freq, double hit, double dur) {
    return ring(freq,
                {{1.0, 0.5, 0.32},
                 {1.004, 0.3, 0.28},
                 {2.32, 0.3 * hit, 0.16},
                 {4.25, 0.18 * hit, 0.08},
                 {6.63, 0.08 * hit, 0.045}},
                dur);
}

// ---------------------------------------------------------------------------------------------
// Finishing

// One-shots: remove DC, fade both ends so playback starts and stops silently, set the peak.
void finishOneShot(Buffer& b, double fadeIn, double fadeOut) {
    Biquad dc(Kind::Highpass, 25.0, 0.7);
    for (double& x : b) x = dc(x);
    const int in = std::max(1, samples(fadeIn));
    const int out = std::max(1, samples(fadeOut));
    const int n = length(b);
    for (int i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < in) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / in);
        if (n - 1 - i < out) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * (n - 1 - i) / out);
        b[idx(i)] *= g;
    }
    double peak = 0.0;
    for (double x : b) peak = std::max(peak, std::abs(x));
    if (peak > 0.0)
        for (double& x : b) x *= kPeak / peak;
}

// Loops: a constant DC shift and a gain keep the seam intact.
void finishLoop(Buffer& b) {
    double mean = 0.0;
    for (double x : b) mean += x;
    mean /= static_cast<double>(b.size());
    double peak = 0.0;
    for (double& x : b) {
        x -= mean;
        peak = std::max(peak, std::abs(x));
    }
    if (peak > 0.0)
        for (double& x : b) x *= kPeak / peak;
}

// Runs a periodic source (a function of the sample index that repeats every n samples) through
// whatever filters it holds for two periods and keeps the second: the filters have settled into
// the periodic steady state, so the last sample leads straight into the first.
Buffer periodic(int n, const std::function<double(int)>& source) {
    Buffer b(idx(n));
    for (int i = 0; i < 2 * n; ++i) {
        const double x = source(i);
        if (i >= n) b[idx(i - n)] = x;
    }
    return b;
}

// A table of white noise to be read cyclically by periodic sources.
Buffer noiseTable(Rng& rng, int n) {
    Buffer b(idx(n));
    for (double& x : b) x = rng.noise();
    return b;
}

// Sine of `cycles` whole cycles per loop of n samples, at sample i.
double lfo(int i, int n, double cycles, double phase = 0.0) {
    return std::sin(kTwoPi * (cycles * (i % n) / n + phase));
}

// ---------------------------------------------------------------------------------------------
// UI

Buffer click() {
    Rng rng(101);
    Buffer b(idx(samples(0.07)));
    double phase = 0.0;
    Biquad tick(Kind::Bandpass, 3200.0, 1.5);
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        phase += kTwoPi * (650.0 + 900.0 * std::exp(-t / 0.005)) * kDt;
        b[idx(i)] = 0.8 * std::sin(phase) * strike(t, 0.0008, 0.011) +
                    0.35 * tick(rng.noise()) * strike(t, 0.0003, 0.0025);
    }
    finishOneShot(b, 0.0005, 0.015);
    return b;
}

Buffer swoosh(bool up) {
    Rng rng(up ? 201 : 202);
    const double dur = 0.36;
    auto sweep = [&](double t, double lo, double hi) {
        const double u = up ? t / dur : 1.0 - t / dur;
        return lo * std::pow(hi / lo, u);
    };
    // Swells then fades; the swoosh up peaks late, the swoosh down early.
    auto env = [&](double t) {
        const double u = t / dur;
        const double p = up ? 0.6 : 0.35;
        return u < p ? std::pow(std::sin(0.5 * std::numbers::pi * u / p), 2.0)
                     : std::pow(std::cos(0.5 * std::numbers::pi * (u - p) / (1.0 - p)), 1.5);
    };
    Buffer b = noise(
        rng, dur, Kind::Bandpass, 1.8, [&](double t) { return sweep(t, 450.0, 3200.0); }, env);
    Biquad soft(Kind::Lowpass, 5000.0, 0.7);
    double phase = 0.0;
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        phase += kTwoPi * sweep(t, 280.0, 840.0) * kDt;
        b[idx(i)] = soft(b[idx(i)]) + 0.12 * std::sin(phase) * env(t);
    }
    finishOneShot(b, 0.005, 0.02);
    return b;
}

Buffer coins() {
    Rng rng(301);
    Buffer b(idx(samples(1.0)));
    // Rising pentatonic tings, then a couple of softer ones as the coins settle.
    const std::array<double, 6> notes = {1318.5, 1661.2, 1975.5, 2637.0, 2217.5, 2637.0};
    const std::array<double, 6> times = {0.0, 0.06, 0.12, 0.19, 0.31, 0.42};
    const std::array<double, 6> gains = {0.7, 0.75, 0.8, 0.9, 0.45, 0.35};
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const double tau = rng.range(0.16, 0.24);
        Buffer t = ring(notes[k],
                        {{1.0, 1.0, tau},
                         {2.01, 0.35, tau * 0.5},
                         {2.76, 0.22, tau * 0.35},
                         {5.4, 0.08, tau * 0.2}},
                        1.0 - times[k]);
        mix(b, t, samples(times[k] + rng.range(0.0, 0.006)), gains[k]);
    }
    finishOneShot(b, 0.0005, 0.08);
    return b;
}

// One coin paid: a short bright two-note ting, light enough to play on every payout.
Buffer coinPop() {
    Buffer b(idx(samples(0.32)));
    const std::array<double, 2> notes = {1975.5, 2960.0};
    const std::array<double, 2> times = {0.0, 0.055};
    const std::array<double, 2> gains = {0.55, 0.7};
    for (std::size_t k = 0; k < notes.size(); ++k) {
        Buffer t = ring(
            notes[k], {{1.0, 1.0, 0.09}, {2.01, 0.3, 0.045}, {2.76, 0.18, 0.03}, {5.4, 0.06, 0.02}},
            0.32 - times[k]);
        mix(b, t, samples(times[k]), gains[k]);
    }
    finishOneShot(b, 0.0005, 0.03);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Music

constexpr int kBeat = kRate * 60 / 90;  // 90 BPM: 14700 samples a beat

double midiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Electric piano: a two-operator FM tone whose brightness fades after the hammer.
Buffer epiano(double f, double gate, double vel) {
    Buffer b(idx(samples(gate + 1.2)));
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        const double index = 1.1 * vel * std::exp(-t / 0.3) + 0.12;
        const double mod = index * std::sin(kTwoPi * f * t);
        const double env = t < gate ? strike(t, 0.003, 1.3)
                                    : strike(gate, 0.003, 1.3) * std::exp(-(t - gate) / 0.25);
        const double trem = 1.0 + 0.12 * std::sin(kTwoPi * 4.5 * t);
        b[idx(i)] = vel * env * trem * std::sin(kTwoPi * f * t + mod);
    }
    return b;
}

// Warm pad: a few soft harmonics on two slightly detuned voices.
Buffer pad(double f, double gate) {
    Buffer b(idx(samples(gate + 1.4)));
    constexpr std::array<double, 4> harm = {1.0, 0.35, 0.14, 0.05};
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        double x = 0.0;
        for (std::size_t h = 0; h < harm.size(); ++h) {
            const double fh = f * static_cast<double>(h + 1);
            x +=
                harm[h] * (std::sin(kTwoPi * fh * 1.0025 * t) + std::sin(kTwoPi * fh * 0.9975 * t));
        }
        b[idx(i)] = x * adsr(t, 0.7, 1.5, 0.7, 0.5, gate);
    }
    return b;
}

Buffer bass(double f, double gate) {
    Buffer b(idx(samples(gate + 0.3)));
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        const double x = std::sin(kTwoPi * f * t) + 0.25 * std::sin(kTwoPi * 2.0 * f * t) +
                         0.08 * std::sin(kTwoPi * 3.0 * f * t);
        b[idx(i)] = x * adsr(t, 0.006, 0.5, 0.45, 0.06, gate);
    }
    return b;
}

Buffer idle() {
    Rng rng(401);
    const int bar = 4 * kBeat;
    Buffer b(idx(4 * bar));  // 16 beats, about 10.7 s
    struct Chord {
        int root;
        std::array<int, 4> voicing;
    };
    // Cmaj9, Am9, Dm9, G13 with close voice leading.
    const std::array<Chord, 4> chords = {{{48, {59, 62, 64, 67}},
                                          {45, {60, 64, 67, 71}},
                                          {50, {60, 64, 65, 69}},
                                          {43, {59, 64, 65, 69}}}};
    // Eighth-note step to sample, with a light swing on the off-beats.
    auto step = [&](int chord, int s) {
        const double beat = s / 2 + (s % 2 ? 0.6 : 0.0);
        return chord * bar + static_cast<int>(beat * kBeat) + samples(rng.range(-0.004, 0.004));
    };
    const double beatSec = seconds(kBeat);
    for (int c = 0; c < 4; ++c) {
        const Chord& ch = chords[idx(c)];
        for (int note : ch.voicing) mix(b, pad(midiHz(note), 4.0 * beatSec), c * bar, 0.05, true);
        // Comp on 1 and on the "and" of 2.
        for (int s : {0, 3}) {
            const double vel = (s == 0 ? 0.75 : 0.55) * rng.range(0.9, 1.05);
            for (int note : ch.voicing)
                mix(b, epiano(midiHz(note), 1.3 * beatSec, vel), step(c, s), 0.11, true);
        }
        // A soft arpeggio an octave up on the second half of the bar.
        const std::array<int, 4> arp = {1, 3, 2, 3};
        const std::array<int, 4> arpSteps = {4, 5, 6, 7};
        for (std::size_t k = 0; k < arp.size(); ++k) {
            const double vel = rng.range(0.45, 0.6);
            mix(b, epiano(midiHz(ch.voicing[idx(arp[k])] + 12), 0.4 * beatSec, vel),
                step(c, arpSteps[k]), 0.1, true);
        }
        mix(b, bass(midiHz(ch.root), 1.4 * beatSec), step(c, 0), 0.32, true);
        mix(b, bass(midiHz(ch.root + 7), 0.4 * beatSec), step(c, 5), 0.22, true);
        mix(b, bass(midiHz(ch.root + 12), 0.8 * beatSec), step(c, 6), 0.2, true);
    }
    // Brushed kit: soft kick on 1 and 3, brush on 2 and 4, a quiet shaker on the off-beats.
    for (int beat = 0; beat < 16; ++beat) {
        const int at = beat * kBeat;
        if (beat % 2 == 0) mix(b, thump(110.0, 48.0, 0.16, 0.4), at, 0.3, true);
        if (beat % 2 == 1) {
            mix(b,
                noise(
                    rng, 0.25, Kind::Bandpass, 0.7, [](double) { return 2500.0; },
                    [](double t) { return strike(t, 0.006, 0.07); }),
                at, 0.06, true);
        }
        for (int half = 0; half < 2; ++half) {
            mix(b,
                noise(
                    rng, 0.08, Kind::Highpass, 0.7, [](double) { return 6000.0; },
                    [](double t) { return strike(t, 0.005, 0.018); }),
                at + (half ? static_cast<int>(0.6 * kBeat) : 0), half ? 0.045 : 0.025, true);
        }
    }
    finishLoop(b);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Blender

constexpr double kMotorHz = 130.0;

// Harmonic hum of the motor at the given phase; `bright` lifts the upper harmonics with speed.
double motorHum(double phase, double f, double bright) {
    double x = 0.0;
    for (int k = 1; k <= 32; ++k) {
        if (k * f > 4000.0) break;
        x += std::sin(k * phase) / std::pow(k, 1.7 - 0.4 * bright);
    }
    return x;
}

Buffer blender() {
    Rng rng(501);
    const int n = samples(2.0);  // motor and wobble frequencies are whole cycles per loop
    const Buffer tab = noiseTable(rng, n);
    Biquad whoosh(Kind::Bandpass, 700.0, 1.2);
    Biquad air(Kind::Lowpass, 2600.0, 0.7);
    Biquad air2(Kind::Lowpass, 2600.0, 0.7);
    Biquad rumble(Kind::Lowpass, 220.0, 0.9);
    Biquad tone(Kind::Lowpass, 3500.0, 0.7);
    Buffer b = periodic(n, [&](int i) {
        const double cycles = kMotorHz * 2.0;
        const double phase = kTwoPi * cycles * (i % n) / n + 0.5 * lfo(i, n, 3.0);
        const double load = 1.0 + 0.08 * lfo(i, n, 5.0) + 0.05 * lfo(i, n, 13.0, 0.3);
        const double swirl = 0.5 + 0.5 * lfo(i, n, 3.0, 0.25);
        whoosh.set(600.0 + 700.0 * swirl, 1.2);
        const double w = tab[idx(i % n)];
        return tone(0.5 * load * motorHum(phase, kMotorHz, 0.6)) +
               air2(air((0.6 + 0.5 * swirl) * whoosh(w) + 0.15 * w)) + 0.8 * rumble(w);
    });
    finishLoop(b);
    return b;
}

// Motor speeding up or down: `speed` gives 0..1 of full speed over time.
Buffer motorRamp(std::uint64_t seed, double dur, const std::function<double(double)>& speed,
                 const std::function<double(double)>& level) {
    Rng rng(seed);
    Buffer b(idx(samples(dur)));
    Biquad whoosh(Kind::Bandpass, 700.0, 1.2);
    Biquad air(Kind::Lowpass, 2600.0, 0.7);
    Biquad air2(Kind::Lowpass, 2600.0, 0.7);
    Biquad rumble(Kind::Lowpass, 220.0, 0.9);
    Biquad tone(Kind::Lowpass, 3500.0, 0.7);
    double phase = 0.0;
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        const double s = speed(t);
        const double f = 18.0 + (kMotorHz - 18.0) * s;
        phase += kTwoPi * f * kDt;
        whoosh.set(300.0 + 1000.0 * s, 1.2);
        const double w = rng.noise();
        const double x = tone(0.45 * motorHum(phase, f, 0.6 * s)) * (0.3 + 0.7 * s) +
                         s * s * air2(air(0.85 * whoosh(w) + 0.15 * w)) + 0.8 * s * rumble(w);
        b[idx(i)] = x * level(t);
    }
    return b;
}

Buffer blenderOn() {
    Buffer b = motorRamp(
        502, 0.9, [](double t) { return 1.0 - std::exp(-t / 0.22); },
        [](double t) { return 1.0 - 0.3 * std::exp(-t / 0.1); });
    mix(b, click(), 0, 0.25);  // the switch
    finishOneShot(b, 0.001, 0.2);
    return b;
}

Buffer blenderOff() {
    Buffer b = motorRamp(
        504, 1.3, [](double t) { return std::exp(-t / 0.38); },
        [](double t) { return std::exp(-t / 0.6); });
    mix(b, click(), 0, 0.2);
    finishOneShot(b, 0.004, 0.25);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Things meeting the glass

Buffer splash() {
    Rng rng(601);
    Buffer b(idx(samples(0.9)));
    mix(b, plop(rng, 1.3, 0.9), 0, 1.0);
    // The liquid falling back a moment later.
    mix(b,
        noise(
            rng, 0.5, Kind::Bandpass, 0.9, [](double t) { return 1800.0 - 800.0 * t; },
            [](double t) { return adsr(t, 0.06, 0.1, 0.5, 0.12, 0.12); }),
        samples(0.13), 0.22);
    for (double t : {0.2, 0.28, 0.41})
        mix(b, randomBubble(rng, 500.0, 1200.0, 0.03, 0.06), samples(t), 0.3);
    finishOneShot(b, 0.0005, 0.12);
    return b;
}

Buffer thingInEmptyGlass() {
    Rng rng(701);
    Buffer b(idx(samples(0.6)));
    mix(b, thump(170.0, 85.0, 0.05, 0.3), 0, 0.8);
    mix(b,
        noise(
            rng, 0.1, Kind::Lowpass, 0.7, [](double) { return 1400.0; },
            [](double t) { return strike(t, 0.001, 0.012); }),
        0, 0.5);
    mix(b, glassRing(1180.0, 0.6, 0.6), 0, 0.35);
    // A small bounce.
    mix(b, thump(150.0, 90.0, 0.03, 0.15), samples(0.11), 0.3);
    mix(b, glassRing(1180.0, 0.4, 0.45), samples(0.11), 0.12);
    finishOneShot(b, 0.0005, 0.1);
    return b;
}

// A hard little knock of ice on glass.
Buffer iceClink(Rng& rng, double freq, double hit, double dur) {
    Buffer b = glassRing(freq, hit, dur);
    mix(b,
        noise(
            rng, 0.03, Kind::Highpass, 0.7, [](double) { return 3000.0; },
            [](double t) { return strike(t, 0.0003, 0.0025); }),
        0, 0.5 * hit);
    mix(b, ring(freq * 2.9, {{1.0, 0.3, 0.02}, {1.7, 0.2, 0.012}}, 0.1), 0, hit);
    return b;
}

Buffer emptyIce() {
    Rng rng(801);
    Buffer b(idx(samples(0.8)));
    const std::array<double, 4> times = {0.0, 0.12, 0.2, 0.26};
    const std::array<double, 4> hits = {1.0, 0.55, 0.3, 0.15};
    for (std::size_t k = 0; k < times.size(); ++k) {
        const double freq = 1300.0 * rng.range(0.97, 1.03);
        mix(b, iceClink(rng, freq, hits[k], 0.8 - times[k]), samples(times[k]), hits[k]);
    }
    mix(b, thump(200.0, 110.0, 0.02, 0.1), 0, 0.25);
    finishOneShot(b, 0.0005, 0.12);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Drinks

struct PourStyle {
    std::uint64_t seed;
    double dur;
    double streamHz, streamQ;  // centre and width of the stream's hiss
    double brightHz;           // low-pass over the stream: lower is thicker
    double fillFrom, fillTo;   // the glass's resonance rising as it fills
    double fillGain;
    double bubbleRate, bubbleLo, bubbleHi;
    double wobbleHz, wobble;  // slow amplitude flutter; thick drinks glug
    double fizzRate;          // tiny pops per second at the end, growing from zero
};

Buffer pour(const PourStyle& s) {
    Rng rng(s.seed);
    Buffer b(idx(samples(s.dur)));
    // The hiss of the stream, rolled off steeply so it reads as liquid rather than static.
    Biquad stream(Kind::Bandpass, s.streamHz, s.streamQ);
    Biquad thick(Kind::Lowpass, s.brightHz, 0.7);
    Biquad thick2(Kind::Lowpass, s.brightHz, 0.7);
    Biquad cavity(Kind::Bandpass, s.fillFrom, 9.0);
    Biquad cavity2(Kind::Bandpass, s.fillFrom * 2.1, 8.0);
    Wander flutter(rng, s.wobbleHz);
    Wander drift(rng, 3.0);
    const double release = 0.3;
    auto env = [&](double t) { return adsr(t, 0.05, 0.3, 0.85, release / 3.0, s.dur - release); };
    for (int i = 0; i < length(b); ++i) {
        const double t = seconds(i);
        const double fill = s.fillFrom * std::pow(s.fillTo / s.fillFrom, t / s.dur);
        cavity.set(fill * (1.0 + 0.03 * drift()), 9.0);
        cavity2.set(fill * 2.1, 8.0);
        const double w = rng.noise();
        const double x = 0.45 * stream(w) + s.fillGain * (cavity(w) + 0.5 * cavity2(w));
        b[idx(i)] = thick2(thick(x)) * env(t) * (1.0 + s.wobble * flutter());
    }
    // The stream landing on the bottom first.
    mix(b,
        noise(
            rng, 0.15, Kind::Bandpass, 0.8, [](double) { return 1300.0; },
            [](double t) { return strike(t, 0.004, 0.04); }),
        0, 0.5);
    // Most of the sound is a babble of bubbles whose pitch climbs as the glass fills.
    double t = 0.03;
    while ((t += rng.gap(s.bubbleRate)) < s.dur - 0.05) {
        const double up = 1.0 + 0.7 * t / s.dur;
        mix(b, randomBubble(rng, s.bubbleLo * up, s.bubbleHi * up, 0.015, 0.05), samples(t),
            rng.range(0.08, 0.3) * env(t));
    }
    t = 0.1;
    while (s.fizzRate > 0.0 && (t += rng.gap(s.fizzRate)) < s.dur - 0.02) {
        if (rng.uniform() > t / s.dur) continue;  // the fizz builds as the glass fills
        mix(b, randomBubble(rng, 2200.0, 5000.0, 0.003, 0.008), samples(t), rng.range(0.03, 0.1));
    }
    finishOneShot(b, 0.002, 0.08);
    return b;
}

Buffer pourWater() {
    return pour(
        {901, 2.3, 1100.0, 0.8, 3800.0, 380.0, 1500.0, 0.5, 70.0, 450.0, 1500.0, 7.0, 0.12, 0.0});
}
Buffer pourCola() {
    return pour({902, 2.8, 1200.0, 0.8, 4200.0, 360.0, 1400.0, 0.45, 80.0, 500.0, 1700.0, 7.0, 0.12,
                 220.0});
}
Buffer pourJuice() {
    return pour(
        {903, 2.0, 800.0, 0.9, 2200.0, 300.0, 1000.0, 0.6, 35.0, 250.0, 700.0, 4.5, 0.35, 0.0});
}
Buffer pourMilk() {
    return pour(
        {904, 2.6, 700.0, 0.9, 2000.0, 280.0, 1000.0, 0.55, 25.0, 300.0, 800.0, 3.0, 0.2, 0.0});
}

// Liquid running over the rim, with a steady glug; loops seamlessly.
Buffer outflow() {
    Rng rng(1001);
    const int n = samples(1.5);
    const Buffer tab = noiseTable(rng, n);
    Biquad run(Kind::Bandpass, 1100.0, 0.8);
    Biquad body(Kind::Lowpass, 3200.0, 0.7);
    Buffer b = periodic(n, [&](int i) {
        const double swell = 1.0 + 0.25 * lfo(i, n, 4.0) + 0.1 * lfo(i, n, 7.0, 0.4);
        run.set(1000.0 + 200.0 * lfo(i, n, 3.0), 0.8);
        return body(run(tab[idx(i % n)])) * swell * 0.5;
    });
    // Two glugs per loop and scattered drops, all wrapped around the seam.
    for (double at : {0.1, 0.85}) {
        Buffer g = bubble(rng.range(190.0, 215.0), 0.9, 0.16, 0.06);
        mix(b, g, samples(at), 0.55, true);
        mix(b, bubble(rng.range(420.0, 480.0), 1.1, 0.07, 0.025), samples(at + 0.05), 0.25, true);
    }
    double t = 0.0;
    while ((t += rng.gap(14.0)) < 1.5)
        mix(b, randomBubble(rng, 600.0, 1800.0, 0.02, 0.05), samples(t), rng.range(0.1, 0.25),
            true);
    finishLoop(b);
    return b;
}

Buffer bubbles() {
    Rng rng(1101);
    const double dur = 2.0;
    Buffer b = noise(
        rng, dur, Kind::Highpass, 0.7, [](double) { return 4500.0; },
        [&](double t) { return 0.06 * std::exp(-t / 0.9); });
    double t = 0.0;
    while ((t += rng.gap(140.0 * std::exp(-t / 0.8) + 10.0)) < dur - 0.02) {
        const double fade = std::exp(-t / 1.0);
        mix(b, randomBubble(rng, 1500.0, 5000.0, 0.004, 0.014), samples(t),
            rng.range(0.1, 0.3) * fade);
    }
    finishOneShot(b, 0.01, 0.3);
    return b;
}

// Liquid sloshing: swelling bands of noise with a hollow wave tone and a few bubbles.
Buffer shake() {
    Rng rng(1201);
    const double dur = 0.8;
    Buffer b(idx(samples(dur)));
    const std::array<double, 3> times = {0.0, 0.27, 0.53};
    for (std::size_t k = 0; k < times.size(); ++k) {
        const double gain = 1.0 - 0.22 * static_cast<double>(k);
        const double centre = rng.range(600.0, 800.0);
        mix(b,
            noise(
                rng, 0.32, Kind::Bandpass, 1.1, [&](double t) { return centre * (1.0 + 0.8 * t); },
                [](double t) {
                    return std::pow(std::sin(std::numbers::pi * std::min(t / 0.3, 1.0)), 2.0);
                }),
            samples(times[k]), gain);
        mix(b, bubble(rng.range(240.0, 300.0), 0.8, 0.12, 0.05), samples(times[k] + 0.08),
            0.25 * gain);
        for (int d = 0; d < 4; ++d)
            mix(b, randomBubble(rng, 700.0, 1900.0, 0.015, 0.04),
                samples(times[k] + rng.range(0.05, 0.25)), rng.range(0.08, 0.2) * gain);
    }
    finishOneShot(b, 0.004, 0.08);
    return b;
}

Buffer thingsDrop() {
    Rng rng(1301);
    Buffer b(idx(samples(0.6)));
    const std::array<double, 3> times = {0.0, 0.11, 0.25};
    const std::array<double, 3> sizes = {1.0, 0.8, 0.9};
    const std::array<double, 3> gains = {1.0, 0.7, 0.55};
    for (std::size_t k = 0; k < times.size(); ++k)
        mix(b, plop(rng, sizes[k], 0.6 - times[k]), samples(times[k]), gains[k]);
    finishOneShot(b, 0.0005, 0.08);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Ogg Vorbis output and its read-back check

std::vector<std::int16_t> quantise(const Buffer& b) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(b.size());
    for (double x : b)
        pcm.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(x * 32767.0), -32768L, 32767L)));
    return pcm;
}

// Vorbis's variable bit rate at this quality: about 40 kbit/s for these mono 22050 Hz sounds,
// a tenth of the PCM, with no audible loss on a phone speaker.
constexpr float kQuality = 0.3f;

void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header),
               static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// The stream serial number of a sound: a hash of its name (FNV-1a), so that it is the same on
// every run and a sound added to the list changes no other file.
int serialOf(const char* name) {
    std::uint32_t h = 2166136261u;
    for (const char* c = name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
    return static_cast<int>(h & 0x7FFFFFFFu);
}

// The sound as an Ogg Vorbis stream. The stream's serial number is fixed and the encoder draws
// no random numbers, so the bytes are the same on every run.
std::string oggBytes(const std::vector<std::int16_t>& pcm, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, kQuality) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string out;
    ogg_page page;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // The headers end a page of their own, so the sound starts on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    constexpr int kChunk = 1024;
    std::size_t at = 0;
    bool ended = false;
    while (!ended) {
        const int n = static_cast<int>(std::min<std::size_t>(kChunk, pcm.size() - at));
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i)
                buffer[0][i] = static_cast<float>(pcm[at + idx(i)]) / 32768.0f;
            vorbis_analysis_wrote(&dsp, n);
            at += idx(n);
        } else {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the sound
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Decodes a written file back to 16-bit samples; empty when it is not a mono stream at our rate.
std::vector<std::int16_t> readOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    std::vector<std::int16_t> pcm;
    const vorbis_info* info = ov_info(&file, -1);
    if (info && info->channels == 1 && info->rate == kRate) {
        std::array<char, 8192> buffer{};
        int section = 0;
        for (;;) {
            const long got =
                ov_read(&file, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section);
            if (got < 0) {
                pcm.clear();
                break;
            }
            if (got == 0) break;
            for (long i = 0; i + 1 < got; i += 2) {
                const auto lo = static_cast<unsigned char>(buffer[idx(static_cast<int>(i))]);
                const auto hi = static_cast<unsigned char>(buffer[idx(static_cast<int>(i + 1))]);
                pcm.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | hi << 8)));
            }
        }
    }
    ov_clear(&file);
    return pcm;
}

struct Sound {
    const char* name;
    bool loop;
    Buffer (*make)();
};

// Checks what a player would notice: clipping, DC, a click at either end or at the loop seam.
bool check(const Sound& sound, const std::vector<std::int16_t>& pcm, bool verbose) {
    if (pcm.empty()) {
        std::cerr << sound.name << ": no samples\n";
        return false;
    }
    double peak = 0.0, sum = 0.0, steps = 0.0;
    int clipped = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double x = pcm[i] / 32768.0;
        peak = std::max(peak, std::abs(x));
        sum += x;
        if (pcm[i] == 32767 || pcm[i] == -32768) ++clipped;
        if (i > 0) steps += std::pow(x - pcm[i - 1] / 32768.0, 2.0);
    }
    const double step = std::sqrt(steps / static_cast<double>(pcm.size()));
    const double dc = sum / static_cast<double>(pcm.size());
    const double first = pcm.front() / 32768.0;
    const double last = pcm.back() / 32768.0;
    // The jump across a loop's seam must look like an ordinary step of the sound (within a few
    // times the RMS step); a one-shot must start and end in silence.
    const double edge =
        sound.loop ? std::abs(first - last) : std::max(std::abs(first), std::abs(last));
    const double peakDb = 20.0 * std::log10(peak);
    const bool ok = clipped == 0 && std::abs(dc) < 0.002 && peakDb < -2.5 && peakDb > -3.5 &&
                    (sound.loop ? edge <= 4.0 * step : edge < 0.001);
    if (verbose || !ok) {
        std::printf(
            "%-15s %-4s %6.3f s  peak %5.2f dBFS  dc %+.5f  clipped %d  %s %.5f (rms step "
            "%.4f)%s\n",
            sound.name, sound.loop ? "loop" : "", static_cast<double>(pcm.size()) / kRate, peakDb,
            dc, clipped, sound.loop ? "seam" : "edge", edge, step, ok ? "" : "  <-- FAILED");
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = "assets/sounds";
    bool verbose = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quiet") {
            verbose = false;
        } else {
            dir = arg;
        }
    }
    std::filesystem::create_directories(dir);

    const std::array<Sound, 20> sounds = {{
        {"click", false, click},
        {"idle", true, idle},
        {"blender", true, blender},
        {"bOn", false, blenderOn},
        {"bOff", false, blenderOff},
        {"coins", false, coins},
        {"coin_pop", false, coinPop},
        {"p_show", false, [] { return swoosh(true); }},
        {"p_hide", false, [] { return swoosh(false); }},
        {"coktail_splash", false, splash},
        {"coctail_empty", false, thingInEmptyGlass},
        {"empty_ice", false, emptyIce},
        {"pour_water", false, pourWater},
        {"pour_cola", false, pourCola},
        {"pour_juice", false, pourJuice},
        {"pour_milk", false, pourMilk},
        {"outflow", true, outflow},
        {"bubbles", false, bubbles},
        {"shake", false, shake},
        {"things_drop", false, thingsDrop},
    }};

    bool ok = true;
    std::uintmax_t total = 0;
    for (const Sound& sound : sounds) {
        const std::filesystem::path path = dir / (std::string(sound.name) + ".ogg");
        const std::vector<std::int16_t> pcm = quantise(sound.make());
        const std::string bytes = oggBytes(pcm, serialOf(sound.name));
        if (bytes.empty()) {
            std::cerr << sound.name << ": the encoder refused the sound\n";
            return 1;
        }
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::cerr << path << ": cannot write\n";
                return 1;
            }
        }
        total += bytes.size();
        ok = check(sound, pcm, verbose) && ok;
        if (const std::size_t decoded = readOgg(path).size(); decoded != pcm.size()) {
            std::printf("%-15s decodes to %zu samples of %zu  <-- FAILED\n", sound.name, decoded,
                        pcm.size());
            ok = false;
        }
    }
    if (verbose)
        std::printf("%zu sounds, %.0f KB in %s\n", sounds.size(), static_cast<double>(total) / 1e3,
                    dir.c_str());
    return ok ? 0 : 1;
}
