// Small sound synthesiser: mono float samples at 44.1 kHz, oscillators, noise, envelopes and
// filters, and an MP3 encoder on libmp3lame for the game's sound files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

struct Pcm {
    std::vector<float> samples;
    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

Pcm silence(float seconds);
// Adds b into a, starting at the given time, growing a as needed.
void mixInto(Pcm& a, const Pcm& b, float atSeconds, float gain = 1.0f);
// Scales so the loudest sample reaches peak.
void normalise(Pcm& p, float peak);
// Linear fade in over the first and out over the last seconds.
void fadeEdges(Pcm& p, float inSeconds, float outSeconds);

// Deterministic white noise in -1 to 1.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float next();

private:
    uint32_t state_;
};

// Two-pole resonant filter (RBJ biquad).
class Biquad {
public:
    static Biquad lowPass(float hz, float q = 0.707f);
    static Biquad highPass(float hz, float q = 0.707f);
    static Biquad bandPass(float hz, float q);
    float process(float x);

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack, then exponential-style decay to zero over the rest of the duration.
float pluck(float t, float attack, float decay);
// Attack, hold at 1, release at the end of the duration.
float gate(float t, float duration, float attack, float release);

// Encodes mono 44.1 kHz at the given bit rate; false when lame or the file fails.
bool writeMp3(const Pcm& pcm, const std::string& path, int kbps = 112);

}  // namespace assetgen
