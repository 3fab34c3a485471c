// Every cup format, the world cup and every league size and round robin played from the first
// match to the last on a fixed seed, a mix of simulated and handed-back matches; saved at each
// stage, resumed into fresh globals and played on to the same end.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/event_formats.h"
#include "core/save_loader.h"
#include "core/slot_files.h"
#include "tests/game/app/save_folder.h"
#include "tests/game/tournament/event_setup.h"
#include "tests/support/event_driver.h"
#include "tests/support/event_state.h"
#include "tournament/cup_plan.h"
#include "tournament/league_schedule.h"
#include "tournament/resume.h"

using namespace velmora;
using testing_support::EventDriver;
using testing_support::expectSameEventState;

namespace {

// Plays whole cups and leagues on a fixed seed and checks that saving and resuming leaves no trace
// in the outcome. Each case builds a Globals, and an EventDriver presses through it one booking at
// a time, with step() giving cup and league bookings one shape. At chosen points saveAndResume()
// sends the event through a save file into a second Globals, which is compared at once and kept
// with a copy of the driver. Once the original has ended, its books are recounted from the match
// records, and then each kept copy is played on and compared with it.
struct EventCase {
    const char* name;
    bool cup;
    int teams;
    bool groups;             // cup
    bool worldCup;           // cup
    const char* roundRobin;  // league
    std::uint64_t seed;
};

// GoogleTest prints a parameter through this operator in its messages; without it a failing case
// would show up as raw bytes.
std::ostream& operator<<(std::ostream& os, const EventCase& c) {
    return os << c.name;
}

Globals setUp(const EventCase& c) {
    // Humans in slots 1 and 4: a human home side, a swapped pair and two humans meet.
    const std::set<int> humans = {1, 4};
    // A league takes only its team count and round robin; the groups and worldCup fields do not
    // reach it.
    if (!c.cup) return tournament_test::leagueGlobals(c.teams, c.roundRobin, humans);
    std::vector<int> ids = tournament_test::firstTeams(c.teams);
    if (c.worldCup) {
        // Replaces the last team of each block of four: i = 0 writes ID 76 at index 3, i = 7
        // writes ID 83 at index 31. The list therefore needs 32 entries, and it must be changed
        // before cupGlobals receives it.
        for (int i = 0; i < 8; ++i)
            ids[static_cast<std::size_t>(3 + 4 * i)] = 76 + i;  // a place in every group
    }
    Globals g = tournament_test::cupGlobals(c.teams, c.groups, humans, ids);
    g.global_worldCup = c.worldCup;
    return g;
}

EventKind kindOf(const EventCase& c) {
    return c.cup ? cupKind(c.worldCup) : EventKind::league;
}

// One press: the booking's matchID, round end, level knockout and so on, for checkpoints.
struct Step {
    // Stays false when the driver had nothing left to book; both playing loops end on that.
    bool booked = false;
    int matchID = 0;
    bool groupFinished = false;  // a group's sixth match
    bool roundCompleted = false;
    bool penaltyWin = false;
    bool over = false;
};

Step step(const EventCase& c, Globals& g, EventDriver& d) {
    Step s;
    if (c.cup) {
        // The booking is not asked about a penalty win. It shows as a rise in the driver's tally,
        // so the count has to be read before the press.
        const int before = d.tally().penaltyWins;
        auto b = d.stepCup(g);
        if (!b) return s;
        // Filled by position, so the values must follow the order of Step's fields. A group counts
        // as finished when its refresh seated a team in the knockout; roundCompleted stays false
        // for a cup.
        s = {true,      b->matchID, !b->groupRefresh.seated.empty(), false, d.tally().penaltyWins > before,
             b->cupOver};
    } else {
        auto b = d.stepLeague(g);
        if (!b) return s;
        s = {true, b->matchID, false, b->roundCompleted, false, b->leagueOver};
    }
    return s;
}

// Saves the event to slot 3 as its screen would, reads the file back and resumes it into
// fresh globals after the load and the screen's creation.
Globals saveAndResume(const EventCase& c, Globals& g, const EventDriver& d, const engine::Storage& storage) {
    const EventKind kind = kindOf(c);
    if (c.cup) {
        // g is the running event itself, not a copy. Its slots go back to the defaults at each
        // checkpoint, so nothing of an earlier save is in the array when slot 3 is written.
        g.global_SavedDataCupsArray = defaultCupSlots();
        // The page on view is known to the driver, so it is put into the globals before the save;
        // the resume has to hand the same page back. The second value is one lower: page 3 gives
        // 2.
        g.globalCurrentFixtureRound = d.currentFixturesPage();
        g.globalFixtureRoundToSee = d.currentFixturesPage() - 1;
    } else {
        g.global_SavedDataLeaguesArray = defaultLeagueSlots();
    }
    EXPECT_TRUE(saveEventSlot(g, storage, kind, 3));
    auto file = storage.load(slotFileOf(kind));
    EXPECT_TRUE(file);
    // A failed load becomes an empty Json here, so it is reported as a failed expectation instead
    // of dereferencing an empty optional.
    auto slot = readEventSlot(file ? *file : engine::Json(), kind, 3);
    EXPECT_TRUE(slot) << "the saved slot counts as empty";

    // State from g reaches r only through the slot. The challenge type and the world cup flag are
    // set from the case, before the slot is applied.
    Globals r = testing_support::startGlobals();
    if (!slot) return r;
    r.globalChallengeType = c.cup ? "cup" : "league";
    r.global_worldCup = c.worldCup;
    applyLoadedSlot(r, *slot, kind, 3);
    if (c.cup) {
        // The flag goes up before the screen's creation and has to be down again after resumeCup,
        // which the last expectation of this branch checks.
        r.global_continueCupWithLoadedData = true;
        createCup(r);
        // The last match result travels as an object of its own: read out of r before the resume
        // and stored back after it.
        MatchResult last = storedMatchResult(r);
        const CupResume resume = resumeCup(r, last, *slot, r);
        storeMatchResult(r, last);
        EXPECT_EQ(resume.currentFixturesPage, d.currentFixturesPage());
        EXPECT_EQ(resume.cupOver, cupIsOver(g));
        EXPECT_FALSE(r.global_continueCupWithLoadedData);
    } else {
        r.global_continueLeagueWithLoadedData = true;
        createLeague(r);
        MatchResult last = storedMatchResult(r);
        const LeagueResume resume = resumeLeague(r, last, *slot, r);
        storeMatchResult(r, last);
        EXPECT_EQ(resume.leagueOver, leagueIsOver(g));
        EXPECT_FALSE(r.global_continueLeagueWithLoadedData);
    }
    return r;
}

void expectCupFinished(const EventCase& c, const Globals& g, const std::map<int, int>& bookings) {
    const CupPlan& plan = cupPlan(c.teams, c.groups);
    EXPECT_TRUE(cupIsOver(g));
    EXPECT_EQ(g.globalMatchesPlayedInTheCup, plan.total);
    // A finished cup stays on the final, match 79, while a finished league moves one past its last
    // match.
    EXPECT_EQ(g.globalMatchID, 79);
    EXPECT_EQ(g.globalCupRound, 8);
    const std::set<int> played(plan.playOrder.begin(), plan.playOrder.end());
    // Walks all 79 IDs and not just those of the plan, since smaller formats leave IDs out. A
    // left-out match must be unfinished, never booked, without goals and still hold the
    // placeholder team.
    for (int m = 1; m <= 79; ++m) {
        const matchRecord& r = g.globalMatchResults.at(m);
        EXPECT_EQ(r.matchIsFinished, played.count(m) > 0) << m;
        EXPECT_EQ(bookings.count(m) ? bookings.at(m) : 0, played.count(m) ? 1 : 0) << "bookings of " << m;
        if (!played.count(m)) {
            EXPECT_EQ(r.homeTeamID, kPlaceholderTeamID) << m;
            EXPECT_EQ(r.homeTeam90minScore + r.awayTeam90minScore, 0) << m;
        }
    }

    // Table counters, recounted from the group records; matches played, from all records.
    std::map<int, teamRecord> recount;
    std::map<int, int> matches;
    for (int m : plan.playOrder) {
        const matchRecord& r = g.globalMatchResults.at(m);
        ++matches[r.homeTeamID];
        ++matches[r.awayTeamID];
        // IDs from 49 on are knockout matches: they count as matches played but not in a table. A
        // team with three group and two knockout matches has M = 3 here and 500 position points
        // below.
        if (m >= 49) continue;
        addTableResult(recount[r.homeTeamID], r.homeTeam90minScore, r.awayTeam90minScore);
        addTableResult(recount[r.awayTeamID], r.awayTeam90minScore, r.homeTeam90minScore);
    }
    for (const auto& [slot, id] : g.globalTeamArray) {
        const teamRecord& t = g.globalTeamsData.at(id);
        // The lookup adds a default record for a team without a group match, so in a cup without
        // groups the counters are compared with their defaults.
        const teamRecord& e = recount[id];
        EXPECT_TRUE(t.M == e.M && t.W == e.W && t.D == e.D && t.L == e.L && t.Gf == e.Gf && t.Ga == e.Ga &&
                    t.Gd == e.Gd && t.P == e.P)
            << "counters of team " << id;
        EXPECT_EQ(t.managerPointPosition, 100 * matches[id]) << id;
        EXPECT_EQ(t.managerPoint, t.managerPointPerformance + t.managerPointPosition) << id;
        if (!c.groups) {
            // Without groups there is no place in a table; the expected code depends on the team
            // count alone and is the same for all teams.
            EXPECT_EQ(t.position, firstRoundPositionCode(c.teams)) << id;
        }
    }

    if (c.groups) {
        // Groups count from 1 and their arrays from 0. Four teams meeting once make six matches,
        // and 16 teams make four groups.
        for (int group = 1; group <= c.teams / 4; ++group) {
            EXPECT_EQ(g.globalMatchesPlayedInTheGroupArray[static_cast<std::size_t>(group - 1)], 6);
            const auto& order = g.orderOfTeamsArray[static_cast<std::size_t>(group - 1)];
            for (int place = 1; place <= 4; ++place)
                EXPECT_EQ(g.globalTeamsData.at(order.at(place)).position, place) << "group " << group;
            const QualifierSlots seats = qualifierSlots(c.teams, group);
            // A group winner takes the home side of its seat and the runner-up the away side of
            // another lookup; a swap of the two would show here.
            EXPECT_EQ(g.globalMatchResults.at(seats.winnerMatchID).homeTeamID, order.at(1));
            EXPECT_EQ(g.globalMatchResults.at(seats.runnerUpMatchID).awayTeamID, order.at(2));
        }
    }
    // The bracket: every knockout winner sits in its next-round slot.
    for (int m : plan.playOrder) {
        if (m < 49) continue;
        const int side = getMatchWinner(g, m);
        // Any other value would be read as an away win two lines down. The assertion leaves this
        // helper only, so the calling test goes on.
        ASSERT_TRUE(side == 1 || side == 2) << m;
        const matchRecord& r = g.globalMatchResults.at(m);
        const int winner = side == 1 ? r.homeTeamID : r.awayTeamID;
        // A match with no next slot ends the bracket, so its winner is compared with the cup's
        // winner instead.
        if (auto next = nextRoundSlot(m)) {
            const matchRecord& n = g.globalMatchResults.at(next->matchID);
            EXPECT_EQ(next->side == 1 ? n.homeTeamID : n.awayTeamID, winner) << m;
        } else {
            EXPECT_EQ(g.globalWinnerID, winner);
        }
    }
    const matchRecord& final = g.globalMatchResults.at(79);
    for (const auto& [slot, id] : g.globalTeamArray) {
        const int aim = g.globalTeamsData.at(id).aimedPosition;
        // Teams that missed the final end on -1. For the two finalists both 0 and 1 are accepted.
        if (id == final.homeTeamID || id == final.awayTeamID) {
            EXPECT_TRUE(aim == 0 || aim == 1) << id;
        } else {
            EXPECT_EQ(aim, -1) << id;
        }
    }
}

void expectLeagueFinished(const EventCase& c, const Globals& g, const std::map<int, int>& bookings,
                          const std::map<int, int>& scoredRounds) {
    const int rounds = leagueRoundCount(c.teams, c.roundRobin);
    const int matches = leagueMatchCount(c.teams, c.roundRobin);
    EXPECT_TRUE(leagueIsOver(g));
    // Four teams in a single round robin play 6 matches in 3 rounds and end on ID 7; in a double
    // one they play 12 and end on 13.
    EXPECT_EQ(g.globalMatchID, matches + 1);
    EXPECT_EQ(g.globalMatchesPlayedInTheRound, 0);
    EXPECT_EQ(g.globalLeagueRound, rounds);
    std::map<int, teamRecord> recount;
    for (int m = 1; m <= matches; ++m) {
        const matchRecord& r = g.globalMatchResults.at(m);
        EXPECT_TRUE(r.matchIsFinished) << m;
        // League records carry no team IDs, so who played match m has to come from the schedule
        // through leagueFixture.
        EXPECT_EQ(r.homeTeamID + r.awayTeamID, 0) << m;
        EXPECT_EQ(bookings.count(m) ? bookings.at(m) : 0, 1) << "bookings of " << m;
        const LeagueFixture f = leagueFixture(g, m);
        addTableResult(recount[f.homeTeam], r.homeTeam90minScore, r.awayTeam90minScore);
        addTableResult(recount[f.awayTeam], r.awayTeam90minScore, r.homeTeam90minScore);
    }
    for (int r = 1; r <= rounds; ++r)
        EXPECT_EQ(scoredRounds.count(r) ? scoredRounds.at(r) : 0, 1) << "round " << r;
    // The loop above looks only at rounds 1 to the last; the size rules out an entry under a
    // number outside them.
    EXPECT_EQ(scoredRounds.size(), static_cast<std::size_t>(rounds));

    // The order is worked out afresh and compared with the position stored in each team, so a
    // stale position shows up.
    const std::vector<int> table = standingsOrder(g, lineUpSlots(g, 1, c.teams));
    const std::vector<int> managers = leagueManagerRanking(g);
    for (int place = 1; place <= c.teams; ++place) {
        const teamRecord& t = g.globalTeamsData.at(table[static_cast<std::size_t>(place - 1)]);
        const teamRecord& e = recount[t.ID];
        EXPECT_TRUE(t.M == rounds && t.M == e.M && t.W == e.W && t.D == e.D && t.L == e.L && t.Gf == e.Gf &&
                    t.Ga == e.Ga && t.Gd == e.Gd && t.P == e.P)
            << "counters of team " << t.ID;
        EXPECT_EQ(t.position, place) << t.ID;
        EXPECT_EQ(g.globalTeamsData.at(managers[static_cast<std::size_t>(place - 1)]).managerPosition, place);
        // In a league the total stops at zero: a performance of -50 with 20 position points gives
        // 0. The cup check uses the plain sum.
        EXPECT_EQ(t.managerPoint, std::max(0, t.managerPointPerformance + t.managerPointPosition)) << t.ID;
    }
}

}  // namespace

