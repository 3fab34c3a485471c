// The sounds of the match's extras, goal rush and strip jolt, synthesised: a chime for the
// token, one short character piece per extra, the goal rush's spell and bumper blast, and the
// electric crackle of the jolt.
#include <cmath>
#include <numbers>
#include <vector>

#include "recipe.h"

namespace assetgen {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

enum class Wave { Sine, Square, Saw, Triangle };

float wave(Wave w, float phase) {
    const float cycle = phase / kTwoPi - std::floor(phase / kTwoPi);
    switch (w) {
        case Wave::Square:
            return cycle < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2 * cycle - 1;
        case Wave::Triangle:
            return 4 * std::abs(cycle - 0.5f) - 1;
        default:
            return std::sin(phase);
    }
}

// One note gliding from f0 to f1 (exponentially), shaped by a gate, with a touch of vibrato.
Pcm glide(float seconds, float f0, float f1, Wave w, float vibrato = 0, float attack = 0.005f,
          float release = 0.05f) {
    Pcm p = silence(seconds);
    float phase = 0;
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float f = f0 * std::pow(f1 / f0, t / seconds) * (1 + vibrato * std::sin(kTwoPi * 6 * t));
        phase += kTwoPi * f / kSampleRate;
        p.samples[i] = wave(w, phase) * gate(t, seconds, attack, release);
    }
    return p;
}

// A struck bell: a few inharmonic partials decaying at their own rates.
Pcm bell(float seconds, float f, float decay) {
    Pcm p = silence(seconds);
    const float ratios[] = {1, 2.76f, 5.4f};
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float v = 0;
        for (int k = 0; k < 3; ++k)
            v += std::sin(kTwoPi * f * ratios[k] * t) * pluck(t, 0.002f, decay / (k + 1)) / (k + 1);
        p.samples[i] = v;
    }
    return p;
}

// Notes one after another, each `step` seconds apart.
Pcm arpeggio(const std::vector<float>& notes, float step, float ring, float decay) {
    Pcm p = silence(step * notes.size() + ring);
    for (size_t k = 0; k < notes.size(); ++k) mixInto(p, bell(ring, notes[k], decay), step * k);
    return p;
}

Pcm filteredNoise(float seconds, Biquad filter, uint32_t seed, float attack, float decay) {
    Pcm p = silence(seconds);
    Noise n(seed);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        p.samples[i] = filter.process(n.next()) * pluck(t, attack, decay);
    }
    return p;
}

Pcm finished(Pcm p, float peak) {
    fadeEdges(p, 0.002f, 0.02f);
    normalise(p, peak);
    return p;
}

// The token taken: a quick rising chime.
Pcm activated() {
    return finished(arpeggio({784, 1047, 1319, 1568}, 0.06f, 0.5f, 0.25f), 0.7f);
}

// The ball fading from sight: a shimmer sliding down and thinning out.
Pcm invisiball() {
    Pcm p = glide(0.9f, 1800, 500, Wave::Sine, 0.02f, 0.01f, 0.5f);
    Pcm air = filteredNoise(0.9f, Biquad::highPass(5000), 7, 0.05f, 0.3f);
    mixInto(p, air, 0, 0.3f);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        p.samples[i] *= 0.6f + 0.4f * std::sin(kTwoPi * 11 * t);
    }
    return finished(p, 0.6f);
}

// Power coming on: a buzzing saw rising under electric crackle.
Pcm powerstick() {
    Pcm p = glide(0.8f, 110, 440, Wave::Saw, 0.01f, 0.01f, 0.15f);
    Biquad lp = Biquad::lowPass(2500);
    for (float& s : p.samples) s = lp.process(s);
    Noise n(31);
    for (size_t i = 0; i < p.samples.size(); ++i)
        if (n.next() > 0.985f) p.samples[i] += n.next() * 0.8f;
    return finished(p, 0.7f);
}

// Everything slowing: a low tone winding down like a tape that loses its motor.
Pcm slowMotion() {
    Pcm p = glide(1.1f, 420, 90, Wave::Triangle, 0.03f, 0.01f, 0.3f);
    mixInto(p, glide(1.1f, 210, 45, Wave::Sine), 0, 0.6f);
    return finished(p, 0.65f);
}

