/*
 * Runs the match extras: a token on the pitch is hit, drawExtra ends the old extra, picks a new
 * one and applies it, and updateExtrasFrame animates it frame by frame. All of it works on one
 * ExtrasState, plus the ball speeds and force dividers in MatchTuning. Functions report what
 * changed through ExtrasChange flags or result structs and leave moving the ball and redrawing to
 * the caller. Some extras need a further call after the draw: the shield appears only through
 * switchShieldOn, and the power stick takes effect through powerstickTouch. Random numbers come
 * from the RandomSource passed in.
 */
#include "match/extras.h"

#include <cmath>

namespace velmora {

// Indexed directly by extra ID, so the order must follow the ID constants. Entry 0 stands for no
// extra, and the two teleport variants share one name.
const std::array<const char*, 16> extrasArray = {
    "",          "INVISIBALL",    "POWERSTICK", "SLOW MOTION", "QUICK MOTION", "SHIELD",
    "TEAM MATE", "PHANTOM BALLS", "BIG BALL",   "SMALL BALL",  "LARGE GOAL",   "MINIGOAL",
    "TELEPORT",  "CRAZY BALL",    "TELEPORT",   "SLIPPERY",
};

namespace {

// SLOW MOTION thickens the target's stick.
constexpr double kSlowMotionDamping = 1.4;
// Frames between two re-placings of the token.
constexpr int kTokenReplaceFrames = 600;
// Any alpha above 0 also makes the token hittable, see tokenTakesHit.
constexpr float kTokenShownAlpha = 0.7f;
constexpr float kPortalAlpha = 0.8f;
// Feeds the catch radius in teleportStep.
constexpr float kPortalHalfWidth = 16;
// INVISIBALL: the ball fades over 16 units either side of the target's up line, down to 0.2.
constexpr float kFadeReach = 16;
constexpr float kInvisibleAlpha = 0.2f;

// Any side other than 1 yields 1, so callers first make sure that somebody has touched the ball.
int opponentOf(int side) {
    return side == 1 ? 2 : 1;
}

bool targets(int target, int side) {
    return target == kTargetBoth || target == side;
}

// Player 1 if random(1, 100) > 50, else player 2.
int coinToss(RandomSource& rng) {
    return rng.random(1, 100) > 50 ? 1 : 2;
}

}  // namespace

// On both surfaces the large goal is 50 wider than this and the mini goal 60 narrower.
float normalGoalWidth(bool grass) {
    return grass ? 220 : 200;
}
float largeGoalWidth(bool grass) {
    return grass ? 270 : 250;
}
float miniGoalWidth(bool grass) {
    return grass ? 160 : 140;
}

// Flags are only ever added, so a change reported by an earlier step survives later merges.
void ExtrasChange::merge(const ExtrasChange& o) {
    ball |= o.ball;
    goals |= o.goals;
    phantomBalls |= o.phantomBalls;
    shields |= o.shields;
    sticks |= o.sticks;
    glows |= o.glows;
    portals |= o.portals;
    token |= o.token;
    copies |= o.copies;
}

bool ExtrasChange::any() const {
    return ball || goals || phantomBalls || shields || sticks || glows || portals || token || copies;
}

ExtrasState freshExtrasState(const ExtrasPitch& pitch, bool extrasOn) {
    ExtrasState s;
    s.extrasPitch = pitch;
    s.goalWidth = s.goalWidthP1 = s.goalWidthP2 = normalGoalWidth(pitch.grass);
    for (auto& shield : s.shields) shield.x = pitch.cx();
    for (int i = 0; i < 3; ++i) s.teleportArray[i].id = i + 1;
    s.extrasToken.x = pitch.cx();
    s.extrasToken.y = pitch.cy();
    // With extras off the alpha of 0 makes the token both invisible and impossible to hit.
    s.extrasToken.alpha = extrasOn ? kTokenShownAlpha : 0;
    return s;
}

const char* extraSoundFile(int extraID) {
    switch (extraID) {
        case kInvisiball:
            return "extra_invisiball_own.mp3";
        case kPowerstick:
            return "extra_powerstick_own.mp3";
        case kSlowMotion:
            return "extra_slowmotion_own.mp3";
        case kQuickMotion:
            return "extra_quickmotion_own.mp3";
        case kShield:
            return "extra_shield2_own.mp3";
        case kTeamMate:
            return "extra_teammate_own.mp3";
        case kPhantomBalls:
            return "extra_phantomballs_own.mp3";
        case kBigBall:
            return "extra_bigball2_own.mp3";
        case kSmallBall:
            return "extra_smallball1_own.mp3";
        case kLargeGoal:
            return "extra_largegoal1_own.mp3";
        case kMiniGoal:
            return "extra_minigoal1_own.mp3";
        case kTeleportThree:
        case kTeleportTwo:
            return "extra_teleport_own.mp3";
        case kCrazyBall:
            return "extra_crazy_ball_own.mp3";
        case kSlippery:
            return "extra_slippery_own.mp3";
        default:
            return "";
    }
}

ExtraSound extraSound(const ExtrasState& state) {
    // The range check keeps IDs without a sound out of the lookup. The result then is a default
    // ExtraSound.
    if (!state.extraIsActivated || state.extraID < 1 || state.extraID > 15) return {};
    const int id = state.extraID;
    const bool twice = id == kTeleportThree || id == kTeleportTwo || id == kCrazyBall;
    return {extraSoundFile(id), twice ? 2 : 1};
}

bool tokenTakesHit(const ExtrasState& state) {
    // drawExtra sets the alpha to 0, so one token can't trigger a second draw before it is shown
    // again.
    return state.extrasToken.alpha > 0;
}

// Puts everything an extra may have altered back to normal. Each flag is worked out from the old
// value before that value is overwritten; swapping those pairs would lose the change report. The
// token and previousExtraID are left to the caller.
ExtrasChange resetExtras(ExtrasState& s, MatchTuning& g, bool goalRushIsOn) {
    ExtrasChange c;
    c.copies = true;

    s.extraIsActivated = false;
    s.extraID = 0;
    s.extraToWhichPlayers = 0;
    s.extrasTimeLimitCounter = 0;
    g.global_BallBaseSpeed = g.global_BallBaseSpeedNormal;

    s.ballAlpha = 1;
    c.glows = s.glowShown[0] || s.glowShown[1];
    s.glowShown = {false, false};
    c.sticks = s.dampingFactor[0] != 1 || s.dampingFactor[1] != 1;
    s.dampingFactor = {1, 1};

    c.shields = s.shields[0].shown || s.shields[1].shown;
    for (auto& shield : s.shields) shield.shown = false;
    c.phantomBalls = s.phantomBallsShown;
    s.phantomBallsShown = false;

    // Size 2 is the normal ball, between 1 for the small and 3 for the big one.
    c.ball = s.ballSize != 2;
    s.ballSize = 2;

    // During a goal rush the widths belong to the rush, so they are neither restored nor reported.
    if (!goalRushIsOn) {
        const float normal = normalGoalWidth(s.extrasPitch.grass);
        c.goals = s.goalWidthP1 != normal || s.goalWidthP2 != normal;
        s.goalWidth = s.goalWidthP1 = s.goalWidthP2 = normal;
    }

    for (auto& portal : s.teleportArray) {
        c.portals |= portal.isActive || portal.alpha > 0;
        portal.isActive = false;
        portal.alpha = 0;
    }
    s.teleportHasStarted = false;

    g.global_p1_forceDivider = 15;
    g.global_p2_forceDivider = 15;
    return c;
}

// Clears the bookkeeping only. Shields, portals, goal widths and the ball's alpha are not touched
// here; resetExtras handles those.
void rematchExtras(ExtrasState& s) {
    s.extraIsActivated = false;
    s.extraID = s.previousExtraID = 0;
    s.extraToWhichPlayers = 0;
    s.extrasTimeLimitCounter = 0;
    s.allowExtraPowerstickSpeedOfTheBall = true;
    s.ballSize = 2;
    // Above the pulse's ceiling of 0.5, so the next updateExtrasFrame drops it to 0.2 and the
    // pulse starts from its low end.
    s.shieldStrokeAlpha = 0.7;
    s.teslaRotation = 0;
}

// Chooses a position only; the alpha is the caller's job. x runs from 20 to W - 20 and y from A +
// 50 to H - A - 50, and the corrections after that depend on the ball.
ExtrasChange placeExtrasToken(ExtrasState& s, engine::Vec2 ball, bool gameIsOn, RandomSource& rng) {
    const ExtrasPitch& p = s.extrasPitch;
    const float W = p.width, H = p.height, A = p.infoAreaHeight;
    float x = std::ceil((W - 40) * rng.random(0, 100) / 100.0f) + 20;
    float y = std::ceil((H - 2 * A - 100) * rng.random(0, 100) / 100.0f) + 50 + A;

    // Never on the ball: 30 units away along the pitch, kept on the pitch.
    if (std::abs(ball.x - x) < 30 && std::abs(ball.y - y) < 30) {
        // Steps away from the ball, and if that leaves the allowed band, jumps 100 back across it.
        // With A = 30 the band starts at 80: a token at 90 with the ball at 100 goes to 60, then
        // to 160.
        y += y < ball.y ? -30 : 30;
        if (y > H - A - 50)
            y -= 100;
        else if (y < A + 50)
            y += 100;
    }
    if (std::abs(ball.x - x) < 40 && std::abs(ball.y - y) < 40) {
        // The direction follows the room left on the pitch: on a width of 320, x = 250 moves to
        // 280 but x = 270 moves to 240.
        x = x + 60 < W ? x + 30 : x - 30;
        y = y + 60 < H - 2 * A ? y + 30 : y - 30;
    }
    // With the clock standing the ball waits on the centre line: keep the token off it.
    if (std::abs(x - p.cx()) < 40 && !gameIsOn) x += x < p.cx() ? -50 : 50;

    s.extrasToken.x = x;
    s.extrasToken.y = y;
    ExtrasChange c;
    c.token = true;
    return c;
}

ExtrasChange scatterPhantomBalls(ExtrasState& s, RandomSource& rng) {
    const ExtrasPitch& p = s.extrasPitch;
    for (int i = 1; i <= 5; ++i) {
        // Five evenly spaced columns, at 50, 100 and so on to 250 on a width of 300. Slots 0 to 4
        // take the half with larger y and slots 5 to 9 the other, each 20 to 80 units from the
        // centre line.
        const float x = p.width / 6 * i;
        s.phantomBallSpots[i - 1] = {x, p.cy() + rng.random(20, 80)};
        s.phantomBallSpots[i + 4] = {x, p.cy() - rng.random(20, 80)};
    }
    s.phantomBallsShown = true;
    ExtrasChange c;
    c.phantomBalls = true;
    return c;
}

// Sets the alpha in one step for a ball that has just been put somewhere, with no fade around the
// line. While INVISIBALL is in force, the next updateExtrasFrame replaces it with the faded value.
float extrasBallPlaced(ExtrasState& s, float ballY, float p1LimitUp, float p2LimitUp) {
    s.ballAlpha = 1;
    if (s.extraIsActivated && s.extraID == kInvisiball) {
        const int target = s.extraToWhichPlayers;
        if ((target == kTargetPlayer2 && ballY < p2LimitUp) ||
            (target == kTargetPlayer1 && ballY > p1LimitUp))
            s.ballAlpha = kInvisibleAlpha;
    }
    return s.ballAlpha;
}

ExtrasChange switchShieldOn(ExtrasState& s, int side) {
    ExtrasChange c;
    // A call that arrives after another extra has taken over does nothing. The side test also
    // protects the array index below.
    if (!s.extraIsActivated || s.extraID != kShield || (side != 1 && side != 2)) return c;
    // A repeated call finds the shield shown and reports no change.
    if (!s.shields[side - 1].shown) {
        s.shields[side - 1].shown = true;
        c.shields = true;
    }
    return c;
}

// Call on each stick touch. Under a power stick the ball's base speed follows whoever touched
// last: the favoured side gets the fast speed and one boost, the other side brings the normal
// speed back.
void powerstickTouch(ExtrasState& s, MatchTuning& g, int side) {
    // Cleared first, so a boost left from an earlier touch is dropped even when no power stick is
    // in force.
    s.allowExtraPowerstickSpeedOfTheBall = false;
    if (!s.extraIsActivated || s.extraID != kPowerstick) return;
    if (targets(s.extraToWhichPlayers, side)) {
        g.global_BallBaseSpeed = g.global_BallBaseSpeedPowerstick;
        s.allowExtraPowerstickSpeedOfTheBall = true;
    } else {
        g.global_BallBaseSpeed = g.global_BallBaseSpeedNormal;
    }
}

bool spendPowerstickBoost(ExtrasState& s) {
    // Reads and clears in one go, so each boost is paid out once.
    const bool due = s.allowExtraPowerstickSpeedOfTheBall;
    s.allowExtraPowerstickSpeedOfTheBall = false;
    return due;
}

namespace {

// The draw's chain of replacements, steps 2 to 7: the extra that comes into force.
int drawExtraID(const ExtrasState& s, const ExtraDrawSituation& in, RandomSource& rng) {
    // ID 15 is never drawn. The second draw makes a repeat of the last extra unlikely but doesn't
    // rule it out, as it is not checked again.
    int id = rng.random(1, 14);
    if (id == s.previousExtraID) id = rng.random(1, 14);

    // The human never hides the ball from himself nor blocks his own view.
    if (in.versusCPU && in.lastTouchBy == 1) {
        // Must come before the phantom ball test, since this redraw can itself produce phantom
        // balls. Starting at 2 leaves out entry 1, INVISIBALL.
        if (id == kInvisiball) id = rng.random(2, 14);
        if (id == kPhantomBalls) {
            id = rng.random(2, 14);
            if (id == kPhantomBalls) id = rng.random(8, 14);
        }
    }
    // No goal on screen in the centre zone.
    if ((id == kLargeGoal || id == kMiniGoal) && s.extrasPitch.grass && in.area == 0) id = rng.random(2, 6);
    // The goal rush holds both goals wide.
    if (in.goalRushIsOn) {
        if (id == kLargeGoal) id = kPowerstick;
        if (id == kMiniGoal) id = kSlowMotion;
    }
    // These two never come into force. The test stands after the redraws above because the range 2
    // to 6 can bring them back.
    if (id == kQuickMotion || id == kTeamMate) id = kPowerstick;
    // A shield right on the stick would trap it; with no toucher there is no stick to test.
    if (id == kShield && (in.lastTouchBy == 1 || in.lastTouchBy == 2)) {
        const float stickY = in.lastTouchBy == 1 ? in.player1StickY : in.player2StickY;
        // Kept last because any earlier step may have produced the shield. A stick at y 55 with
        // the shield line at 60 is 5 units away, so the power stick replaces it.
        if (std::abs(stickY - s.extrasPitch.shieldY(in.lastTouchBy)) < 10) id = kPowerstick;
    }
    return id;
}

// Alpha and isActive are set together here and cleared together in resetExtras, so a visible
// portal is also a working one.
void placePortal(ExtrasPortal& portal, float x, float y) {
    portal.x = x;
    portal.y = y;
    portal.alpha = kPortalAlpha;
    portal.isActive = true;
}

}  // namespace

// The order is fixed: remember the old extra, reset, hide the token, mark the new extra active,
// choose the ID, then apply its effect. Touch values other than 1 and 2 mean that nobody has
// touched the ball, and each case has its own fallback for that.
ExtraDraw drawExtra(ExtrasState& s, MatchTuning& g, const ExtraDrawSituation& in, RandomSource& rng) {
    ExtraDraw out;
    // Has to be read before resetExtras sets the ID to 0. Without an active extra it becomes 0,
    // which matches no draw.
    s.previousExtraID = s.extraIsActivated ? s.extraID : 0;
    // Undoes the old extra before the new one writes its values. Its flags are the starting point,
    // so the caller learns of both the removal and the new effect.
    out.change = resetExtras(s, g, in.goalRushIsOn);
    s.extrasToken.alpha = 0;
    out.change.token = true;
    // After the reset, which clears this flag.
    s.extraIsActivated = true;

    int id = drawExtraID(s, in, rng);
    const ExtrasPitch& p = s.extrasPitch;
    const int toucher = in.lastTouchBy;
    const bool touched = toucher == 1 || toucher == 2;
    int target = kTargetPlayer1;

    switch (id) {
        case kInvisiball:
            target = touched ? opponentOf(toucher) : kTargetPlayer1;
            break;
        case kPowerstick:
            target = touched ? toucher : kTargetBoth;
            // Only the glow starts here; the ball's speed waits for the next powerstickTouch.
            s.glowShown = {targets(target, 1), targets(target, 2)};
            out.change.glows = true;
            break;
        case kSlowMotion:
            // Needs one definite side, as the target indexes dampingFactor on the next line; hence
            // a coin toss and not both players.
            target = touched ? opponentOf(toucher) : coinToss(rng);
            s.dampingFactor[target - 1] = kSlowMotionDamping;
            out.change.sticks = true;
            break;
        case kShield:
            target = touched ? toucher : coinToss(rng);
            // Only asks for the shield. It stays hidden until switchShieldOn is called for this
            // side.
            out.shieldSide = target;
            break;
        case kPhantomBalls:
            target = touched ? opponentOf(toucher) : kTargetBoth;
            out.change.merge(scatterPhantomBalls(s, rng));
            break;
        case kBigBall:
        case kSmallBall:
            target = kTargetBoth;
            s.ballSize = id == kBigBall ? 3 : 1;
            out.change.ball = true;
            break;
        case kLargeGoal:
        case kMiniGoal: {
            const int side = touched ? toucher : coinToss(rng);
            if (p.grass) {
                // The zone's goal changes: it grows when its attacker took the token.
                const bool bottomGoal = in.area == 1;
                // Area 0 can't get here on grass, because drawExtraID has already replaced the
                // goal extras there. So anything but area 1 means player 2's goal.
                const int owner = bottomGoal ? 1 : 2;
                // The drawn kind is overridden. If player 2 takes the token in area 1, the owner
                // is 1, the sides differ, and player 1's goal grows to 270; had player 1 taken it,
                // it would shrink to 160.
                id = side == owner ? kMiniGoal : kLargeGoal;
                (bottomGoal ? s.goalWidthP1 : s.goalWidthP2) =
                    id == kMiniGoal ? miniGoalWidth(true) : largeGoalWidth(true);
                target = owner;
            } else if (id == kLargeGoal) {
                // On plastic the drawn kind stands, and both kinds favour the side that took the
                // token: the opponent's goal grows or its own shrinks.
                target = opponentOf(side);
                (target == 1 ? s.goalWidthP1 : s.goalWidthP2) = largeGoalWidth(false);
            } else {
                target = side;
                (target == 1 ? s.goalWidthP1 : s.goalWidthP2) = miniGoalWidth(false);
            }
            out.change.goals = true;
            break;
        }
        case kTeleportThree: {
            target = kTargetBoth;
            const float cx = p.cx(), cy = p.cy();
            // The x ranges keep portal centres at least 50 units apart. A ball of radius 14 is
            // caught within 22, so two catch areas never overlap at that size.
            float x = cx + rng.random(-30, 30);
            placePortal(s.teleportArray[0], x, cy + rng.random(-70, 70));
            x = cx + rng.random(-130, -80);
            placePortal(s.teleportArray[1], x, cy + rng.random(-50, 50));
            x = cx + rng.random(80, 130);
            placePortal(s.teleportArray[2], x, cy + rng.random(-70, 70));
            s.teleportHasStarted = false;
            out.change.portals = true;
            break;
        }
        case kTeleportTwo: {
            target = kTargetBoth;
            const float cx = p.cx(), cy = p.cy();
            // One portal on each side of the centre, at least 120 units apart. The third portal
            // stays inactive after the reset.
            float x = cx + rng.random(-110, -60);
            placePortal(s.teleportArray[0], x, cy + rng.random(-70, 70));
            x = cx + rng.random(60, 110);
            placePortal(s.teleportArray[1], x, cy + rng.random(-70, 70));
            s.teleportHasStarted = false;
            out.change.portals = true;
            break;
        }
        case kCrazyBall:
            target = kTargetBoth;
            break;
        default:
            break;
    }

    // Stored only after the switch, because the goal case on grass may have changed the ID.
    s.extraID = id;
    s.extraToWhichPlayers = target;
    out.extraID = id;
    out.target = target;
    out.copies.fly1 = targets(target, 1);
    out.copies.fly2 = targets(target, 2);
    out.copies.name = extrasArray[id];
    // The token's position outlives its alpha of 0, so the copies start from where it was hit.
    out.copies.fromX = s.extrasToken.x;
    out.copies.fromY = s.extrasToken.y;
    out.copies.fromRotation = s.extrasToken.rotation;
    return out;
}

namespace {

// Fades in a straight line over the 32 units around the limit. For player 2 with the line at 100,
// y = 116 gives 1, y = 110 gives 0.85 and y = 84 gives 0.2, so there is no jump at either end. For
// player 1 the fade is mirrored. Any target other than player 2 is handled as player 1.
float invisiballAlpha(int target, float y, float p1LimitUp, float p2LimitUp) {
    if (target == kTargetPlayer2) {
        const float L = p2LimitUp;
        if (y < L - kFadeReach) return kInvisibleAlpha;
        if (y > L + kFadeReach) return 1;
        return 1 - (L + kFadeReach - y) / 40;
    }
    const float L = p1LimitUp;
    if (y > L + kFadeReach) return kInvisibleAlpha;
    if (y < L - kFadeReach) return 1;
    return 1 - (y - (L - kFadeReach)) / 40;
}

// The portal (0-based) whose centre is within reach of the ball, first in order; -1 if none.
int catchingPortal(const ExtrasState& s, int portals, engine::Vec2 ball, float reach) {
    // Only the first few portals are searched, so in two-portal play the third is ignored.
    for (int i = 0; i < portals; ++i) {
        const ExtrasPortal& portal = s.teleportArray[i];
        if (std::hypot(portal.x - ball.x, portal.y - ball.y) <= reach) return i;
    }
    return -1;
}

// Moves the ball at most once per visit. teleportHasStarted works as a latch: it is set on the
// jump and released only when the ball is outside all portals in play.
void teleportStep(ExtrasState& s, const ExtrasFrameSituation& in, int portals, RandomSource& rng,
                  ExtrasFrame& out) {
    for (int i = 0; i < portals; ++i)
        s.teleportArray[i].rotation = std::fmod(s.teleportArray[i].rotation + 2, 360.0f);
    // A ball of radius 14 is caught when its centre comes within 16 + 14 - 8 = 22 units.
    const float reach = kPortalHalfWidth + in.ballRadius - 8;
    // Drawn before the early returns, so each call takes exactly one random number whether or not
    // the ball jumps.
    const int r = rng.random(0, 100);
    const int from = catchingPortal(s, portals, in.ball, reach);
    if (from < 0) {
        // Without this release the ball could teleport just once.
        s.teleportHasStarted = false;
        return;
    }
    if (s.teleportHasStarted || !in.gameIsOn) return;
    int to;
    if (portals == 2)
        to = 1 - from;
    else if (from == 0)
        to = r < 50 ? 1 : 2;
    else if (from == 1)
        to = r < 50 ? 0 : 2;
    else
        to = r < 50 ? 0 : 1;
    // The ball lands on the centre of another portal, so without the latch it would be caught
    // there on the next frame and sent on again. Only a new position is requested, not a new
    // velocity.
    s.teleportHasStarted = true;
    out.ballMoveTo = engine::Vec2{s.teleportArray[to].x, s.teleportArray[to].y};
}

engine::Vec2 crazyKick(engine::Vec2 v, int r) {
    if (r < 25) return {-1.1f * v.x, v.y * (100 + r) / 100};
    if (r < 50) return {1.2f * v.x, v.y * (100 - r) / 100};
    if (r < 75) return {-0.7f * v.x, v.y * (70 + r) / 100};
    return {1.2f * v.x, v.y * (50 + r) / 100};
}

}  // namespace

// Call once per frame, as every timer here counts calls. The ball itself isn't moved: a jump or
// kick is returned in the result for the caller to apply.
ExtrasFrame updateExtrasFrame(ExtrasState& s, const ExtrasFrameSituation& in, RandomSource& rng) {
    ExtrasFrame out;
    const engine::Vec2 v = in.velocity;

    s.extrasToken.rotation = std::fmod(s.extrasToken.rotation + 3, 360.0f);
    // The two glows flicker half a cycle apart.
    ++s.teslaRotation;
    // The counter runs through 8 frames; each glow turns half round once per run, the first at the
    // wrap and the second at 4.
    if (s.teslaRotation == 8) {
        s.teslaRotation = 0;
        s.glowRotation[0] = std::fmod(s.glowRotation[0] + 180, 360.0f);
    }
    if (s.teslaRotation == 4) s.glowRotation[1] = std::fmod(s.glowRotation[1] + 180, 360.0f);

    // Climbs from 0.2 to 0.5 in about 60 frames, then drops back, also during a pause.
    s.shieldStrokeAlpha += 0.005;
    if (s.shieldStrokeAlpha > 0.5) s.shieldStrokeAlpha = 0.2;
    if (!in.gameIsPaused) {
        // One step from the first shield's direction moves both, so they keep in line. A full
        // sweep of 120 units takes about 480 frames.
        const float step = s.shields[0].moveDirection == "right" ? 0.25f : -0.25f;
        for (auto& shield : s.shields) shield.x += step;
        const float cx = s.extrasPitch.cx();
        if (s.shields[0].x > cx + 60)
            s.shields[0].moveDirection = "left";
        else if (s.shields[0].x < cx - 60)
            s.shields[0].moveDirection = "right";
        s.shields[1].moveDirection = s.shields[0].moveDirection;

        // Counts unpaused frames only. resetExtras also sets it to 0, so a draw restarts the full
        // wait.
        if (++s.extrasTimeLimitCounter == kTokenReplaceFrames) {
            s.extrasTimeLimitCounter = 0;
            out.change.merge(placeExtrasToken(s, in.ball, in.gameIsOn, rng));
            // Shows the token again after a hit has hidden it, since placeExtrasToken sets only
            // the position.
            s.extrasToken.alpha = kTokenShownAlpha;
        }
    }

    // Everything above runs with or without an active extra; below are only the extras that need
    // work on each frame.
    if (!s.extraIsActivated) return out;
    switch (s.extraID) {
        case kInvisiball:
            s.ballAlpha = invisiballAlpha(s.extraToWhichPlayers, in.ball.y, in.p1LimitUp, in.p2LimitUp);
            break;
        case kTeleportThree:
            // The first portal speaks for the whole set, as all portals in play are switched on in
            // the same draw.
            if (s.teleportArray[0].isActive) teleportStep(s, in, 3, rng, out);
            break;
        case kCrazyBall:
            // Goes on counting while the clock stands, but a kick that falls due then is skipped,
            // not postponed.
            s.crazyBallCounter = (s.crazyBallCounter + 1) % 20;
            if (s.crazyBallCounter == 0 && in.gameIsOn) out.ballVelocity = crazyKick(v, rng.random(0, 100));
            break;
        case kTeleportTwo:
            if (s.teleportArray[0].isActive) teleportStep(s, in, 2, rng, out);
            break;
        default:
            break;
    }
    return out;
}

}  // namespace velmora