// Each EventCase runs as a separate test with its own fixture object.
class WholeEvents : public SaveFolderTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(WholeEvents, PlayedToTheEndAndResumedAtEveryStage) {
    const EventCase& c = GetParam();
    Globals g = setUp(c);
    if (c.cup) {
        createCup(g);
    } else {
        createLeague(g);
    }
    EventDriver driver(c.seed);

    // Resumed copies made at the checkpoints, each with a copy of the driver, played on later.
    struct Resumed {
        std::string stage;
        Globals globals;
        EventDriver driver;
    };
    std::vector<Resumed> resumed;
    auto checkpoint = [&](const std::string& stage) {
        SCOPED_TRACE(stage);
        // Compared before it is moved into the list, because r is empty of its contents
        // afterwards. The driver is copied at the same moment, so the copy draws on from exactly
        // this point.
        Globals r = saveAndResume(c, g, driver, storage());
        expectSameEventState(g, r, c.cup);
        resumed.push_back({stage, std::move(r), driver});
    };
    checkpoint("before the first match");

    std::map<int, int> bookings, scoredRounds;
    // Each flag lets its stage be saved once, at the first chance.
    bool midway = false, groupEnd = false, penalty = false;
    // The longest events: 48 group matches plus 15 knockout matches make 63, and 16 teams in a
    // double round robin make 240. The loop allows one press more, the one that finds nothing left
    // to book.
    const int limit = c.cup ? 63 : 240;
    for (int press = 0; press <= limit; ++press) {
        // Each next match is the one the plan or the schedule names.
        if (c.cup && !cupIsOver(g)) {
            const CupPlan& plan = cupPlan(c.teams, c.groups);
            ASSERT_EQ(g.globalMatchID,
                      plan.playOrder[static_cast<std::size_t>(g.globalMatchesPlayedInTheCup)]);
        } else if (!c.cup && !leagueIsOver(g)) {
            ASSERT_EQ(nextLeagueFixture(g).matchID, g.globalMatchID);
        }
        // Read before the press, which moves the globals on to the next match.
        const int before = c.cup ? 0 : g.globalMatchID;
        const Step s = step(c, g, driver);
        if (!s.booked) break;
        ++bookings[s.matchID];
        if (!c.cup) {
            ASSERT_EQ(s.matchID, before);
            if (s.roundCompleted) ++scoredRounds[leagueRoundOfMatch(c.teams, s.matchID)];
        }
        // The end is handled first and skips the stages below. A final won on penalties thus does
        // not set the penalty flag, and the cup cases need an earlier shoot-out from their seed.
        if (s.over) {
            checkpoint("at the end");
            continue;
        }
        const bool inRound =
            c.cup ? (g.globalMatchesPlayedInTheCup == 1) : (g.globalMatchesPlayedInTheRound == 1);
        if (!midway && inRound) {
            midway = true;
            checkpoint("mid-matchday");
        }
        if (!groupEnd && (s.groupFinished || s.roundCompleted)) {
            groupEnd = true;
            checkpoint("just after a group's last match or a round's end");
        }
        if (!penalty && s.penaltyWin) {
            penalty = true;
            checkpoint("after a penalty win");
        }
    }
    if (c.cup) {
        expectCupFinished(c, g, bookings);
        EXPECT_TRUE(penalty);
        EXPECT_GT(driver.tally().playedPenaltyWins, 0);
    } else {
        expectLeagueFinished(c, g, bookings, scoredRounds);
    }
    // These hold the seed to its purpose: the event must contain handed-back, simulated and
    // swapped matches. A changed seed or draw order can fail here although the event itself is
    // right.
    EXPECT_GT(driver.tally().played, 0);
    EXPECT_GT(driver.tally().simulated, 0);
    EXPECT_GT(driver.tally().swapped, 0);
    // A league saves at the start, mid-matchday, a round's end and the end; a knockout cup has a
    // penalty win in place of the round's end. A cup with groups reaches five.
    EXPECT_GE(resumed.size(), 4u);

