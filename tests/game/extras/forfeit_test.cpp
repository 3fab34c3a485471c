// Quitting: the forfeit score by mode, opponent, phase and minute, the draw at every touch of
// QUIT GAME, the goals taken back, and what PAUSE ON/OFF does by phase.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "engine/device/random.h"
#include "match/forfeit.h"

using namespace velmora;

namespace {

// One quit: the situation, the draw r, the four goal counts at that moment and the four expected
// afterwards. Regular-time and extra-time goals are kept apart, and a forfeit changes only the
// pair of the period being played.
struct QuitCase {
    const char* mode;
    bool versusCPU;
    bool grass;
    int phase;
    int minute;
    int r;
    int home, away, homeET, awayET;      // as they stand
    int home2, away2, homeET2, awayET2;  // handed back
};

// Against the computer the forfeit goals go to the away side. In the league at minute 45 on grass
// that is 10 - 4 = 6, so 2:2 becomes 2:8. In the cup a level result gets one more: from 5:0 on
// plastic, minute 20 adds 5, and 5:5 becomes 5:6. Between humans in the cup only a level period
// changes, by one goal: r up to 50 gives it to the home side, 51 and above to the away side.
TEST(QuitForfeit, ScoreBySituation) {
    const QuitCase cases[] = {
        // League against the computer.
        {"league", true, true, 1, 0, 0, 1, 0, 0, 0, 1, 10, 0, 0},
        {"league", true, true, 1, 9, 0, 0, 0, 0, 0, 0, 10, 0, 0},
        {"league", true, true, 1, 10, 0, 0, 0, 0, 0, 0, 9, 0, 0},
        {"league", true, true, 1, 45, 0, 2, 2, 0, 0, 2, 8, 0, 0},
        {"league", true, true, 1, 89, 0, 0, 0, 0, 0, 0, 2, 0, 0},
        {"league", true, true, 1, 93, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {"league", true, false, 1, 12, 0, 3, 1, 0, 0, 3, 8, 0, 0},
        {"league", true, false, 1, 4, 0, 0, 0, 0, 0, 0, 9, 0, 0},
        {"league", true, false, 1, 39, 0, 0, 0, 0, 0, 0, 2, 0, 0},
        {"league", true, false, 1, 41, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {"league", true, true, 3, 100, 0, 1, 1, 0, 0, 1, 1, 0, 0},
        // League between humans: the score stands.
        {"league", false, true, 1, 30, 0, 2, 2, 0, 0, 2, 2, 0, 0},
        // Cup against the computer, regular time: never level.
        {"cup", true, true, 1, 88, 0, 0, 3, 0, 0, 0, 5, 0, 0},
        {"cup", true, true, 1, 95, 0, 5, 3, 0, 0, 5, 4, 0, 0},
        {"cup", true, true, 1, 95, 0, 4, 3, 0, 0, 4, 5, 0, 0},
        {"cup", true, false, 1, 20, 0, 6, 1, 0, 0, 6, 7, 0, 0},
        {"cup", true, false, 1, 20, 0, 5, 0, 0, 0, 5, 6, 0, 0},
        // Cup against the computer, extra time: the extra-time score, never level.
        {"cup", true, true, 3, 99, 0, 1, 1, 0, 0, 1, 1, 0, 3},
        {"cup", true, true, 3, 104, 0, 1, 1, 1, 0, 1, 1, 1, 2},
        {"cup", true, true, 3, 112, 0, 1, 1, 0, 0, 1, 1, 0, 1},
        {"cup", true, true, 3, 112, 0, 1, 1, 1, 0, 1, 1, 1, 2},
        {"cup", true, false, 3, 44, 0, 0, 0, 0, 0, 0, 0, 0, 4},
        {"cup", true, false, 3, 47, 0, 0, 0, 4, 0, 0, 0, 4, 3},
        {"cup", true, false, 3, 52, 0, 0, 0, 2, 0, 0, 0, 2, 2 + 1},
        {"cup", true, false, 3, 58, 0, 0, 0, 0, 1, 0, 0, 0, 2},
        // Cup against the computer between periods or in the shoot-out: nothing added.
        {"cup", true, true, 2, 90, 0, 1, 1, 0, 0, 1, 1, 0, 0},
        {"cup", true, true, 4, 120, 0, 1, 1, 0, 0, 1, 1, 0, 0},
        {"cup", true, true, 5, 120, 0, 1, 1, 2, 2, 1, 1, 2, 2},
        // Cup between humans: a level period goes to the side the draw names.
        {"cup", false, true, 1, 60, 50, 2, 2, 0, 0, 3, 2, 0, 0},
        {"cup", false, true, 1, 60, 51, 2, 2, 0, 0, 2, 3, 0, 0},
        {"cup", false, true, 1, 60, 0, 2, 1, 0, 0, 2, 1, 0, 0},
        {"cup", false, true, 3, 105, 10, 1, 1, 1, 1, 1, 1, 2, 1},
        {"cup", false, true, 3, 105, 100, 1, 1, 1, 1, 1, 1, 1, 2},
        {"cup", false, true, 3, 105, 100, 1, 1, 1, 0, 1, 1, 1, 0},
        // A friendly hands back nothing new.
        {"friendly", true, true, 1, 5, 0, 0, 3, 0, 0, 0, 3, 0, 0},
        {"friendly", false, true, 1, 5, 70, 1, 1, 0, 0, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        quitMatchRecord q{"HOME", "AWAY", c.home, c.away, c.homeET, c.awayET};
        // Phase comes before grass here, the other way round from QuitCase. q is changed in place,
        // so the loop builds a new one for each row.
        addQuitForfeit(q, {c.mode, c.versusCPU, c.phase, c.grass, c.minute}, c.r);
        const std::string what = std::string(c.mode) + (c.versusCPU ? " vs cpu " : " humans ") +
                                 (c.grass ? "grass" : "plastic") + " phase " + std::to_string(c.phase) +
                                 " minute " + std::to_string(c.minute);
        EXPECT_EQ(q.homeTeamScore, c.home2) << what;
        EXPECT_EQ(q.awayTeamScore, c.away2) << what;
        EXPECT_EQ(q.homeTeamExtraTimeScore, c.homeET2) << what;
        EXPECT_EQ(q.awayTeamExtraTimeScore, c.awayET2) << what;
        EXPECT_EQ(q.homeTeamName, "HOME");
    }
}

// Integer division makes the steps: on grass minute 89 gives 10 - 8 = 2, and from 90 on the value
// is 1. On plastic a step lasts 5 minutes, so minute 39 gives 9 - 7 = 2. Extra time starts from 3
// on grass with steps of 10 minutes, and from 4 on plastic with steps of 5.
TEST(QuitForfeit, ForfeitTablesByMinute) {
    for (int m = 0; m < 90; ++m) EXPECT_EQ(regularTimeForfeitGoals(true, m), 10 - m / 10) << m;
    EXPECT_EQ(regularTimeForfeitGoals(true, 90), 1);
    EXPECT_EQ(regularTimeForfeitGoals(true, 97), 1);
    for (int m = 0; m < 40; ++m) EXPECT_EQ(regularTimeForfeitGoals(false, m), 9 - m / 5) << m;
    EXPECT_EQ(regularTimeForfeitGoals(false, 46), 1);
    EXPECT_EQ(extraTimeForfeitGoals(true, 90), 3);
    EXPECT_EQ(extraTimeForfeitGoals(true, 99), 3);
    EXPECT_EQ(extraTimeForfeitGoals(true, 100), 2);
    EXPECT_EQ(extraTimeForfeitGoals(true, 109), 2);
    EXPECT_EQ(extraTimeForfeitGoals(true, 110), 1);
    EXPECT_EQ(extraTimeForfeitGoals(false, 40), 4);
    EXPECT_EQ(extraTimeForfeitGoals(false, 45), 3);
    EXPECT_EQ(extraTimeForfeitGoals(false, 50), 2);
    EXPECT_EQ(extraTimeForfeitGoals(false, 54), 2);
    EXPECT_EQ(extraTimeForfeitGoals(false, 55), 1);
}

// The draw depends on the second of the touch alone, since each call seeds the generator with it
// first. Numbers drawn from the same generator in between make no difference.
TEST(QuitForfeit, TouchDrawReseedsFromTheSecond) {
    engine::Random rng(99);
    const int first = quitTouchDraw(rng, 1700000000);
    rng.random(1, 6);  // anything drawn in between
    EXPECT_EQ(quitTouchDraw(rng, 1700000000), first) << "two touches within one second";
    EXPECT_EQ(rng.lastSeed(), 1700000000u);
    // Two different seconds can still give the same number out of 101, so the loop looks through
    // up to 19 later seconds for one that differs.
    bool differs = false;
    for (std::int64_t t = 1700000001; t < 1700000020 && !differs; ++t)
        differs = quitTouchDraw(rng, t) != first;
    EXPECT_TRUE(differs);
    // Both ends belong to the range. addQuitForfeit splits it after 50, which leaves 0 to 50 for
    // the home side and 51 to 100 for the away side.
    for (std::int64_t t = 0; t < 200; ++t) {
        const int r = quitTouchDraw(rng, t);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 100);
    }
}

// In the league and the cup the match takes all four counts from the quit record, forfeit goals
// included. In a friendly the goals as they stand come back, even though the record says 1:10.
TEST(QuitForfeit, GoalsTakenBackInLeagueAndCupOnly) {
    const quitMatchRecord q{"A", "B", 1, 10, 0, 0};
    const MatchGoals now{1, 0, 0, 0};
    EXPECT_EQ(goalsAfterQuit("league", q, now), (MatchGoals{1, 10, 0, 0}));
    EXPECT_EQ(goalsAfterQuit("cup", {"A", "B", 1, 1, 1, 2}, now), (MatchGoals{1, 1, 1, 2}));
    EXPECT_EQ(goalsAfterQuit("friendly", q, now), now);
}

// In phases 1 and 3 gameIsPaused wins over gameIsOn: a press in the frame where both are true must
// resume, not pause again. In phases 6 and 7 even a paused state gives None, so the press cannot
// set a finished match going.
TEST(PauseControl, ByPhaseAndClock) {
    struct Case {
        int phase;
        bool gameIsOn, gameIsPaused;
        PauseAction action;
    } cases[] = {
        {1, true, false, PauseAction::Pause},
        {3, true, false, PauseAction::Pause},
        {1, true, true, PauseAction::Resume},  // paused this frame, the clock stops next frame
        {1, false, true, PauseAction::Resume},
        {1, false, false, PauseAction::None},  // the clock stands after a goal
        {2, false, false, PauseAction::None},
        {6, false, true, PauseAction::None},  // over by too many red cards
        {6, true, true, PauseAction::None},
        {7, false, true, PauseAction::None},  // leaving after a quit
    };
    for (const auto& c : cases)
        EXPECT_EQ(pauseOnOffAction(c.phase, c.gameIsOn, c.gameIsPaused), c.action)
            << "phase " << c.phase << " on " << c.gameIsOn << " paused " << c.gameIsPaused;
}

}  // namespace
