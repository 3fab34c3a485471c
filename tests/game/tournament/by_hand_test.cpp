// One 8-team cup with groups and one 4-team league whose results are fixed, checked at every
// step against numbers worked out by hand: standings, arrows, seats, records, manager points
// and order.

#include <gtest/gtest.h>

#include "core/league_booking.h"
#include "tests/game/tournament/event_setup.h"
#include "tests/support/draw_script.h"
#include "tests/support/event_driver.h"
#include "tournament/cup_plan.h"
#include "tournament/cup_rules.h"
#include "tournament/league_rules.h"

using namespace velmora;
using testing_support::DrawScript;
using testing_support::pressPlayNextCupMatch;
using testing_support::pressPlayNextLeagueMatch;
using testing_support::regularTimeDraws;

namespace {

// Expected results of changeArrow. Green stands for a smaller place number than before, yellow for
// the same and red for a larger one: in cup match 2 team 4 climbs from fourth to third and gets
// green, while team 3 drops to fourth and gets red.
const char* const G = "change_arrows_green.png";
const char* const Y = "change_arrows_yellow.png";
const char* const R = "change_arrows_red.png";

// The draws of one simulated cup match: regular time, extra time, the shoot-out tally and winner.
std::vector<int> cupDraws(int g1, int g2, int e1 = 0, int e2 = 0, int z = 1, int w = 1) {
    // The order must match the order in which the simulation draws, since the script is consumed
    // front to back. All four parts are present even for a match decided in regular time, which is
    // why the extra-time and shoot-out parameters have harmless defaults instead of being left
    // out.
    std::vector<int> draws = regularTimeDraws(g1, g2);
    const auto extra = regularTimeDraws(e1, e2, 2);
    draws.insert(draws.end(), extra.begin(), extra.end());
    draws.push_back(z);
    draws.push_back(w);
    return draws;
}

// One row per match, in playing order. Empty `arrows` means the positions must not have moved,
// which is the case after the first of a group's two matches on a matchday. A seat reads match,
// side (1 home, 2 away), team ID, so {78, 2, 3} puts team 3 in the away seat of match 78.
struct CupStep {
    int matchID;
    int g1, g2, e1, e2, z, w;         // the draws
    std::vector<int> groupOrder;      // the group's standings after the booking
    std::vector<const char*> arrows;  // by place, when the positions moved
    std::vector<SeatedTeam> seated;
    std::pair<int, int> managerPoints;  // home and away team's managerPoint after it
    // Checked against the booking here and against globalMatchID at the top of the following step,
    // so the rows form a chain. The IDs are not consecutive: 4 leads to 17, 20 to 33 and 36 to 77.
    int next;
};

}  // namespace

TEST(ByHand, AnEightTeamCupWithGroups) {
    Globals g = tournament_test::cupGlobals(8, true);
    // Levels have to be set before createCup, because the aims checked below are derived from them
    // there. Teams of equal level share the better place and the next place is skipped: 4 and 4
    // both aim for 2, so level 1 aims for 4.
    const int levels[] = {6, 4, 4, 1, 5, 5, 3, 2};
    for (int id = 1; id <= 8; ++id) g.globalTeamsData[id].level = levels[id - 1];
    createCup(g);
    // Group aims by level: A (6, 4, 4, 1) 1, 2, 2, 4; B (5, 5, 3, 2) 1, 1, 3, 4.
    const int aims[] = {1, 2, 2, 4, 1, 1, 3, 4};
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(g.globalTeamsData[id].aimedPosition, aims[id - 1]) << id;

    // Arrows compare with the end of the previous matchday, not with the previous match. After
    // match 3 team 7 leads its group, and after match 4 it is second, yet it gets green because it
    // began the matchday third. A group's last match seats its first two: match 34 sends team 1 to
    // 77 and team 3 to 78, and match 36 fills the seats opposite them.
    const CupStep steps[] = {
        {1, 1, 0, 0, 0, 1, 1, {1, 2, 4, 3}, {}, {}, {370, 100}, 2},
        {2, 2, 2, 0, 0, 1, 1, {1, 2, 4, 3}, {Y, Y, G, R}, {}, {200, 440}, 3},
        {3, 0, 1, 0, 0, 1, 1, {7, 6, 8, 5}, {}, {}, {100, 650}, 4},
        {4, 3, 1, 0, 0, 1, 1, {6, 7, 5, 8}, {G, G, R, Y}, {}, {340, 180}, 17},
        {17, 3, 0, 0, 0, 1, 1, {1, 2, 4, 3}, {}, {}, {530, 540}, 18},
        {18, 1, 2, 0, 0, 1, 1, {1, 3, 2, 4}, {Y, G, R, R}, {}, {350, 660}, 19},
        {19, 2, 0, 0, 0, 1, 1, {6, 5, 7, 8}, {}, {}, {420, 280}, 20},
        {20, 1, 1, 0, 0, 1, 1, {6, 7, 5, 8}, {Y, Y, Y, Y}, {}, {550, 980}, 33},
        {33, 0, 0, 0, 0, 1, 1, {1, 3, 2, 4}, {}, {}, {710, 610}, 34},
        {34, 1, 1, 0, 0, 1, 1, {1, 3, 2, 4}, {Y, Y, Y, Y}, {{77, 1, 1}, {78, 2, 3}}, {840, 900}, 35},
        {35, 2, 1, 0, 0, 1, 1, {5, 6, 7, 8}, {}, {}, {980, 700}, 36},
        {36, 0, 2, 0, 0, 1, 1, {5, 6, 7, 8}, {G, R, R, Y}, {{78, 1, 5}, {77, 2, 6}}, {1080, 920}, 77},
        // Semi-final 1 v 6: 1:1, 0:0, home wins the shoot-out 4:3 (tally 4 from 50, 10 < 52).
        {77, 1, 1, 0, 0, 50, 10, {}, {}, {{79, 1, 1}}, {950, 1000}, 78},
        {78, 2, 1, 1, 1, 1, 1, {}, {}, {{79, 2, 5}}, {1460, 1000}, 79},
        // The final 1 v 5: 0:0 and 1:0 in extra time.
        {79, 0, 0, 1, 0, 1, 1, {}, {}, {}, {1150, 1700}, 79},
    };
    for (const CupStep& s : steps) {
        SCOPED_TRACE(::testing::Message() << "match " << s.matchID);
        // Each step builds on the state the earlier ones left in `g`, so a wrong match ID ends the
        // test here instead of producing a trail of misleading failures.
        ASSERT_EQ(g.globalMatchID, s.matchID);
        DrawScript script(cupDraws(s.g1, s.g2, s.e1, s.e2, s.z, s.w));
        const CupDispatch d = pressPlayNextCupMatch(g, script.source());
        ASSERT_EQ(d.kind, DispatchKind::simulated);
        ASSERT_TRUE(d.booking);
        // An exhausted script shows that the extra-time and shoot-out numbers were drawn too,
        // although a group match has no use for them.
        EXPECT_TRUE(script.finished());
        const CupBooking& b = *d.booking;
        const matchRecord& r = g.globalMatchResults[s.matchID];
        EXPECT_TRUE(r.matchIsFinished);
        EXPECT_EQ(r.homeTeam90minScore, s.g1);
        EXPECT_EQ(r.awayTeam90minScore, s.g2);
        // Splits group rows from knockout rows: the group matches above run up to 36 and the
        // knockout starts at 77. Only group bookings have a standings refresh to compare.
        if (s.matchID < 49) {
            EXPECT_EQ(b.groupRefresh.order, s.groupOrder);
            EXPECT_EQ(b.groupRefresh.positionsMoved, !s.arrows.empty());
            for (std::size_t place = 0; place < s.arrows.size(); ++place) {
                const teamRecord& t = g.globalTeamsData[s.groupOrder[place]];
                EXPECT_EQ(t.position, static_cast<int>(place) + 1);
                EXPECT_EQ(changeArrow(t.position, t.prevPosition), s.arrows[place]) << "place " << place + 1;
            }
            EXPECT_EQ(b.groupRefresh.seated, s.seated);
        } else if (!s.seated.empty()) {
            // A knockout match seats at most its winner, so one entry is enough. The final has no
            // seats listed, and `progressed` is then not dereferenced.
            EXPECT_EQ(*b.progressed, s.seated[0]);
        }
        EXPECT_EQ(g.globalTeamsData[r.homeTeamID].managerPoint, s.managerPoints.first);
        EXPECT_EQ(g.globalTeamsData[r.awayTeamID].managerPoint, s.managerPoints.second);
        // The final names itself as the next match, because the cup's match ID stays at 79 once
        // there is nothing left to play.
        EXPECT_EQ(b.nextMatchID, s.next);
    }

    // Group tables: A 1 (7 points), 3, 2, 4; B 5 (6), 6, 7, 8.
    struct Table {
        int id, M, W, D, L, Gf, Ga, Gd, P;
    };
    // The rows can be checked by hand. Team 1 played 1:0, 3:0 and 0:0, which gives goals 4:0 and 3
    // + 3 + 1 = 7 points. Within each group the goals for and against must add up to the same
    // number, 13 in A and 14 in B.
    const Table tables[] = {{1, 3, 2, 1, 0, 4, 0, 4, 7},  {2, 3, 0, 2, 1, 3, 4, -1, 2},
                            {3, 3, 1, 1, 1, 3, 3, 0, 4},  {4, 3, 0, 2, 1, 3, 6, -3, 2},
                            {5, 3, 2, 0, 1, 4, 2, 2, 6},  {6, 3, 1, 1, 1, 5, 4, 1, 4},
                            {7, 3, 1, 1, 1, 2, 3, -1, 4}, {8, 3, 1, 0, 2, 3, 5, -2, 3}};
    // These are read after the final, so they also show that knockout matches leave the group
    // figures alone: team 1 has played five matches by now and still has M at 3.
    for (const Table& t : tables) {
        const teamRecord& team = g.globalTeamsData[t.id];
        EXPECT_TRUE(team.M == t.M && team.W == t.W && team.D == t.D && team.L == t.L && team.Gf == t.Gf &&
                    team.Ga == t.Ga && team.Gd == t.Gd && team.P == t.P)
            << "team " << t.id;
    }
    // The semi-final's shoot-out and the final.
    EXPECT_EQ(g.globalMatchResults[77].homeTeamPenaltyScore, 4);
    EXPECT_EQ(g.globalMatchResults[77].awayTeamPenaltyScore, 3);
    EXPECT_EQ(g.globalMatchResults[77].winner, 1);
    // The script for match 78 offered a 1:1 extra time, but 2:1 after regular time settles the
    // match and those goals are dropped.
    EXPECT_EQ(g.globalMatchResults[78].homeTeamExtraTimeScore, 0);  // decided in regular time
    EXPECT_EQ(g.globalMatchResults[79].homeTeamExtraTimeScore, 1);
    // getMatchWinner answers with a side, 1 for home, whereas globalWinnerID holds a team ID. They
    // agree here only because team 1 is the home side.
    EXPECT_EQ(getMatchWinner(g, 79), 1);
    EXPECT_EQ(g.globalWinnerID, 1);
    EXPECT_TRUE(cupIsOver(g));
    EXPECT_EQ(g.globalCupRound, 8);
    // Manager order: 5 1700, 1 1150, 7 1080, 3 and 6 1000 (the weaker 3 first), 8 920, 4 900, 2 610.
    EXPECT_EQ(refreshManagerRanking(g), (std::vector<int>{5, 1, 7, 3, 6, 8, 4, 2}));
    // Final aims: the stronger finalist 1, the other 0, everyone else out.
    const int finalAims[] = {1, -1, -1, -1, 0, -1, -1, -1};
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(g.globalTeamsData[id].aimedPosition, finalAims[id - 1]) << id;
}

TEST(ByHand, AFourTeamLeague) {
    // Slot 2 is human: it plays 2 v 4 and 2 v 3 at home and 1 v 2 swapped.
    Globals g = tournament_test::leagueGlobals(4, "single", {2});
    const int levels[] = {5, 3, 3, 2};
    for (int id = 1; id <= 4; ++id) g.globalTeamsData[id].level = levels[id - 1];
    createLeague(g);
    const int aims[] = {1, 2, 2, 4};
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(g.globalTeamsData[id].aimedPosition, aims[id - 1]) << id;

    // The score is kept twice because a swapped match is played the other way round from its
    // fixture: match 5 is 2:1 for player 1 but goes into the record as 1:2.
    struct Step {
        int matchID;
        bool played;
        int g1, g2;  // as played, player 1 first
        int recordHome, recordAway;
        std::vector<int> table;
        std::vector<const char*> arrows;  // by place; empty within a round
        std::vector<int> managers;        // manager order after a round, else empty
        std::vector<const char*> managerArrows;
        std::vector<int> managerPoints;  // by team ID after a round
    };
    // As in the cup, arrows look back to the end of the previous round. Team 4 leads after match 3
    // and is second after match 4, but it was third after round one and so gets green.
    const Step steps[] = {
        {1, false, 2, 0, 2, 0, {1, 2, 4, 3}, {}, {}, {}, {}},
        {2, true, 1, 1, 1, 1, {1, 2, 4, 3}, {Y, Y, G, R}, {1, 4, 2, 3}, {Y, G, R, R}, {290, 170, 0, 220}},
        {3, false, 0, 1, 0, 1, {4, 1, 2, 3}, {}, {}, {}, {}},
        {4, true, 3, 1, 3, 1, {2, 4, 1, 3}, {G, G, R, Y}, {4, 2, 1, 3}, {G, G, R, Y}, {110, 685, 0, 770}},
        {5, true, 2, 1, 1, 2, {2, 4, 1, 3}, {}, {}, {}, {}},
        {6, false, 0, 0, 0, 0, {2, 4, 1, 3}, {Y, Y, Y, Y}, {2, 4, 1, 3}, {G, R, Y, Y}, {265, 1395, 0, 1100}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "match " << s.matchID);
        ASSERT_EQ(g.globalMatchID, s.matchID);
        // Built for played matches as well, where the goals come from the globals below instead.
        // That is why only the simulated branch asks whether the script was used up.
        DrawScript script(regularTimeDraws(s.g1, s.g2));
        const LeagueDispatch d = pressPlayNextLeagueMatch(g, script.source());
        LeagueBooking b;
        if (s.played) {
            ASSERT_EQ(d.kind, DispatchKind::play);
            EXPECT_EQ(g.globalHomeTeam, 2);  // the human as player 1
            // Match 5 is the one fixture with the human away, so it is the only one to be swapped.
            EXPECT_EQ(g.globalSwappedPair, s.matchID == 5);
            // Stands in for the match scene. The goals must be in the globals before
            // storedMatchResult reads them, and the match is booked before its result is taken in
            // for the tables.
            g.globalGoalPlayer1 = s.g1;
            g.globalGoalPlayer2 = s.g2;
            ASSERT_TRUE(bookLeagueMatch(g, storedMatchResult(g)));
            b = takeInPlayedLeagueMatch(g, storedMatchResult(g)).value();
        } else {
            ASSERT_EQ(d.kind, DispatchKind::simulated);
            EXPECT_TRUE(script.finished());
            b = *d.booking;
        }
        const matchRecord& r = g.globalMatchResults[s.matchID];
        EXPECT_EQ(r.homeTeam90minScore, s.recordHome);
        EXPECT_EQ(r.awayTeam90minScore, s.recordAway);
        EXPECT_EQ(b.table.order, s.table);
        EXPECT_EQ(b.table.showsArrows, !s.arrows.empty());
        for (std::size_t place = 0; place < s.arrows.size(); ++place) {
            const teamRecord& t = g.globalTeamsData[s.table[place]];
            EXPECT_EQ(t.position, static_cast<int>(place) + 1);
            EXPECT_EQ(changeArrow(t.position, t.prevPosition), s.arrows[place]) << "place " << place + 1;
        }
        EXPECT_EQ(b.managers.has_value(), !s.managers.empty());
        // Manager order is refreshed only when a round closes, so within a round there is nothing
        // more to compare.
        if (!b.managers) continue;
        EXPECT_EQ(b.managers->order, s.managers);
        for (std::size_t place = 0; place < s.managers.size(); ++place) {
            const teamRecord& t = g.globalTeamsData[s.managers[place]];
            EXPECT_EQ(t.managerPosition, static_cast<int>(place) + 1);
            EXPECT_EQ(changeArrow(t.managerPosition, t.prevManagerPosition), s.managerArrows[place])
                << "manager place " << place + 1;
        }
        for (int id = 1; id <= 4; ++id)
            EXPECT_EQ(g.globalTeamsData[id].managerPoint, s.managerPoints[static_cast<std::size_t>(id - 1)])
                << id;
    }
    EXPECT_TRUE(leagueIsOver(g));
    EXPECT_EQ(g.globalLeagueRound, 3);
    // Unlike the cup, the league moves its match ID one past the last match, to 7 after six
    // matches, while the round stays at 3.
    EXPECT_EQ(g.globalMatchID, 7);
    // Slot 3 is below its aim: its position part is negative, its sum shows 0, its results count.
    EXPECT_EQ(g.globalTeamsData[1].managerPointPosition, 100);
    // With the 75 below, the two parts come to -45, while the last step expected a managerPoint of
    // 0 for this team.
    EXPECT_EQ(g.globalTeamsData[3].managerPointPosition, -120);
    EXPECT_EQ(g.globalTeamsData[3].managerPointPerformance, 75);
}