    // Played on from each save with the same draws, every copy ends exactly as the original.
    for (Resumed& r : resumed) {
        SCOPED_TRACE(r.stage);
        for (int press = 0; press <= limit; ++press) {
            // The copy saved at the end books nothing on its first press and is compared as it was
            // resumed.
            if (!step(c, r.globals, r.driver).booked) break;
        }
        expectSameEventState(g, r.globals, c.cup);
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(AllFormats, WholeEvents,
                         ::testing::Values(EventCase{"Cup8Groups", true, 8, true, false, "", 11},
                                           EventCase{"Cup16Groups", true, 16, true, false, "", 12},
                                           EventCase{"Cup32Groups", true, 32, true, false, "", 13},
                                           EventCase{"Cup8Knockout", true, 8, false, false, "", 14},
                                           EventCase{"Cup16Knockout", true, 16, false, false, "", 15},
                                           EventCase{"Cup32Knockout", true, 32, false, false, "", 16},
                                           EventCase{"WorldCup", true, 32, true, true, "", 17},
                                           EventCase{"League4Single", false, 4, false, false, "single", 21},
                                           EventCase{"League4Double", false, 4, false, false, "double", 22},
                                           EventCase{"League8Single", false, 8, false, false, "single", 23},
                                           EventCase{"League8Double", false, 8, false, false, "double", 24},
                                           EventCase{"League16Single", false, 16, false, false, "single", 25},
                                           EventCase{"League16Double", false, 16, false, false, "double",
                                                     26}),
                         [](const auto& info) { return std::string(info.param.name); });