// Everything quicker: three fast chirps up.
Pcm quickMotion() {
    Pcm p = silence(0.5f);
    for (int k = 0; k < 3; ++k)
        mixInto(p, glide(0.1f, 600 + 200 * k, 1500 + 300 * k, Wave::Square), 0.12f * k, 0.5f);
    Biquad lp = Biquad::lowPass(4000);
    for (float& s : p.samples) s = lp.process(s);
    return finished(p, 0.6f);
}

// A shield raised: a metallic clang over a steady hum.
Pcm shield() {
    Pcm p = bell(1.0f, 310, 0.5f);
    mixInto(p, bell(1.0f, 467, 0.35f), 0, 0.6f);
    mixInto(p, glide(1.0f, 98, 98, Wave::Triangle, 0, 0.05f, 0.4f), 0, 0.4f);
    return finished(p, 0.7f);
}

// A team mate: a friendly two-note call.
Pcm teamMate() {
    return finished(arpeggio({660, 880}, 0.18f, 0.6f, 0.3f), 0.65f);
}

// Phantom balls: hollow blips echoing away to either side.
Pcm phantomBalls() {
    Pcm p = silence(1.2f);
    for (int k = 0; k < 6; ++k)
        mixInto(p, glide(0.12f, 520 - 30 * k, 260 - 15 * k, Wave::Sine, 0, 0.003f, 0.08f), 0.16f * k,
                std::pow(0.7f, static_cast<float>(k)));
    return finished(p, 0.65f);
}

// A big ball: a deep boing that swells.
Pcm bigBall() {
    Pcm p = glide(0.7f, 70, 180, Wave::Sine, 0.08f, 0.01f, 0.3f);
    mixInto(p, glide(0.7f, 140, 360, Wave::Triangle, 0.08f, 0.01f, 0.3f), 0, 0.35f);
    return finished(p, 0.75f);
}

// A small ball: a high pop that shrinks away.
Pcm smallBall() {
    Pcm p = glide(0.35f, 2200, 700, Wave::Sine, 0, 0.002f, 0.2f);
    mixInto(p, filteredNoise(0.05f, Biquad::bandPass(3000, 2), 13, 0.001f, 0.01f), 0, 0.5f);
    return finished(p, 0.65f);
}

// A larger goal: a bright fanfare climbing a major chord.
Pcm largeGoal() {
    Pcm p = silence(1.2f);
    const float notes[] = {392, 494, 587, 784};
    for (int k = 0; k < 4; ++k)
        mixInto(p, glide(0.9f - 0.12f * k, notes[k], notes[k], Wave::Saw, 0.006f, 0.01f, 0.25f), 0.12f * k,
                0.4f);
    Biquad lp = Biquad::lowPass(3000);
    for (float& s : p.samples) s = lp.process(s);
    return finished(p, 0.7f);
}

// A smaller goal: the same brass stepping down in minor.
Pcm miniGoal() {
    Pcm p = silence(1.2f);
    const float notes[] = {587, 466, 392, 294};
    for (int k = 0; k < 4; ++k)
        mixInto(p, glide(0.9f - 0.12f * k, notes[k], notes[k], Wave::Saw, 0.006f, 0.01f, 0.25f), 0.12f * k,
                0.4f);
    Biquad lp = Biquad::lowPass(2200);
    for (float& s : p.samples) s = lp.process(s);
    return finished(p, 0.7f);
}

// Portals opening: a warbling sweep, frequency-modulated, up and back.
Pcm teleport() {
    const float seconds = 1.0f;
    Pcm p = silence(seconds);
    float phase = 0;
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float sweep = 300 + 900 * std::sin(std::numbers::pi_v<float> * t / seconds);
        const float f = sweep * (1 + 0.25f * std::sin(kTwoPi * 23 * t));
        phase += kTwoPi * f / kSampleRate;
        p.samples[i] = std::sin(phase) * gate(t, seconds, 0.02f, 0.2f);
    }
    return finished(p, 0.6f);
}

