/*
 * Takes leagues from createLeague to their last match, mostly by pressing for the next match. A
 * press prices the fixture by who controls its teams, then refuses it, hands it over to be played,
 * or simulates and books it on the spot. A match handed over needs bookLeagueMatch and then
 * takeInPlayedLeagueMatch, and both routes must end in the same scores, points and counters. The
 * state sits in one Globals, so each press builds on the ones before it. Draws come from a seeded
 * generator, or from a script where the score matters.
 */
#include "tournament/league_rules.h"

#include <gtest/gtest.h>

#include "core/league_booking.h"
#include "tests/game/tournament/event_setup.h"
#include "tests/support/draw_script.h"
#include "tests/support/event_driver.h"
#include "tournament/league_schedule.h"

using namespace velmora;
using testing_support::DrawScript;
using testing_support::pressPlayNextLeagueMatch;
using testing_support::regularTimeDraws;
using tournament_test::leagueGlobals;
using tournament_test::slotTeam;

namespace {

// Returns a league ready for its first press. createLeague runs in here, so prices, coins or
// levels that a test sets afterwards were not in place when the league was created.
Globals startedLeague(int n, const char* roundRobin, const std::set<int>& humans = {}) {
    Globals g = leagueGlobals(n, roundRobin, humans);
    createLeague(g);
    return g;
}

}  // namespace

// The pitch picks the price, 7 for grass and 3 for plastic, and one human side is enough to owe
// it. Two humans owe it once, 7 and not 14.
TEST(LeagueMatchPrice, PitchPriceFreeForTwoComputerTeams) {
    struct Case {
        const char* pitch;
        bool homeHuman, awayHuman;
        int price;
    };
    const Case cases[] = {{"grass", true, false, 7},
                          {"plastic", false, true, 3},
                          {"grass", true, true, 7},
                          {"plastic", false, false, 0},
                          {"grass", false, false, 0}};
    for (const Case& c : cases) {
        // With no human slots setUpLineUp makes all four computer teams; each case then sets the
        // flags of teams 1 and 2 directly.
        Globals g = leagueGlobals(4, "single", {});
        g.global_outdoorMatchPrice = 7;
        g.global_indoorMatchPrice = 3;
        g.globalPitch = c.pitch;
        g.globalTeamsData[1].computer = !c.homeHuman;
        g.globalTeamsData[2].computer = !c.awayHuman;
        EXPECT_EQ(leagueMatchPrice(g, {g.global_outdoorMatchPrice, g.global_indoorMatchPrice}, 1, 2), c.price)
            << c.pitch << c.homeHuman << c.awayHuman;
    }
}

// Coins start at 10 and the price is 4, so a fixture with a human leaves 6. A human alone on the
// away side is moved to the home side: 1 v 3 becomes 3 v 1. With two humans the fixture order
// stays.
TEST(PlayNextLeagueMatch, DispatchByControlsPaysAndSwaps) {
    struct Case {
        const char* what;
        std::set<int> humans;  // the first fixture is slots 1 v 3
        DispatchKind kind;
        bool againstCPU, swapped;
        int coinsAfter;
    };
    const Case cases[] = {
        {"two humans", {1, 3}, DispatchKind::play, false, false, 6},
        {"computer at home", {3}, DispatchKind::play, true, true, 6},
        {"human at home", {1}, DispatchKind::play, true, false, 6},
        {"two computers, free", {}, DispatchKind::simulated, true, false, 10},
    };
    for (const Case& c : cases) {
        Globals g = startedLeague(4, "single", c.humans);
        g.global_outdoorMatchPrice = 4;
        g.global_SilverCoins = 10;
        // The swap and extra-time flags start out true, so the press has to clear them itself;
        // starting from false would hide a value left over from the match before.
        g.globalSwappedPair = true;
        g.globalIsAgainstCPU = true;  // two computer teams leave it as it was
        g.globalIsThereExtraTime = g.globalIsTherePenaltyShootout = true;
        engine::Random rng(1);
        const LeagueDispatch d = pressPlayNextLeagueMatch(g, drawsFrom(rng));
        EXPECT_EQ(d.kind, c.kind) << c.what;
        EXPECT_EQ(g.global_SilverCoins, c.coinsAfter) << c.what;
        EXPECT_FALSE(g.globalIsThereExtraTime);
        EXPECT_FALSE(g.globalIsTherePenaltyShootout);
        EXPECT_EQ(g.globalIsAgainstCPU, c.againstCPU) << c.what;
        // A simulated match is booked within the press, so the match number has already gone from
        // 1 to 2. The home and away checks below are for matches handed over to be played.
        if (c.kind == DispatchKind::simulated) {
            ASSERT_TRUE(d.booking);
            EXPECT_EQ(g.globalMatchID, 2);
            continue;
        }
        EXPECT_EQ(g.globalSwappedPair, c.swapped) << c.what;
        EXPECT_EQ(g.globalHomeTeam, slotTeam(g, c.swapped ? 3 : 1)) << c.what;
        EXPECT_EQ(g.globalAwayTeam, slotTeam(g, c.swapped ? 1 : 3)) << c.what;
        // Handing a match over doesn't advance the number: match 1 stays current until its result
        // is booked.
        EXPECT_EQ(g.globalMatchID, 1);
    }
}

