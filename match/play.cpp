// The scene `play`: its lifecycle, the hand-over read at module load, the one place that
// makes its bodies and match timers, the set-up at each show and the rematch. What create
// builds is in play_build.cpp; the loop and its periods in play_loop.cpp; pause and quit in
// play_pause.cpp; the ball's contacts and the restarts in play_contacts.cpp; the panels and
// banners in play_panels.cpp.

#include "match/play.h"

#include "core/scene_registry.h"
#include "match/match_rules.h"
#include "match/play_shootout.h"

namespace velmora {

namespace {

// The match's sounds.
constexpr const char* kBallKick = "Hit_Hurt_ball_sound_own.mp3";
constexpr const char* kCrowd = "sound_SOCCER_15_faded.mp3";
constexpr const char* kGoalPost = "goalpost_own_v1.mp3";
constexpr const char* kGoal = "sound_goal.mp3";
constexpr const char* kBuzzer1 = "soundnew_sci-fi_code_fail_13_BUZZER1.mp3";
constexpr const char* kBuzzer2 = "soundnew_sci-fi_scan_target_02_BUZZER2.mp3";
constexpr const char* kWhistleShort = "Whistle_simple_v2_lower_volume_own.mp3";
constexpr const char* kWhistleFinal = "Whistle_fulltime_v5_lower_volume_own.mp3";

RegisterScene<play> registered("play", {kBallKick, kCrowd, kGoalPost, kGoal, kBuzzer1, kBuzzer2,
                                        kWhistleShort, kWhistleFinal});

// A team missing from the table (no hand-over yet) plays as a plain white side.
teamRecord teamOrBlank(const Globals& g, int id) {
    // Looked up with find because `g` is const and a missing id must not add an entry. The record
    // goes back by value, so the scene keeps its own copy of the team.
    auto it = g.globalTeamsData.find(id);
    if (it != g.globalTeamsData.end()) return it->second;
    teamRecord blank;
    blank.ID = id;
    // Only these three colours and the ID are set; every other field, the level and short name
    // among them, stays at the default of teamRecord.
    blank.colour1 = blank.colour3 = blank.colour5 = {1, 1, 1, 1};
    return blank;
}

}  // namespace

play::play(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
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

void play::readHandOver() {
    home_ = teamOrBlank(g, g.globalHomeTeam);
    away_ = teamOrBlank(g, g.globalAwayTeam);
    clash_ = kitsClash(g, home_.colour1, home_.colour3, away_.colour1, away_.colour3);
    challenge_ = g.globalChallengeType;
    grass_ = g.globalPitch != "plastic";
}

void play::loadSounds() {
    engine::Audio& audio = game.audio();
    sounds_.ballKick = audio.loadSound(kBallKick);
    sounds_.crowd = audio.loadStream(kCrowd);
    sounds_.goalPost = audio.loadSound(kGoalPost);
    sounds_.goal = audio.loadSound(kGoal);
    sounds_.buzzer1 = audio.loadSound(kBuzzer1);
    sounds_.buzzer2 = audio.loadSound(kBuzzer2);
    sounds_.whistleShort = audio.loadSound(kWhistleShort);
    sounds_.whistleFinal = audio.loadSound(kWhistleFinal);
}

void play::show(engine::Phase phase, const engine::SceneParams&) {
    if (phase != engine::Phase::Will) return;
    setUpMatch();
    choosePlayer2Panel();
    if (!s_.versusCPU) env().input.setMultitouch(true);
}

void play::hide(engine::Phase phase) {
    if (phase != engine::Phase::Will) return;
    if (!s_.versusCPU) env().input.setMultitouch(false);
    env().frames.remove(computer_);
    env().frames.remove(loop_);
    loop_ = computer_ = {};
    switchMatchInput(false);
    if (ball_ && ball_->body) ball_->body->clearCollisionListeners();
    if (s_.versusCPU) ticker_->partingLook();
}

void play::destroy() {
    env().frames.remove(loop_);
    if (ball_ && ball_->body) ball_->body->clearCollisionListeners();
}

// --- owned by the scene

engine::PhysicsBodyRef play::makeBody(const engine::DisplayRef& object, const engine::BodyDef& def) {
    return addBody(object, def);
}

void play::dropBody(const engine::PhysicsBodyRef& body) {
    env().physics.removeBody(body);
}

void play::defer(double ms, std::function<void()> fn) {
    std::erase_if(matchTimers_, [this](engine::TimerHandle h) { return !env().timers.isActive(h); });
    matchTimers_.push_back(timer(ms, [fn = std::move(fn)](const engine::TimerEvent&) { fn(); }));
}

void play::cancelMatchTimers() {
    for (engine::TimerHandle h : matchTimers_) env().timers.cancel(h);
    matchTimers_.clear();
}

int play::pendingMatchTimers() const {
    int n = 0;
    for (engine::TimerHandle h : matchTimers_) n += const_cast<play*>(this)->env().timers.isActive(h) ? 1 : 0;
    return n;
}

void play::animate(const engine::DisplayRef& object, engine::TweenParams params) {
    tween(object, std::move(params));
}

void play::stopAnimation(const engine::DisplayObject* object) {
    env().tweens.cancel(object);
}

void play::physicsPause() {
    env().physics.pause();
}

void play::physicsResume() {
    env().physics.start();
}

void play::physicsStop() {
    // The world stands still and the match's bodies go; nothing else of the scene moves.
    env().physics.pause();
    env().physics.removeOwned(static_cast<engine::Scene*>(this));
}

// --- set-up and rematch

void play::setUpMatch() {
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

void play::applyDifficulty() {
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

void play::playRematch() {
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
    hideStoppageOnPanels();

    layOutZone(kCentreZone);
    placeBall(static_cast<float>(g.centreX), stick1_->y - kBallBeforeStick);
    prepareRestart(false);
    extras_->rematchAfter();
    physicsResume();

    referee1_->hideTooManyRedCards();
    referee2_->hideTooManyRedCards();
    kickOff_->isVisible = true;
}

}  // namespace velmora
