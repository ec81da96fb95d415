// The two sounds are built from a fixed-seed noise source and plain oscillators,
// so every run writes the same bytes.
#include "sounds.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// xorshift32: tiny, and unlike the standard distributions the same everywhere.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// A resonant band-pass (constant peak gain), the usual biquad form.
class BandPass {
  public:
    BandPass(double centre, double q)
    {
        const double w = kTwoPi * centre / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A short attack so the first sample is not a click, and a cosine release to
// exact silence at the last sample.
double envelope(int i, int length, double attack, double release)
{
    const double t = double(i) / kSampleRate;
    const double fromEnd = double(length - 1 - i) / kSampleRate;
    double gain = 1;
    if (t < attack)
        gain *= t / attack;
    if (fromEnd < release)
        gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * fromEnd / release);
    return gain;
}

// A gentle one-pole low-pass that takes the hiss off the top of the noise.
class LowPass {
  public:
    explicit LowPass(double cutoff) : k_(1 - std::exp(-kTwoPi * cutoff / kSampleRate)) {}
    double operator()(double x) { return y_ += k_ * (x - y_); }

  private:
    double k_;
    double y_ = 0;
};

} // namespace

std::vector<float> grind()
{
    const int length = int(0.8 * kSampleRate);
    const double turn = 0.2;
    const double clickEvery = turn / 4;
    Noise noise(0x51ed2701u);
    BandPass crunch(2600, 0.9), rasp(5200, 1.4), body(420, 1.2), click(3300, 6), thump(170, 3);
    LowPass soften(6500);
    std::vector<float> out(length);
    double crackle = 0;
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / kSampleRate;
        const double white = noise.next();
        // The burrs bite harder on the down stroke of each turn.
        const double stroke = 0.72 + 0.28 * std::sin(kTwoPi * t / turn);
        // Beans crack at random: sparse impulses, each ringing briefly.
        if (noise.next() > 0.9965)
            crackle = 0.6 + 0.4 * std::abs(noise.next());
        crackle *= 0.9965;
        const double grit = crunch(white) * 1.1 + rasp(white) * 0.45 + body(white) * 0.8;
        double sample = soften(grit) * stroke * (0.55 + crackle);
        // The ratchet pawl falls onto the next tooth.
        const double sinceClick = std::fmod(t + 0.004, clickEvery);
        if (sinceClick < 0.012) {
            const double decay = std::exp(-sinceClick / 0.0022);
            sample += click(white * decay * 3.0) * 2.2 + thump(decay * (sinceClick < 0.0005 ? 1 : 0)) * 1.6;
        } else {
            sample += click(0) * 2.2 + thump(0) * 1.6;
        }
        out[i] = float(sample * envelope(i, length, 0.003, 0.12));
    }
    return out;
}

std::vector<float> chime()
{
    const int length = int(0.9 * kSampleRate);
    struct Note {
        double start, frequency, level;
    };
    // C6, E6, G6: a bright major arpeggio that sounds like "done".
    const Note notes[] = {{0.0, 1046.50, 1.0}, {0.11, 1318.51, 0.85}, {0.22, 1567.98, 0.95}};
    // A struck metal bar: a strong fundamental, an inharmonic second mode that
    // gives the bell colour and dies fast, and a faint octave.
    struct Partial {
        double ratio, level, decay;
    };
    const Partial partials[] = {
        {1.0, 1.0, 0.32}, {2.0, 0.18, 0.16}, {2.756, 0.30, 0.07}, {5.404, 0.10, 0.025}};
    std::vector<float> out(length);
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / kSampleRate;
        double sample = 0;
        for (const Note &note : notes) {
            const double local = t - note.start;
            if (local < 0)
                continue;
            // A soft mallet: a few milliseconds of rise instead of a click.
            const double attack =
                local < 0.004 ? 0.5 - 0.5 * std::cos(std::numbers::pi * local / 0.004) : 1.0;
            for (const Partial &p : partials)
                sample += note.level * p.level * attack * std::exp(-local / p.decay) *
                          std::sin(kTwoPi * note.frequency * p.ratio * local);
        }
        out[i] = float(sample * envelope(i, length, 0.0, 0.15));
    }
    return out;
}

bool writeWav(const QString &path, const std::vector<float> &samples)
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // About -3 dB below full scale: loud enough, never clipping.
    const double scale = peak > 0 ? 0.7 * 32767 / peak : 0;

    QByteArray data;
    auto put16 = [&data](std::uint32_t v) {
        data.append(char(v & 0xff));
        data.append(char((v >> 8) & 0xff));
    };
    auto put32 = [&](std::uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    data.append("RIFF");
    put32(36 + dataBytes);
    data.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    data.append("data");
    put32(dataBytes);
    for (float s : samples) {
        const long v = std::lround(std::clamp(double(s) * scale, -32768.0, 32767.0));
        put16(std::uint16_t(std::int16_t(v)));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace sounds
