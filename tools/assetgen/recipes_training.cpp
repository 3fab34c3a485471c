// The goalkeeper training: the hub's two large cards, the particle images and the particle
// definitions of the save and miss bursts and of the record panels, and its jingles (the clean
// sheet's spell is the goal rush's, drawn with the match's sounds).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art.h"
#include "effects.h"
#include "recipe.h"

namespace assetgen {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

enum class CardArt { Keeper, Leaderboard };

struct HubCard {
    std::string file;  // without ".png"
    CardArt art;
    const char* line1;
    const char* line2;
    Colour accent;
};

void drawCardArt(Canvas& c, CardArt art, float cx, float cy, float s) {
    switch (art) {
        case CardArt::Keeper: {
            drawPictogram(c, Pictogram::Goal, cx, cy, s, {1, 1, 1, 1});
            // The keeper's stick across the goal mouth, with the ball coming at it.
            const Shape stick = roundedRect(cx - s * 0.2f, cy + s * 0.12f, s * 0.4f, s * 0.09f, s * 0.045f);
            dropShadow(c, stick, s * 0.02f, s * 0.01f, s * 0.02f, 0.5f);
            c.fill(stick, linear(cx - s * 0.2f, 0, cx + s * 0.2f, 0,
                                 {{0, rgb(220, 40, 40)},
                                  {0.3f, rgb(140, 20, 20)},
                                  {0.7f, rgb(140, 20, 20)},
                                  {1, rgb(220, 40, 40)}}));
            c.bevel(stick, s * 0.02f, {1, 1, 1, 0.5f}, {0, 0, 0, 0.4f});
            for (int i = 0; i < 3; ++i)
                c.fill(segment(cx + s * (0.28f + i * 0.04f), cy - s * (0.42f - i * 0.05f),
                               cx + s * (0.2f + i * 0.04f), cy - s * (0.3f - i * 0.05f), s * 0.015f),
                       {1, 1, 1, 0.6f});
            dropShadow(c, circle(cx + s * 0.14f, cy - s * 0.2f, s * 0.08f), s * 0.01f, s * 0.01f, s * 0.015f,
                       0.5f);
            drawBall(c, cx + s * 0.14f, cy - s * 0.2f, s * 0.08f);
            break;
        }
        case CardArt::Leaderboard:
            softLayer(
                c,
                [&](Canvas& l) {
                    drawPictogram(l, Pictogram::Trophy, cx, cy, s * 0.9f, {1, 1, 1, 1});
                },
                rgb(255, 210, 60), s * 0.05f, 0.8f);
            {
                Canvas gold = c.blankLike();
                drawPictogram(gold, Pictogram::Trophy, cx, cy, s * 0.9f, {1, 1, 1, 1});
                gold.recolour(
                    linear(cx - s * 0.3f, cy - s * 0.4f, cx + s * 0.3f, cy + s * 0.4f,
                           {{0, rgb(255, 245, 170)}, {0.45f, rgb(235, 180, 40)}, {1, rgb(150, 96, 10)}}));
                c.composite(gold);
            }
            break;
    }
}

void drawHubCard(Canvas& c, const HubCard& card, bool pressed) {
    const float w = c.width(), h = c.height();
    const Shape body = roundedRect(4, 4, w - 8, h - 8, 16);
    if (pressed) glow(c, body, rgb(255, 220, 60), 5, 1.0f);
    dropShadow(c, body, 3, 0, 3, 0.6f);
    c.fill(body, linear(0, 4, 0, h - 4,
                        {{0, shade(card.accent, pressed ? 1.35f : 1.1f)},
                         {0.55f, shade(card.accent, pressed ? 0.8f : 0.6f)},
                         {1, shade(card.accent, pressed ? 0.45f : 0.3f)}}));
    c.fill(intersect(body, ellipse(w / 2, 10, w * 0.75f, 50)), {1, 1, 1, pressed ? 0.16f : 0.1f});
    c.fill(circle(70, h / 2, 48), {0, 0, 0, 0.25f});
    drawCardArt(c, card.art, 70, h / 2, 84);
    TextStyle label{Face::Bold, 20, solid(pressed ? Colour{0.95f, 0.96f, 0, 1} : Colour{1, 1, 1, 1})};
    // Both lines at one size, the longer one filling the room right of the picture.
    while (label.size > 8 && std::max(textWidth(c, card.line1, label), textWidth(c, card.line2, label)) > 112)
        label.size -= 0.5f;
    drawOutlinedText(c, card.line1, 185, h / 2 - 13, label);
    drawOutlinedText(c, card.line2, 185, h / 2 + 13, label);
    c.fill(rect(130, h / 2, 110, 1.5f), withAlpha(rgb(255, 214, 90), 0.9f));
    c.bevel(body, 5, {1, 1, 1, 0.45f}, {0, 0, 0, 0.5f});
    c.stroke(body, pressed ? 3.0f : 2.0f, pressed ? rgb(255, 226, 90) : rgb(200, 170, 80));
}

// A soft white dot, tinted by each particle's colour.
void drawSoftDot(Canvas& c) {
    const float s = c.width();
    c.fill(circle(s / 2, s / 2, s / 2),
           radial(s / 2, s / 2, s / 2, {{0, {1, 1, 1, 1}}, {0.35f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}}));
}

// A four-pointed white glint for the record panels' frames.
void drawGlint(Canvas& c) {
    const float s = c.width(), m = s / 2;
    c.fill(circle(m, m, m),
           radial(m, m, m, {{0, {1, 1, 1, 0.9f}}, {0.3f, {1, 1, 1, 0.3f}}, {1, {1, 1, 1, 0}}}));
    c.fill(star(m, m, m, m * 0.14f, 4, 0), {1, 1, 1, 1});
}

// The save burst: short and white, a handful of soft dots (each is a large quad to draw). Its red stays above
// 0, so the miss burst that clears green and blue from it is red.
nlohmann::json burstDefinition() {
    return {{"texture", "particle_texture1.png"},
            {"maxParticles", 14},
            {"emissionRate", 200},
            {"duration", 0.07},
            {"lifetime", 0.35},
            {"lifetimeSpread", 0.1},
            {"speed", 110},
            {"speedSpread", 60},
            {"angle", 0},
            {"angleSpread", 180},
            {"startParticleSize", 32},
            {"startParticleSizeSpread", 6},
            {"finishParticleSize", 4},
            {"startColorRed", 1},
            {"startColorGreen", 1},
            {"startColorBlue", 1},
            {"startColorAlpha", 1},
            {"finishColorRed", 1},
            {"finishColorGreen", 1},
            {"finishColorBlue", 1},
            {"finishColorAlpha", 0},
            {"blend", "add"}};
}

// Glints born along one side of a record panel (the panel sets the spread), drifting off it.
nlohmann::json frameDefinition(Colour c) {
    return {{"texture", "particle_texture_horizontal.png"},
            {"maxParticles", 60},
            {"emissionRate", 45},
            {"duration", -1},
            {"lifetime", 0.9},
            {"lifetimeSpread", 0.3},
            {"speed", 14},
            {"speedSpread", 10},
            {"angle", -90},
            {"angleSpread", 180},
            {"sourceSpreadX", 100},
            {"sourceSpreadY", 0},
            {"startParticleSize", 9},
            {"startParticleSizeSpread", 3},
            {"finishParticleSize", 2},
            {"startColorRed", c.r},
            {"startColorGreen", c.g},
            {"startColorBlue", c.b},
            {"startColorAlpha", 1},
            {"finishColorRed", c.r},
            {"finishColorGreen", c.g},
            {"finishColorBlue", c.b},
            {"finishColorAlpha", 0},
            {"blend", "add"}};
}

// A bell-like note: a sine with a touch of its inharmonic partial, plucked.
float bell(float f, float t, float decay) {
    if (t < 0) return 0;
    const float e = pluck(t, 0.003f, decay);
    return (std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * f * 2.76f * t) * e) * e;
}

Pcm notes(const float* pitches, const float* starts, int count, float duration, float decay, float peak) {
    Pcm p = silence(duration);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float v = 0;
        for (int k = 0; k < count; ++k) v += bell(pitches[k], t - starts[k], decay);
        p.samples[i] = v;
    }
    normalise(p, peak);
    return p;
}

// Stage over: a quick rising ticker of four notes.
Pcm stageOverJingle() {
    const float pitches[] = {783.99f, 987.77f, 1174.7f, 1568.0f};
    const float starts[] = {0, 0.08f, 0.16f, 0.26f};
    return notes(pitches, starts, 4, 1.1f, 0.3f, 0.6f);
}

// Game over: the ticker falling, slower.
Pcm gameOverJingle() {
    const float pitches[] = {1174.7f, 987.77f, 783.99f, 587.33f};
    const float starts[] = {0, 0.14f, 0.28f, 0.44f};
    return notes(pitches, starts, 4, 1.6f, 0.45f, 0.6f);
}

// Extra life and new record: an upward arpeggio over a soft pad.
Pcm healingSpell() {
    const float pitches[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
    const float starts[] = {0, 0.07f, 0.14f, 0.21f, 0.28f};
    Pcm p = notes(pitches, starts, 5, 1.5f, 0.5f, 0.5f);
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        p.samples[i] += 0.12f * std::sin(kTwoPi * 261.63f * t) * gate(t, 1.5f, 0.2f, 0.8f);
    }
    normalise(p, 0.6f);
    return p;
}

// A lost life: a dull crack with falling rubble.
Pcm rockImpact() {
    Pcm p = silence(0.6f);
    Noise noise(73);
    Biquad low = Biquad::lowPass(900), crack = Biquad::bandPass(2200, 1.2f);
    float phase = 0;
    for (size_t i = 0; i < p.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        phase += kTwoPi * (55 + 140 * std::exp(-t * 25)) / kSampleRate;
        const float n = noise.next();
        const float rubble = t > 0.06f ? low.process(n) * pluck(t - 0.06f, 0.01f, 0.25f) * 0.7f : 0;
        p.samples[i] =
            std::sin(phase) * pluck(t, 0.002f, 0.12f) + crack.process(n) * pluck(t, 0.001f, 0.03f) + rubble;
    }
    normalise(p, 0.75f);
    return p;
}

}  // namespace

void addTrainingRecipes(RecipeBook& book) {
    const HubCard cards[] = {
        {"improve_skills_goalkeeper", CardArt::Keeper, "GOALKEEPER", "TRAINING", rgb(40, 140, 80)},
        {"improve_skills_highscores", CardArt::Leaderboard, "ONLINE", "HIGHSCORES", rgb(40, 80, 170)},
    };
    for (const HubCard& card : cards) {
        book.image(card.file + ".png", 260, 130, [card](Canvas& c) { drawHubCard(c, card, false); });
        book.image(card.file + "_over.png", 260, 130, [card](Canvas& c) { drawHubCard(c, card, true); });
    }

    book.image("particle_texture1.png", 32, 32, drawSoftDot);
    book.image("particle_texture_horizontal.png", 16, 16, drawGlint);
    book.json("particles/particle_texture1.json", burstDefinition());
    // The three rank colours of the high-score plates.
    book.json("particles/particle_texture_horizontal_gold.json", frameDefinition(rgb(255, 214, 90)));
    book.json("particles/particle_texture_horizontal_silver.json", frameDefinition(rgb(220, 224, 232)));
    book.json("particles/particle_texture_horizontal_bronze.json", frameDefinition(rgb(214, 130, 50)));

    book.sound("soundnew_points_ticker_bonus_score_reward_jingle_02_UNLOCK.mp3", stageOverJingle);
    book.sound("soundnew_points_ticker_bonus_score_reward_jingle_03_REWVID.mp3", gameOverJingle);
    book.sound("soundnew_healing_magic_spell_01.mp3", healingSpell);
    book.sound("soundnew_rock_smashable_hit_impact_02.mp3", rockImpact);
}

}  // namespace assetgen
