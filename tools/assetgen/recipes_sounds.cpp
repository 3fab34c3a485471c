// Every sound, synthesised: the referee's whistles, the ball click, the overlay's warning
// beep, the goal cheer, the crowd murmur, the two title stings that play together, the ring
// of the goal post, the two players' buzzers, and the coins chime of the coin exchange.
#include <cmath>
#include <numbers>

#include "recipe.h"

namespace assetgen {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A pea whistle: a bright tone warbled by the rattling pea, with breath noise.
Pcm whistle(float duration, float pitch, float gain, uint32_t seed) {
    Pcm p = silence(duration);
    Noise noise(seed);
    Biquad breath = Biquad::bandPass(pitch, 3.0f);
    float phase = 0;
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float trill = std::sin(kTwoPi * 34 * t);
        const float f = pitch * (1 + 0.035f * trill) * (1 + 0.02f * std::min(t * 8, 1.0f));
        phase += kTwoPi * f / kSampleRate;
        const float tone = std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase);
        const float am = 0.75f + 0.25f * trill;
        p.samples[i] =
            (tone * am * 0.8f + breath.process(noise.next()) * 0.6f) * gate(t, duration, 0.02f, 0.06f) * gain;
    }
    return p;
}

Pcm fulltimeWhistle() {
    Pcm p = silence(2.2f);
    mixInto(p, whistle(0.35f, 2900, 1, 3), 0.0f);
    mixInto(p, whistle(0.35f, 2900, 1, 4), 0.5f);
    mixInto(p, whistle(1.1f, 2900, 1, 5), 1.0f);
    normalise(p, 0.55f);
    return p;
}

// A short knock of the ball: a falling thump under a brief noise click.
Pcm click() {
    Pcm p = silence(0.12f);
    Noise noise(17);
    Biquad hp = Biquad::highPass(1800);
    float phase = 0;
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        phase += kTwoPi * (90 + 260 * std::exp(-t * 60)) / kSampleRate;
        p.samples[i] = std::sin(phase) * pluck(t, 0.001f, 0.03f) +
                       hp.process(noise.next()) * pluck(t, 0.0005f, 0.006f) * 0.8f;
    }
    normalise(p, 0.8f);
    return p;
}

// Two soft square-ish beeps, high then low.
Pcm warningBeep() {
    Pcm p = silence(0.42f);
    Biquad lp = Biquad::lowPass(3500);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const bool second = t >= 0.2f;
        const float local = second ? t - 0.2f : t;
        const float f = second ? 660.0f : 880.0f;
        float v = 0;
        for (int k = 1; k <= 7; k += 2) v += std::sin(kTwoPi * f * k * t) / k;
        p.samples[i] = lp.process(v * gate(local, 0.17f, 0.005f, 0.04f));
    }
    normalise(p, 0.7f);
    return p;
}

// Band-limited noise swelling with many voices: a crowd, excited by `excitement`.
Pcm crowd(float duration, float excitement, uint32_t seed) {
    Pcm p = silence(duration);
    Noise n(seed);
    Biquad low = Biquad::lowPass(500 + 1400 * excitement),
           body = Biquad::bandPass(600 + 500 * excitement, 0.7f);
    Biquad hp = Biquad::highPass(150);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float swell =
            0.7f + 0.15f * std::sin(kTwoPi * 0.23f * t) + 0.1f * std::sin(kTwoPi * 0.61f * t + 1);
        const float x = n.next();
        p.samples[i] = hp.process(low.process(x) * 0.7f + body.process(x) * 1.2f) * swell;
    }
    return p;
}

Pcm crowdMurmur() {
    Pcm p = crowd(8.0f, 0.1f, 23);
    fadeEdges(p, 0.5f, 0.5f);
    normalise(p, 0.45f);
    return p;
}

// The goal: a bright brass-like fanfare over a roaring cheer that rises and fades.
Pcm goalCheer() {
    const float duration = 5.0f;
    Pcm p = crowd(duration, 0.9f, 41);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        p.samples[i] *= std::min(t / 0.4f, 1.0f) * (t > 3.0f ? std::max(0.0f, 1 - (t - 3.0f) / 2.0f) : 1.0f);
    }
    normalise(p, 0.6f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    const float starts[] = {0.05f, 0.2f, 0.35f, 0.5f};
    Pcm brass = silence(duration);
    Biquad lp = Biquad::lowPass(2600);
    for (size_t i = 0; i < brass.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float v = 0;
        for (int k = 0; k < 4; ++k) {
            const float local = t - starts[k];
            const float len = k == 3 ? 1.4f : 1.9f - starts[k];
            if (local < 0 || local > len) continue;
            float saw = 0;
            for (int hmn = 1; hmn <= 8; ++hmn) saw += std::sin(kTwoPi * notes[k] * hmn * local) / hmn;
            v += saw * gate(local, len, 0.03f, 0.4f);
        }
        brass.samples[i] = lp.process(v * 0.25f);
    }
    mixInto(p, brass, 0, 0.8f);
    normalise(p, 0.85f);
    return p;
}

// Sting one: a rising shimmer into a bright bell chord.
Pcm stingBells() {
    Pcm p = silence(1.8f);
    const float chord[] = {659.25f, 830.61f, 987.77f, 1318.5f};
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float v = 0;
        for (int k = 0; k < 4; ++k) {
            const float local = t - k * 0.04f;
            if (local < 0) continue;
            const float e = pluck(local, 0.004f, 0.55f);
            v += (std::sin(kTwoPi * chord[k] * local) +
                  0.4f * std::sin(kTwoPi * chord[k] * 2.76f * local) * e) *
                 e;
        }
        p.samples[i] = v;
    }
    normalise(p, 0.6f);
    return p;
}

// Sting two: a low boom with a noise whoosh that lands the ball in the logo.
Pcm stingBoom() {
    Pcm p = silence(1.6f);
    Noise n(61);
    Biquad sweep = Biquad::lowPass(900);
    float phase = 0;
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        phase += kTwoPi * (48 + 90 * std::exp(-t * 9)) / kSampleRate;
        const float boom = std::sin(phase) * pluck(t, 0.005f, 0.45f);
        const float whoosh = sweep.process(n.next()) * pluck(t, 0.08f, 0.25f);
        p.samples[i] = boom + whoosh * 0.8f;
    }
    normalise(p, 0.75f);
    return p;
}

// The ball on the post: inharmonic partials of a struck tube over a dull knock.
Pcm goalPost() {
    Pcm p = silence(0.9f);
    const float partials[] = {523, 1340, 2510, 3870};
    const float decays[] = {0.5f, 0.3f, 0.18f, 0.1f};
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float v = std::sin(kTwoPi * 120 * t) * pluck(t, 0.001f, 0.04f) * 0.8f;
        for (int k = 0; k < 4; ++k)
            v += std::sin(kTwoPi * partials[k] * t) * pluck(t, 0.001f, decays[k]) / (k + 1);
        p.samples[i] = v;
    }
    normalise(p, 0.75f);
    return p;
}

// Player 1's buzzer: two falling rasping square tones, "no".
Pcm buzzerFail() {
    Pcm p = silence(0.42f);
    Biquad lp = Biquad::lowPass(2400);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const bool second = t >= 0.2f;
        const float local = second ? t - 0.2f : t;
        const float f = second ? 150.0f : 190.0f;
        const float square = std::sin(kTwoPi * f * t) >= 0 ? 1.0f : -1.0f;
        const float rasp = std::sin(kTwoPi * f * 1.5f * t) >= 0 ? 0.4f : -0.4f;
        p.samples[i] = lp.process((square + rasp) * gate(local, 0.18f, 0.004f, 0.03f));
    }
    normalise(p, 0.6f);
    return p;
}

// Player 2's buzzer: a quick rising scan sweep that stops on a hard beep.
Pcm buzzerScan() {
    Pcm p = silence(0.4f);
    Biquad lp = Biquad::lowPass(3200);
    float phase = 0;
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float f = t < 0.22f ? 300 + 2200 * t : 820;
        phase += kTwoPi * f / kSampleRate;
        const float saw = 2 * (phase / kTwoPi - std::floor(phase / kTwoPi + 0.5f));
        p.samples[i] = lp.process(saw * gate(t, 0.38f, 0.004f, 0.05f));
    }
    normalise(p, 0.6f);
    return p;
}

// The exchange: one magic bell ding with a shimmer of coin clinks after it.
Pcm coinsChime() {
    Pcm p = silence(1.4f);
    const float bell = 1567.98f;
    Noise n(73);
    Biquad clinkBand = Biquad::bandPass(6000, 4);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float e = pluck(t, 0.002f, 0.8f);
        float v = (std::sin(kTwoPi * bell * t) +
                   0.5f * std::sin(kTwoPi * bell * 2.4f * t) * pluck(t, 0.002f, 0.2f) +
                   0.25f * std::sin(kTwoPi * bell * 3.9f * t) * pluck(t, 0.002f, 0.1f)) *
                  e;
        float clinks = 0;
        for (int k = 0; k < 4; ++k) {
            const float local = t - 0.12f - 0.09f * static_cast<float>(k);
            if (local >= 0) clinks += pluck(local, 0.0005f, 0.03f);
        }
        v += clinkBand.process(n.next()) * clinks * 1.5f;
        p.samples[i] = v;
    }
    normalise(p, 0.65f);
    return p;
}

}  // namespace

void addSoundRecipes(RecipeBook& book) {
    book.sound("Whistle_simple_v2_lower_volume_own.mp3", [] {
        Pcm p = whistle(0.7f, 2900, 1, 1);
        normalise(p, 0.5f);
        return p;
    });
    book.sound("Whistle_fulltime_v5_lower_volume_own.mp3", fulltimeWhistle);
    book.sound("Hit_Hurt_ball_sound_own.mp3", click);
    book.sound("soundnew_ui_menu_button_confirm_16_WARNING1.mp3", warningBeep);
    book.sound("sound_goal.mp3", goalCheer);
    book.sound("sound_SOCCER_15_faded.mp3", crowdMurmur);
    book.sound("velmora1_own.mp3", stingBells);
    book.sound("velmora3_own.mp3", stingBoom);
    book.sound("goalpost_own_v1.mp3", goalPost);
    book.sound("soundnew_sci-fi_code_fail_13_BUZZER1.mp3", buzzerFail);
    book.sound("soundnew_sci-fi_scan_target_02_BUZZER2.mp3", buzzerScan);
    book.sound("soundnew_chimes_magic_bell_ding_1_COINS.mp3", coinsChime);
}

}  // namespace assetgen
