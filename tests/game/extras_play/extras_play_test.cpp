// Extras in a played match: the ball rolled onto the token draws the scripted extra and its
// effect is there (the big ball's size, a shield's body turning the ball back), each extra's
// look on the screen, and the same seed and touches drawing the same extras.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/extras_play/extras_fixture.h"

using namespace extras_play;

// The ball, nudged up the pitch, rolls over the token 60 units ahead of it: BIG BALL.
TEST_F(ExtrasPlay, TheBallRolledOntoTheTokenGrowsIntoTheBigBall) {
    velmora::play& p = open();
    kickOff(h, p);
    EXPECT_FLOAT_EQ(x().token->alpha, 0.7f);
    scriptDraws();
    script->push(kBigBall);
    const engine::Vec2 b = ballAt();
    putToken(b.x, b.y - 60);
    nudge(1);
    ASSERT_TRUE(waitFor([&] { return s().extraIsActivated; }, 4000));
    EXPECT_EQ(s().extraID, kBigBall);
    EXPECT_EQ(s().extraToWhichPlayers, kTargetBoth);
    EXPECT_FLOAT_EQ(p.ball().radius(), 17);
    EXPECT_FLOAT_EQ(p.ball().image->width(), 34);
    EXPECT_FLOAT_EQ(x().token->alpha, 0);
    // The rebuilt ball rolls on.
    const engine::Vec2 v = p.ball().velocity();
    EXPECT_GT(std::hypot(v.x, v.y), 20);
    waitForCopyLanded({.atLeastMs = 300});
    EXPECT_EQ(x().copyText1->text(), "BIG BALL");
    EXPECT_EQ(x().copyText2->text(), "BIG BALL");
    EXPECT_NEAR(x().copy1->x, kCopyX, 0.01);
    EXPECT_NEAR(x().copy1->width(), 20, 0.01);
    EXPECT_EQ(script->left(), 0u);
    h.shot("extras_play_big_ball");
    // A goal's restart ends it.
    PlayExtras& e = x();
    e.reset();
    EXPECT_FLOAT_EQ(p.ball().radius(), 14);
}

// SHIELD for player 1, who touched the ball last: with player 1's stick moved aside, the
// ball sent back down is turned by the shield in front of the goal line and never leaves
// the centre zone.
TEST_F(ExtrasPlay, AShieldTurnsTheBallBack) {
    velmora::play& p = open();
    kickOff(h, p);
    scriptDraws();
    script->push(kShield);
    const engine::Vec2 b = ballAt();
    putToken(b.x, b.y - 60);
    nudge(1);
    ASSERT_TRUE(waitFor([&] { return s().extraID == kShield && x().extras().shields[0].shown; }, 4000));
    const float H = static_cast<float>(h.g().height);
    EXPECT_TRUE(p.shadow(1).isVisible);
    ASSERT_EQ(s().area, kCentreZone);
    // Player 1's stick goes to the left wall, out of the way of the ball sent back down.
    const engine::Bounds area = swipeArea(h, 1);
    fingerDrag(h, 1, cx(), area.yMax - 40, -10, 0, 14);
    p.ball().body->setPosition(cx(), cy());
    p.ball().body->setLinearVelocity(0, 300);
    float deepest = 0;
    bool turned = false;
    waitFor(
        [&] {
            deepest = std::max(deepest, p.ball().image->y);
            turned = turned || (deepest > cy() + 40 && p.ball().velocity().y < 0);
            return turned;
        },
        4000);
    EXPECT_TRUE(turned);
    EXPECT_EQ(s().area, kCentreZone);
    EXPECT_LT(deepest, H - 125 - 6 - p.ball().radius() + 3);
    h.shot("extras_play_shield");
}

// Every extra that can be drawn, drawn with the clock standing (nobody has touched the ball,
// so the coin tosses decide), its look left on the screen for a picture.
TEST_F(ExtrasPlay, EveryExtraShowsItsLook) {
    MatchSetup setup;
    setup.pitch = "plastic";
    open(setup);
    kickOff(h, *play);
    struct Look {
        int id;
        std::vector<int> draws;  // the draw and what the extra itself draws
        const char* shot;
    };
    const std::vector<Look> looks = {
        {kInvisiball, {kInvisiball}, "invisiball"},
        {kPowerstick, {kPowerstick}, "powerstick"},
        {kSlowMotion, {kSlowMotion, 80}, "slow_motion"},  // coin toss: player 1
        {kShield, {kShield, 20}, "shield"},               // coin toss: player 2
        {kPhantomBalls, {kPhantomBalls, 20, 30, 40, 50, 60, 70, 80, 60, 40, 20}, "phantom_balls"},
        {kBigBall, {kBigBall}, "big_ball"},
        {kSmallBall, {kSmallBall}, "small_ball"},
        {kLargeGoal, {kLargeGoal, 80}, "large_goal"},  // player 1's opponent's goal grows
        {kMiniGoal, {kMiniGoal, 80}, "minigoal"},      // player 1's own goal shrinks
        {kTeleportThree, {kTeleportThree, 10, -40, -100, 30, 110, 50}, "teleport_three"},
        {kCrazyBall, {kCrazyBall}, "crazy_ball"},
        {kTeleportTwo, {kTeleportTwo, -80, 40, 90, -60}, "teleport_two"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.shot);
        scriptDraws();
        for (int v : look.draws) script->push(v);
        // The portals draw on every frame they stand: the game's generator takes over once
        // the scripted draw is made.
        const bool portals = look.id == kTeleportThree || look.id == kTeleportTwo;
        for (int i = 0; portals && i < 10; ++i) script->push(50);
        ASSERT_TRUE(drawOnTheBall(look.id));
        x().useRandomSource(nullptr);
        if (!portals) {
            EXPECT_EQ(script->left(), 0u);
        }
        EXPECT_TRUE(waitForCopyLanded({.atLeastMs = 400}));
        h.shot(std::string("extras_look_") + look.shot);
        if (&look != &looks.back()) x().reset();
    }
    const ExtrasState& e = x().extras();
    EXPECT_TRUE(x().portals[0]->isVisible);
    EXPECT_TRUE(x().portals[1]->isVisible);
    EXPECT_FALSE(x().portals[2]->isVisible);
    EXPECT_EQ(e.extraToWhichPlayers, kTargetBoth);
}

