/*
 * Pins the order of league fixtures to written tables and general rules. leagueRound gives the
 * pairings of a round as line-up slots, not team IDs, and leagueMatchID numbers those pairings
 * through the whole season. nextLeagueFixture joins the two: it turns the round and match counters
 * into a pairing, its match ID and the teams in its slots. The same IDs index the records that
 * createLeagueMatchRecords clears.
 */
#include "tournament/league_schedule.h"

#include <gtest/gtest.h>

#include <set>

#include "core/event_formats.h"
#include "tests/game/tournament/event_setup.h"

using namespace velmora;

namespace {

std::vector<Pairing> pairs(std::initializer_list<std::pair<int, int>> list) {
    std::vector<Pairing> v;
    for (auto [h, a] : list) v.push_back({h, a});
    return v;
}

}  // namespace

TEST(LeagueSchedule, TheFourTeamTable) {
    const std::vector<Pairing> table[] = {pairs({{1, 3}, {2, 4}}), pairs({{1, 4}, {2, 3}}),
                                          pairs({{1, 2}, {3, 4}}), pairs({{3, 1}, {4, 2}}),
                                          pairs({{4, 1}, {3, 2}}), pairs({{2, 1}, {4, 3}})};
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(leagueRound(4, r), table[r - 1]) << r;
    // Each round has two matches, so round 2 starts at (2 - 1) x 2 + 1 = 3.
    EXPECT_EQ(leagueMatchID(4, 2, 1), 3);
    EXPECT_EQ(leagueMatchID(4, 2, 2), 4);
}

TEST(LeagueSchedule, TheEightTeamFirstHalf) {
    // Rounds 1 to 4 pair slots 1..4 with 5..8, moving the away side on by one each time; rounds 5
    // to 7 then play out each half like the first three rounds of the four-team table.
    const std::vector<Pairing> table[] = {
        pairs({{1, 5}, {2, 6}, {3, 7}, {4, 8}}), pairs({{1, 6}, {2, 7}, {3, 8}, {4, 5}}),
        pairs({{1, 7}, {2, 8}, {3, 5}, {4, 6}}), pairs({{1, 8}, {2, 5}, {3, 6}, {4, 7}}),
        pairs({{1, 3}, {2, 4}, {5, 7}, {6, 8}}), pairs({{1, 4}, {2, 3}, {5, 8}, {6, 7}}),
        pairs({{1, 2}, {3, 4}, {5, 6}, {7, 8}})};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(leagueRound(8, r), table[r - 1]) << r;
    EXPECT_EQ(leagueMatchID(8, 7, 4), 28);
}

TEST(LeagueSchedule, TellingRoundsOfTheSixteenTeamTable) {
    // Rounds 1, 9, 13 and 15 have partners 8, 4, 2 and 1 slots apart. Rounds 2 and 8 show the away
    // side wrapping round, as in 8 v 9, and rounds 16 and 30 mirror 1 and 15.
    const std::pair<int, std::vector<Pairing>> cases[] = {
        {1, pairs({{1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}})},
        {2, pairs({{1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 15}, {7, 16}, {8, 9}})},
        {8, pairs({{1, 16}, {2, 9}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}})},
        {9, pairs({{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 13}, {10, 14}, {11, 15}, {12, 16}})},
        {13, pairs({{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}, {10, 12}, {13, 15}, {14, 16}})},
        {15, pairs({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}})},
        {16, pairs({{9, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}, {14, 6}, {15, 7}, {16, 8}})},
        {30, pairs({{2, 1}, {4, 3}, {6, 5}, {8, 7}, {10, 9}, {12, 11}, {14, 13}, {16, 15}})},
    };
    for (const auto& [round, expected] : cases) EXPECT_EQ(leagueRound(16, round), expected) << round;
    EXPECT_EQ(leagueMatchID(16, 15, 1), 113);
    EXPECT_EQ(leagueMatchID(16, 15, 8), 120);
    EXPECT_EQ(leagueMatchID(16, 16, 1), 121);
    EXPECT_EQ(leagueMatchID(16, 30, 8), 240);
}

