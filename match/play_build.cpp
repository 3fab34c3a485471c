// What the create step of `play` builds into its view, bottom to top: the pitch, its
// markings, the half line, the ball, the limit lines, the sticks with their shadows and glows,
// the goals and the black info bands; the panels, the referee's banners, the shields and the
// intro screen; the swipe areas, the shoot-out's controls and banner, the statistics, the
// phase and rematch buttons, KICK OFF, the ticker's digits, the pause sign with QUIT GAME and
// RESUME, and the coin block. The extras put their objects in between, into the layers named.

#include <algorithm>
#include <cmath>

#include "core/palette.h"
#include "engine/display/shapes.h"
#include "match/match_rules.h"
#include "match/play.h"
#include "match/play_shootout.h"

namespace velmora {

namespace {

constexpr engine::Color kHalfLineGreen{0, 0.4f, 0, 1};

engine::GroupRef layer(engine::Group& view) {
    return view.insert(std::make_shared<engine::Group>());
}

}  // namespace

void play::create(const engine::SceneParams&) {
    buildMatch();
    buildSticks();
    buildPanels();
    buildControls();
    extras_->build();
    layOutZone(kCentreZone);
    const float p1y = stick1_->y;
    placeBall(static_cast<float>(g.centreX), p1y - kBallBeforeStick);
}

void play::buildMatch() {
    engine::Group& view = this->view();
    const float W = static_cast<float>(g.width), H = static_cast<float>(g.height);
    PitchSpec spec;
    spec.width = W;
    spec.height = H;
    spec.grass = grass_;
    spec.goalWidth = s_.goalWidth;
    spec.goalDepth = s_.goalDepth;
    spec.infoAreaHeight = s_.infoAreaHeight;
    spec.distanceUnit = s_.distanceUnit;
    spec.lineThickness = s_.lineThickness;
    spec.goalPostThickness = s_.goalPostThickness;
    spec.wallBounce = s_.wallBounce;
    spec.wallColour = g.Colour9;
    BodyMaker maker{[this](const engine::DisplayRef& o, const engine::BodyDef& d) { return makeBody(o, d); },
                    [this](const engine::PhysicsBodyRef& b) { dropBody(b); }};
    pitch_ = std::make_unique<Pitch>(spec, maker);

    // Bottom to top: surface, markings and half line, ball, limit lines, sticks, goals.
    for (auto& l : layers_) l.reset();
    layers_[0] = layer(view);
    layers_[1] = layer(view);
    layers_[2] = layer(view);
    layers_[3] = layer(view);
    layers_[4] = layer(view);
    layers_[5] = layer(view);
    const float diameter = 2 * ballRadius(s_.ballSize, grass_);
    pitch_->build({*layers_[0], *layers_[1], *layers_[3], *layers_[5]}, s_.goalWidthP1, s_.goalWidthP2,
                  diameter);
    buildHalfLine();
    ball_ = std::make_unique<Ball>(*layers_[2], maker, ballRadius(s_.ballSize, grass_),
                                   static_cast<float>(g.global_Ball_LinearDamping),
                                   [this](const engine::CollisionEvent& e) { onBallContact(e); });

    for (float y : {s_.infoAreaHeight / 2, H - s_.infoAreaHeight / 2}) {
        auto band = view.insert(std::make_shared<engine::Rect>(W, s_.infoAreaHeight));
        band->x = W / 2, band->y = y;
        band->setFillColor(kBlack);
    }
}

void play::buildHalfLine() {
    const float W = static_cast<float>(g.width);
    halfLine_ = layers_[1]->insert(std::make_shared<engine::Group>());
    halfLine_->x = 0;
    halfLine_->alpha = 0.3f;
    const int dashes = static_cast<int>(std::ceil(W / 8));
    for (float row : {-4.0f, 4.0f})
        for (int i = 0; i < dashes; ++i) {
            auto dash = halfLine_->insert(std::make_shared<engine::Rect>(4, 1));
            dash->x = 2 + 8.0f * static_cast<float>(i);
            dash->y = row;
            dash->setFillColor(kHalfLineGreen);
        }
    halfLine_->y = static_cast<float>(g.centreY);
}

void play::buildSticks() {
    buildGlowsAndShadows();
    auto build = [this](float rotation, const char* name, const teamRecord& team, bool clash) {
        auto stick =
            createStick(game, rotation, name,
                        {team.colour1, clash ? team.colour5 : team.colour3, team.colour1}, team.level, this);
        // The match's own body, made again with its fixed rotation and damping built in. Kept
        // so: the order bodies enter the world decides the order of their contacts, and with it
        // every match replayed from a seed.
        dropBody(stick->body);
        stick->bodyDef.isFixedRotation = true;
        stick->bodyDef.linearDamping = static_cast<float>(s_.playerLinearDamping);
        stick->body = makeBody(stick, stick->bodyDef);
        return layers_[4]->insert(stick);
    };
    stick1_ = build(0, "player1", home_, false);
    stick2_ = build(180, "player2", away_, clash_);
    p1_.stickWidth = stick1_->stickWidth;
    p2_.stickWidth = stick2_->stickWidth;
}

void play::buildGlowsAndShadows() {
    const float cx = static_cast<float>(g.centreX);
    auto build = [&](int level, bool top, bool glow) {
        const StickSize& size = stickSize(level);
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
            group->alpha = 0;
        }
        return group;
    };
    shadow1_ = build(home_.level, false, false);
    shadow2_ = build(away_.level, true, false);
    glow1_ = build(home_.level, false, true);
    glow2_ = build(away_.level, true, true);
}

