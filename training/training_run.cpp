/*
 * Drives a run from a per-frame loop, contact callbacks and scene timers that meet in the shared
 * state. A launched ball ends in a save or a miss, which locks its slot, counts it and has a timer
 * put it back for another shot. Once ten balls are counted, the loop closes the stage and prepares
 * the next one's pace and label; the player's start then lays it out and opens it after the
 * countdown. Five misses end the run instead. Contacts and the loop leave moves and type changes
 * of bodies to short timers.
 */
#include "training/training_run.h"

#include <algorithm>
#include <cmath>

namespace velmora::training {

namespace {

// A ball jumps when its centre comes within the two halves' reach, less 8 (16 + 14 - 8).
constexpr float kJumpRadius = 22;
// Degrees per pass of the shot loop, so a full turn takes 180 passes.
constexpr float kTeleportTurn = 2;

float distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// The balls are reached through p_, since parts has been moved from by then; p_ must therefore
// stay declared before balls_. Timers capture this, so the run has to outlive those still pending.
TrainingRun::TrainingRun(engine::Scene& scene, trainingState& state, RunParts parts, RunHooks hooks,
                         engine::Random& rng, float width, float height)
    : scene_(scene),
      s_(state),
      p_(std::move(parts)),
      hooks_(std::move(hooks)),
      rng_(rng),
      balls_(p_.balls),
      width_(width),
      height_(height) {}

engine::Vec2 TrainingRun::waitingPlace(int k) const {
    return ballWaitingPlace(s_.shooters, k, width_, height_);
}

// Clears all five slots before placing the first s_.shooters of them, so nothing is left from a
// stage with more shooters. The launched and reposition flags are not touched here; startNewStage
// clears them.
void TrainingRun::layoutStage() {
    for (TrainingBall& b : balls_) {
        b.body->setActive(false);
        b.body->setBodyType(engine::BodyType::Static);
        b.isDynamic = false;
        b.image->isVisible = false;
        b.body->setPosition(width_ / 2, 0);
        b.body->setLinearVelocity(0, 0);
        b.teleportPhase = 0;
        b.slowFrames = 0;
    }
    for (const auto& shooter : p_.shooters) {
        shooter->isVisible = false;
        shooter->body->setActive(false);
    }
    p_.world.hideShields();
    p_.world.hideTeleports();

    s_.stageType = stageType(s_.trainingBallStage);
    s_.shooters = shooterCount(s_.trainingBallStage);
    if (s_.stageType >= 2) {
        p_.world.showShield1();
        p_.world.showShield2();
    }
    // New spots are drawn on every layout, so laying out the same stage twice moves the teleports.
    if (s_.stageType == 3)
        p_.world.placeTwoTeleports(
            drawTeleportSpots([this](int from, int to) { return rng_.random(from, to); }));

    for (int k = 1; k <= s_.shooters; ++k) {
        const ShooterPlace& place = shooterPlace(s_.shooters, k);
        Stick& shooter = *p_.shooters[slot(k)];
        shooter.isVisible = true;
        shooter.body->setPosition(width_ / 2 + place.dx, shootersBaseLine(height_) + place.dy);
        shooter.body->setAngle(180 + place.angle);
        shooter.rotation = 180 + place.angle;
        shooter.body->setActive(true);
        TrainingBall& b = ball(k);
        const engine::Vec2 at = waitingPlace(k);
        b.image->isVisible = true;
        b.body->setPosition(at.x, at.y);
        b.body->setActive(true);
    }
}

void TrainingRun::startStage() {
    if (!waitingForStart()) return;
    // Makes waitingForStart false, so a second press during the countdown cannot queue another
    // opening.
    countdownRunning_ = true;
    p_.countdown.isVisible = true;
    p_.countdown.start();
    layoutStage();
    p_.panel.isVisible = false;
    scene_.timer(kCountdownMs, [this](const engine::TimerEvent&) { startNewStage(); });
}

// The finished count must return to 0 together with the break flag: if it stayed at 10, the next
// shotLoop pass would end the new stage at once.
void TrainingRun::startNewStage() {
    countdownRunning_ = false;
    s_.stageBreak = false;
    s_.trainingBallCounter = 0;
    s_.trainingBallCounterFinished = 0;
    s_.trainingStageScoreGK = 0;
    p_.countdown.isVisible = false;
    s_.trainingBallsLaunchedArray.fill(false);
    s_.trainingBallsToBeRepositionedArray.fill(false);
    s_.trainingBallsJustBeenMissed.fill(false);
}

// Leaves the run waiting for START STAGE: with stageBreak set, launch does nothing until
// startNewStage.
void TrainingRun::initNewGameGK() {
    s_.stageBreak = true;
    s_.trainingBallCounter = 0;
    s_.trainingBallCounterFinished = 0;
    s_.trainingStageScoreGK = 0;
    s_.trainingBallStage = 1;
    hooks_.setStartLabel(startStageLabel(1));
    s_.trainingScoreGK = 0;
    s_.trainingMissedGK = 0;
    s_.runIsOver = false;
    s_.trainingBallPauseBetweenShoots = kStartPauseMs;
    s_.trainingBallSpeed = kStartSpeed;
    s_.lastLaunchTime = 0;
    p_.scoreStrip.refreshValues(newRunScoreStripText());
    p_.lives.initResetLives();
    layoutStage();
}

// Replays the speed-up from the start values, so the result does not depend on the current pace.
// Stage 3 takes two steps, bringing the pause from 450 to 436 ms. Stages below 1 count as 1;
// score, misses and ball counters are kept.
void TrainingRun::setStage(int stage) {
    s_.trainingBallStage = std::max(stage, 1);
    s_.trainingBallPauseBetweenShoots = kStartPauseMs;
    s_.trainingBallSpeed = kStartSpeed;
    for (int i = 1; i < s_.trainingBallStage; ++i) {
        s_.trainingBallPauseBetweenShoots = nextPause(s_.trainingBallPauseBetweenShoots);
        s_.trainingBallSpeed = nextSpeed(s_.trainingBallSpeed);
    }
    hooks_.setStartLabel(startStageLabel(s_.trainingBallStage));
    layoutStage();
}

void TrainingRun::shotLoop(double nowMs) {
    if (s_.gameIsPaused) return;
    keepKeeperInBand();
    // Tested before the stage end, so a fifth miss on the tenth ball ends the run and cannot earn
    // an extra life.
    if (!s_.runIsOver && s_.trainingMissedGK >= kLives) {
        gameOver();
        return;
    }
    if (s_.runIsOver) return;
    if (s_.trainingBallCounterFinished == s_.trainingNumberOfBallsPerStage) {
        // The count stays at 10 through the break and the countdown, so this flag is what makes
        // stageOver run once.
        if (!s_.stageBreak) {
            s_.stageBreak = true;
            stageOver();
        }
        return;
    }
    detectSaves();
    launch(nowMs);
    teleportStep();
}

void TrainingRun::keepKeeperInBand() {
    if (!p_.keeper || !p_.keeper->body) return;
    const KeeperBand band = keeperBand(height_);
    const float y = p_.keeper->body->position().y;
    float to = 0;
    if (y > band.bottom)
        to = band.bottom;
    else if (y < band.top)
        to = band.top;
    else
        return;
    // The sideways speed is kept and only the vertical one dropped, so the keeper slides along the
    // band's edge instead of sticking to it.
    const float vx = p_.keeper->body->getLinearVelocity().x;
    // Weak references, so a waiting timer neither keeps the keeper or its shadow alive nor touches
    // them once they are gone.
    std::weak_ptr<Stick> keeper = p_.keeper;
    std::weak_ptr<engine::Image> shadow = p_.keeperShadow;
    scene_.timer(kDeferMs, [keeper, shadow, to, vx](const engine::TimerEvent&) {
        auto k = keeper.lock();
        if (!k || !k->body) return;
        k->body->setPosition(k->body->position().x, to);
        k->body->setLinearVelocity(vx, 0);
        if (auto s = shadow.lock()) {
            s->x = k->x;
            s->y = to;
        }
    });
}

void TrainingRun::detectSaves() {
    for (int k = 1; k <= s_.shooters; ++k) {
        TrainingBall& b = ball(k);
        const std::size_t i = slot(k);
        const engine::Vec2 v = b.body->getLinearVelocity();
        const bool launched = s_.trainingBallsLaunchedArray[i];
        // Shots start downward, with positive y, so an upward speed means the ball was turned
        // back.
        if (v.y < 0 && launched && !s_.trainingBallsJustBeenMissed[i]) saveStep(k);
        // isDynamic is needed because launch sets the launched flag 10 ms before the ball moves;
        // without it a ball still waiting at its shooter would count as a save.
        if (v.x == 0 && v.y == 0 && launched && b.isDynamic) saveStep(k);
        // Only the vertical speed matters here: 30 passes in a row at 3 make a save, while a
        // single pass at 6 starts the count again.
        if (launched && b.isDynamic && !s_.trainingBallsToBeRepositionedArray[i]) {
            b.slowFrames = std::fabs(v.y) < kRestSpeed ? b.slowFrames + 1 : 0;
            if (b.slowFrames >= kRestFrames) saveStep(k);
        }
    }
}

void TrainingRun::launch(double nowMs) {
    if (s_.stageBreak || !(nowMs - s_.lastLaunchTime > s_.trainingBallPauseBetweenShoots)) return;
    int k = s_.shooters;
    // The highest free slot shoots first: three shooters open with 3, 2, 1. If all are busy,
    // lastLaunchTime stays as it was, so a shot can go as soon as a slot is free.
    for (; k >= 1; --k)
        if (!s_.trainingBallsLaunchedArray[slot(k)] && !s_.trainingBallsToBeRepositionedArray[slot(k)]) break;
    // This counter holds launches, not results: after the tenth launch no more follow, but the
    // stage stays open until the balls in flight are counted.
    if (k < 1 || s_.trainingBallCounter >= s_.trainingNumberOfBallsPerStage) return;
    ++s_.trainingBallCounter;
    const engine::Vec2 v = drawShot(s_.stageType, s_.shooters, k, s_.trainingBallSpeed,
                                    [this](int from, int to) { return rng_.random(from, to); });
    // Set now rather than in the timer, so that the next pass cannot pick this slot again.
    s_.trainingBallsLaunchedArray[slot(k)] = true;
    s_.lastLaunchTime = nowMs;
    scene_.timer(kDeferMs, [this, k, v](const engine::TimerEvent&) {
        TrainingBall& b = ball(k);
        b.isDynamic = true;
        b.slowFrames = 0;
        b.body->setBodyType(engine::BodyType::Dynamic);
        b.body->setLinearVelocity(v.x, v.y);
    });
}

void TrainingRun::teleportStep() {
    Teleport& one = p_.world.teleport(1);
    Teleport& two = p_.world.teleport(2);
    for (Teleport* t : {&one, &two})
        t->image->rotation = std::fmod(t->image->rotation + kTeleportTurn, 360.0f);
    if (!one.isActive) return;
    const engine::Vec2 at1{one.image->x, one.image->y}, at2{two.image->x, two.image->y};
    for (int k = 1; k <= s_.shooters; ++k) {
        TrainingBall& b = ball(k);
        const engine::Vec2 centre = b.body->position();
        const engine::Vec2* target = nullptr;
        if (distance(centre, at1) < kJumpRadius)
            target = &at2;
        else if (distance(centre, at2) < kJumpRadius)
            target = &at1;
        // A jump lands the ball on the other teleport's centre, well inside its reach. Without the
        // phase it would be sent straight back; it can jump again only after a pass finds it
        // outside both.
        if (target && b.teleportPhase == 0) {
            b.teleportPhase = 1;
            // Copied because target points to a local that is gone when the timer fires.
            const engine::Vec2 to = *target;
            scene_.timer(kDeferMs,
                         [this, k, to](const engine::TimerEvent&) { ball(k).body->setPosition(to.x, to.y); });
        } else if (!target && b.teleportPhase == 1) {
            b.teleportPhase = 0;
        }
    }
}

// The reposition flag is the lock that counts a ball once: a ball that touches a side sensor and
// also moves up before its reset scores 1, not 2. missStep shares the lock, so whichever comes
// first decides.
void TrainingRun::saveStep(int k) {
    const std::size_t i = slot(k);
    // Once the run is over nothing counts: the score sent and the score kept stay one.
    if (s_.trainingBallsToBeRepositionedArray[i] || s_.runIsOver) return;
    TrainingBall& b = ball(k);
    hooks_.burst(false, b.body->position());
    s_.trainingBallsToBeRepositionedArray[i] = true;
    ++s_.trainingScoreGK;
    p_.scoreStrip.refreshValues(scoreStripText(s_.trainingScoreGK));
    ++s_.trainingStageScoreGK;
    ++s_.trainingBallCounterFinished;
    resetBallLater(k);
}

// Only counts the miss; the end of the run is left to the next shotLoop pass that finds five.
void TrainingRun::missStep(int k) {
    const std::size_t i = slot(k);
    if (s_.trainingBallsToBeRepositionedArray[i] || s_.runIsOver) return;
    TrainingBall& b = ball(k);
    hooks_.burst(true, b.body->position());
    p_.lives.lostLife();
    hooks_.play("improveSkillsLostLife");
    ++s_.trainingMissedGK;
    ++s_.trainingBallCounterFinished;
    s_.trainingBallsToBeRepositionedArray[i] = true;
    s_.trainingBallsJustBeenMissed[i] = true;
    resetBallLater(k);
}

void TrainingRun::resetBallLater(int k) {
    scene_.timer(kDeferMs, [this, k](const engine::TimerEvent&) { resetBall(k); });
}

// Clearing the flags frees the slot for launch, which is how one shooter can take all ten shots of
// a stage.
void TrainingRun::resetBall(int k) {
    const std::size_t i = slot(k);
    s_.trainingBallsLaunchedArray[i] = false;
    s_.trainingBallsToBeRepositionedArray[i] = false;
    s_.trainingBallsJustBeenMissed[i] = false;
    TrainingBall& b = ball(k);
    b.body->setLinearVelocity(0, 0);
    b.body->setAngularVelocity(0);
    const engine::Vec2 at = waitingPlace(k);
    b.body->setPosition(at.x, at.y);
    b.image->isVisible = true;
    b.body->setBodyType(engine::BodyType::Static);
    b.isDynamic = false;
    b.slowFrames = 0;
}

void TrainingRun::ballContact(int k, const std::string& other) {
    if (other == "goalSensor") {
        // Usually called from a contact, so the step only counts and sets flags, and the body is
        // moved later by resetBallLater.
        missStep(k);
    } else if (other == "outOfPitchSensorLeft" || other == "outOfPitchSensorRight") {
        // A ball leaving beside the goal counts for the keeper.
        saveStep(k);
        s_.pauseHasJustStarted = true;
    } else if (other == "player1" || other == "player2") {
        hooks_.play("ballKickSound");
        if (!s_.gameIsOn && !s_.areaChangeInProgress) {
            s_.gameIsOn = true;
            s_.gameHasJustStarted = true;
        }
    } else if (other == "GoalPostLeft" || other == "GoalPostRight") {
        hooks_.play("goalPostSound");
    } else if (other == "top wall" || other == "bottom wall") {
        // The match changes zone here; the training keeps its one goal, and a ball moving up
        // is counted by the save rule.
        s_.pauseHasJustStarted = true;
    }
}

void TrainingRun::stageOver() {
    const int balls = s_.trainingNumberOfBallsPerStage;
    const std::string result = stageResultText(s_.trainingStageScoreGK, balls);
    p_.panel.hideTexts();
    p_.panel.isVisible = true;
    hooks_.play("improveSkillsStageOver");

    s_.trainingBallPauseBetweenShoots = nextPause(s_.trainingBallPauseBetweenShoots);
    s_.trainingBallSpeed = nextSpeed(s_.trainingBallSpeed);
    // Only the number and label move on here; the old layout stays until startStage calls
    // layoutStage.
    ++s_.trainingBallStage;
    hooks_.setStartLabel(startStageLabel(s_.trainingBallStage));

    const StageVerdict verdict = stageVerdict(s_.trainingStageScoreGK, balls, s_.trainingMissedGK);
    const VerdictTimes times = verdictTimes(verdict);
    switch (verdict) {
        case StageVerdict::ExtraLife:
            p_.panel.showExtraLifeText(result);
            // Given back at once, while the lives row follows by timer. With 3 misses this leaves
            // 2, so three more end the run.
            --s_.trainingMissedGK;
            break;
        case StageVerdict::CleanSheet:
            p_.panel.showCleanSheetText(result);
            break;
        case StageVerdict::WellDone:
            p_.panel.setResultText(result);
            break;
    }
    if (times.cleanSheetSoundMs >= 0)
        scene_.timer(times.cleanSheetSoundMs,
                     [this](const engine::TimerEvent&) { hooks_.play("improveSkillsCleanSheet"); });
    if (times.extraLifeMs >= 0)
        scene_.timer(times.extraLifeMs, [this](const engine::TimerEvent&) {
            hooks_.play("improveSkillsExtraLife");
            p_.lives.extraLife();
        });
    scene_.timer(times.startBackMs, [this](const engine::TimerEvent&) { hooks_.slideStartBack(); });
}

// Runs once, because runIsOver stops later passes before this point. Balls still launched burst
// like misses but change neither score nor lives.
void TrainingRun::gameOver() {
    hooks_.gameOverBanner();
    hooks_.play("improveSkillsGameOver");
    s_.runIsOver = true;
    for (int k = 1; k <= kMaxShooters; ++k) {
        if (!s_.trainingBallsLaunchedArray[slot(k)]) continue;
        hooks_.burst(true, ball(k).body->position());
        resetBallLater(k);
    }
    hooks_.submitScore(s_.trainingScoreGK);
    scene_.timer(kEndButtonsMs, [this](const engine::TimerEvent&) { hooks_.afterGameOver(); });
}

}  // namespace velmora::training
