// The scene `play`: its lifecycle, the set-up from the hand-over, the build, the rematch and
// the pause on app suspend. The loop is in play_loop.cpp, the contacts and restarts in
// play_contacts.cpp, the swipes, panels and banners in play_input.cpp.

#include "match/play.h"

#include <algorithm>

#include "core/palette.h"
#include "core/scene_registry.h"
#include "engine/display/shapes.h"
#include "match/match_rules.h"
#include "match/play_shootout.h"

namespace velmora {

namespace {

RegisterScene<PlayScene> registered("play");

// A team missing from the table (no hand-over yet) plays as a plain white side.
teamRecord teamOrBlank(const Globals& g, int id) {
    auto it = g.globalTeamsData.find(id);
    if (it != g.globalTeamsData.end()) return it->second;
    teamRecord blank;
    blank.ID = id;
    blank.colour1 = blank.colour3 = blank.colour5 = {1, 1, 1, 1};
    return blank;
}

engine::GroupRef layer(engine::Group& view) {
    return view.insert(std::make_shared<engine::Group>());
}

}  // namespace

PlayScene::PlayScene(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
    // Module load: the world runs, the match reads its hand-over as it stands now.
    env.physics.start();
    readHandOver();
    s_ = freshMatchState(g.globalPitch, g.global_SpeedMultiplier, g.global_Damping);
    // The swipe areas are laid out at create, before the set-up, for the mode of the hand-over.
    s_.versusCPU = g.globalIsAgainstCPU;
    ticker_ = std::make_unique<ScoreTicker>(g, home_.shortName, away_.shortName);
    ticker_->hideScoreTicker();
    extras_ = std::make_unique<PlayExtras>(*this, game);
    loadSounds();
    onSystem([this](engine::SystemEvent event) { pauseOnSuspend(event); });
    defineMethod("quitMatchButtonPressed", [this](const engine::SceneParams&) { quitMatchButtonPressed(); });
}

void PlayScene::readHandOver() {
    home_ = teamOrBlank(g, g.globalHomeTeam);
    away_ = teamOrBlank(g, g.globalAwayTeam);
    clash_ = kitsClash(g, home_.colour1, home_.colour3, away_.colour1, away_.colour3);
    challenge_ = g.globalChallengeType;
    grass_ = g.globalPitch != "plastic";
}

void PlayScene::loadSounds() {
    engine::Audio& audio = game.audio();
    sounds_.ballKick = audio.loadSound("Hit_Hurt_ball_sound_own.mp3");
    sounds_.crowd = audio.loadStream("sound_SOCCER_15_faded.mp3");
    sounds_.goalPost = audio.loadSound("goalpost_own_v1.mp3");
    sounds_.goal = audio.loadSound("sound_goal.mp3");
    sounds_.buzzer1 = audio.loadSound("soundnew_sci-fi_code_fail_13_BUZZER1.mp3");
    sounds_.buzzer2 = audio.loadSound("soundnew_sci-fi_scan_target_02_BUZZER2.mp3");
    sounds_.whistleShort = audio.loadSound("Whistle_simple_v2_lower_volume_own.mp3");
    sounds_.whistleFinal = audio.loadSound("Whistle_fulltime_v5_lower_volume_own.mp3");
}

engine::PhysicsBodyRef PlayScene::makeBody(const engine::DisplayRef& object, const engine::BodyDef& def) {
    return addBody(object, def);
}

void PlayScene::dropBody(const engine::PhysicsBodyRef& body) {
    env().physics.removeBody(body);
}

void PlayScene::defer(double ms, std::function<void()> fn) {
    std::erase_if(matchTimers_, [this](engine::TimerHandle h) { return !env().timers.isActive(h); });
    matchTimers_.push_back(timer(ms, [fn = std::move(fn)](const engine::TimerEvent&) { fn(); }));
}

void PlayScene::cancelMatchTimers() {
    for (engine::TimerHandle h : matchTimers_) env().timers.cancel(h);
    matchTimers_.clear();
}

int PlayScene::pendingMatchTimers() const {
    int n = 0;
    for (engine::TimerHandle h : matchTimers_)
        n += const_cast<PlayScene*>(this)->env().timers.isActive(h) ? 1 : 0;
    return n;
}

void PlayScene::animate(const engine::DisplayRef& object, engine::TweenParams params) {
    tween(object, std::move(params));
}

void PlayScene::stopAnimation(const engine::DisplayObject* object) {
    env().tweens.cancel(object);
}

void PlayScene::physicsPause() {
    env().physics.pause();
}

void PlayScene::physicsResume() {
    env().physics.start();
}

void PlayScene::physicsStop() {
    // The world stands still and the match's bodies go; nothing else of the scene moves.
    env().physics.pause();
    env().physics.removeOwned(static_cast<engine::Scene*>(this));
}

void PlayScene::create(const engine::SceneParams&) {
    buildMatch();
    buildSticks();
    buildPanels();
    buildControls();
    extras_->build();
    layOutZone(kCentreZone);
    const float p1y = stick1_->y;
    placeBall(static_cast<float>(g.centreX), p1y - kBallBeforeStick);
}

void PlayScene::buildMatch() {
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

void PlayScene::buildSticks() {
    buildGlowsAndShadows();
    auto build = [this](float rotation, const char* name, const teamRecord& team, bool clash) {
        auto stick =
            createStick(game, rotation, name,
                        {team.colour1, clash ? team.colour5 : team.colour3, team.colour1}, team.level, true);
        // The match's own copy: its body is the scene's, its damping the match's.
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

void PlayScene::buildPanels() {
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

void PlayScene::buildControls() {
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

void PlayScene::show(engine::Phase phase, const engine::SceneParams&) {
    if (phase != engine::Phase::Will) return;
    setUpMatch();
    choosePlayer2Panel();
    if (!s_.versusCPU) env().input.setMultitouch(true);
}

void PlayScene::hide(engine::Phase phase) {
    if (phase != engine::Phase::Will) return;
    if (!s_.versusCPU) env().input.setMultitouch(false);
    env().frames.remove(computer_);
    env().frames.remove(loop_);
    loop_ = computer_ = {};
    switchMatchInput(false);
    if (ball_ && ball_->body) ball_->body->clearCollisionListeners();
    if (s_.versusCPU) ticker_->partingLook();
}

void PlayScene::destroy() {
    if (ball_ && ball_->body) ball_->body->clearCollisionListeners();
}

void PlayScene::setUpMatch() {
    s_.versusCPU = g.globalIsAgainstCPU;
    s_.isThereExtraTime = g.globalIsThereExtraTime;
    s_.isTherePenaltyShootout = g.globalIsTherePenaltyShootout;
    s_.pitchType = g.globalPitch;
    applyDifficulty();
    extras_->setUp();
    SetUpInput in;
    in.grass = grass_;
    in.homeLevel = home_.level;
    in.awayLevel = away_.level;
    in.homeDifficulty =
        sideDifficulty(g.globalTeamArray, g.globalNumberOfTeams, g.globalPlayerDifficulty, home_.ID);
    const MatchSetUp set = setUpFor(in);
    s_.goalKeeper1ImpulseValue = set.goalKeeper1ImpulseValue;
    s_.goalKeeper2ImpulseValue = set.goalKeeper2ImpulseValue;
    if (set.playerLevel) s_.playerLevel = *set.playerLevel;
    s_.matchLength = set.matchLength;
    s_.matchExtraTime = set.matchExtraTime;
    s_.goalRushMaxValueToLaunch = s_.goalRushMaxValueToLaunchReset = set.goalRushMaxValueToLaunch;
}

void PlayScene::applyDifficulty() {
    SetUpInput in;
    in.grass = grass_;
    in.versusCPU = s_.versusCPU;
    in.homeLevel = home_.level;
    in.awayLevel = away_.level;
    in.homeDifficulty =
        sideDifficulty(g.globalTeamArray, g.globalNumberOfTeams, g.globalPlayerDifficulty, home_.ID);
    in.awayDifficulty =
        sideDifficulty(g.globalTeamArray, g.globalNumberOfTeams, g.globalPlayerDifficulty, away_.ID);
    in.speedMultiplier = s_.speedMultiplier;
    const MatchSetUp set = setUpFor(in);
    p1_.baseSpeed = set.baseSpeedP1;
    p2_.baseSpeed = set.baseSpeedP2;
    s_.timeWastingSecondsP1 = set.timeWastingSecondsP1;
    s_.timeWastingSecondsP2 = set.timeWastingSecondsP2;
    if (set.tuning) applyCpuTuning(g, *set.tuning);
}

void PlayScene::choosePlayer2Panel() {
    cpuPanel_->isVisible = s_.versusCPU;
    panel2_->alpha = s_.versusCPU ? 0 : 1;
    panel2_->isVisible = !s_.versusCPU;
    if (!s_.versusCPU) ticker_->hideScoreTicker();
}

void PlayScene::playRematch() {
    // Show the meters, reset the panels and the ticker, bring the intro back.
    for (auto& panel : {panel1_, panel2_}) panel->resetValues();
    cpuPanel_->resetValues();
    ticker_->hideTickerScore();
    ticker_->rewind(*this);
    env().tweens.cancel(intro_.get());
    engine::TweenParams fadeIn;
    fadeIn.alpha = 1;
    fadeIn.time = 200;
    tween(intro_, fadeIn);

    env().frames.remove(computer_);
    env().frames.remove(loop_);
    loop_ = computer_ = {};
    cpu_.reset();
    switchMatchInput(false);
    // Nothing of the last match may run into this one: its restarts, its period end and the
    // computer's freezes (the shoot-out stops its banner itself).
    cancelMatchTimers();
    stopEverything();

    extras_->rematchBefore();
    resetMatchState(s_);
    leaveDone_ = false;
    resetExtras();
    for (auto& panel : {panel1_, panel2_}) panel->hidePenaltyRows();
    shootout_->rematch();
    statistics_->isVisible = phaseButton_->isVisible = rematch_->isVisible = false;

    setUpMatch();
    choosePlayer2Panel();

    s_.area = kCentreZone;
    s_.matchStoppageTimeMin = -1;
    for (auto& panel : {panel1_, panel2_}) {
        panel->child(kPanelFarStoppage)->isVisible = false;
        panel->hideStoppageTime();
    }
    cpuPanel_->hideStoppageTime();

    layOutZone(kCentreZone);
    placeBall(static_cast<float>(g.centreX), stick1_->y - kBallBeforeStick);
    prepareRestart(false);
    extras_->rematchAfter();
    physicsResume();

    referee1_->hideTooManyRedCards();
    referee2_->hideTooManyRedCards();
    kickOff_->isVisible = true;
}

void PlayScene::pauseOnSuspend(engine::SystemEvent event) {
    if (event != engine::SystemEvent::ApplicationSuspend) return;
    const bool playing = s_.gamePhase == kRegularTime || s_.gamePhase == kExtraTime;
    if (playing && clockRuns() && !s_.gameIsPaused) pauseMatch();
}

}  // namespace velmora