void play::buildPanels() {
    engine::Group& view = this->view();
    const float W = static_cast<float>(g.width), H = static_cast<float>(g.height);
    const float cx = W / 2, cy = H / 2;
    const PanelTeams teams{home_, away_, clash_};
    panel1_ = view.insert(std::make_shared<InfoPanel>(game, teams, 0));
    panel1_->x = cx, panel1_->y = H - s_.infoAreaHeight / 2 - 2;
    panel2_ = view.insert(std::make_shared<InfoPanel>(game, teams, 180));
    panel2_->x = cx, panel2_->y = s_.infoAreaHeight / 2 + 2;
    for (auto& panel : {panel1_, panel2_}) {
        panel->onSound = [this] { soundButtonReleased(); };
        panel->onPause = [this] { pauseButtonReleased(); };
    }
    cpuPanel_ = view.insert(std::make_shared<CpuPanel>(game, teams, challenge_));
    cpuPanel_->x = cx, cpuPanel_->y = s_.infoAreaHeight / 2;
    view.insert(ticker_->band);
    // Against the computer player 1's banner stops on the centre line, clear of both balls on
    // any screen; in a two-player match the two banners make room for the ball at kick-off.
    const Spots spots = stickSpots(pitchFrame(), kCentreZone);
    const float radius = ballRadius(s_.ballSize, grass_);
    const float room = std::min(spots.player1Y - kBallBeforeStick - radius - cy,
                                cy - (spots.player2Y + kBallBeforeStick + radius));
    const BannerPlaces banners = s_.versusCPU ? BannerPlaces{} : twoPlayerBannerPlaces(room);
    referee1_ =
        view.insert(std::make_shared<RefereePanel>(g, W + 100, cy + banners.offset, 0, banners.plateHeight));
    referee2_ =
        view.insert(std::make_shared<RefereePanel>(g, -100, cy - banners.offset, 180, banners.plateHeight));
    buildShields();

    const std::string homeWord =
        sideDifficulty(g.globalTeamArray, g.globalNumberOfTeams, g.globalPlayerDifficulty, home_.ID);
    const std::string awayWord =
        sideDifficulty(g.globalTeamArray, g.globalNumberOfTeams, g.globalPlayerDifficulty, away_.ID);
    intro_ = view.insert(createIntroScreen(g, {home_, away_, g.globalIsAgainstCPU, homeWord, awayWord,
                                               challenge_, g.globalLeagueRound, g.globalCupRound}));
}

void play::buildShields() {
    const float W = static_cast<float>(g.width), H = static_cast<float>(g.height);
    auto build = [&](const char* name, float y, engine::PhysicsBodyRef& body) {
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

void play::buildControls() {
    engine::Group& view = this->view();
    const float W = static_cast<float>(g.width), H = static_cast<float>(g.height);
    const float cx = W / 2, cy = H / 2;
    const float extra = static_cast<float>(g.global_extraVerticalPixels);

    swipes_ = std::make_unique<PlaySwipes>(*this, game, env().input, sounds_.buzzer1, sounds_.buzzer2);
    swipes_->layOut();
    shootout_ = std::make_shared<PlayShootout>(*this, game);

    statistics_ = view.insert(std::make_shared<StatisticsBlock>(g, home_, away_, grass_));
    statistics_->isVisible = false;

    auto button = [this, &view](const std::string& label, float width, float height, float labelSize,
                                std::function<void()> action) {
        PressButtonSpec spec;
        spec.width = width;
        spec.height = height;
        spec.label = label;
        spec.labelSize = labelSize;
        spec.form = PressForm::Flagged;
        auto b = view.insert(PressButton::create(game, g, spec, std::move(action)));
        b->myName = "button_base_200x40_default";
        return b;
    };
    const float buttonText = static_cast<float>(g.globalButtonTextSize);
    phaseButton_ = button("BACK TO MAIN MENU", 200, 40, buttonText, [this] { phaseButtonReleased(); });
    phaseButton_->x = cx, phaseButton_->y = cy + 85 + extra * 2 / 3;
    phaseButton_->isVisible = false;
    rematch_ = button("PLAY REMATCH", 200, 40, buttonText, [this] { playRematch(); });
    rematch_->x = cx, rematch_->y = cy + 130 + extra * 2 / 3;
    rematch_->isVisible = false;
    kickOff_ = button("KICK OFF", 200, 40, buttonText, [this] {
        kickOff_->isVisible = false;
        engine::TweenParams fade;
        fade.alpha = 0;
        fade.time = 400;
        fade.onComplete = [this](engine::DisplayObject&) { startMatchPlay(); };
        tween(intro_, fade);
    });
    kickOff_->x = cx, kickOff_->y = H - s_.infoAreaHeight / 2;

    view.insert(ticker_->digits);
    pauseSign_ = view.insert(std::make_shared<PauseSign>(g));
    quit_ = button("Q U I T   G A M E", 200, 50, buttonText + 4, [this] { offerQuit(); });
    quit_->x = cx, quit_->y = cy - 50;
    // Every touch of QUIT GAME draws the number a level cup quit is decided by.
    quit_->onPhase = [this](const engine::ButtonEvent&) { extras_->quitTouch(); };
    resume_ = button("R E S U M E", 200, 50, buttonText + 4, [this] { resumeMatch(); });
    resume_->x = cx, resume_->y = cy + 50;
    quit_->isVisible = resume_->isVisible = false;

    coinBlock_ = view.insert(createCoinBlock(game, "silver"));
    coinBlock_->isVisible = false;
}

}  // namespace velmora
