#include <gtest/gtest.h>

#include "core/coin_file.h"
#include "tests/game/match/match_fixture.h"

using namespace testing_support;
using namespace velmora;

namespace {

class MatchPeriods : public MatchPlay {
protected:
    void playLeagueMatch(bool changeDropped);
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, MatchPeriods, screens(), screenName);

// The clock runs out with the ball in the centre zone: full time on the first frame at 90 plus
// the stoppage drawn at minute 85, the statistics and the end controls of a friendly shown.
TEST_P(MatchPeriods, FullTimeAtNinetyPlusStoppageInTheCentreZone) {
    velmora::play& p = open();
    noTimeWasting();
    kickOff(h, p);
    const int silver = h.g().global_SilverCoins;
    nudge(1);
    ASSERT_TRUE(s().gameIsOn);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s().matchStoppageTimeMin >= 0; }, 90000));
    EXPECT_EQ(s().matchTimeMin, 85);
    const int stoppage = s().matchStoppageTimeMin;
    EXPECT_LE(stoppage, 3);
    EXPECT_EQ(p.infoPanel(1).text(kPanelStoppageText).text(), "+" + std::to_string(stoppage));
    EXPECT_TRUE(p.infoPanel(1).child(kPanelStoppageBox)->isVisible);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s().gamePhase != kRegularTime; }, 20000));
    EXPECT_EQ(s().area, kCentreZone);
    EXPECT_EQ(s().matchTimeMin, 90 + stoppage);
    EXPECT_EQ(s().matchTimeSec, 0);
    ASSERT_TRUE(waitForButton(h, "BACK TO MAIN MENU", {.atLeastMs = 2 * engine::kFrameMs}));
    EXPECT_EQ(s().gamePhase, kMatchOver);
    EXPECT_EQ(p.infoPanel(1).clock().shownText(), " " + std::to_string(90 + stoppage) + ":00");
    EXPECT_TRUE(p.statisticsBlock().isVisible);
    EXPECT_EQ(p.statisticsBlock().cell(0, 1).text(), "GOALS");
    EXPECT_EQ(p.statisticsBlock().cell(1, 1).text(), "ATTACKS");
    EXPECT_TRUE(buttonShown(h, kPlayRematch));
    EXPECT_FALSE(p.inputOn());
    EXPECT_EQ(h.g().global_SilverCoins, silver + 1);
    h.shot(shotName("full_time"));
}

// A level match with extra time: extra time starts at exactly 90:00 (40:00 on plastic) with
// the ball at player 2's stick, however long the stoppage was, and ends at 120 (60).
TEST_P(MatchPeriods, ExtraTimeStartsAtExactlyTheEndOfRegularTime) {
    for (const char* pitch : {"grass", "plastic"}) {
        SCOPED_TRACE(pitch);
        const bool grass = std::string(pitch) == "grass";
        const int length = grass ? 90 : 40, extra = grass ? 30 : 20;
        h.game().discardScene("play");
        ASSERT_TRUE(
            h.waitUntil([&] { return matchScene(h) == nullptr; }, {.atLeastMs = 2 * engine::kFrameMs}));
        MatchSetup setup;
        setup.pitch = pitch;
        setup.extraTime = true;
        velmora::play& p = open(setup);
        ASSERT_TRUE(leaveTheBallUntil(kRegularTimeOver, 120));
        ASSERT_TRUE(waitForButton(h, "START EXTRA TIME", {.atLeastMs = 2 * engine::kFrameMs}));
        EXPECT_EQ(s().gamePhase, kRegularTimeOver);
        EXPECT_FALSE(buttonShown(h, kPlayRematch));
        EXPECT_TRUE(p.statisticsBlock().isVisible);
        EXPECT_DOUBLE_EQ(s().gameTimeLastSum, length * 1000.0);
        EXPECT_EQ(s().matchLength, length + extra);
        h.shot(std::string("match_statistics_") + pitch + "_" + GetParam().name);

        ASSERT_TRUE(h.driver().tapLabel("START EXTRA TIME"));
        EXPECT_EQ(s().gamePhase, kExtraTime);
        EXPECT_FALSE(p.statisticsBlock().isVisible);
        EXPECT_EQ(s().matchStoppageTimeMin, 0);
        EXPECT_FALSE(p.infoPanel(1).child(kPanelStoppageBox)->isVisible);
        EXPECT_EQ(p.infoPanel(1).clock().shownText(), " " + std::to_string(length) + ":00");
        EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(2).y + 40);
        EXPECT_TRUE(p.inputOn());
        EXPECT_FALSE(s().gameIsOn);
        nudge(2);
        ASSERT_TRUE(s().gameIsOn);
        EXPECT_EQ(s().matchTimeMin, length);
        ASSERT_TRUE(h.driver().waitUntil([&] { return s().gamePhase != kExtraTime; }, 60000));
        EXPECT_EQ(s().matchTimeMin, length + extra);
        ASSERT_TRUE(waitForButton(h, "BACK TO MAIN MENU", {.atLeastMs = 2 * engine::kFrameMs}));
        EXPECT_EQ(s().gamePhase, kMatchOver);
    }
}

