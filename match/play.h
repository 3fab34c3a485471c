#pragma once
// The scene `play`: a whole match, from the intro to the hand-back. Its constructor (the
// module load) reads the hand-over globals; create builds the pitch, the sticks, the panels
// and the controls; show sets the match up; KICK OFF starts the match loop, which keeps the
// clock, ends the periods and leaves the match when it is over.
//
// Everything the scene starts is its own: bodies through makeBody, timers through defer (the
// match-logic ones, which a rematch cancels) or timer, tweens and listeners through the
// scene's own calls. The rules live in plain functions beside it (match_rules, match_clock,
// zones, statistics, handback). Three helpers carry whole parts of the match and see the
// scene only as a MatchHost: PlayExtras (extras, goal rush, time wasting, cards),
// PlayShootout (the penalty shoot-out) and PlaySwipes (swipe steering). The scene's own code
// is split by concern; each private section below names its file.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/coinblock.h"
#include "core/game.h"
#include "core/pitch.h"
#include "core/press_button.h"
#include "core/stick_class.h"
#include "engine/audio/audio.h"
#include "match/cpu_opponent.h"
#include "match/info_panel.h"
#include "match/intro_screen.h"
#include "match/match_host.h"
#include "match/match_state.h"
#include "match/pause_sign.h"
#include "match/play_extras.h"
#include "match/play_swipes.h"
#include "match/referee_panel.h"
#include "match/score_ticker.h"
#include "match/statistics_block.h"
#include "match/zones.h"

namespace velmora {

class PlayShootout;  // match/play_shootout.h

// A stand-in for the scene's own computer opponent (empty, the scene's CpuOpponent steers
// player 2).
struct MatchHooks {
    std::function<void(double nowMs)> computerStep;  // per frame, after the match loop
};

class play : public GameScene, public MatchHost {
public:
    play(engine::SceneEnv& env, Game& game);
    void create(const engine::SceneParams& params) override;
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    void hide(engine::Phase phase) override;
    void destroy() override;

    // What tests, the plug-ins and the helpers read.
    const MatchState& state() const { return s_; }
    MatchState& state() override { return s_; }
    const PlayerState& player(int side) const override { return side == 1 ? p1_ : p2_; }
    MatchHooks hooks;
    Pitch& pitch() override { return *pitch_; }
    Ball& ball() override { return *ball_; }
    Stick& stick(int side) override { return side == 1 ? *stick1_ : *stick2_; }
    InfoPanel& infoPanel(int side) override { return side == 1 ? *panel1_ : *panel2_; }
    CpuPanel& cpuPanel() { return *cpuPanel_; }
    RefereePanel& referee(int side) override { return side == 1 ? *referee1_ : *referee2_; }
    ScoreTicker& ticker() { return *ticker_; }
    StatisticsBlock& statisticsBlock() { return *statistics_; }
    PauseSign& pauseSign() override { return *pauseSign_; }
    PlayExtras& extras() { return *extras_; }
    engine::Group& intro() override { return *intro_; }
    engine::Group& halfLine() override { return *halfLine_; }
    engine::Group& shadow(int side) override { return side == 1 ? *shadow1_ : *shadow2_; }
    // Whether the loop has run since KICK OFF and the match input is on.
    bool loopRunning() const { return static_cast<bool>(loop_); }
    bool inputOn() const { return swipes_->on(); }
    int pendingMatchTimers() const;
    // The restarts and contacts of the rules, for the plug-ins.
    void prepareRestart(bool freezeComputer) override;
    void placeBall(float x, float y) override;

private:
    // --- MatchHost: what the helpers (shoot-out, extras, swipes) see; theirs only, through it
    const teamRecord& team(int side) const override { return side == 1 ? home_ : away_; }
    const std::string& challenge() const override { return challenge_; }
    bool grass() const override { return grass_; }
    bool paused() const override { return isPaused(); }
    engine::Group& glow(int side) override { return side == 1 ? *glow1_ : *glow2_; }
    engine::RoundedRect& shield(int side) override { return side == 1 ? *shield1_ : *shield2_; }
    engine::PhysicsBody& shieldBody(int side) override { return side == 1 ? *shieldBody1_ : *shieldBody2_; }
    engine::Group& markingsLayer() override { return *layers_[1]; }
    engine::Group& sticksLayer() override { return *layers_[4]; }
    engine::Group& frontLayer() override { return view(); }
    void switchMatchInput(bool on) override { swipes_->switchOn(on); }