TEST(LeagueSchedule, InvariantsOfEverySizeAndHalf) {
    for (int n : {4, 8, 16}) {
        SCOPED_TRACE(n);
        std::vector<int> homeFirst(static_cast<std::size_t>(n + 1)),
            homeSecond(static_cast<std::size_t>(n + 1));
        for (int half = 0; half < 2; ++half) {
            std::set<std::pair<int, int>> met;
            for (int r = half * (n - 1) + 1; r <= (half + 1) * (n - 1); ++r) {
                const auto& round = leagueRound(n, r);
                ASSERT_EQ(round.size(), static_cast<std::size_t>(n / 2)) << r;
                std::set<int> playing;
                for (const Pairing& p : round) {
                    EXPECT_TRUE(playing.insert(p.home).second) << r;
                    EXPECT_TRUE(playing.insert(p.away).second) << r;
                    // Putting the lower slot first makes 3 v 1 the same meeting as 1 v 3, so a
                    // repeat within a half fails here.
                    EXPECT_TRUE(met.insert({std::min(p.home, p.away), std::max(p.home, p.away)}).second) << r;
                    if (half == 0) {
                        EXPECT_LT(p.home, p.away) << r;  // the lower slot at home
                        ++homeFirst[static_cast<std::size_t>(p.home)];
                    } else {
                        ++homeSecond[static_cast<std::size_t>(p.home)];
                    }
                }
                EXPECT_EQ(playing.size(), static_cast<std::size_t>(n)) << r;
                if (half == 1) {
                    // The second half mirrors the first pairing by pairing.
                    const auto& first = leagueRound(n, r - (n - 1));
                    for (std::size_t k = 0; k < round.size(); ++k) {
                        EXPECT_EQ(round[k].home, first[k].away);
                        EXPECT_EQ(round[k].away, first[k].home);
                    }
                }
            }
            // No pair came twice, so this count shows that none is missing: 6, 28 and 120 pairs
            // for 4, 8 and 16 teams.
            EXPECT_EQ(met.size(), static_cast<std::size_t>(n * (n - 1) / 2));
        }
        for (int s = 1; s <= n; ++s) {
            // With the lower slot at home, slot 1 hosts n - 1 matches and slot n none. The
            // mirrored half gives s - 1, so over both halves each slot hosts n - 1.
            EXPECT_EQ(homeFirst[static_cast<std::size_t>(s)], n - s) << s;
            EXPECT_EQ(homeSecond[static_cast<std::size_t>(s)], s - 1) << s;
        }
        // A round outside 1..2(n - 1), or a size without a table, gives an empty list, so callers
        // can test for it.
        EXPECT_TRUE(leagueRound(n, 0).empty());
        EXPECT_TRUE(leagueRound(n, 2 * (n - 1) + 1).empty());
    }
    EXPECT_TRUE(leagueRound(6, 1).empty());
}

TEST(LeagueRecords, BuiltForTheLeagueOnlyWithMatchIDOne) {
    Globals g = tournament_test::leagueGlobals(16, "double");
    // A cup earlier in the run left its records.
    for (int m = 1; m <= 241; ++m) g.globalMatchResults[m] = {75, 75, 3, 3, 1, 1, 4, 2, 1, true};
    g.globalMatchID = 79;
    // Sixteen teams in a double league use IDs 1 to 240. Only those records may be cleared, and
    // the match ID goes from 79 back to 1.
    createLeagueMatchRecords(g);
    EXPECT_EQ(g.globalMatchID, 1);
    for (int m = 1; m <= 240; ++m) {
        const matchRecord& r = g.globalMatchResults[m];
        EXPECT_FALSE(r.matchIsFinished) << m;
        EXPECT_EQ(r.homeTeamID + r.awayTeamID + r.homeTeam90minScore + r.winner, 0) << m;
    }
    EXPECT_TRUE(g.globalMatchResults[241].matchIsFinished);  // not the league's: left alone
}

TEST(LeagueFixture, NextFixtureFollowsTheCounters) {
    Globals g = tournament_test::leagueGlobals(8, "double", {}, {11, 12, 13, 14, 15, 16, 17, 18});
    g.globalLeagueRound = 9;  // round 2 mirrored: 6-1, 7-2, 8-3, 5-4
    g.globalMatchesPlayedInTheRound = 3;
    // Three matches played make this pairing 4, with ID (9 - 1) x 4 + 4 = 36. Slots 5 and 4 hold
    // teams 15 and 14, so returning slots as teams would fail.
    const LeagueFixture f = nextLeagueFixture(g);
    EXPECT_EQ(f.matchID, 36);
    EXPECT_EQ(f.round, 9);
    EXPECT_EQ(f.pairing, 4);
    EXPECT_EQ(f.slots, (Pairing{5, 4}));
    EXPECT_EQ(f.homeTeam, 15);
    EXPECT_EQ(f.awayTeam, 14);
}
