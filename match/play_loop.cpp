// The match loop of `play`: kick-off, one frame of the clock and of every per-frame step,
// the computer's frame, the stoppage draw, the end of each period, the phase button, the
// ball-speed limiter and the way out with the hand-back.

#include <cmath>

#include "match/handback.h"
#include "match/match_clock.h"
#include "match/play.h"
#include "match/play_shootout.h"
#include "match/statistics.h"

namespace velmora {

void play::startMatchPlay() {
    // Not the scene's own, so that a pause of the scene leaves it running: paused, it still
    // stops the clock, runs the extras' frame and leaves after a confirmed quit. Hide, the
    // rematch and destroy remove it.
    loop_ = env().frames.add([this](double now) { matchLoop(now); });
    if (s_.versusCPU) {
        // Added right after the loop's, so it sees the frame's state as the loop left it; the
        // scene's own, so it stands while the match is paused.
        computer_ = onFrame([this](double now) {
            if (hooks.computerStep)
                hooks.computerStep(now);
            else
                computerStep(now);
        });
        ticker_->startScoreTicker(*this);
    }
    extras_->kickOff();
    showRefereeMessage("Kick Off");
    switchMatchInput(true);
    engine::Audio& audio = game.audio();
    audio.setVolume(1, 1);
    engine::PlayOptions crowd;
    crowd.channel = 1;
    crowd.loops = -1;
    crowd.fadeInMs = 5000;
    audio.play(sounds_.crowd, crowd);
    audio.setMasterVolume(g.globalIsVolumeMuted ? 0 : 1);
}

void play::matchLoop(double now) {
    swipes_->applyPushes();
    if (advanceClock(s_, now)) pitch_->setGoalSensorsActive(true);
    const double elapsed = elapsedMs(s_, now);

    switch (s_.gamePhase) {
        case kRegularTime:
        case kExtraTime: {
            shadow1_->x = stick1_->x, shadow1_->y = stick1_->y;
            shadow2_->x = stick2_->x, shadow2_->y = stick2_->y;
            extras_->extrasFrame();
            const ClockReading clock = readClock(elapsed);
            s_.matchTimeMin = clock.minutes;
            s_.matchTimeSec = clock.seconds;
            if (s_.gameIsOn) {
                writeClocks(clock.minutes, clock.seconds);
                extras_->chargeGoalRush();
            }
            extras_->timeWastingFrame(now);
            limitBallSpeed();
            stoppageDraw();
            endTest(now);
            break;
        }
        case kShootOut:
            shootout_->step();
            break;
        case kLeaving:
            // Once only, whatever becomes of the scene change it asks for.
            if (!leaveDone_) {
                leaveDone_ = true;
                leaveMatch();
            }
            break;
        default:
            break;
    }
}

void play::computerStep(double now) {
    if (!stick2_->body) return;
    CpuSituation in;
    const engine::Vec2 ball = ball_->body->position(), ballV = ball_->body->getLinearVelocity();
    in.ballX = ball.x, in.ballY = ball.y, in.ballVX = ballV.x, in.ballVY = ballV.y;
    in.ballHeight = 2 * ball_->radius();
    in.stickX = stick2_->x, in.stickY = stick2_->y;
    in.drawnWidth = stick2_->width();
    in.stickWidth = p2_.stickWidth;
    in.limitDown = pitch_->limitLineY("p2LimitLineDown");
    in.limitUp = pitch_->limitLineY("p2LimitLineUp");
    in.contentWidth = g.width;
    in.teamLevel = away_.level;
    in.playerLevel = s_.playerLevel;
    in.computerGoals = s_.player2Goals + s_.player2GoalsExtraTime;
    in.humanGoals = s_.player1Goals + s_.player1GoalsExtraTime;
    in.matchTimeMin = s_.matchTimeMin, in.matchLength = s_.matchLength, in.gamePhase = s_.gamePhase;
    in.gameIsOn = s_.gameIsOn, in.gameIsPaused = isPaused();
    in.pauseHasJustStarted = s_.pauseHasJustStarted;
    in.randomCPUHorizMovement = s_.randomCPUHorizMovement;
    in.baseSpeed = p2_.baseSpeed;
    in.delayedCPU = p2_.delayedCPU;
    cpu_.frame(in, *stick2_->body, now);
}

void play::stoppageDraw() {
    if (s_.matchStoppageTimeMin != -1 || s_.matchTimeMin != stoppageDrawMinute(grass_)) return;
    s_.matchStoppageTimeMin = drawStoppageTime(game.rng(), game.device().epochSeconds(), grass_,
                                               s_.player1RedCards + s_.player2RedCards);
    showStoppageOnPanels(s_.matchStoppageTimeMin);
}

void play::endTest(double) {
    if (!timeIsUp(s_.matchTimeMin, s_.matchLength, s_.matchStoppageTimeMin)) return;
    const engine::Vec2 v = ball_->velocity();
    if (!s_.indoorStoppageTimeIsActive) {
        s_.indoorLastActionDirection = v.y >= 0 ? "down" : "up";
        s_.indoorStoppageTimeIsActive = true;
    }
    EndTestInput in;
    in.grass = grass_;
    in.area = s_.area;
    in.direction = s_.indoorLastActionDirection;
    in.ballY = ball_->image->y;
    in.vy = v.y;
    in.contentHeight = static_cast<float>(g.height);
    in.infoAreaHeight = s_.infoAreaHeight;
    in.goalDepth = s_.goalDepth;
    if (!periodMayEnd(in)) return;
    s_.pauseHasJustStarted = true;
    s_.gamePhase = s_.gamePhase == kRegularTime ? kRegularTimeOver : kExtraTimeOver;
    defer(10, [this] { endPeriod(); });
}

void play::endPeriod() {
    physicsPause();
    resetExtras();
    game.audio().play(sounds_.whistleFinal);
    extras_->periodEnd();
    const PeriodEnd outcome = periodEndOutcome(s_);
    if (outcome == PeriodEnd::ExtraTime) {
        phaseButton_->setLabel("START EXTRA TIME");
        rematch_->isVisible = false;
        closeClockForExtraTime(s_);
    } else if (outcome == PeriodEnd::ShootOut) {
        if (s_.gamePhase == kRegularTimeOver) s_.gamePhase = kExtraTimeOver;
        shadow1_->alpha = shadow2_->alpha = 0;
        phaseButton_->setLabel("PENALTY SHOOTOUT");
        rematch_->isVisible = false;
    } else {
        fullTime();
    }
    statistics_->refreshStatisticsBlock(statisticsRows(s_, grass_));
    statistics_->isVisible = true;
    phaseButton_->isVisible = true;
    switchMatchInput(false);
    shadow1_->alpha = shadow2_->alpha = 0;
}

void play::fullTime() {
    s_.gamePhase = kMatchOver;
    game.audio().fadeOut(1, g.globalIsVolumeMuted ? 1 : 2000);
    shadow1_->alpha = shadow2_->alpha = 0;
    awardMatchCoin();
}

void play::finishMatch() {
    fullTime();
    phaseButton_->isVisible = true;
}

void play::awardMatchCoin() {
    g.global_SilverCoins += 1;
    // The end controls are set here alone: PLAY REMATCH in a friendly, the phase button's label
    // by the scene the match goes back to.
    const EndControls controls = endControlsFor(challenge_);
    rematch_->isVisible = controls.rematchShown;
    phaseButton_->setLabel(controls.endLabel);
    if (controls.storeCoinsNow) coinBlock_->refreshCoinValues();
}

void play::phaseButtonReleased() {
    if (s_.gamePhase < kMatchOver) statistics_->isVisible = false;
    s_.gamePhase += 1;
    phaseButton_->isVisible = rematch_->isVisible = false;
    if (s_.gamePhase == kExtraTime) {
        s_.area = kCentreZone;
        s_.matchStoppageTimeMin = 0;
        hideStoppageOnPanels();
        pitch_->placeGoals(kCentreZone, s_.goalWidthP1, s_.goalWidthP2, 2 * ball_->radius());
        ball_->body->setAngularVelocity(0);
        ball_->body->setLinearVelocity(0, 0);
        stick1_->body->setLinearVelocity(0, 0);
        stick2_->body->setLinearVelocity(0, 0);
        layOutZone(kCentreZone);
        // Player 2 kicks off extra time.
        placeBall(static_cast<float>(g.centreX), stick2_->y + kBallBeforeStick);
        resetExtras();
        writeClocks(s_.matchLength - s_.matchExtraTime, 0);
        physicsResume();
        switchMatchInput(true);
    }
    if (s_.gamePhase == kShootOut) {
        stick1_->body->setLinearVelocity(0, 0);
        stick2_->body->setLinearVelocity(0, 0);
    }
    // The goal rush ends (extra time cuts its threshold); the token is placed or hidden.
    if (s_.gamePhase == kExtraTime || s_.gamePhase == kShootOut) extras_->nextPeriod(s_.gamePhase);
    if (s_.gamePhase == kShootOut) shootout_->begin();
    if (s_.gamePhase == kExtraTime) s_.areaChangeInProgress = false;
}

void play::limitBallSpeed() {
    engine::PhysicsBody& body = *ball_->body;
    const double cap = g.global_BallBaseSpeed + g.global_BallAllowedOverSpeed;
    const engine::Vec2 v = body.getLinearVelocity();
    const float spin = body.getAngularVelocity();
    const LimitedBall out = limitBall(v, spin, cap, extras_->boostDue());
    if (out.v.x != v.x || out.v.y != v.y) body.setLinearVelocity(out.v.x, out.v.y);
    if (out.spin != spin) body.setAngularVelocity(out.spin);
}

void play::leaveMatch() {
    physicsStop();
    game.changeScene(handBackMatch(g, s_, challenge_));
}

}  // namespace velmora
