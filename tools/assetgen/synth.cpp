/*
 * Provides the pieces for synthesising mono sound as float samples at kSampleRate and encodes the
 * result as MP3. Noise and the filters carry state from one sample to the next, so they must be
 * stepped in time order, while the envelopes depend on nothing but the time passed in. Samples may
 * go beyond -1 to 1 while being mixed; normalise brings them to a chosen peak, and the writer
 * clips whatever is still outside.
 */
#include "synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace assetgen {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}

Pcm silence(float seconds) {
    return Pcm{std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f)};
}

// Lengthens a when b runs past its end; a negative start counts as 0. The two must be separate
// buffers, since growing a would otherwise grow b as well.
void mixInto(Pcm& a, const Pcm& b, float at, float gain) {
    const size_t off = static_cast<size_t>(std::max(0.0f, at) * kSampleRate);
    if (a.samples.size() < off + b.samples.size()) a.samples.resize(off + b.samples.size(), 0.0f);
    for (size_t i = 0; i < b.samples.size(); ++i) a.samples[off + i] += b.samples[i] * gain;
}

void normalise(Pcm& p, float peak) {
    float m = 0;
    for (float s : p.samples) m = std::max(m, std::abs(s));
    // Pure silence has no peak to scale by and would divide by zero.
    if (m <= 0) return;
    for (float& s : p.samples) s *= peak / m;
}

// Fades are cut to the buffer's length, and where they overlap both factors apply. The first and
// last samples become 0 when their fade is at least one sample long.
void fadeEdges(Pcm& p, float in, float out) {
    const size_t n = p.samples.size();
    const size_t ni = std::min(n, static_cast<size_t>(in * kSampleRate));
    const size_t no = std::min(n, static_cast<size_t>(out * kSampleRate));
    for (size_t i = 0; i < ni; ++i) p.samples[i] *= static_cast<float>(i) / ni;
    for (size_t i = 0; i < no; ++i) p.samples[n - 1 - i] *= static_cast<float>(i) / no;
}

// Xorshift generator: the same state gives the same sequence, and a state of 0 would stay 0 for
// good. The division maps a 32-bit value to the range -1 to 1.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0f - 1.0f;
}

// Dividing by a0 lets process leave that coefficient out. The gain is 1 at 0 Hz. The frequency
// must lie below half the sample rate, or alpha turns negative and the filter unstable.
Biquad Biquad::lowPass(float hz, float q) {
    const float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = (1 - c) / 2 / a0, f.b1_ = (1 - c) / a0, f.b2_ = (1 - c) / 2 / a0;
    f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::highPass(float hz, float q) {
    const float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = (1 + c) / 2 / a0, f.b1_ = -(1 + c) / a0, f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
    return f;
}

// Gain is 1 at hz whatever q is; a higher q narrows the band.
Biquad Biquad::bandPass(float hz, float q) {
    const float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = alpha / a0, f.b1_ = 0, f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
    return f;
}

float Biquad::process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Older values shift first, before x1_ and y1_ are overwritten.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

// Linear rise to 1, then exponential fall: decay is the time to drop to about 0.37, not to
// silence. An attack of 0 skips the division.
float pluck(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float gate(float t, float duration, float attack, float release) {
    if (t < 0 || t > duration) return 0;
    float g = 1;
    if (t < attack) g = t / attack;
    // The lower ramp wins where attack and release overlap, so a short note may not reach 1.
    if (t > duration - release) g = std::min(g, (duration - t) / release);
    return g;
}

bool writeMp3(const Pcm& pcm, const std::string& path, int kbps) {
    lame_t lame = lame_init();
    if (!lame) return false;
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    std::vector<short> pcm16(pcm.samples.size());
    for (size_t i = 0; i < pcm16.size(); ++i)
        pcm16[i] = static_cast<short>(std::lround(std::clamp(pcm.samples[i], -1.0f, 1.0f) * 32767));
    // LAME's worst case of 1.25 bytes per sample plus 7200, with additional room for the flush.
    std::vector<unsigned char> out(pcm16.size() * 5 / 4 + 7200 + 8192);
    int n = lame_encode_buffer(lame, pcm16.data(), pcm16.data(), static_cast<int>(pcm16.size()), out.data(),
                               static_cast<int>(out.size()));
    bool ok = n >= 0;
    int total = std::max(n, 0);
    if (ok) {
        // Fetches the frames the encoder still holds; without it the end of the sound would be
        // lost.
        const int tail = lame_encode_flush(lame, out.data() + total, static_cast<int>(out.size()) - total);
        ok = tail >= 0;
        total += std::max(tail, 0);
    }
    lame_close(lame);
    if (!ok) return false;
    // Written beside the target and renamed once complete, so a failed write leaves no partial
    // file at path.
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    ok = std::fwrite(out.data(), 1, total, f) == static_cast<size_t>(total);
    // The call stands before ok so that flushing and closing happen even after an earlier failure.
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen
