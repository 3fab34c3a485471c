// The half line, the sticks' glows, shadows and shields, the referee's banner and the panels'
// score and sound controls of `play`.

#include <algorithm>
#include <cmath>

#include "core/palette.h"
#include "match/play.h"

namespace velmora {

namespace {

// Sets up the match scene's half line, stick glows, stick shadows and shields, then shows
// messages, goals and the sound state while play runs. The build methods create objects once and
// keep them in members; shadows start unseen, and the shields also get static bodies. A referee
// message plays its sound, updates the score ticker if needed and restarts the banner animation.
// Goals shown on both panels come from the shared match state, regular and extra time together.
constexpr engine::Color kHalfLineGreen{0, 0.4f, 0, 1};

}  // namespace

void PlayScene::switchMatchInput(bool on) {
    swipes_->switchOn(on);
}

void PlayScene::buildHalfLine() {
    const float W = static_cast<float>(g.width);
    halfLine_ = layers_[1]->insert(std::make_shared<engine::Group>());
    halfLine_->x = 0;
    halfLine_->alpha = 0.3f;
    // One dash for each 8 units of width, rounded up so that a leftover strip gets one too: a
    // width of 322 gives 41 dashes, not 40.
    const int dashes = static_cast<int>(std::ceil(W / 8));
    for (float row : {-4.0f, 4.0f})
        for (int i = 0; i < dashes; ++i) {
            auto dash = halfLine_->insert(std::make_shared<engine::Rect>(4, 1));
            dash->x = 2 + 8.0f * static_cast<float>(i);
            dash->y = row;
            dash->setFillColor(kHalfLineGreen);
        }
    // The dashes sit 4 above and 4 below the group's origin, so moving the group alone centres
    // both rows on the pitch.
    halfLine_->y = static_cast<float>(g.centreY);
}

void PlayScene::buildGlowsAndShadows() {
    const float cx = static_cast<float>(g.centreX);
    auto build = [&](int level, bool top, bool glow) {
        const StickSize& size = stickSize(level);
        // Drops the last four characters, so the stick's image name must end in a dot and three
        // letters: "a.png" becomes "a", then "a_shadow.png" or "a_mask_TESLA.png".
        const std::string base = std::string(size.image).substr(0, std::string(size.image).size() - 4);
        auto group = layers_[4]->insert(std::make_shared<engine::Group>());
        group->x = cx;
        group->rotation = top ? 180 : 0;
        if (glow) {
            auto image = group->insert(std::make_shared<engine::Image>(
                grass_ ? "Tesla_effect_v2.png" : "Tesla_effect_v2_red.png", size.imageWidth, 20));
            // Drawn plainly: screened onto the masked group's clear layer it would leave nothing
            // for the mask to keep.
            group->mask = std::make_shared<engine::Image>(base + "_mask_TESLA.png", size.imageWidth, 20);
        } else {
            auto image =
                group->insert(std::make_shared<engine::Image>(base + "_shadow.png", size.imageWidth, 20));
            image->blendMode = engine::BlendMode::Screen;
            // A shadow starts fully transparent while a glow keeps its alpha, so whoever wants the
            // shadow seen has to raise it.
            group->alpha = 0;
        }
        return group;
    };
    shadow1_ = build(home_.level, false, false);
    shadow2_ = build(away_.level, true, false);
    glow1_ = build(home_.level, false, true);
    glow2_ = build(away_.level, true, true);
}

void PlayScene::buildShields() {
    const float W = static_cast<float>(g.width), H = static_cast<float>(g.height);
    auto build = [&](const char* name, float y, engine::PhysicsBodyRef& body) {
        // The shield spans 70% of the goal width, and the body's box takes the same w and height
        // 12: a goal of 100 gives a drawn and solid width of 70.
        const float w = 0.7f * s_.goalWidth;
        auto shield = view().insert(std::make_shared<engine::RoundedRect>(w, 12, 2));
        shield->fill = engine::Paint::imageFill("shield_brick_image.png");
        shield->setStrokeColor({1, 1, 1, static_cast<float>(s_.shieldStrokeAlpha)});
        shield->strokeWidth = 1;
        shield->myName = name;
        shield->x = W / 2, shield->y = y;
        engine::FixtureDef f = engine::FixtureDef::box(w, 12);
        f.bounce = s_.wallBounce;
        engine::BodyDef def;
        def.type = engine::BodyType::Static;
        def.fixtures.push_back(f);
        body = makeBody(shield, def);
        return shield;
    };
    shield1_ = build("shield1", H - 125, shieldBody1_);
    shield2_ = build("shield2", 125, shieldBody2_);
}

void PlayScene::showRefereeMessage(const std::string& message) {
    if (message == "Kick Off" || message == "Goal!" || message == "Yellow card!" || message == "Red card!")
        game.audio().play(sounds_.whistleShort);
    extras_->refereeStrips(message);
    if (message == "Goal!" && s_.versusCPU)
        ticker_->refreshTickerScore(s_.player1Goals + s_.player1GoalsExtraTime,
                                    s_.player2Goals + s_.player2GoalsExtraTime);
    const float cx = static_cast<float>(g.centreX), cy = static_cast<float>(g.centreY);
    const double holdMs = extras_->refereeHold(message);
    auto slide = [&](RefereePanel& panel, float y) {
        // Tweens of the previous message go first; its delayed fade to alpha 0 would otherwise
        // still run and hide the new text.
        env().tweens.cancel(&panel);
        panel.x = panel.restX;
        panel.y = y;
        panel.setMessage(message);
        engine::TweenParams in;
        in.x = cx;
        in.alpha = 0.8f;
        in.time = 150;
        tween(panel.shared_from_this(), in);
        engine::TweenParams out;
        out.alpha = 0;
        out.time = 1300;
        // Both tweens are started together, so the hold counts from the start of the slide, not
        // from its end: with a hold of 1000 the fade runs from 1000 to 2300 ms.
        out.delay = holdMs;
        tween(panel.shared_from_this(), out);
    };
    if (s_.versusCPU) {
        // Against the computer one banner at mid-pitch is enough; the second is stopped and put
        // back at its resting x.
        env().tweens.cancel(referee2_.get());
        referee2_->x = referee2_->restX;
        slide(*referee1_, cy);
    } else {
        slide(*referee1_, referee1_->restY);
        slide(*referee2_, referee2_->restY);
    }
}

void PlayScene::showGoals() {
    const int home = s_.player1Goals + s_.player1GoalsExtraTime,
              away = s_.player2Goals + s_.player2GoalsExtraTime;
    panel1_->setGoals(home, away);
    panel2_->setGoals(home, away);
}

void PlayScene::soundButtonReleased() {
    engine::Audio& audio = game.audio();
    // Any volume but 0 counts as sounding, and unmuting goes to full volume: 0.5 becomes 0, then
    // 1.
    const bool mute = audio.masterVolume() != 0;
    audio.setMasterVolume(mute ? 0 : 1);
    g.globalIsVolumeMuted = mute;
}

}  // namespace velmora
