#pragma once
// `trainingState`: the training scene's state table. The match fields the training keeps (zone,
// phase and in-play flags, layout constants) and the run's own stage, ball, score and timing
// fields, with the start values of a freshly built scene.

#include <array>
#include <string>

#include "training/training_rules.h"

namespace velmora::training {

struct trainingState {
    // Layout constants.
    float infoAreaHeight = 80;
    float distanceUnit = 80;
    float lineThickness = 4;
    float goalPostThickness = 4;
    float wallBounce = 1;
    float bottomButtons = 20;
    float directionPixelLimit = kDirectionPixelLimit;
    double speedMultiplier = 5;
    int ballSize = 2;
    std::string pitchType = "grass";
    float goalWidth = 220, goalDepth = 36;

    // The match's machinery as far as the training keeps it.
    int area = 0;
    bool areaChangeInProgress = false;
    int gamePhase = 1;  // 7 once quit
    bool versusCPU = false;
    bool gameIsOn = false;
    bool gameHasJustStarted = false;
    bool gameHasJustStartedAfterPause = false;
    bool pauseHasJustStarted = false;
    // Paused by an app suspend. Only the shot loop, the keeper's swipe and the world stand
    // still; the timers, transitions and clock step run on, which a pause of the scene would
    // stop, so the training keeps this flag instead.
    bool gameIsPaused = false;
    double playerLinearDamping = 30;

    // The run.
    int trainingNumberOfBallsPerStage = kBallsPerStage;
    std::array<bool, kMaxShooters> trainingBallsLaunchedArray{};
    std::array<bool, kMaxShooters> trainingBallsToBeRepositionedArray{};
    std::array<bool, kMaxShooters> trainingBallsJustBeenMissed{};
    int trainingBallCounter = 0;
    int trainingBallCounterFinished = 0;
    int trainingBallStage = 1;
    int trainingScoreGK = 0;
    int trainingMissedGK = 0;
    int trainingStageScoreGK = 0;
    bool stageBreak = true;
    double trainingBallPauseBetweenShoots = kStartPauseMs;
    double trainingBallSpeed = kStartSpeed;
    double lastLaunchTime = 0;
    int shooters = 1;   // of the current stage
    int stageType = 1;  // of the current stage
    bool runIsOver = false;
};

}  // namespace velmora::training
