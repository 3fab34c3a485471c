// The draw of an extra at a token hit, on scripted numbers: the chain of replacements, the
// target, the goal sizes, and what the scene is told to redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "match/extras.h"
#include "scripted_random.h"

using namespace velmora;
using velmora::testing::ScriptedRandom;

namespace {

// The tests count on a default ExtrasPitch being grass; on it both goals start 220 wide, against
// 200 on plastic.
ExtrasPitch grassPitch() {
    return {};
}
ExtrasPitch plasticPitch() {
    ExtrasPitch p;
    p.grass = false;
    return p;
}

// Sticks well away from their shields unless a case says otherwise.
ExtraDrawSituation situation(int area, int lastTouchBy) {
    // The shields stand at y 480 - 125 = 355 for player 1 and 125 for player 2, so sticks at 400
    // and 80 are each 45 away, well over the 10 below which a drawn SHIELD is replaced.
    ExtraDrawSituation in;
    in.area = area;
    in.lastTouchBy = lastTouchBy;
    in.player1StickY = 400;
    in.player2StickY = 80;
    return in;
}

struct ChainCase {
    const char* what;
    bool grass;
    ExtraDrawSituation in;
    int inForce;  // the extra in force at the hit, 0 for none
    // Numbers handed out in order: the extra's own draw first, then one for each redraw, then a
    // coin toss if the target needs one. {5, 80} is SHIELD followed by a toss of 80.
    std::vector<int> script;
    int extraID;
    int target;
};

TEST(ExtrasDraw, ChainOfReplacements) {
    // Each helper takes the situation by value and returns the changed copy, so a case can wrap
    // situation() in place. The computer is player 2: with lastTouchBy 2, INVISIBALL stands.
    auto vsCpu = [](ExtraDrawSituation in) {
        in.versusCPU = true;
        return in;
    };
    // Goal rush goes by the number drawn, before the zone can swap the goal sizes. In zone 1 with
    // player 1 touching, a 10 would otherwise end as MINIGOAL, but here it takes LARGE GOAL's
    // replacement, POWERSTICK.
    auto rush = [](ExtraDrawSituation in) {
        in.goalRushIsOn = true;
        return in;
    };
    // Used to test the limit of 10 from both sides: 364.9 is 9.9 from player 1's shield and loses
    // SHIELD, while 345 is exactly 10 away and keeps it.
    auto sticks = [](ExtraDrawSituation in, float p1, float p2) {
        in.player1StickY = p1;
        in.player2StickY = p2;
        return in;
    };
    const ChainCase cases[] = {
        {"plain draw", true, situation(1, 1), 0, {8}, kBigBall, kTargetBoth},
        {"repeat of the extra in force: drawn again",
         true,
         situation(1, 1),
         kBigBall,
         {8, 9},
         kSmallBall,
         kTargetBoth},
        {"the second draw stands even if it repeats",
         true,
         situation(1, 1),
         kBigBall,
         {8, 8},
         kBigBall,
         kTargetBoth},
        {"after a goal nothing is in force: no second draw",
         true,
         situation(1, 1),
         0,
         {13},
         kCrazyBall,
         kTargetBoth},
        {"vs cpu, human touch: no INVISIBALL", true, vsCpu(situation(1, 1)), 0, {1, 5}, kShield, 1},
        {"vs cpu, human touch: no PHANTOM BALLS",
         true,
         vsCpu(situation(1, 1)),
         0,
         {7, 9},
         kSmallBall,
         kTargetBoth},
        {"vs cpu, human touch: PHANTOM again goes to 8..14",
         true,
         vsCpu(situation(1, 1)),
         0,
         {7, 7, 8},
         kBigBall,
         kTargetBoth},
        {"vs cpu, human touch: INVISIBALL to PHANTOM to 8..14",
         true,
         vsCpu(situation(1, 1)),
         0,
         {1, 7, 7, 13},
         kCrazyBall,
         kTargetBoth},
        {"vs cpu, computer touch: INVISIBALL stands", true, vsCpu(situation(1, 2)), 0, {1}, kInvisiball, 1},
        {"two humans: INVISIBALL on player 1's touch", true, situation(1, 1), 0, {1}, kInvisiball, 2},
        {"grass centre zone: LARGE GOAL redrawn 2..6", true, situation(0, 1), 0, {10, 3}, kSlowMotion, 2},
        {"grass centre zone: MINIGOAL redrawn, QUICK MOTION becomes POWERSTICK",
         true,
         situation(0, 1),
         0,
         {11, 4},
         kPowerstick,
         1},
        {"grass centre zone: redraw to TEAM MATE becomes POWERSTICK",
         true,
         situation(0, 2),
         0,
         {10, 6},
         kPowerstick,
         2},
        {"plastic zone 0 keeps LARGE GOAL", false, situation(0, 1), 0, {10}, kLargeGoal, 2},
        {"goal rush: LARGE GOAL becomes POWERSTICK", true, rush(situation(1, 1)), 0, {10}, kPowerstick, 1},
        {"goal rush: MINIGOAL becomes SLOW MOTION", true, rush(situation(2, 1)), 0, {11}, kSlowMotion, 2},
        {"QUICK MOTION becomes POWERSTICK", true, situation(1, 2), 0, {4}, kPowerstick, 2},
        {"TEAM MATE becomes POWERSTICK", true, situation(1, 1), 0, {6}, kPowerstick, 1},
        {"SHIELD with player 1's stick 9.9 from its shield",
         true,
         sticks(situation(1, 1), 480 - 125 + 9.9f, 80),
         0,
         {5},
         kPowerstick,
         1},
        {"SHIELD with player 1's stick 10 from its shield",
         true,
         sticks(situation(1, 1), 480 - 125 - 10, 80),
         0,
         {5},
         kShield,
         1},
        {"SHIELD with player 2's stick 5 from its shield",
         true,
         sticks(situation(2, 2), 400, 130),
         0,
         {5},
         kPowerstick,
         2},
        {"SHIELD: only the toucher's own shield counts",
         true,
         sticks(situation(1, 1), 400, 125),
         0,
         {5},
         kShield,
         1},
        {"SHIELD without a toucher: no distance test, coin toss 80 gives player 1",
         true,
         sticks(situation(1, 0), 355, 125),
         0,
         {5, 80},
         kShield,
         1},
    };
    for (const auto& c : cases) {
        ExtrasPitch pitch = c.grass ? grassPitch() : plasticPitch();
        ExtrasState s = freshExtrasState(pitch);
        Globals g;
        ScriptedRandom rng;
        // Sets up an extra still running at the hit, which is what makes a repeated number be
        // drawn again. With 0 the state stays fresh, so the same number would stand at once.
        if (c.inForce) {
            s.extraIsActivated = true;
            s.extraID = c.inForce;
            s.extraToWhichPlayers = kTargetBoth;
        }
        for (int v : c.script) rng.push(v);
        const ExtraDraw d = drawExtra(s, g, c.in, rng);
        EXPECT_EQ(d.extraID, c.extraID) << c.what;
        EXPECT_EQ(s.extraID, c.extraID) << c.what;
        EXPECT_EQ(d.target, c.target) << c.what;
        EXPECT_EQ(s.extraToWhichPlayers, c.target) << c.what;
        // Catches a replacement that was skipped: the result could still be right by chance, but a
        // number would be left over.
        EXPECT_EQ(rng.left(), 0u) << c.what << ": every scripted draw used";
        EXPECT_TRUE(s.extraIsActivated) << c.what;
        // The extra that was running moves here before the new one is set; with none running it is
        // 0.
        EXPECT_EQ(s.previousExtraID, c.inForce) << c.what;
    }
}

TEST(ExtrasDraw, ReplacementsDrawFromTheirRanges) {
    ExtrasState s = freshExtrasState(grassPitch());
    Globals g;
    // The centre zone on grass, a human touch and a computer opponent together let one hit pass
    // through each kind of redraw in this script.
    ExtraDrawSituation in = situation(0, 1);
    in.versusCPU = true;
    ScriptedRandom rng{1, 7, 7, 10, 2};
    // 1 -> 7 -> 7 -> 10 in the centre zone -> 2..6.
    EXPECT_EQ(drawExtra(s, g, in, rng).extraID, kPowerstick);
    // Each range leaves out what was just refused. INVISIBALL (1) is redrawn from 2..14, PHANTOM
    // BALLS (7) gets one more try there and then 8..14, and LARGE GOAL (10) in the centre zone
    // goes to 2..6, below both goal sizes.
    const std::vector<std::pair<int, int>> asked{{1, 14}, {2, 14}, {2, 14}, {8, 14}, {2, 6}};
    EXPECT_EQ(rng.asked(), asked);
}

struct TargetCase {
    int drawn;
    int lastTouchBy;
    // What the extra uses up beyond its own number: one coin toss for SLOW MOTION or SHIELD
    // without a toucher, ten draws for PHANTOM BALLS, six for three teleports and four for two.
    std::vector<int> after;  // draws after the extra's own
    int target;
};

// With a toucher, an extra that helps goes to the toucher and one that hinders to the opponent.
// Without one, INVISIBALL goes to player 1, POWERSTICK to both, and SLOW MOTION and SHIELD to the
// player the toss names: 51 gives player 1, 50 gives player 2.
TEST(ExtrasDraw, TargetsWithAndWithoutAToucher) {
    const TargetCase cases[] = {
        {kInvisiball, 1, {}, 2},
        {kInvisiball, 2, {}, 1},
        {kInvisiball, 0, {}, 1},
        {kPowerstick, 1, {}, 1},
        {kPowerstick, 2, {}, 2},
        {kPowerstick, 0, {}, kTargetBoth},
        {kSlowMotion, 1, {}, 2},
        {kSlowMotion, 2, {}, 1},
        {kSlowMotion, 0, {51}, 1},
        {kSlowMotion, 0, {50}, 2},
        {kShield, 1, {}, 1},
        {kShield, 2, {}, 2},
        {kShield, 0, {1}, 2},
        {kPhantomBalls, 1, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, 2},
        {kPhantomBalls, 2, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, 1},
        {kPhantomBalls, 0, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, kTargetBoth},
        {kBigBall, 1, {}, kTargetBoth},
        {kSmallBall, 2, {}, kTargetBoth},
        {kTeleportThree, 1, {0, 0, -100, 0, 100, 0}, kTargetBoth},
        {kCrazyBall, 0, {}, kTargetBoth},
        {kTeleportTwo, 2, {-80, 0, 80, 0}, kTargetBoth},
    };
    for (const auto& c : cases) {
        ExtrasState s = freshExtrasState(grassPitch());
        Globals g;
        ScriptedRandom rng{c.drawn};
        for (int v : c.after) rng.push(v);
        const ExtraDraw d = drawExtra(s, g, situation(1, c.lastTouchBy), rng);
        EXPECT_EQ(d.extraID, c.drawn);
        EXPECT_EQ(d.target, c.target) << extrasArray[c.drawn] << " touched by " << c.lastTouchBy;
        // A copy flies to each player the extra concerns. Target 2 means no copy to player 1 and
        // the reverse, while kTargetBoth differs from both numbers and so sends two.
        EXPECT_EQ(d.copies.fly1, c.target != 2) << extrasArray[c.drawn];
        EXPECT_EQ(d.copies.fly2, c.target != 1) << extrasArray[c.drawn];
        EXPECT_EQ(d.copies.name, extrasArray[c.drawn]);
        EXPECT_EQ(rng.left(), 0u) << extrasArray[c.drawn];
    }
}

struct GoalCase {
    bool grass;
    int area;
    int lastTouchBy;
    // The goal-size number, then a coin toss when nobody has touched the ball.
    std::vector<int> script;
    // On grass this can differ from the number drawn: in zone 1 after player 1's touch, both 10
    // and 11 end as MINIGOAL.
    int extraID;
    // The player whose own goal changes, not the one who gains. On plastic, LARGE GOAL after
    // player 1's touch has target 2, and player 2's goal goes from 200 to 250.
    int target;
    // The goal that is not the target keeps its pitch's normal width. The other gains 50 or loses
    // 60: 270 or 160 on grass, 250 or 140 on plastic.
    float p1, p2;  // goal widths afterwards
};

TEST(ExtrasDraw, GoalWidthsByZoneToucherAndPitch) {
    const GoalCase cases[] = {
        // Grass: the zone's goal grows when its attacker took the token, else shrinks.
        {true, 1, 1, {10}, kMiniGoal, 1, 160, 220},
        {true, 1, 1, {11}, kMiniGoal, 1, 160, 220},
        {true, 1, 2, {11}, kLargeGoal, 1, 270, 220},
        {true, 2, 1, {11}, kLargeGoal, 2, 220, 270},
        {true, 2, 2, {10}, kMiniGoal, 2, 220, 160},
        // Nobody has touched: the coin toss names the toucher (71 player 1, 30 player 2).
        {true, 1, 0, {10, 71}, kMiniGoal, 1, 160, 220},
        {true, 2, 0, {10, 30}, kMiniGoal, 2, 220, 160},
        // Plastic: the drawn extra decides.
        {false, 0, 1, {10}, kLargeGoal, 2, 200, 250},
        {false, 0, 1, {11}, kMiniGoal, 1, 140, 200},
        {false, 0, 2, {10}, kLargeGoal, 1, 250, 200},
        {false, 0, 2, {11}, kMiniGoal, 2, 200, 140},
        {false, 0, 0, {11, 20}, kMiniGoal, 2, 200, 140},
        {false, 0, 0, {10, 90}, kLargeGoal, 2, 200, 250},
    };
    for (const auto& c : cases) {
        ExtrasState s = freshExtrasState(c.grass ? grassPitch() : plasticPitch());
        Globals g;
        ScriptedRandom rng;
        for (int v : c.script) rng.push(v);
        const ExtraDraw d = drawExtra(s, g, situation(c.area, c.lastTouchBy), rng);
        const std::string what = std::string(c.grass ? "grass" : "plastic") + " zone " +
                                 std::to_string(c.area) + " toucher " + std::to_string(c.lastTouchBy) +
                                 " drew " + std::to_string(c.script[0]);
        EXPECT_EQ(d.extraID, c.extraID) << what;
        EXPECT_EQ(d.target, c.target) << what;
        EXPECT_EQ(s.goalWidthP1, c.p1) << what;
        EXPECT_EQ(s.goalWidthP2, c.p2) << what;
        // The scene must be told to redraw the goals, as the new widths alone sit only in the
        // state.
        EXPECT_TRUE(d.change.goals) << what;
        EXPECT_EQ(rng.left(), 0u) << what;
    }
}

TEST(ExtrasDraw, HitHidesTheTokenAndEndsTheExtraInForce) {
    EXPECT_FALSE(tokenTakesHit(freshExtrasState(grassPitch(), false))) << "extras off: no token";
    ExtrasState s = freshExtrasState(grassPitch());
    Globals g;
    // A recognisable place and rotation, so the checks below can tell that the flying copies start
    // from where the token was hit.
    s.extrasToken = {100, 200, 45, 0.7f};
    ASSERT_TRUE(tokenTakesHit(s));
    ScriptedRandom first{kBigBall};
    ExtraDraw d = drawExtra(s, g, situation(1, 1), first);
    // Drawing hides the token, so it can't be hit again. drawExtra itself does not refuse a hidden
    // token, as the second draw below shows; callers ask tokenTakesHit first.
    EXPECT_FALSE(tokenTakesHit(s));
    EXPECT_TRUE(d.change.token);
    EXPECT_TRUE(d.change.ball);
    EXPECT_EQ(s.ballSize, 3);
    EXPECT_EQ(d.copies.fromX, 100);
    EXPECT_EQ(d.copies.fromY, 200);
    EXPECT_EQ(d.copies.fromRotation, 45);

    // The next hit first ends BIG BALL: its reset brings the ball back to size 2 before the
    // new extra (SLOW MOTION) is drawn.
    ScriptedRandom second{kSlowMotion};
    d = drawExtra(s, g, situation(1, 1), second);
    EXPECT_EQ(s.previousExtraID, kBigBall);
    EXPECT_EQ(s.ballSize, 2);
    // SLOW MOTION does not touch the ball; this flag comes from ending BIG BALL. Changes made by
    // the reset and by the new extra have to be reported together, or the scene would keep the big
    // ball.
    EXPECT_TRUE(d.change.ball);
    EXPECT_TRUE(d.change.sticks);
    // The array counts from 0, so index 1 is player 2, the opponent of the toucher and the one
    // slowed down; player 1 keeps the normal factor of 1.
    EXPECT_EQ(s.dampingFactor[1], 1.4);
    EXPECT_EQ(s.dampingFactor[0], 1);
}

TEST(ExtrasDraw, SoundPlaysForWhateverIsInForceWhenItsTimerFires) {
    struct Case {
        int drawn;
        const char* file;
        int times;
    } cases[] = {
        {kInvisiball, "extra_invisiball_own.mp3", 1}, {kPowerstick, "extra_powerstick_own.mp3", 1},
        {kSlowMotion, "extra_slowmotion_own.mp3", 1}, {kShield, "extra_shield2_own.mp3", 1},
        {kBigBall, "extra_bigball2_own.mp3", 1},      {kSmallBall, "extra_smallball1_own.mp3", 1},
        {kCrazyBall, "extra_crazy_ball_own.mp3", 2},
    };
    // These extras need no number beyond their own in this situation, so a script of one is
    // enough.
    for (const auto& c : cases) {
        ExtrasState s = freshExtrasState(grassPitch());
        Globals g;
        ScriptedRandom rng{c.drawn};
        drawExtra(s, g, situation(1, 1), rng);
        // The sound is read from the state at the time of the call, not from the draw's result, so
        // it follows whatever has happened to the extra since the hit.
        const ExtraSound sound = extraSound(s);
        EXPECT_EQ(sound.file, c.file);
        EXPECT_EQ(sound.times, c.times) << c.file;
    }
    ExtrasState s = freshExtrasState(grassPitch());
    Globals g;
    // TELEPORT needs four more numbers after its own, so it is drawn apart from the table above.
    ScriptedRandom rng{kTeleportTwo, -80, 0, 80, 0};
    drawExtra(s, g, situation(1, 1), rng);
    EXPECT_EQ(extraSound(s).file, "extra_teleport_own.mp3");
    EXPECT_EQ(extraSound(s).times, 2);
    // A goal within the 1300 ms ends the extra: the timer then plays nothing.
    resetExtras(s, g, false);
    // Silence is signalled by a count of 0, so the caller has to go by times and not by the file
    // name.
    EXPECT_EQ(extraSound(s).times, 0);
    // The remaining three are looked up by ID, without a draw: the goal sizes depend on zone and
    // toucher, and PHANTOM BALLS would need ten more numbers.
    EXPECT_EQ(std::string(extraSoundFile(kLargeGoal)), "extra_largegoal1_own.mp3");
    EXPECT_EQ(std::string(extraSoundFile(kMiniGoal)), "extra_minigoal1_own.mp3");
    EXPECT_EQ(std::string(extraSoundFile(kPhantomBalls)), "extra_phantomballs_own.mp3");
}

}  // namespace
