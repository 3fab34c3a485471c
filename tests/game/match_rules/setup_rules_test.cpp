/*
 * Covers how a match is set up from team levels, difficulties and pitch. sideDifficulty finds a
 * side's difficulty word, difficultyRank turns such a word into a number, and setUpFor derives
 * speeds, limits, match length and keeper impulses. For a computer match with a difficulty it also
 * returns a tuning, which takes effect only when applyCpuTuning writes it into Globals. The kit
 * test stands apart and compares colours alone.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "match/match_rules.h"

using namespace velmora;

TEST(MatchSetUp, DifficultyIsTheLastSlotOfTheTeam) {
    const std::map<int, int> lineUp = {{1, 7}, {2, 9}, {3, 7}, {4, 12}};
    const std::map<int, std::string> difficulties = {{1, "EASY"}, {2, "HARD"}, {3, "EXPERT"}};
    // Team 7 holds slots 1 and 3, and the later one decides.
    EXPECT_EQ(sideDifficulty(lineUp, 4, difficulties, 7), "EXPERT");
    EXPECT_EQ(sideDifficulty(lineUp, 2, difficulties, 7), "EASY");  // slot 3 is beyond the teams
    EXPECT_EQ(sideDifficulty(lineUp, 4, difficulties, 9), "HARD");
    EXPECT_EQ(sideDifficulty(lineUp, 4, difficulties, 12), "");  // a slot without a difficulty
    EXPECT_EQ(sideDifficulty(lineUp, 4, difficulties, 30), "");
    EXPECT_EQ(difficultyRank("EXPERT"), 4);
    // The words are matched by case, and an unknown one ranks 0.
    EXPECT_EQ(difficultyRank("expert"), 0);
}

TEST(MatchSetUp, SpeedsLimitsAndImpulsesByLevelAndDifficulty) {
    struct Case {
        const char* what;
        SetUpInput in;
        double p1, p2, limit1, limit2;
    };
    auto two = [](int hl, int al, const char* hd, const char* ad, bool grass = true) {
        SetUpInput in;
        in.grass = grass, in.homeLevel = hl, in.awayLevel = al, in.homeDifficulty = hd,
        in.awayDifficulty = ad;
        return in;
    };
    // The single difficulty is stored on the home side, though it is the computer, player 2, that
    // it slows down.
    auto cpu = [](int hl, int al, const char* hd, bool grass) {
        SetUpInput in;
        in.versusCPU = true, in.grass = grass, in.homeLevel = hl, in.awayLevel = al, in.homeDifficulty = hd;
        return in;
    };
    // Levels 1 to 6 give base speeds 175, 220, 260, 305, 350 and 400. Between two players the
    // higher-ranked side loses a tenth per rank of difference: EXPERT (4) against EASY (1) gives
    // 305 * 0.7. Against the computer only player 2 is scaled, by a factor that grows with the
    // difficulty, from 0.55 for EASY to 0.9 for EXPERT.
    const std::vector<Case> cases = {
        {"equal ranks", two(1, 6, "MEDIUM", "MEDIUM"), 175, 400, 5, 5},
        {"expert against easy", two(4, 4, "EXPERT", "EASY"), 305 * 0.7, 305, 4, 5},
        {"expert against hard", two(4, 4, "EXPERT", "HARD"), 305 * 0.9, 305, 4, 4},
        {"easy against medium", two(2, 3, "EASY", "MEDIUM"), 220, 260 * 0.9, 5, 5},
        {"home without a slot", two(5, 5, "", "HARD"), 350, 350 * 0.7, 5, 4},
        {"plastic, hard", two(3, 3, "HARD", "EASY", false), 260 * 0.8, 260, 2.5, 3},
        {"computer, hard, plastic", cpu(2, 4, "HARD", false), 220, 305 * 0.7, 2.5, 2.5},
        {"computer, easy, grass", cpu(2, 4, "EASY", true), 220, 305 * 0.55, 5, 5},
        {"computer, expert, grass", cpu(6, 1, "EXPERT", true), 400, 175 * 0.9, 4, 4},
        {"computer, no difficulty", cpu(2, 4, "", false), 220, 305, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MatchSetUp s = setUpFor(c.in);
        EXPECT_DOUBLE_EQ(s.baseSpeedP1, c.p1);
        EXPECT_DOUBLE_EQ(s.baseSpeedP2, c.p2);
        EXPECT_DOUBLE_EQ(s.timeWastingSecondsP1, c.limit1);
        EXPECT_DOUBLE_EQ(s.timeWastingSecondsP2, c.limit2);
        EXPECT_EQ(s.matchLength, c.in.grass ? 90 : 40);
        EXPECT_EQ(s.matchExtraTime, c.in.grass ? 30 : 20);
        EXPECT_DOUBLE_EQ(s.goalRushMaxValueToLaunch, c.in.grass ? 17000 : 7500);
        EXPECT_EQ(s.playerLevel.has_value(), !c.in.homeDifficulty.empty());
        // Both conditions are needed: a two-player match yields no tuning, and neither does a
        // computer match without a difficulty.
        EXPECT_EQ(s.tuning.has_value(), c.in.versusCPU && !c.in.homeDifficulty.empty());
    }
    SetUpInput shootOut = two(6, 1, "EASY", "EASY");
    // Each keeper's impulse follows its own team's level, 40 for level 6 and 15 for level 1,
    // whatever the difficulties are.
    EXPECT_DOUBLE_EQ(setUpFor(shootOut).goalKeeper1ImpulseValue, 40);
    EXPECT_DOUBLE_EQ(setUpFor(shootOut).goalKeeper2ImpulseValue, 15);
    EXPECT_DOUBLE_EQ(keeperImpulse(3), 22.5);
    EXPECT_DOUBLE_EQ(keeperImpulse(4), 26.5);
}

// The tuning a computer match sets stays for every later match of the run.
TEST(MatchSetUp, ComputerTuningPersistsInTheGlobals) {
    // One Globals serves all the rows, so each tuning has to overwrite the previous one
    // completely.
    Globals g;
    EXPECT_DOUBLE_EQ(g.global_BallBaseSpeed + g.global_BallAllowedOverSpeed, 400);
    struct Row {
        const char* word;
        double divider, ball, powerstick, over;
    };
    const std::vector<Row> rows = {{"EASY", 320, 260, 310, 310},
                                   {"MEDIUM", 300, 260, 360, 340},
                                   {"HARD", 300, 340, 390, 360},
                                   {"EXPERT", 250, 390, 440, 390}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        auto t = cpuTuningFor(difficultyRank(r.word));
        // Stops the test here if there is no tuning, since the next line dereferences it.
        ASSERT_TRUE(t);
        applyCpuTuning(g, *t);
        EXPECT_DOUBLE_EQ(g.global_CPUSpeedDivider, r.divider);
        EXPECT_DOUBLE_EQ(g.global_CPUSpeedDividerBaseStored, r.divider);
        EXPECT_DOUBLE_EQ(g.global_BallBaseSpeed, r.ball);
        EXPECT_DOUBLE_EQ(g.global_BallBaseSpeedNormal, r.ball);
        EXPECT_DOUBLE_EQ(g.global_BallBaseSpeedPowerstick, r.powerstick);
        EXPECT_DOUBLE_EQ(g.global_BallAllowedOverSpeed, r.over);
    }
    // A later two-player set-up touches none of them.
    SetUpInput in;
    in.homeDifficulty = "EASY";
    EXPECT_FALSE(setUpFor(in).tuning);
    // The EXPERT row ran last, so its 390 + 390 = 780 still stands in place of the initial 400.
    EXPECT_DOUBLE_EQ(g.global_BallBaseSpeed + g.global_BallAllowedOverSpeed, 780);
}

TEST(MatchSetUp, KitsClash) {
    Globals g;
    struct Case {
        const char* what;
        engine::Color h1, h3, a1, a3;
        bool clash;
    };
    // Colours are compared position by position. Kits clash when one position is equal and the
    // other is equal or a light and dark shade of the same hue; two shade matches without an equal
    // one do not clash, nor do the same colours in swapped positions.
    const std::vector<Case> cases = {
        {"same kit", g.cWHITE, g.cRED, g.cWHITE, g.cRED, true},
        {"light and dark middle", g.cWHITE, g.cRED, g.cWHITE, g.cDRED, true},
        {"dark and light middle", g.cWHITE, g.cDBLUE, g.cWHITE, g.cBLUE, true},
        {"light and dark ends", g.cGREEN, g.cWHITE, g.cDGREEN, g.cWHITE, true},
        {"crossed kits", g.cWHITE, g.cRED, g.cRED, g.cWHITE, false},
        {"one colour shared", g.cWHITE, g.cRED, g.cWHITE, g.cBLUE, false},
        {"shades of different hues", g.cWHITE, g.cRED, g.cWHITE, g.cDBLUE, false},
        {"both differ by shade", g.cRED, g.cGREEN, g.cDRED, g.cDGREEN, false},
        {"nothing shared", g.cBLUE, g.cWHITE, g.cRED, g.cGREEN, false},
    };
    for (const Case& c : cases) EXPECT_EQ(kitsClash(g, c.h1, c.h3, c.a1, c.a3), c.clash) << c.what;
}
