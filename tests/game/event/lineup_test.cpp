// Team selection's rules on the line-up: a picked team entering a slot, the random draw on
// scripted numbers, a loaded list, the world cup's preset and the friendly's hand-over.

#include "event/lineup.h"

#include <gtest/gtest.h>

#include "tests/support/draw_script.h"
#include "tests/support/game_harness.h"

#include <set>

namespace {

using namespace velmora;
using testing_support::DrawScript;

Globals lineUpOf(int teams) {
    Globals g = testing_support::startGlobals();
    g.globalNumberOfTeams = teams;
    resetLineUp(g);
    return g;
}

// The picker marks the team it hands back, then team selection places it.
void pick(Globals& g, int slot, int id) {
    setTaken(g, id, true);
    placePickedTeam(g, slot, id);
}

TEST(LineUp, ResetEmptiesTheSlotsAndMakesEveryTeamAComputerTeam) {
    Globals g = lineUpOf(4);
    g.globalTeamArray[5] = 33;  // beyond N: left alone
    pick(g, 1, 12);
    g.globalPlayerDifficulty[1] = "HARD";
    g.globalTeamsData[12].computer = false;
    resetLineUp(g);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(g.globalTeamArray[k], 0);
        EXPECT_EQ(g.globalPlayerDifficulty[k], "EASY");
    }
    EXPECT_EQ(g.globalTeamArray[5], 33);
    EXPECT_EQ(g.globalNumberOfSelectedTeams, 0);
    EXPECT_FALSE(isTaken(g, 12));
    EXPECT_TRUE(g.globalTeamsData[12].computer);
}

TEST(LineUp, APickedTeamTakesTheSlotsControlAndFreesTheOldOne) {
    Globals g = lineUpOf(2);
    pick(g, 1, 10);
    EXPECT_EQ(g.globalNumberOfSelectedTeams, 1);
    EXPECT_FALSE(lineUpFull(g));
    pick(g, 2, 20);
    EXPECT_EQ(g.globalNumberOfSelectedTeams, 2);
    EXPECT_TRUE(lineUpFull(g));

    // Slot 2 human at "HARD", its team replaced: the new team is human at the slot's
    // difficulty, the old one a computer team offered again.
    g.globalTeamsData[20].computer = false;
    g.globalPlayerDifficulty[2] = "HARD";
    pick(g, 2, 30);
    EXPECT_EQ(g.globalTeamArray[2], 30);
    EXPECT_FALSE(g.globalTeamsData[30].computer);
    EXPECT_TRUE(g.globalTeamsData[20].computer);
    EXPECT_FALSE(isTaken(g, 20));
    EXPECT_TRUE(isTaken(g, 30));
    EXPECT_EQ(g.globalPlayerDifficulty[2], "HARD");
    EXPECT_EQ(g.globalNumberOfSelectedTeams, 2);  // replacing keeps the count

    // A computer slot's new team stays a computer team.
    pick(g, 1, 11);
    EXPECT_TRUE(g.globalTeamsData[11].computer);
    EXPECT_FALSE(isTaken(g, 10));
}

TEST(LineUp, WorldCupOnlyTeamsAreMarkedThreeRowsUp) {
    Globals g = lineUpOf(32);
    presetWorldCup(g);
    EXPECT_EQ(g.globalNumberOfSelectedTeams, 32);
    EXPECT_TRUE(lineUpFull(g));
    for (std::size_t i = 0; i < kWorldCupPreset.size(); ++i) {
        EXPECT_EQ(g.globalTeamArray[static_cast<int>(i) + 1], kWorldCupPreset[i]);
        EXPECT_TRUE(isTaken(g, kWorldCupPreset[i]));
    }
    EXPECT_TRUE(g.globalTeamSelected[81 - 3]);
    EXPECT_FALSE(g.globalTeamSelected[81]);
    // Replacing 81 in slot 3 frees its mark at 78.
    pick(g, 3, 1);
    EXPECT_FALSE(g.globalTeamSelected[78]);
    EXPECT_TRUE(g.globalTeamSelected[1]);
}

TEST(LineUp, TheRandomDrawWalksACursorOverTheFreeMainPoolTeams) {
    // Draws 3 and 2: team 4 into slot 1, team 6 into slot 2.
    Globals friendly = lineUpOf(2);
    DrawScript draws({3, 2});
    randomizeTeams(friendly, draws.source());
    EXPECT_TRUE(draws.finished());
    for (const auto& range : draws.asked()) EXPECT_EQ(range, std::make_pair(1, 100));
    EXPECT_EQ(friendly.globalTeamArray[1], 4);
    EXPECT_EQ(friendly.globalTeamArray[2], 6);
    EXPECT_EQ(friendly.globalNumberOfSelectedTeams, 2);
    EXPECT_TRUE(isTaken(friendly, 4));
    EXPECT_TRUE(isTaken(friendly, 6));

    // With 53, 54 and 1 drawn and the cursor on 53, a draw of 3 skips 54 and 1 and lands on 4.
    Globals g = lineUpOf(4);
    DrawScript cursorDraws({52, 1, 1, 3});
    randomizeTeams(g, cursorDraws.source());
    EXPECT_EQ(g.globalTeamArray[1], 53);
    EXPECT_EQ(g.globalTeamArray[2], 54);
    EXPECT_EQ(g.globalTeamArray[3], 1);
    EXPECT_EQ(g.globalTeamArray[4], 4);

    // A full draw never repeats a team and never leaves the main pool; ID 1 only after a wrap.
    Globals cup = lineUpOf(32);
    DrawScript longDraws;
    for (int k = 0; k < 32; ++k) longDraws.add({100 - 3 * k});
    randomizeTeams(cup, longDraws.source());
    std::set<int> seen;
    for (int k = 1; k <= 32; ++k) {
        const int id = cup.globalTeamArray[k];
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 54);
        EXPECT_TRUE(seen.insert(id).second) << id;
    }
    EXPECT_EQ(cup.globalNumberOfSelectedTeams, 32);
}