// What the looks above leave behind, each checked on the scene as it draws.
TEST_F(ExtrasPlay, EffectsReachTheSceneAndTheResetTakesThemBack) {
    MatchSetup setup;
    setup.pitch = "plastic";
    velmora::play& p = open(setup);
    kickOff(h, p);
    scriptDraws();
    auto draw = [&](std::initializer_list<int> draws, int id) {
        for (int v : draws) script->push(v);
        return drawOnTheBall(id);
    };
    ASSERT_TRUE(draw({kPhantomBalls, 20, 30, 40, 50, 60, 70, 80, 60, 40, 20}, kPhantomBalls));
    int shown = 0;
    for (const auto& ball : x().phantomBalls) shown += ball->isVisible ? 1 : 0;
    EXPECT_EQ(shown, 10);
    EXPECT_NEAR(x().phantomBalls[0]->y, cy() + 20, 0.5);
    EXPECT_NEAR(x().phantomBalls[5]->y, cy() - 30, 0.5);
    ASSERT_TRUE(draw({kSlowMotion, 20}, kSlowMotion));  // coin toss: player 2
    for (const auto& ball : x().phantomBalls) {
        EXPECT_FALSE(ball->isVisible);
    }
    EXPECT_FLOAT_EQ(p.stick(2).body->linearDamping(), static_cast<float>(s().playerLinearDamping * 1.4));
    EXPECT_FLOAT_EQ(p.stick(1).body->linearDamping(), static_cast<float>(s().playerLinearDamping));
    ASSERT_TRUE(draw({kMiniGoal, 80}, kMiniGoal));
    EXPECT_FLOAT_EQ(s().goalWidthP1, 140);
    EXPECT_FLOAT_EQ(s().goalWidthP2, 200);
    EXPECT_FLOAT_EQ(p.stick(2).body->linearDamping(), static_cast<float>(s().playerLinearDamping));
    ASSERT_TRUE(draw({kPowerstick}, kPowerstick));
    EXPECT_FLOAT_EQ(s().goalWidthP1, 200);
    EXPECT_TRUE(x().extras().glowShown[0] && x().extras().glowShown[1]);
    x().reset();
    EXPECT_FALSE(s().extraIsActivated);
    EXPECT_FLOAT_EQ(x().copy1->x, -35);
    EXPECT_FALSE(x().copyText1->isVisible);
}

namespace {

struct Record {
    std::vector<int> drawn;
    std::vector<std::pair<float, float>> tokenSpots;
    friend bool operator==(const Record&, const Record&) = default;
};

Record playWithExtras() {
    GameHarness h;
    velmora::play* play = openMatch(h, {.extras = true});
    EXPECT_NE(play, nullptr);
    if (!play) return {};
    kickOff(h, *play);
    Record r;
    BallChaser p1(h, *play, 1, 1), p2(h, *play, 2, 2);
    int last = 0;
    std::pair<float, float> spot{-1, -1};
    BallChaser::run(h, {&p1, &p2}, 60 * 80, [&] {
        const ExtrasState& e = play->extras().extras();
        const int now = e.extraIsActivated ? e.extraID : 0;
        if (now != last && now != 0) r.drawn.push_back(now);
        last = now;
        if (std::pair{e.extrasToken.x, e.extrasToken.y} != spot) {
            spot = {e.extrasToken.x, e.extrasToken.y};
            r.tokenSpots.push_back(spot);
        }
        return false;
    });
    return r;
}

}  // namespace

TEST(ExtrasDeterminism, SameSeedAndTouchesDrawTheSameExtras) {
    const Record first = playWithExtras();
    const Record second = playWithExtras();
    EXPECT_EQ(first, second);
    EXPECT_GE(first.tokenSpots.size(), 6u);  // kick-off and every 600 frames at least
    EXPECT_GE(first.drawn.size(), 3u);       // the chasers run over the token now and then
}
