#pragma once
// A goalkeeper training run: stages of ten shots from one to five shooters, each ball counted
// once as a save or a miss, lives lost and given back, faster each stage, until the fifth miss.
// It lays out each stage, runs the per-frame shot loop, launches, counts and resets the balls,
// and ends stages and the run; the scene builds the objects and shows what the run asks for.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/stick_class.h"
#include "engine/device/random.h"
#include "engine/display/image.h"
#include "engine/scene/scene.h"
#include "training/countdowntimer.h"
#include "training/improveskillsGK_lives.h"
#include "training/improveskills_stageoverblock.h"
#include "training/score_strip.h"
#include "training/training_state.h"
#include "training/training_world.h"

namespace velmora::training {

struct TrainingBall {
    engine::ImageRef image;
    engine::PhysicsBodyRef body;
    int myID = 0;            // its slot, the slot of its shooter
    bool isDynamic = false;  // flying: from the launch step until its reset
    int teleportPhase = 0;   // 1 after a jump, until it leaves both teleports' reach
    int slowFrames = 0;      // frames in a row crawling downward slower than kRestSpeed
};

// What the run shows and plays through the scene.
struct RunHooks {
    std::function<void(const char* sound)> play;  // a soundBank entry
    std::function<void(bool miss, engine::Vec2 at)> burst;
    std::function<void()> gameOverBanner;
    std::function<void(const std::string& label)> setStartLabel;
    std::function<void()> slideStartBack;
    std::function<void(int score)> submitScore;
    // 1500 ms after game over: the high-score update, the plates and the end buttons.
    std::function<void()> afterGameOver;
};

struct RunParts {
    TrainingWorld& world;
    std::shared_ptr<Stick> keeper;
    engine::ImageRef keeperShadow;
    std::array<TrainingBall, kMaxShooters>& balls;
    std::array<std::shared_ptr<Stick>, kMaxShooters>& shooters;
    improveskillsGK_lives::LivesRow& lives;
    improveskills_stageoverblock::StageResultPanel& panel;
    countdowntimer::CountdownDisc& countdown;
    ScoreStrip& scoreStrip;
};

class TrainingRun {
public:
    // Timers are the scene's; body changes decided here wait 10 ms, so they come in the next
    // frame, before its shot loop, and never inside a physics step.
    static constexpr double kDeferMs = 10;
    static constexpr double kCountdownMs = 2600;
    static constexpr double kEndButtonsMs = 1500;

    TrainingRun(engine::Scene& scene, trainingState& state, RunParts parts, RunHooks hooks,
                engine::Random& rng, float width, float height);

    // Stage layout: shooters, walls and teleports of the current stage, balls waiting.
    void layoutStage();
    // START STAGE released: the countdown, then the stage opens.
    void startStage();
    // Between stages (or before the first) with no countdown running: what START STAGE opens.
    bool waitingForStart() const { return s_.stageBreak && !s_.runIsOver && !countdownRunning_; }
    void startNewStage();
    // A new run in the same scene (play again).
    void initNewGameGK();
    // The run as it stands before START STAGE of that stage, its speed-up included: for a
    // look at a later stage without playing the ones before.
    void setStage(int stage);
    // Once a frame: the keeper band, the end checks, saves, launches, the teleport step.
    void shotLoop(double nowMs);
    // A training ball's contact began with the object of that name.
    void ballContact(int k, const std::string& other);

    void saveStep(int k);
    void missStep(int k);

    TrainingBall& ball(int k) { return balls_[static_cast<std::size_t>(k - 1)]; }
    const trainingState& state() const { return s_; }

private:
    void keepKeeperInBand();
    void detectSaves();
    void launch(double nowMs);
    void teleportStep();
    void stageOver();
    void gameOver();
    void resetBall(int k);
    void resetBallLater(int k);
    engine::Vec2 waitingPlace(int k) const;
    std::size_t slot(int k) const { return static_cast<std::size_t>(k - 1); }

    engine::Scene& scene_;
    trainingState& s_;
    RunParts p_;
    RunHooks hooks_;
    engine::Random& rng_;
    std::array<TrainingBall, kMaxShooters>& balls_;
    float width_, height_;
    bool countdownRunning_ = false;
};

}  // namespace velmora::training