// A crazy ball: notes jumping about at random.
Pcm crazyBall() {
    Pcm p = silence(1.0f);
    Noise n(59);
    for (int k = 0; k < 10; ++k) {
        const float f = 300 + 900 * (n.next() * 0.5f + 0.5f);
        mixInto(p, glide(0.09f, f, f * (n.next() > 0 ? 1.5f : 0.66f), Wave::Square), 0.09f * k, 0.45f);
    }
    Biquad lp = Biquad::lowPass(3500);
    for (float& s : p.samples) s = lp.process(s);
    return finished(p, 0.6f);
}

// Slippery: a long glissando down over a swish.
Pcm slippery() {
    Pcm p = glide(0.9f, 1200, 200, Wave::Triangle, 0, 0.02f, 0.3f);
    mixInto(p, filteredNoise(0.9f, Biquad::bandPass(1500, 0.8f), 71, 0.2f, 0.3f), 0, 0.5f);
    return finished(p, 0.6f);
}

// The goal rush: a spell rising out of the dark into a bright chord.
Pcm goalRushSpell() {
    Pcm p = glide(1.4f, 80, 640, Wave::Saw, 0.01f, 0.2f, 0.3f);
    Biquad lp = Biquad::lowPass(1800);
    for (float& s : p.samples) s = lp.process(s);
    Pcm chord = arpeggio({1047, 1319, 1568, 2093}, 0.03f, 1.0f, 0.5f);
    mixInto(p, chord, 1.0f, 0.8f);
    mixInto(p, filteredNoise(2.0f, Biquad::highPass(6000), 83, 1.0f, 0.6f), 0.2f, 0.25f);
    return finished(p, 0.75f);
}

// A bumper hit: a watery blast, a low thump under a burst of filtered spray.
Pcm goalRushBoom() {
    Pcm p = glide(0.5f, 160, 45, Wave::Sine, 0, 0.002f, 0.3f);
    mixInto(p, filteredNoise(0.7f, Biquad::lowPass(1400), 97, 0.003f, 0.22f), 0, 0.9f);
    mixInto(p, filteredNoise(0.4f, Biquad::bandPass(700, 1.5f), 101, 0.01f, 0.12f), 0.05f, 0.6f);
    return finished(p, 0.8f);
}

// The jolt out of the strip: a mains hum torn by crackling arcs.
Pcm electricity() {
    const float seconds = 0.8f;
    Pcm p = silence(seconds);
    Noise n(113);
    Biquad crackle = Biquad::highPass(2500);
    float burst = 0;
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        if (n.next() > 0.9995f) burst = 1;
        burst *= 0.9993f;
        const float hum = wave(Wave::Saw, kTwoPi * 100 * t) * 0.35f + std::sin(kTwoPi * 50 * t) * 0.3f;
        p.samples[i] = (hum + crackle.process(n.next()) * (0.25f + burst)) * gate(t, seconds, 0.005f, 0.2f);
    }
    return finished(p, 0.7f);
}

}  // namespace

void addExtrasRecipes(RecipeBook& book) {
    book.sound("extra_activated_own.mp3", activated);
    book.sound("extra_invisiball_own.mp3", invisiball);
    book.sound("extra_powerstick_own.mp3", powerstick);
    book.sound("extra_slowmotion_own.mp3", slowMotion);
    book.sound("extra_quickmotion_own.mp3", quickMotion);
    book.sound("extra_shield2_own.mp3", shield);
    book.sound("extra_teammate_own.mp3", teamMate);
    book.sound("extra_phantomballs_own.mp3", phantomBalls);
    book.sound("extra_bigball2_own.mp3", bigBall);
    book.sound("extra_smallball1_own.mp3", smallBall);
    book.sound("extra_largegoal1_own.mp3", largeGoal);
    book.sound("extra_minigoal1_own.mp3", miniGoal);
    book.sound("extra_teleport_own.mp3", teleport);
    book.sound("extra_crazy_ball_own.mp3", crazyBall);
    book.sound("extra_slippery_own.mp3", slippery);
    book.sound("soundnew_light_in_dark_spell_04_GOAL RUSH.mp3", goalRushSpell);
    book.sound("soundnew_water_blast_projectile_spell_01_GOAL RUSH BOOM.mp3", goalRushBoom);
    book.sound("sound_electricity1_own.mp3", electricity);
}

}  // namespace assetgen
