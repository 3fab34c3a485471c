// The ball's one collision listener and the restarts of `play`: every contact of the ball
// turns into a zone change, a goal, a corner, a goal kick, a touch or a nudge; the changes of
// bodies and zones it causes wait for a one-shot timer, the nudges do not.

#include "match/play.h"
#include "match/play_shootout.h"

namespace velmora {

namespace {

// Goals, attacks and the resume after a restart depend on this test, and the shoot-out phase
// deliberately fails it.
bool inPlay(int phase) {
    return phase == kRegularTime || phase == kExtraTime;
}

// Relies on the zone numbers: whatever is numbered from kShootOutAtBottom upwards counts as a
// shoot-out zone, so a new ordinary zone has to be numbered below it.
bool isShootOutZone(int area) {
    return area >= kShootOutAtBottom;
}

}  // namespace

// Picks the reaction by the name of the body that was hit. Began is the one phase that counts, so
// a ball resting against something is not handled again until it has left and come back.
void play::onBallContact(const engine::CollisionEvent& e) {
    if (e.phase != engine::CollisionPhase::Began) return;
    const std::string& name = e.otherName;
    const engine::Vec2 v = e.selfVelocity;
    engine::PhysicsBody& ball = *e.self;

    if (name == "top wall" || name == "bottom wall") {
        s_.pauseHasJustStarted = true;
        // The zone rule answers from the current zone and the wall that was hit. A shoot-out kick
        // goes to the shoot-out, and Restart::None means the contact changes no zone.
        const ZoneOutcome o = onEdgeSensor(s_.area, name == "top wall");
        if (o.shootOutKick) {
            shootout_->contact(name);
        } else if (o.restart != Restart::None) {
            s_.area = o.area;
            // The zone number changes now, but goals, lines and sticks stay laid out for the old
            // zone until runRestart. This flag covers the gap: goal sensors are ignored and a
            // stick's touch cannot set gameIsOn.
            s_.areaChangeInProgress = true;
            scheduleRestart(o.restart);
        }
    } else if (name == "goalSensor" || name == "indoor goal sensor") {
        // A sensor laid out anew over the ball, while its restart is pending, reports again.
        if (s_.areaChangeInProgress) return;
        defer(10, [this] { pitch_->setGoalSensorsActive(false); });
        game.audio().play(sounds_.goal);
        s_.pauseHasJustStarted = true;
        const ZoneOutcome o = onGoalSensor(s_.area, name == "indoor goal sensor");
        if (o.shootOutKick) {
            shootout_->contact(name);
        } else if (o.scorer != 0) {
            // Extra time has counters of its own: a goal by player 1 there raises
            // player1GoalsExtraTime and leaves player1Goals alone. Any other phase selects the
            // regular counter, so the inPlay test below is what stops a goal outside both periods
            // from being added to it.
            int& goals = o.scorer == 1
                             ? (s_.gamePhase == kExtraTime ? s_.player1GoalsExtraTime : s_.player1Goals)
                             : (s_.gamePhase == kExtraTime ? s_.player2GoalsExtraTime : s_.player2Goals);
            if (inPlay(s_.gamePhase)) goals += 1;
            showGoals();
            s_.area = o.area;
            s_.areaChangeInProgress = true;
            showRefereeMessage("Goal!");
            scheduleRestart(o.restart);
        }
    } else if (name == "outOfPitchSensorLeft" || name == "outOfPitchSensorRight") {
        s_.pauseHasJustStarted = true;
        // The outcome depends on who touched the ball last, which the player branch below records
        // in lastTouchBy.
        const ZoneOutcome o = onGoalLineSensor(s_.area, s_.lastTouchBy);
        if (o.shootOutKick) {
            shootout_->contact(name);
        } else if (o.restart != Restart::None) {
            s_.area = o.area;
            s_.areaChangeInProgress = true;
            if (o.cornerFor == 1) s_.player1Corners += 1;
            if (o.cornerFor == 2) s_.player2Corners += 1;
            showRefereeMessage(o.message);
            scheduleRestart(o.restart);
        }
    } else if (name == "player1" || name == "player2") {
        const int side = name == "player1" ? 1 : 2;
        game.audio().play(sounds_.ballKick);
        if (side == 1) s_.randomCPUHorizMovement = game.rng().random(4, 5);
        s_.lastTouchBy = side;
        // The first touch after a standstill sets the game going. A touch between a goal or zone
        // change and its restart must not, because the ball is about to be placed anew.
        if (!s_.gameIsOn && !s_.areaChangeInProgress) {
            s_.gameIsOn = true;
            s_.gameHasJustStarted = true;
        }
        const engine::Vec2 nudged = sideWallNudge(ball.position(), ball_->radius(), v,
                                                  pitch_->leftWallInner(), pitch_->rightWallInner());
        if (nudged.x != v.x) ball.setLinearVelocity(nudged.x, nudged.y);
        extras_->stickTouch(side);
        // In a shoot-out the touch reported is that of the side whose own end is in use: player 1
        // at the bottom, player 2 at the top. The other side's touch is not passed on.
        const bool keeperZone = side == 1
                                    ? (s_.area == kShootOutAtBottom || s_.area == kIndoorShootOutAtBottom)
                                    : (s_.area == kShootOutAtTop || s_.area == kIndoorShootOutAtTop);
        if (keeperZone) shootout_->contact(name);
    } else if (name == "GoalPostLeft" || name == "GoalPostRight") {
        game.audio().play(sounds_.goalPost);
        if (isShootOutZone(s_.area)) shootout_->contact(name);
    } else if (name == "GoalPostBack" || name == "indoor goal post back") {
        const engine::Vec2 n = netNudge(v, true);
        ball.setLinearVelocity(n.x, n.y);
    } else if (name == "GoalPostLongRectLeft" || name == "GoalPostLongRectRight" ||
               name == "indoorGoalPostLongRectLeft" || name == "indoorGoalPostLongRectRight") {
        const engine::Vec2 n = netNudge(v, false);
        ball.setLinearVelocity(n.x, n.y);
    } else if (name == "extrasToken") {
        extras_->tokenContact();
    } else if (name == "goalrush") {
        // The bumpers share one name, so the body itself is handed over to tell which of them was
        // hit.
        extras_->bumperContact(e.other.get());
    }
}

// The kind of restart sets the delay. It is captured by value, because the contact that asked for
// it has long returned when the timer fires.
void play::scheduleRestart(Restart restart) {
    defer(restartSpec(restart).delayMs, [this, restart] { runRestart(restart); });
}

// The order matters: prepareRestart puts the sticks on their spots first, since the ball is then
// placed relative to the receiver's stick, above stick 1 or below stick 2.
void play::runRestart(Restart restart) {
    const RestartSpec spec = restartSpec(restart);
    prepareRestart(spec.freeze);
    const float cx = static_cast<float>(g.centreX);
    if (spec.receiver == 1)
        placeBall(cx, stick1_->y - kBallBeforeStick);
    else
        placeBall(cx, stick2_->y + kBallBeforeStick);
    // The phase may have changed while the timer ran. Outside the two periods no attack is counted
    // and physics is not resumed here, so in the shoot-out it stays paused as prepareRestart left
    // it.
    if (!inPlay(s_.gamePhase)) return;
    if (spec.attackFor == 1) s_.player1Attacks += 1;
    if (spec.attackFor == 2) s_.player2Attacks += 1;
    // Comes after the ball is placed, because the new token's spot is chosen from the ball's
    // position.
    if (spec.afterGoal) extras_->afterGoalRestart();
    physicsResume();
}

// Lays the pitch out for s_.area while physics is paused; the caller resumes it. In a phase that
// is neither a period nor the shoot-out it returns before touching anything, areaChangeInProgress
// included.
void play::prepareRestart(bool freezeComputer) {
    if (!inPlay(s_.gamePhase) && s_.gamePhase != kShootOut) return;
    physicsPause();
    pitch_->placeGoals(s_.area, s_.goalWidthP1, s_.goalWidthP2, 2 * ball_->radius());
    stopEverything();
    layOutZone(s_.area);
    s_.player1TimeMin = s_.player2TimeMin = 0;
    // A count saved by an earlier pause would come back on top of the next stay.
    s_.player1TimeMinSavedForPause = s_.player2TimeMinSavedForPause = 0;
    s_.areaChangeInProgress = false;
    if (s_.versusCPU && freezeComputer) {
        p2_.delayedCPU = true;
        cpu_.freeze(env().clock.now());
        // Each freeze has its own timer: an earlier one may lift a later freeze early.
        defer(700, [this] { p2_.delayedCPU = false; });
    }
    // Runs after layOutZone has moved the bumpers to their spots for this zone, so they are
    // switched on in the right place.
    extras_->atRestart();
}

void play::stopEverything() {
    ball_->body->setAngularVelocity(0);
    ball_->body->setLinearVelocity(0, 0);
    stick1_->body->setLinearVelocity(0, 0);
    stick2_->body->setLinearVelocity(0, 0);
}

void play::layOutZone(int zone) {
    pitch_->showZone(zone);
    // The limit lines are computed from the pitch's own spec, while the sticks below use
    // pitchFrame, which reads the match state and globals. A measure that changes has to reach
    // both.
    const PitchSpec& spec = pitch_->spec();
    PitchFrame frame;
    frame.width = spec.width;
    frame.height = spec.height;
    frame.infoAreaHeight = spec.infoAreaHeight;
    frame.goalDepth = spec.goalDepth;
    frame.distanceUnit = spec.distanceUnit;
    frame.grass = spec.grass;
    pitch_->placeLimitLines(limitLinesFor(frame, zone));
    placePlayerStick(1, zone);
    placePlayerStick(2, zone);
    swipes_->layOut();
    extras_->placeBumpers(zone);
}

PitchFrame play::pitchFrame() const {
    PitchFrame frame;
    frame.width = static_cast<float>(g.width);
    frame.height = static_cast<float>(g.height);
    frame.infoAreaHeight = s_.infoAreaHeight;
    frame.goalDepth = s_.goalDepth;
    frame.distanceUnit = s_.distanceUnit;
    frame.grass = grass_;
    return frame;
}

void play::placePlayerStick(int side, int zone) {
    const PitchFrame frame = pitchFrame();
    const Spots spots = stickSpots(frame, zone);
    const float x = frame.cx(), y = side == 1 ? spots.player1Y : spots.player2Y;
    Stick& stick = side == 1 ? *stick1_ : *stick2_;
    PlayerState& p = side == 1 ? p1_ : p2_;
    stick.x = x, stick.y = y;
    if (stick.body) stick.body->setPosition(x, y);
    // The target moves along with the stick; left at the old spot, it would still point to where
    // the stick stood before the restart.
    p.targetX = x, p.targetY = y;
    if (side == 2) cpu_.setTarget(x, y);
}

void play::placeBall(float x, float y) {
    ball_->place(x, y);
    ball_->image->myName = "ball";
    // The extras keep a previousYPos of their own, and ballPlaced copies that one over this field
    // when it mirrors its state.
    s_.previousYPos = y;
    extras_->ballPlaced(y);
}

void play::resetExtras() {
    extras_->reset();
}

}  // namespace velmora
