// The three sound effects, synthesised: 16-bit PCM, mono, 22050 samples a second.
#include "artwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {
namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A two-pole resonator tuned to a centre frequency, with its gain roughly levelled.
class Resonator {
public:
    void tune(double frequency, double bandwidth) {
        // Pole radius from the bandwidth: for the burp's low resonance, exp(-pi*90/22050) is about
        // 0.987, and wider bands give a smaller radius and a faster decay.
        const double r = std::exp(-std::numbers::pi * bandwidth / kRate);
        // The pole angle 2*pi*frequency/kRate sets the centre frequency.
        a1_ = 2 * r * std::cos(kTwoPi * frequency / kRate);
        a2_ = -r * r;
        // Scaling the input by 1-r keeps narrow, high-gain resonances from swamping wide ones
        // (about 0.013 for a radius of 0.987).
        gain_ = 1 - r;
    }
    // The output feeds back through y1_ and y2_, which persist across calls. So each voice needs
    // its own Resonator, and retuning keeps the ringing state.
    double step(double x) {
        const double y = gain_ * x + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a1_ = 0;
    double a2_ = 0;
    double gain_ = 1;
    double y1_ = 0;
    double y2_ = 0;
};

// Writes the low byte first, as RIFF fields are little-endian. Negative samples come out as
// two's-complement bytes through the masks.
void put16(QByteArray& bytes, int value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(QByteArray& bytes, std::uint32_t value) {
    put16(bytes, static_cast<int>(value & 0xFFFF));
    put16(bytes, static_cast<int>(value >> 16));
}

// The samples scaled to a comfortable peak, in a RIFF WAVE file.
QByteArray waveFile(const std::vector<double>& samples) {
    // Starting above zero keeps an all-silent or empty signal from dividing by zero; such input is
    // written as zeros.
    double peak = 1e-9;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    // The loudest sample lands at 0.8 of full scale, about 26214.
    const double scale = 0.8 * 32767 / peak;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray bytes("RIFF");
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    put32(bytes, 36 + dataSize);
    bytes.append("WAVEfmt ");
    put32(bytes, 16);
    put16(bytes, 1); // PCM
    put16(bytes, 1); // mono
    put32(bytes, kRate);
    // Byte rate is the sample rate times the block size of 2 bytes, one 16-bit mono sample.
    put32(bytes, kRate * 2);
    put16(bytes, 2);
    put16(bytes, 16);
    bytes.append("data");
    put32(bytes, dataSize);
    for (double s : samples)
        put16(bytes, static_cast<int>(std::lround(std::clamp(s * scale, -32767.0, 32767.0))));
    return bytes;
}

// Linear rise over the attack, flat, then linear fall over the last release seconds, held at zero
// past the length. For the burp at t = 0.7 it gives 0.1/0.3, about 0.33.
double envelope(double t, double attack, double length, double release) {
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return std::max(0.0, (length - t) / release);
    return 1;
}

// A low, rough growl: a wobbling buzz near 80 Hz through two mouth-like resonances.
std::vector<double> burp() {
    constexpr double length = 0.8;
    const int count = static_cast<int>(length * kRate);
    Random random(5);
    Resonator low;
    Resonator mid;
    Resonator high;
    low.tune(320, 90);
    mid.tune(760, 140);
    high.tune(1700, 260);
    std::vector<double> samples;
    double phase = 0;
    double rough = 1;
    for (int n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kRate;
        // Pitch wobbles 18 Hz either side at 2.5 Hz and sinks 30 Hz a second, so the centre falls
        // from 92 to about 68 Hz by the end.
        const double pitch = 92 + 18 * std::sin(kTwoPi * 2.5 * t) - 30 * t;
        phase += pitch / kRate;
        // Each wrap marks one period, so the roughness is drawn once per cycle rather than per
        // sample.
        if (phase >= 1) {
            phase -= 1;
            rough = 0.55 + 0.9 * random.uniform(); // every cycle a little louder or softer
        }
        // A sawtooth from -1 to 1 at the current roughness, with a little noise added.
        const double buzz = (2 * phase - 1) * rough + 0.25 * (random.uniform() - 0.5);
        const double voice = 1.0 * low.step(buzz) + 0.7 * mid.step(buzz) + 0.25 * high.step(buzz);
        const double flutter = 0.75 + 0.25 * std::sin(kTwoPi * 19 * t);
        samples.push_back(voice * flutter * envelope(t, 0.035, length, 0.3));
    }
    return samples;
}

// A cheerful two-note chirp, each note sliding upwards.
std::vector<double> chirp() {
    constexpr double length = 0.46;
    const int count = static_cast<int>(length * kRate);
    std::vector<double> samples;
    double phase = 0;
    for (int n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kRate;
        double frequency = 0;
        double level = 0;
        // Between 0.19 and 0.23 s and after 0.45 s both frequency and level stay 0, giving silence
        // and a frozen phase.
        if (t < 0.19) {
            const double u = t / 0.19;
            frequency = 880 + 420 * u;
            // The half-sine rises from 0 to 1 mid-note and back. Squared below, it softens both
            // edges.
            level = std::sin(std::numbers::pi * u);
        } else if (t > 0.23 && t < 0.45) {
            const double u = (t - 0.23) / 0.22;
            frequency = 1320 + 520 * u;
            level = std::sin(std::numbers::pi * u);
        }
        frequency *= 1 + 0.015 * std::sin(kTwoPi * 28 * t);
        phase += frequency / kRate;
        const double tone = std::sin(kTwoPi * phase) + 0.3 * std::sin(2 * kTwoPi * phase) +
                            0.1 * std::sin(3 * kTwoPi * phase);
        samples.push_back(tone * level * level);
    }
    return samples;
}

// A comic slurp: bubbling hiss through a resonance that rises as the straw empties,
// ended by a small pop.
std::vector<double> slurp() {
    constexpr double length = 0.62;
    const int count = static_cast<int>(length * kRate);
    Random random(9);
    Resonator tube;
    Resonator tube2;
    std::vector<double> samples;
    double bubble = 0;
    double bubbleTarget = 1;
    double popPhase = 0;
    for (int n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kRate;
        double s = 0;
        if (t < 0.5) {
            const double u = t / 0.5;
            // Both tubes are retuned every sample, so the centre climbs quadratically from 380 to
            // 1880 Hz.
            tube.tune(380 + 1500 * u * u, 60);
            tube2.tune(2 * (380 + 1500 * u * u) + 150, 120);
            // A new bubble level every 700 samples, about 32 ms; the next line glides towards it
            // by 0.4% a sample.
            if (n % 700 == 0)
                bubbleTarget = 0.2 + random.uniform();
            bubble += (bubbleTarget - bubble) * 0.004;
            const double hiss = random.uniform() - 0.5;
            const double gurgle = 0.6 + 0.4 * std::sin(kTwoPi * (22 + 10 * u) * t);
            s = (tube.step(hiss) * 3 + tube2.step(hiss)) * bubble * gurgle *
                envelope(t, 0.03, 0.5, 0.08);
        }
        // The pop starts 20 ms after the hiss stops. It sweeps from 720 down to 370 Hz, and by the
        // last sample its decay has fallen to about 0.004.
        if (t >= 0.52) {
            const double u = t - 0.52;
            popPhase += (720 - 3500 * u) / kRate;
            s += 0.25 * std::sin(kTwoPi * popPhase) * std::exp(-u * 55);
        }
        samples.push_back(s);
    }
    return samples;
}

} // namespace

void makeSounds(Output& out) {
    out.file(QStringLiteral("Burp.wav"), waveFile(burp()));
    out.file(QStringLiteral("Babe.wav"), waveFile(chirp()));
    out.file(QStringLiteral("!suckcop.wav"), waveFile(slurp()));
}

} // namespace assetgen
