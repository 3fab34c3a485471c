// Each extra's effect and its end: the token's placement and re-placing, the per-frame work
// (INVISIBALL, TELEPORT, CRAZY BALL, shields, glows), POWERSTICK's speed and boost, and the
// reset that puts everything back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/pitch.h"
#include "match/extras.h"
#include "scripted_random.h"

using namespace velmora;
using velmora::testing::ScriptedRandom;

namespace {

// Puts each stick in its own half of the 480-high pitch: player 1 at y 400, player 2 at y 80. Side
// 0 stands for nobody having touched the ball.
ExtraDrawSituation touchedBy(int side, int area = 1) {
    ExtraDrawSituation in;
    in.area = area;
    in.lastTouchBy = side;
    in.player1StickY = 400;
    in.player2StickY = 80;
    return in;
}

// The state with `id` drawn on grass zone 1, touched by player `side`.
ExtrasState withExtra(Globals& g, int id, int side, std::vector<int> after = {}) {
    ExtrasState s = freshExtrasState({});
    // The script answers in call order: the first value picks the extra, and those in `after` feed
    // whatever the effect itself draws, such as portal offsets or phantom ball distances.
    ScriptedRandom rng{id};
    for (int v : after) rng.push(v);
    drawExtra(s, g, touchedBy(side), rng);
    EXPECT_EQ(s.extraID, id);
    return s;
}

// One frame's input with a fixed velocity and radius, so a test that expects a new velocity can
// work from (100, 200). gameIsPaused keeps its default until a test sets it.
ExtrasFrameSituation frameAt(float x, float y, bool gameIsOn = true) {
    ExtrasFrameSituation in;
    in.ball = {x, y};
    in.velocity = {100, 200};
    in.ballRadius = 14;
    in.gameIsOn = gameIsOn;
    in.p1LimitUp = 242;  // grass zone 0: cy + 2
    in.p2LimitUp = 238;  // cy - 2
    return in;
}

struct PlaceCase {
    const char* what;
    int rx, ry;
    engine::Vec2 ball;
    bool gameIsOn;
    engine::Vec2 token;
};

// Placement first maps the percentages to a spot, then nudges it. With rx 40 the spot is x = 112 +
// 20 = 132, left of 160, so a standing clock moves it to 82. For the ball at (30, 140), 0 and 0
// give (20, 130); 30 up is y 100, above the 130 edge, and 100 down from there is 200.
TEST(ExtrasToken, PlacementWithItsNudges) {
    // 320 x 480: x = ceil(280 rx / 100) + 20, y = ceil(220 ry / 100) + 130.
    const PlaceCase cases[] = {
        {"far from the ball, clock running", 50, 50, {60, 400}, true, {160, 240}},
        {"on the centre line with the clock standing: 50 to the right", 50, 50, {60, 400}, false, {210, 240}},
        {"left of the centre line with the clock standing: 50 to the left",
         40,
         50,
         {60, 400},
         false,
         {82, 240}},
        {"40 from the centre line: stays", 65, 50, {60, 400}, false, {202, 240}},
        {"on the ball, token above it: 30 up, past the top edge: 100 down", 0, 0, {30, 140}, true, {20, 200}},
        {"on the ball, token below it: 30 down", 0, 0, {30, 120}, true, {20, 160}},
        {"on the ball at the bottom: 30 down then 100 up", 100, 100, {300, 340}, true, {300, 280}},
        {"within 40 both ways: 30 right and down", 0, 0, {55, 165}, true, {50, 160}},
        {"within 40 near the far corner: 30 left and up", 100, 100, {270, 385}, true, {270, 320}},
    };
    for (const auto& c : cases) {
        ExtrasState s = freshExtrasState({});
        ScriptedRandom rng{c.rx, c.ry};
        const ExtrasChange change = placeExtrasToken(s, c.ball, c.gameIsOn, rng);
        EXPECT_TRUE(change.token) << c.what;
        EXPECT_EQ(s.extrasToken.x, c.token.x) << c.what;
        EXPECT_EQ(s.extrasToken.y, c.token.y) << c.what;
    }
}

// The counter runs on unpaused frames even while the token is invisible. 599 frames leave it one
// short, 100 paused ones add nothing, and the next unpaused frame places the token, makes it
// visible again and sets the counter to 0.
TEST(ExtrasToken, PlacedAgainEvery600UnpausedFrames) {
    ExtrasState s = freshExtrasState({});
    s.extrasToken.alpha = 0;  // taken by a hit
    ScriptedRandom rng;
    ExtrasFrameSituation in = frameAt(60, 400);
    for (int i = 0; i < 599; ++i) EXPECT_FALSE(updateExtrasFrame(s, in, rng).change.token);
    // Paused frames do not count.
    in.gameIsPaused = true;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(updateExtrasFrame(s, in, rng).change.token);
    in.gameIsPaused = false;
    rng.push(50, 50);
    EXPECT_TRUE(updateExtrasFrame(s, in, rng).change.token);
    EXPECT_EQ(s.extrasTimeLimitCounter, 0);
    EXPECT_EQ(s.extrasToken.alpha, 0.7f);
    EXPECT_EQ(s.extrasToken.x, 160);
    EXPECT_EQ(rng.left(), 0u);
}

// The token turns 3 degrees a frame, 48 after 16 frames. Each glow flips between 0 and 180 every 8
// frames, with player 2 four frames ahead, so the two images do not flip together.
TEST(ExtrasFrame, TokenTurnsAndGlowsFlickerHalfACycleApart) {
    ExtrasState s = freshExtrasState({});
    ScriptedRandom rng;
    std::vector<float> p1, p2;
    for (int frame = 1; frame <= 16; ++frame) {
        updateExtrasFrame(s, frameAt(60, 400), rng);
        p1.push_back(s.glowRotation[0]);
        p2.push_back(s.glowRotation[1]);
    }
    EXPECT_FLOAT_EQ(s.extrasToken.rotation, 48);
    // Player 2's image turns on frames 4 and 12, player 1's on 8 and 16.
    EXPECT_EQ(p2[2], 0);
    EXPECT_EQ(p2[3], 180);
    EXPECT_EQ(p2[11], 0);
    EXPECT_EQ(p1[6], 0);
    EXPECT_EQ(p1[7], 180);
    EXPECT_EQ(p1[15], 0);
    // With the 16 frames above this makes 136, and 136 * 3 = 408 wraps to 48. The total stays
    // under 600, so no token placement asks the empty script for a number.
    for (int i = 0; i < 120; ++i) updateExtrasFrame(s, frameAt(60, 400), rng);
    EXPECT_FLOAT_EQ(s.extrasToken.rotation, std::fmod(136.0f * 3, 360.0f));
}

// Records the furthest swing of the shields from the centre x of 160. A thousand frames are enough
// to reach both turning points, 60.25 on either side.
TEST(ExtrasFrame, ShieldsSlideTogetherAndTurnBack) {
    ExtrasState s = freshExtrasState({});
    ScriptedRandom rng{50, 50};  // the token's re-placing at frame 600
    float most = 0, least = 0;
    ExtrasFrameSituation in = frameAt(60, 400);
    for (int frame = 0; frame < 1000; ++frame) {
        updateExtrasFrame(s, in, rng);
        most = std::max(most, s.shields[0].x - 160);
        least = std::min(least, s.shields[0].x - 160);
        ASSERT_EQ(s.shields[0].x, s.shields[1].x);
        ASSERT_GE(s.shieldStrokeAlpha, 0.2);
        ASSERT_LE(s.shieldStrokeAlpha, 0.5);
    }
    EXPECT_FLOAT_EQ(most, 60.25f);
    EXPECT_FLOAT_EQ(least, -60.25f);
    // Paused: the outline still pulses, the shields stand.
    const float x = s.shields[0].x;
    const double alpha = s.shieldStrokeAlpha;
    in.gameIsPaused = true;
    updateExtrasFrame(s, in, rng);
    EXPECT_EQ(s.shields[0].x, x);
    EXPECT_NE(s.shieldStrokeAlpha, alpha);
}

// The alpha changes in a straight line over 32 units centred on the target's up line, 0.025 a
// unit, between 1 and 0.2. For target 2 at y 246 it is 0.6 + 8 * 0.025 = 0.8, and at 222 it has
// reached 0.2. Target 1 mirrors this: at 250 it is 0.6 - 0.2 = 0.4.
TEST(ExtrasEffects, InvisiballFadesAcrossTheTargetsUpLine) {
    Globals g;
    struct Case {
        int toucher;  // target is the other side
        float y;
        float alpha;
    } cases[] = {
        // Target 2, its up line at 238.
        {1, 300, 1},
        {1, 254, 1},
        {1, 246, 0.8f},
        {1, 238, 0.6f},
        {1, 222, 0.2f},
        {1, 100, 0.2f},
        // Target 1, its up line at 242.
        {2, 100, 1},
        {2, 226, 1},
        {2, 242, 0.6f},
        {2, 250, 0.4f},
        {2, 258, 0.2f},
        {2, 400, 0.2f},
    };
    for (const auto& c : cases) {
        ExtrasState s = withExtra(g, kInvisiball, c.toucher);
        ScriptedRandom rng;
        updateExtrasFrame(s, frameAt(160, c.y), rng);
        EXPECT_NEAR(s.ballAlpha, c.alpha, 1e-5) << "target " << s.extraToWhichPlayers << " at y " << c.y;
    }
    // A restart's placement: no fade, 0.2 beyond the line.
    ExtrasState s = withExtra(g, kInvisiball, 1);
    EXPECT_EQ(extrasBallPlaced(s, 237, 242, 238), 0.2f);
    EXPECT_EQ(s.ballAlpha, 0.2f);
    EXPECT_EQ(extrasBallPlaced(s, 239, 242, 238), 1);
    s = withExtra(g, kInvisiball, 2);
    EXPECT_EQ(extrasBallPlaced(s, 243, 242, 238), 0.2f);
    EXPECT_EQ(extrasBallPlaced(s, 241, 242, 238), 1);
    extrasBallPlaced(s, 400, 242, 238);
    resetExtras(s, g, false);
    EXPECT_EQ(s.ballAlpha, 1);
    EXPECT_EQ(extrasBallPlaced(s, 400, 242, 238), 1) << "no INVISIBALL in force";
}

// The ten numbers are distances from the centre line at y 240, taken in pairs for each of five
// columns: the first goes below the line, the second above. So 20 and 21 put column one at 260 and
// 219. The array keeps the five lower balls first, then the five upper ones.
TEST(ExtrasEffects, PhantomBallsScatterBothHalves) {
    Globals g;
    ExtrasState s = withExtra(g, kPhantomBalls, 1, {20, 21, 30, 31, 40, 41, 50, 51, 80, 79});
    EXPECT_TRUE(s.phantomBallsShown);
    const std::vector<engine::Vec2> spots(s.phantomBallSpots.begin(), s.phantomBallSpots.end());
    const float w = 320.0f / 6;
    const std::vector<engine::Vec2> expected{{w, 260},     {2 * w, 270}, {3 * w, 280}, {4 * w, 290},
                                             {5 * w, 320}, {w, 219},     {2 * w, 209}, {3 * w, 199},
                                             {4 * w, 189}, {5 * w, 161}};
    EXPECT_EQ(spots, expected);
    // Every restart while they are in force scatters them again.
    ScriptedRandom again{80, 80, 80, 80, 80, 80, 80, 80, 80, 80};
    EXPECT_TRUE(scatterPhantomBalls(s, again).phantomBalls);
    EXPECT_EQ(s.phantomBallSpots[0].y, 320);
    EXPECT_EQ(s.phantomBallSpots[9].y, 160);
    EXPECT_TRUE(resetExtras(s, g, false).phantomBalls);
    EXPECT_FALSE(s.phantomBallsShown);
}

// The draw only names the side in shieldSide; the shield itself appears when the caller runs
// switchShieldOn later. That call has to check that the extra is still in force, because a reset
// can fall in between.
TEST(ExtrasEffects, ShieldComesOnTenMsLaterUnlessTheExtraEnded) {
    Globals g;
    ExtrasState s = freshExtrasState({});
    ScriptedRandom rng{kShield};
    const ExtraDraw d = drawExtra(s, g, touchedBy(2), rng);
    EXPECT_EQ(d.shieldSide, 2);
    EXPECT_FALSE(s.shields[1].shown);
    EXPECT_TRUE(switchShieldOn(s, 2).shields);
    EXPECT_TRUE(s.shields[1].shown);
    EXPECT_FALSE(s.shields[0].shown);
    EXPECT_TRUE(resetExtras(s, g, false).shields);
    EXPECT_FALSE(s.shields[1].shown);

    // A reset between the draw and its timer: no stray shield.
    ScriptedRandom again{kShield};
    drawExtra(s, g, touchedBy(1), again);
    resetExtras(s, g, false);
    EXPECT_FALSE(switchShieldOn(s, 1).any());
    EXPECT_FALSE(s.shields[0].shown);
}

// Sizes run 1, 2, 3 with 2 as normal, and each step changes the radius by 3: 11, 14, 17 on grass
// and 8, 11, 14 on plastic.
TEST(ExtrasEffects, BallSizesByPitch) {
    Globals g;
    ExtrasState s = withExtra(g, kBigBall, 1);
    EXPECT_EQ(s.ballSize, 3);
    EXPECT_EQ(ballRadius(s.ballSize, true), 17);
    EXPECT_EQ(ballRadius(s.ballSize, false), 14);
    s = withExtra(g, kSmallBall, 2);
    EXPECT_EQ(s.ballSize, 1);
    EXPECT_EQ(ballRadius(s.ballSize, true), 11);
    EXPECT_EQ(ballRadius(s.ballSize, false), 8);
    EXPECT_TRUE(resetExtras(s, g, false).ball);
    EXPECT_EQ(ballRadius(s.ballSize, true), 14);
    EXPECT_EQ(ballRadius(s.ballSize, false), 11);
    EXPECT_FALSE(resetExtras(s, g, false).ball) << "no rebuild when the size stands";
}

// teleportHasStarted is the latch: it is set when the ball is sent and freed once the ball is
// clear of the portals. Without it the ball, landing in the middle of the exit portal, would be
// sent off again on the next frame.
TEST(ExtrasEffects, PortalLatchSendsTheBallOnceUntilItLeaves) {
    Globals g;
    // Portals at (160, 240), (60, 240) and (260, 240).
    ExtrasState s = withExtra(g, kTeleportThree, 1, {0, 0, -100, 0, 100, 0});
    // Each pair after the id is an offset from the centre (160, 240), so -100, 0 puts portal 2 at
    // x 60.
    ASSERT_EQ(s.teleportArray[1].x, 60);
    ASSERT_EQ(s.teleportArray[2].x, 260);
    for (const auto& portal : s.teleportArray) {
        EXPECT_TRUE(portal.isActive);
        EXPECT_EQ(portal.alpha, 0.8f);
    }
    ScriptedRandom rng;
    // Into portal 1 with r 49: out of portal 2, velocity kept (nothing set).
    rng.push(49);
    // A number is used up on each of these frames, even when the latch or the standing clock
    // blocks the move, which is why one is pushed before every call.
    ExtrasFrame f = updateExtrasFrame(s, frameAt(165, 245), rng);
    ASSERT_TRUE(f.ballMoveTo);
    EXPECT_EQ(*f.ballMoveTo, (engine::Vec2{60, 240}));
    EXPECT_FALSE(f.ballVelocity);
    EXPECT_TRUE(s.teleportHasStarted);
    // Inside portal 2 the latch holds.
    rng.push(0);
    EXPECT_FALSE(updateExtrasFrame(s, frameAt(60, 240), rng).ballMoveTo);
    // Out of reach (radius 14: reach 22) the latch frees.
    rng.push(0);
    EXPECT_FALSE(updateExtrasFrame(s, frameAt(60, 263), rng).ballMoveTo);
    EXPECT_FALSE(s.teleportHasStarted);
    // Back into portal 2 with r 50: on to portal 3.
    rng.push(50);
    // At y 262 the ball is exactly 22 from the portal's centre and counts as inside; at 263 it was
    // outside.
    f = updateExtrasFrame(s, frameAt(60, 262), rng);
    ASSERT_TRUE(f.ballMoveTo);
    EXPECT_EQ(*f.ballMoveTo, (engine::Vec2{260, 240}));
    // Portal 3 sends to 1 below 50, else to 2; not while the clock stands.
    s.teleportHasStarted = false;
    rng.push(10);
    EXPECT_FALSE(updateExtrasFrame(s, frameAt(260, 240, false), rng).ballMoveTo);
    EXPECT_FALSE(s.teleportHasStarted);
    rng.push(10);
    EXPECT_EQ(*updateExtrasFrame(s, frameAt(260, 240), rng).ballMoveTo, (engine::Vec2{160, 240}));
    s.teleportHasStarted = false;
    rng.push(90);
    EXPECT_EQ(*updateExtrasFrame(s, frameAt(260, 240), rng).ballMoveTo, (engine::Vec2{60, 240}));
    EXPECT_FLOAT_EQ(s.teleportArray[0].rotation, 14);  // 2 degrees a frame
    EXPECT_EQ(rng.left(), 0u);

    EXPECT_TRUE(resetExtras(s, g, false).portals);
    for (const auto& portal : s.teleportArray) {
        EXPECT_FALSE(portal.isActive);
        EXPECT_EQ(portal.alpha, 0);
    }
}

// With two portals the number makes no difference: 99 and 0 both send the ball to the other one.
// The third slot of the array stays inactive.
TEST(ExtrasEffects, TwoPortalsSendToEachOther) {
    Globals g;
    // Portals at (80, 240) and (240, 240).
    ExtrasState s = withExtra(g, kTeleportTwo, 2, {-80, 0, 80, 0});
    ScriptedRandom rng{99};
    EXPECT_EQ(*updateExtrasFrame(s, frameAt(80, 240), rng).ballMoveTo, (engine::Vec2{240, 240}));
    s.teleportHasStarted = false;
    rng.push(0);
    EXPECT_EQ(*updateExtrasFrame(s, frameAt(240, 250), rng).ballMoveTo, (engine::Vec2{80, 240}));
    EXPECT_FALSE(s.teleportArray[2].isActive);
}

// The number falls into one of four bands starting at 0, 25, 50 and 75. The band fixes the new x
// and a base y, and each step inside it moves y by 2: r 49 gives 150 - 24 * 2 = 102, r 74 gives
// 240 + 24 * 2 = 288. The last band has 26 values, so r 100 gives 250 + 50 = 300.
TEST(ExtrasEffects, CrazyBallKicksEveryTwentyFrames) {
    struct Case {
        int r;
        engine::Vec2 v;
    } cases[] = {
        {0, {-110, 200}}, {24, {-110, 248}}, {25, {120, 150}}, {49, {120, 102}},
        {50, {-70, 240}}, {74, {-70, 288}},  {75, {120, 250}}, {100, {120, 300}},
    };
    Globals g;
    for (const auto& c : cases) {
        ExtrasState s = withExtra(g, kCrazyBall, 1);
        ScriptedRandom rng;
        for (int frame = 1; frame < 20; ++frame)
            ASSERT_FALSE(updateExtrasFrame(s, frameAt(60, 400), rng).ballVelocity);
        rng.push(c.r);
        const ExtrasFrame f = updateExtrasFrame(s, frameAt(60, 400), rng);  // velocity (100, 200)
        ASSERT_TRUE(f.ballVelocity) << c.r;
        EXPECT_NEAR(f.ballVelocity->x, c.v.x, 1e-3) << c.r;
        EXPECT_NEAR(f.ballVelocity->y, c.v.y, 1e-3) << c.r;
    }
    // The twentieth frame with the clock standing draws nothing and kicks nothing.
    ExtrasState s = withExtra(g, kCrazyBall, 1);
    ScriptedRandom rng;
    for (int frame = 1; frame < 20; ++frame) updateExtrasFrame(s, frameAt(60, 400), rng);
    EXPECT_FALSE(updateExtrasFrame(s, frameAt(60, 400, false), rng).ballVelocity);
}

// A touch by a target raises the base speed and arms one boost, which the first
// spendPowerstickBoost uses up; the raised speed outlives the boost. The steps share one Globals,
// so each speed check depends on the touches before it.
TEST(ExtrasEffects, PowerstickBoostSpentByTheFirstLimiterPassOrCancelledByTheOtherSide) {
    Globals g;
    g.global_BallBaseSpeedNormal = g.global_BallBaseSpeed = 260;
    g.global_BallBaseSpeedPowerstick = 310;
    ExtrasState s = withExtra(g, kPowerstick, 1);
    EXPECT_TRUE(s.glowShown[0]);
    EXPECT_FALSE(s.glowShown[1]);

    powerstickTouch(s, g, 1);
    EXPECT_EQ(g.global_BallBaseSpeed, 310);
    EXPECT_TRUE(spendPowerstickBoost(s));
    EXPECT_FALSE(spendPowerstickBoost(s)) << "one boost per touch";
    EXPECT_EQ(g.global_BallBaseSpeed, 310) << "the raised cap holds";

    powerstickTouch(s, g, 1);
    powerstickTouch(s, g, 2);  // the other side touches before the limiter runs
    EXPECT_EQ(g.global_BallBaseSpeed, 260);
    EXPECT_FALSE(spendPowerstickBoost(s));

    // Nobody had touched at the draw: both sides are targets.
    ExtrasState both = withExtra(g, kPowerstick, 0);
    EXPECT_TRUE(both.glowShown[0] && both.glowShown[1]);
    powerstickTouch(both, g, 2);
    EXPECT_EQ(g.global_BallBaseSpeed, 310);
    EXPECT_TRUE(spendPowerstickBoost(both));

    // Without POWERSTICK a touch only clears the pending boost.
    ExtrasState none = freshExtrasState({});
    EXPECT_TRUE(none.allowExtraPowerstickSpeedOfTheBall);
    powerstickTouch(none, g, 1);
    EXPECT_FALSE(spendPowerstickBoost(none));
    EXPECT_EQ(g.global_BallBaseSpeed, 310) << "only the reset puts the normal speed back";
    resetExtras(none, g, false);
    EXPECT_EQ(g.global_BallBaseSpeed, 260);
}

// The fields are pushed off their normal values by hand, so the checks show the reset writing them
// and not a value left from the start. The base speed comes from global_BallBaseSpeedNormal, 340
// here, not from a constant.
TEST(ExtrasReset, RestoresBaseSpeedDividersDampingAndLooks) {
    Globals g;
    g.global_BallBaseSpeedNormal = 340;
    g.global_BallBaseSpeedPowerstick = 390;
    ExtrasState s = withExtra(g, kSlowMotion, 1);
    g.global_BallBaseSpeed = 390;
    g.global_p1_forceDivider = 20;
    g.global_p2_forceDivider = 9;
    s.glowShown = {true, true};
    s.extrasTimeLimitCounter = 321;
    s.goalWidthP1 = 160;

    const ExtrasChange c = resetExtras(s, g, false);
    EXPECT_TRUE(c.sticks && c.glows && c.goals && c.copies);
    EXPECT_FALSE(c.ball);
    EXPECT_FALSE(s.extraIsActivated);
    EXPECT_EQ(s.extraID, 0);
    EXPECT_EQ(s.extraToWhichPlayers, 0);
    EXPECT_EQ(s.extrasTimeLimitCounter, 0);
    EXPECT_EQ(g.global_BallBaseSpeed, 340);
    EXPECT_EQ(g.global_p1_forceDivider, 15);
    EXPECT_EQ(g.global_p2_forceDivider, 15);
    EXPECT_EQ(s.dampingFactor[0], 1);
    EXPECT_EQ(s.dampingFactor[1], 1);
    EXPECT_FALSE(s.glowShown[0] || s.glowShown[1]);
    EXPECT_EQ(s.goalWidthP1, 220);
    EXPECT_EQ(s.goalWidthP2, 220);

    // During the goal rush the wide goals stay.
    s.goalWidthP1 = s.goalWidthP2 = 317;
    // The last argument says that the rush is on. The reset then neither narrows the goals nor
    // reports them changed; goalRushAtNextPeriod does that later.
    EXPECT_FALSE(resetExtras(s, g, true).goals);
    EXPECT_EQ(s.goalWidthP1, 317);
    // The third member is the grass flag. resetExtras gets no pitch argument, so the plastic width
    // of 200 has to come from what the state holds.
    ExtrasState plastic = freshExtrasState({320, 480, false});
    plastic.goalWidthP2 = 250;
    EXPECT_TRUE(resetExtras(plastic, g, false).goals);
    EXPECT_EQ(plastic.goalWidthP2, 200);
    EXPECT_EQ(plastic.goalWidth, 200);
}

// rematchExtras is given no Globals, so the base speed and the force dividers are not put back
// through it; resetExtras handles those. The two fields that survive cannot be counted on to start
// from zero in the next match.
TEST(ExtrasReset, RematchKeepsOnlyTheCrazyCounterAndTheLatch) {
    Globals g;
    ExtrasState s = withExtra(g, kBigBall, 1);
    s.crazyBallCounter = 7;
    s.teleportHasStarted = true;
    s.teslaRotation = 5;
    s.shieldStrokeAlpha = 0.3;
    s.allowExtraPowerstickSpeedOfTheBall = false;
    rematchExtras(s);
    EXPECT_FALSE(s.extraIsActivated);
    EXPECT_EQ(s.extraID, 0);
    EXPECT_EQ(s.previousExtraID, 0);
    EXPECT_EQ(s.ballSize, 2);
    EXPECT_EQ(s.teslaRotation, 0);
    EXPECT_EQ(s.shieldStrokeAlpha, 0.7);
    EXPECT_TRUE(s.allowExtraPowerstickSpeedOfTheBall);
    EXPECT_EQ(s.crazyBallCounter, 7);
    EXPECT_TRUE(s.teleportHasStarted);
}

}  // namespace