// The end button of a friendly leads to the main menu, which stores the one silver coin more.
TEST_P(MatchPeriods, BackToTheMenuWithOneMoreSilverCoinStored) {
    // The way into a friendly passes the menu, which reads the coin file when it is first built.
    h.game().changeScene("menu");
    h.waitForScene("menu", {.atLeastMs = 600});
    open();
    const int silver = h.g().global_SilverCoins;
    ASSERT_TRUE(leaveTheBallUntil(kMatchOver));
    ASSERT_TRUE(waitForButton(h, "BACK TO MAIN MENU"));
    ASSERT_TRUE(h.driver().tapLabel("BACK TO MAIN MENU"));
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(h.g().globalGoalPlayer1, 0);
    Globals fresh;
    ASSERT_TRUE(readCoinFile(fresh, h.game().storage()));
    EXPECT_EQ(fresh.global_SilverCoins, silver + 1);
    EXPECT_EQ(h.g().global_SilverCoins, silver + 1);
    // The menu discarded the match.
    EXPECT_EQ(h.game().scenes().find("play"), nullptr);
}

// A league match leaves to the league, booked once; a league or cup stores its coin at once.
void MatchPeriods::playLeagueMatch(bool changeDropped) {
    MatchSetup setup;
    setup.challenge = "league";
    Globals& g = h.g();
    g.globalMatchID = 3;
    g.globalMatchResults[3] = matchRecord{setup.home, setup.away};
    g.globalLeagueRound = 2;
    g.globalMatchesPlayedInTheRound = 1;
    // A stand-in that cannot be built drops the change: the match stays in phase 7.
    if (changeDropped)
        h.game().defineScene(
            "league", [](engine::SceneEnv&, Game&) -> std::unique_ptr<engine::Scene> { return nullptr; });
    // The league's own screen, first entered here, would build a fresh league over what the
    // match handed back; an empty stand-in leaves the globals as the match left them.
    else
        h.game().defineScene("league", [](engine::SceneEnv& env, Game&) -> std::unique_ptr<engine::Scene> {
            return std::make_unique<engine::Scene>(env);
        });
    open(setup);
    g.globalNumberOfTeams = 4;
    const int silver = g.global_SilverCoins;
    ASSERT_TRUE(leaveTheBallUntil(kMatchOver));
    EXPECT_TRUE(buttonShown(h, "BACK TO THE LEAGUE"));
    EXPECT_FALSE(buttonShown(h, kPlayRematch));
    Globals stored;
    ASSERT_TRUE(readCoinFile(stored, h.game().storage()));
    EXPECT_EQ(stored.global_SilverCoins, silver + 1);
    ASSERT_TRUE(h.driver().tapLabel("BACK TO THE LEAGUE"));
    if (changeDropped)
        h.driver().wait(1000);  // long enough for the change that was dropped
    else
        h.waitForScene("league");
    EXPECT_EQ(h.scene(), changeDropped ? "play" : "league");
    const teamRecord& home = g.globalTeamsData.at(setup.home);
    EXPECT_EQ(home.M, 1);
    EXPECT_EQ(home.D, 1);
    EXPECT_EQ(g.globalTeamsData.at(setup.away).P, 1);
    EXPECT_TRUE(g.globalMatchResults.at(3).matchIsFinished);
    EXPECT_EQ(g.globalMatchID, 4);
    EXPECT_EQ(g.globalMatchesPlayedInTheRound, 0);
    EXPECT_EQ(g.globalLeagueRound, 3);
}

TEST_P(MatchPeriods, LeagueHandBackIsBookedOnce) {
    playLeagueMatch(false);
}

TEST_P(MatchPeriods, LeagueHandBackIsBookedOnceWhenTheSceneChangeIsDropped) {
    playLeagueMatch(true);
}