// Human slots 2 and 5 stay human at their difficulties with new teams; empty slots of a part
// filled line-up become computer slots at "EASY".
TEST(LineUp, TheRandomDrawKeepsEachSlotsControlAndDifficulty) {
    Globals g = lineUpOf(8);
    pick(g, 2, 60);
    pick(g, 5, 61);
    pick(g, 6, 62);
    g.globalTeamsData[60].computer = false;
    g.globalTeamsData[61].computer = false;
    g.globalPlayerDifficulty[2] = "EXPERT";
    g.globalPlayerDifficulty[5] = "MEDIUM";
    g.globalPlayerDifficulty[6] = "HARD";  // a computer slot's difficulty is kept as it is

    DrawScript draws({1, 1, 1, 1, 1, 1, 1, 1});
    randomizeTeams(g, draws.source());
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(g.globalTeamArray[k], k + 1) << k;
    EXPECT_EQ(g.global_previousTeamsCPUPlayerSettingsArray.size(), 8u);
    for (int k = 1; k <= 8; ++k) {
        const bool human = k == 2 || k == 5;
        EXPECT_EQ(g.globalTeamsData[g.globalTeamArray[k]].computer, !human) << k;
    }
    EXPECT_EQ(g.globalPlayerDifficulty[2], "EXPERT");
    EXPECT_EQ(g.globalPlayerDifficulty[5], "MEDIUM");
    EXPECT_EQ(g.globalPlayerDifficulty[6], "HARD");
    EXPECT_EQ(g.globalPlayerDifficulty[1], "EASY");
    // The teams that left are computer teams and no longer taken.
    EXPECT_TRUE(g.globalTeamsData[60].computer);
    EXPECT_FALSE(isTaken(g, 60));
}

TEST(LineUp, ALoadedListTakesTheKeptSlotSettings) {
    Globals g = lineUpOf(4);
    pick(g, 1, 7);
    pick(g, 2, 8);
    g.globalTeamsData[7].computer = false;
    g.globalPlayerDifficulty[1] = "HARD";
    keepSlotSettings(g);  // the overlay keeps the settings, then copies the list in
    const int loaded[] = {9, 7, 11, 12};
    for (int k = 1; k <= 4; ++k) g.globalTeamArray[k] = loaded[k - 1];
    takeLoadedTeamList(g);
    EXPECT_FALSE(g.globalTeamsData[9].computer);  // slot 1 was human
    EXPECT_EQ(g.globalPlayerDifficulty[1], "HARD");
    EXPECT_TRUE(g.globalTeamsData[7].computer);  // team 7 moved into a computer slot
    EXPECT_FALSE(isTaken(g, 8));
    for (int id : loaded) EXPECT_TRUE(isTaken(g, id));
    EXPECT_EQ(g.globalNumberOfSelectedTeams, 4);
    EXPECT_TRUE(lineUpFull(g));
}

TEST(LineUp, TheFriendlysHandOverPutsTheHumanSideFirst) {
    const struct {
        bool homeHuman, awayHuman;
        FriendlyStart start;
        int home, away;
        bool againstCpu, swapped;
    } cases[] = {
        {true, true, FriendlyStart::Play, 3, 9, false, false},
        {false, true, FriendlyStart::Play, 9, 3, true, true},
        {true, false, FriendlyStart::Play, 3, 9, true, false},
        {false, false, FriendlyStart::Simulate, 3, 9, false, false},
    };
    for (const auto& c : cases) {
        Globals g = lineUpOf(2);
        pick(g, 1, 3);
        pick(g, 2, 9);
        g.globalTeamsData[3].computer = !c.homeHuman;
        g.globalTeamsData[9].computer = !c.awayHuman;
        g.globalSwappedPair = true;  // whatever an earlier event left
        g.globalIsAgainstCPU = false;
        EXPECT_EQ(startFriendly(g), c.start);
        EXPECT_EQ(g.globalHomeTeam, c.home);
        EXPECT_EQ(g.globalAwayTeam, c.away);
        if (c.start == FriendlyStart::Play) {
            EXPECT_EQ(g.globalIsAgainstCPU, c.againstCpu);
        }
        EXPECT_EQ(g.globalSwappedPair, c.swapped);
    }
}

TEST(LineUp, TheStartNumbersEachTeamBySlot) {
    Globals g = lineUpOf(4);
    for (int k = 1; k <= 4; ++k) pick(g, k, 40 + k);
    setSlotPositions(g);
    for (int k = 1; k <= 4; ++k) {
        const teamRecord& t = g.globalTeamsData[40 + k];
        EXPECT_EQ(t.position, k);
        EXPECT_EQ(t.managerPosition, k);
        EXPECT_EQ(t.prevPosition, k);
        EXPECT_EQ(t.prevManagerPosition, k);
    }
}

TEST(LineUp, DifficultiesCycle) {
    EXPECT_EQ(nextDifficulty("EASY"), "MEDIUM");
    EXPECT_EQ(nextDifficulty("MEDIUM"), "HARD");
    EXPECT_EQ(nextDifficulty("HARD"), "EXPERT");
    EXPECT_EQ(nextDifficulty("EXPERT"), "EASY");
}

}  // namespace