TEST(PlayNextLeagueMatch, TooFewCoinsChangesNothingAndALaterPressStartsTheSameFixture) {
    Globals g = startedLeague(4, "single", {1});
    g.global_outdoorMatchPrice = 5;
    g.global_SilverCoins = 4;
    // 40 is no team of this line-up, so finding it unchanged after the refused press shows that
    // the pair was not set up.
    g.globalHomeTeam = 40;
    engine::Random rng(1);
    LeagueDispatch d = pressPlayNextLeagueMatch(g, drawsFrom(rng));
    EXPECT_EQ(d.kind, DispatchKind::notEnoughMoney);
    EXPECT_EQ(d.price, 5);
    EXPECT_EQ(g.global_SilverCoins, 4);
    EXPECT_EQ(g.globalHomeTeam, 40);
    // Exactly the price is enough: 5 coins against 5 leave 0.
    g.global_SilverCoins = 5;
    d = pressPlayNextLeagueMatch(g, drawsFrom(rng));
    EXPECT_EQ(d.kind, DispatchKind::play);
    EXPECT_EQ(g.global_SilverCoins, 0);
    EXPECT_EQ(g.globalHomeTeam, slotTeam(g, 1));

    // Two computer teams play even with no coins and prices above 0.
    Globals cpu = startedLeague(4, "single");
    cpu.global_outdoorMatchPrice = 5;
    cpu.global_SilverCoins = 0;
    EXPECT_EQ(pressPlayNextLeagueMatch(cpu, drawsFrom(rng)).kind, DispatchKind::simulated);
    EXPECT_TRUE(cpu.globalMatchResults[1].matchIsFinished);
}

// Eight teams make four pairings a round, so three bookings leave the round open and the fourth
// closes it. Manager scores and moved positions come with that fourth booking, whose bookedRound
// is still 1 although globalLeagueRound has gone on to 2.
TEST(RegisterLeagueMatchResult, TheLastPairingOfARoundClosesIt) {
    Globals g = startedLeague(8, "single");
    engine::Random rng(2);
    for (int i = 0; i < 3; ++i) {
        const auto b = pressPlayNextLeagueMatch(g, drawsFrom(rng)).booking;
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->roundCompleted);
        EXPECT_FALSE(b->managers);
        EXPECT_FALSE(b->table.positionsMoved);
        EXPECT_EQ(b->bookedRound, 1);
    }
    const auto b = pressPlayNextLeagueMatch(g, drawsFrom(rng)).booking;
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->roundCompleted);
    EXPECT_EQ(b->bookedRound, 1);
    EXPECT_EQ(g.globalLeagueRound, 2);
    EXPECT_EQ(g.globalMatchesPlayedInTheRound, 0);
    EXPECT_TRUE(b->table.positionsMoved);
    EXPECT_TRUE(b->table.showsArrows);
    ASSERT_TRUE(b->managers);
    EXPECT_EQ(b->managers->scoredRound, 1);
    EXPECT_TRUE(b->managers->positionsMoved);
    // The order lists team IDs from the best manager down, so index 0 must hold managerPosition 1.
    for (std::size_t i = 0; i < b->managers->order.size(); ++i)
        EXPECT_EQ(g.globalTeamsData[b->managers->order[i]].managerPosition, static_cast<int>(i) + 1);
    EXPECT_FALSE(b->leagueOver);
}

// Four teams need 3 rounds of 2 matches, 6 in all. Five presses leave one match to go in round 3,
// and the sixth ends the league.
TEST(RegisterLeagueMatchResult, TheLastMatchEndsTheLeagueWithTheEndBonus) {
    Globals g = startedLeague(4, "single");
    for (int id = 1; id <= 4; ++id) g.globalTeamsData[id].level = 4;
    engine::Random rng(4);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(pressPlayNextLeagueMatch(g, drawsFrom(rng)).booking);
    EXPECT_EQ(g.globalLeagueRound, 3);
    DrawScript script(regularTimeDraws(0, 0));
    const auto b = pressPlayNextLeagueMatch(g, script.source()).booking;
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->leagueOver);
    EXPECT_TRUE(leagueIsOver(g));
    EXPECT_EQ(g.globalLeagueRound, 3);  // 3 -> 4 -> held at the last round
    EXPECT_EQ(g.globalMatchID, 7);
    EXPECT_EQ(b->bookedRound, 3);
    ASSERT_TRUE(b->managers);
    EXPECT_EQ(b->managers->scoredRound, 3);
    // The aim dates from createLeague, before the levels were changed above, so the expected part
    // is worked out from the stored aim. Place 1 against aim 2 would give 40 x 2 x 2 = 160, and
    // 760 with the bonuses.
    const teamRecord& leader = g.globalTeamsData[b->table.order[0]];
    // Place 1 in round 3 of 3: 100 x 3 + 3 x 100 on top of its aim part.
    const int aimPart = leader.position <= leader.aimedPosition
                            ? 40 * 2 * (leader.aimedPosition - leader.position + 1)
                            : -30 * 2 * (leader.position - leader.aimedPosition);
    // An exact match after three rounds shows that the position part is replaced at each round
    // end, not added up.
    EXPECT_EQ(leader.managerPointPosition, aimPart + 600);
    // After the last match a press finds no fixture, and registering a result directly gives no
    // booking either.
    EXPECT_EQ(pressPlayNextLeagueMatch(g, script.source()).kind, DispatchKind::none);
    EXPECT_FALSE(registerLeagueMatchResult(g, storedMatchResult(g)));
}