    // --- lifecycle, owned things, set-up and rematch (play.cpp)
    void readHandOver();
    void loadSounds();
    // The one place that makes bodies and match-logic timers.
    engine::PhysicsBodyRef makeBody(const engine::DisplayRef& object, const engine::BodyDef& def) override;
    void dropBody(const engine::PhysicsBodyRef& body);
    void defer(double ms, std::function<void()> fn) override;
    void cancelMatchTimers();
    void animate(const engine::DisplayRef& object, engine::TweenParams params) override;
    void stopAnimation(const engine::DisplayObject* object) override;
    void physicsPause() override;
    void physicsResume() override;
    void physicsStop();
    void setUpMatch();
    void applyDifficulty();
    void playRematch();

    // --- the create step (play_build.cpp)
    void buildMatch();
    void buildHalfLine();
    void buildSticks();
    void buildGlowsAndShadows();
    void buildPanels();
    void buildShields();
    void buildControls();

    // --- loop, phases and clock (play_loop.cpp)
    void startMatchPlay();
    void matchLoop(double now);
    void computerStep(double now);
    void stoppageDraw();
    void endTest(double now);
    void endPeriod();
    void fullTime();
    void finishMatch() override;
    void awardMatchCoin();
    void phaseButtonReleased();
    void limitBallSpeed();
    void leaveMatch();

    // --- pause, resume and quit (play_pause.cpp)
    bool clockRuns() const;
    void pauseMatch();
    void resumeMatch();
    void pauseButtonReleased();
    void pauseOnSuspend(engine::SystemEvent event);
    void offerQuit();
    void quitMatchButtonPressed();

    // --- the ball's contacts, restarts and zones (play_contacts.cpp)
    void onBallContact(const engine::CollisionEvent& e);
    void scheduleRestart(Restart restart) override;
    void runRestart(Restart restart);
    void stopEverything();
    void layOutZone(int zone);
    PitchFrame pitchFrame() const;
    void placePlayerStick(int side, int zone);
    void resetExtras();

    // --- panels and banners (play_panels.cpp)
    void writeClocks(int minutes, int seconds);
    void showStoppageOnPanels(int minutes);
    void hideStoppageOnPanels();
    void showGoals();
    void choosePlayer2Panel();
    void showRefereeMessage(const std::string& message) override;
    void soundButtonReleased();

    struct SoundBank {
        engine::Sound ballKick, crowd, goalPost, goal, buzzer1, buzzer2, whistleShort, whistleFinal;
    };

    // Hand-over read at module load.
    teamRecord home_, away_;
    bool clash_ = false;
    std::string challenge_;
    bool grass_ = true;

    MatchState s_;
    PlayerState p1_, p2_;
    SoundBank sounds_;
    std::unique_ptr<Pitch> pitch_;
    std::unique_ptr<Ball> ball_;
    std::shared_ptr<Stick> stick1_, stick2_;
    engine::GroupRef glow1_, glow2_, shadow1_, shadow2_, halfLine_;
    engine::RoundedRectRef shield1_, shield2_;
    engine::PhysicsBodyRef shieldBody1_, shieldBody2_;
    std::shared_ptr<InfoPanel> panel1_, panel2_;
    std::shared_ptr<CpuPanel> cpuPanel_;
    std::shared_ptr<RefereePanel> referee1_, referee2_;
    std::unique_ptr<ScoreTicker> ticker_;
    std::shared_ptr<StatisticsBlock> statistics_;
    std::shared_ptr<PauseSign> pauseSign_;
    engine::GroupRef intro_;
    std::shared_ptr<PressButton> kickOff_, phaseButton_, rematch_, quit_, resume_;
    std::shared_ptr<CoinBlock> coinBlock_;
    std::unique_ptr<PlaySwipes> swipes_;
    engine::FrameHandle loop_, computer_;
    CpuOpponent cpu_{g};
    std::shared_ptr<PlayShootout> shootout_;
    std::unique_ptr<PlayExtras> extras_;
    std::vector<engine::TimerHandle> matchTimers_;
    bool leaveDone_ = false;
    engine::GroupRef layers_[12];
};

}  // namespace velmora