// Each of 16 teams meets the other 15 twice: 30 rounds of 8 matches, 240 in all. The loop ends
// because the press after match 240 carries no booking; a human slot would stop it at the first
// match to be played.
TEST(RegisterLeagueMatchResult, ASixteenTeamDoubleLeagueEndsAfter240) {
    Globals g = startedLeague(16, "double");
    engine::Random rng(6);
    int bookings = 0, roundEnds = 0;
    while (auto b = pressPlayNextLeagueMatch(g, drawsFrom(rng)).booking) {
        ++bookings;
        roundEnds += b->roundCompleted;
    }
    EXPECT_EQ(bookings, 240);
    EXPECT_EQ(roundEnds, 30);
    EXPECT_EQ(g.globalLeagueRound, 30);
    EXPECT_EQ(g.globalMatchID, 241);
    EXPECT_EQ(g.globalMatchesPlayedInTheRound, 0);
    EXPECT_TRUE(leagueIsOver(g));
    for (int m = 1; m <= 240; ++m) {
        EXPECT_TRUE(g.globalMatchResults[m].matchIsFinished);
        // League records keep homeTeamID at 0 even when finished, so the pairing can't be read
        // from them.
        EXPECT_EQ(g.globalMatchResults[m].homeTeamID, 0);
    }
    for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(g.globalTeamsData[slotTeam(g, slot)].M, 30);
}

TEST(TakeInPlayedLeagueMatch, APlayedAndASimulatedMatchLeaveTheSameState) {
    // The same result, once booked by the match scene and taken in by the show, once simulated.
    Globals played = startedLeague(4, "single", {3});
    Globals simulated = startedLeague(4, "single");
    DrawScript script(regularTimeDraws(2, 1));
    ASSERT_TRUE(pressPlayNextLeagueMatch(simulated, script.source()).booking);

    ASSERT_EQ(pressPlayNextLeagueMatch(played, script.source()).kind, DispatchKind::play);
    ASSERT_TRUE(played.globalSwappedPair);
    played.globalGoalPlayer1 = 1;  // the human away side, as player 1, lost 1:2
    played.globalGoalPlayer2 = 2;
    ASSERT_TRUE(leagueHasBookedMatch(simulated));
    ASSERT_FALSE(leagueHasBookedMatch(played));
    // The order matters: taking in a match before bookLeagueMatch has run must give nothing.
    EXPECT_FALSE(takeInPlayedLeagueMatch(played, storedMatchResult(played))) << "nothing booked yet";
    ASSERT_TRUE(bookLeagueMatch(played, storedMatchResult(played)));
    const auto taken = takeInPlayedLeagueMatch(played, storedMatchResult(played));
    ASSERT_TRUE(taken);
    const LeagueBooking& b = *taken;
    EXPECT_EQ(b.homeTeam, slotTeam(played, 3));  // player 1 first
    EXPECT_EQ(b.homeGoals, 1);
    EXPECT_FALSE(played.globalSwappedPair);

    // The record is in fixture order, 2:1 with slot 1 at home, although the booking above puts
    // player 1's side first, 1:2.
    EXPECT_EQ(played.globalMatchResults[1].homeTeam90minScore,
              simulated.globalMatchResults[1].homeTeam90minScore);
    EXPECT_EQ(played.globalMatchResults[1].awayTeam90minScore,
              simulated.globalMatchResults[1].awayTeam90minScore);
    EXPECT_EQ(played.globalMatchID, simulated.globalMatchID);
    EXPECT_EQ(played.globalMatchesPlayedInTheRound, simulated.globalMatchesPlayedInTheRound);
    // Comparing by team ID would show a swap missed in the table: slot 1 would have goal
    // difference -1 instead of 1.
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(played.globalTeamsData[id].P, simulated.globalTeamsData[id].P) << id;
        EXPECT_EQ(played.globalTeamsData[id].Gd, simulated.globalTeamsData[id].Gd) << id;
    }
}

TEST(CreateLeague, EventRoundsFromTheFormatAndAimsByLevel) {
    Globals g = leagueGlobals(8, "double");
    g.globalNumberOfEventRounds = 3;  // left by an earlier event
    createLeague(g);
    // Eight teams play 7 rounds, doubled to 14; the 3 from before must not survive.
    EXPECT_EQ(g.globalNumberOfEventRounds, 14);
    EXPECT_EQ(g.globalMatchID, 1);
    for (int id = 1; id <= 8; ++id) EXPECT_GE(g.globalTeamsData[id].aimedPosition, 1);
}
