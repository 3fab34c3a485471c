// Slots whose counters or records do not agree with the cup's plan or the league's schedule
// count as empty, so the overlay never offers one the rules could not continue.

#include <gtest/gtest.h>

#include <functional>

#include "core/slot_files.h"
#include "tests/game/tournament/event_setup.h"
#include "tests/support/event_driver.h"
#include "tournament/cup_plan.h"
#include "tournament/league_rules.h"

using namespace velmora;
using engine::Json;

namespace {

// One way to make a good slot disagree with itself: the edit is applied to a copy of a valid save,
// and the text is printed when that copy is still accepted.
struct Spoil {
    const char* what;
    std::function<void(Json&)> apply;
};

// An 8-team cup with groups after `matches` bookings.
Json cupSlotAfter(int matches, bool groups = true) {
    // The last argument puts a human in the event, so the cup is not made up of computer teams
    // alone.
    Globals g = tournament_test::cupGlobals(8, groups, {1});
    createCup(g);
    // The fixed seed gives the same results on each run, so the spoiled values further down keep
    // meeting the same saved state.
    testing_support::EventDriver driver(31);
    // A press that books nothing fails here, which stops a short event from passing as one with
    // the requested number of bookings.
    for (int i = 0; i < matches; ++i) EXPECT_TRUE(driver.stepCup(g));
    // The driver keeps the fixtures page, so it has to be copied into the globals before the slot
    // is built. The current page counts from 1 and the page on view from 0, hence the minus one:
    // page 5 is saved as 5 and 4.
    g.globalCurrentFixtureRound = driver.currentFixturesPage();
    g.globalFixtureRoundToSee = driver.currentFixturesPage() - 1;
    return eventSlotRecord(g, EventKind::cup, 1);
}

// Plays a single round robin of eight teams, which is 7 rounds of 4 matches, and returns its save
// record after the given number of bookings.
Json leagueSlotAfter(int matches) {
    Globals g = tournament_test::leagueGlobals(8, "single", {2});
    createLeague(g);
    testing_support::EventDriver driver(32);
    for (int i = 0; i < matches; ++i) EXPECT_TRUE(driver.stepLeague(g));
    return eventSlotRecord(g, EventKind::league, 1);
}

// Match IDs start at 1 and the saved list at 0, so match 19 is element 18. The result is a
// reference, so assigning through it edits the slot itself.
Json& record(Json& slot, int matchID) {
    return slot["globalMatchResults"][static_cast<std::size_t>(matchID - 1)];
}

}  // namespace

TEST(ProgressChecks, CupSlotsThatDisagreeWithThePlan) {
    // Six bookings in: group matches 1..4 and 17..18 played, 19 next.
    const Json mid = cupSlotAfter(6);
    // The untouched slot has to be accepted first; otherwise the refusals below would prove
    // nothing about the single value each case changes.
    ASSERT_TRUE(readEventSlot(mid, EventKind::cup));
    ASSERT_EQ(mid["globalMatchID"], 19);
    // Each edit leaves the rest of the slot as saved. The page limits are tested just outside
    // their ranges: the current page runs from 1 to 5, so 0 and 6 are refused, and the page on
    // view runs from 0 to 4, so 5 is refused.
    const Spoil cases[] = {
        {"the next match is not the play order's", [](Json& s) { s["globalMatchID"] = 20; }},
        {"matches booked one short", [](Json& s) { s["globalMatchesPlayedInTheCup"] = 5; }},
        {"a round that is not the next match's", [](Json& s) { s["globalCupRound"] = 3; }},
        {"a total of another format", [](Json& s) { s["globalTotalNumberOfCupMatches"] = 7; }},
        {"pages of another format", [](Json& s) { s["globalNumberOfEventRounds"] = 6; }},
        {"an unplayed match booked", [](Json& s) { record(s, 33)["matchIsFinished"] = true; }},
        {"a played match not booked", [](Json& s) { record(s, 2)["matchIsFinished"] = false; }},
        {"a group count that is not its booked matches",
         [](Json& s) { s["globalMatchesPlayedInTheGroupArray"][0] = 3; }},
        {"a group list with another group's team", [](Json& s) { s["orderOfTeamsArray"][0][1] = 5; }},
        {"a group list short of a team", [](Json& s) { s["orderOfTeamsArray"][1].erase(3); }},
        {"the fixtures page 0", [](Json& s) { s["currentFixtureRound"] = 0; }},
        {"a fixtures page past the last", [](Json& s) { s["currentFixtureRound"] = 6; }},
        {"a page on view past the last", [](Json& s) { s["fixtureRoundToSee"] = 5; }},
        {"a booked match with the placeholder", [](Json& s) { record(s, 1)["homeTeamID"] = 75; }},
        {"the next match without its teams", [](Json& s) { record(s, 19)["awayTeamID"] = 75; }},
    };
    for (const Spoil& c : cases) {
        // A new copy for each case keeps one edit from hiding the effect of the next.
        Json slot = mid;
        c.apply(slot);
        EXPECT_FALSE(readEventSlot(slot, EventKind::cup)) << c.what;
    }
    // The lists past the cup's groups may carry an earlier cup's teams.
    Json carried = mid;
    // Eight teams make two groups, which use lists 0 and 1. List 4 therefore belongs to no group
    // of this cup, and its contents must not cause a refusal.
    carried["orderOfTeamsArray"][4] = Json::array({40, 41, 42, 43});
    EXPECT_TRUE(readEventSlot(carried, EventKind::cup));
}

TEST(ProgressChecks, CupSlotsAtTheStartAndTheEnd) {
    EXPECT_TRUE(readEventSlot(cupSlotAfter(0), EventKind::cup));
    EXPECT_TRUE(readEventSlot(cupSlotAfter(0, false), EventKind::cup));
    // Two groups of 6 matches, two semi-finals and the final make 15 bookings, so this cup is
    // over.
    const Json over = cupSlotAfter(15);
    ASSERT_TRUE(readEventSlot(over, EventKind::cup));
    Json slot = over;
    slot["globalMatchID"] = 80;
    EXPECT_FALSE(readEventSlot(slot, EventKind::cup)) << "a finished cup rests on the final";
    slot = over;
    // One more than the 15 matches the plan holds.
    slot["globalMatchesPlayedInTheCup"] = 16;
    EXPECT_FALSE(readEventSlot(slot, EventKind::cup));
    // Just after the groups: a semi-final whose place is still the placeholder cannot be played.
    Json semis = cupSlotAfter(12);
    ASSERT_TRUE(readEventSlot(semis, EventKind::cup));
    // Match 77 takes the first group's winner as its home side. That group's six matches are
    // booked by now, so a placeholder there contradicts the counters.
    record(semis, 77)["homeTeamID"] = 75;
    EXPECT_FALSE(readEventSlot(semis, EventKind::cup));
}

TEST(ProgressChecks, LeagueSlotsThatDisagreeWithTheSchedule) {
    // Ten bookings in: round 3, two of its matches played, record 11 next.
    const Json mid = leagueSlotAfter(10);
    ASSERT_TRUE(readEventSlot(mid, EventKind::league));
    // Four matches make a round, so ten bookings fill rounds 1 and 2 and put two into round 3.
    ASSERT_EQ(mid["globalMatchID"], 11);
    // The limits follow from 7 rounds of 4 matches. The count within a round goes back to 0 when
    // the fourth is booked, so 4 is out of range, and round 8 does not exist.
    const Spoil cases[] = {
        {"the next record is not the counters'", [](Json& s) { s["globalMatchID"] = 12; }},
        {"a round count past a round", [](Json& s) { s["globalMatchesPlayedInTheRound"] = 4; }},
        {"a round past the last", [](Json& s) { s["globalLeagueRound"] = 8; }},
        {"rounds of a double league", [](Json& s) { s["globalNumberOfEventRounds"] = 14; }},
        {"an unplayed match booked", [](Json& s) { record(s, 11)["matchIsFinished"] = true; }},
        {"a played match not booked", [](Json& s) { record(s, 1)["matchIsFinished"] = false; }},
        {"a last fixture of teams not in the league", [](Json& s) { s["globalHomeTeam"] = 70; }},
    };
    for (const Spoil& c : cases) {
        Json slot = mid;
        c.apply(slot);
        EXPECT_FALSE(readEventSlot(slot, EventKind::league)) << c.what;
    }
}

TEST(ProgressChecks, LeagueSlotsAtTheStartAndTheEnd) {
    Json start = leagueSlotAfter(0);
    start["globalHomeTeam"] = 0;  // nothing played yet: no last fixture to show
    EXPECT_TRUE(readEventSlot(start, EventKind::league));
    const Json over = leagueSlotAfter(28);
    // With all 28 matches booked, the next match ID stands one past the last record while the
    // round stays at 7.
    ASSERT_EQ(over["globalMatchID"], 29);
    ASSERT_EQ(over["globalLeagueRound"], 7);
    EXPECT_TRUE(readEventSlot(over, EventKind::league));
    Json slot = over;
    slot["globalLeagueRound"] = 6;
    EXPECT_FALSE(readEventSlot(slot, EventKind::league)) << "a finished league rests on its last round";
    slot = over;
    // The count has to be 0 once the last round is complete, since no further match could have
    // raised it.
    slot["globalMatchesPlayedInTheRound"] = 1;
    EXPECT_FALSE(readEventSlot(slot, EventKind::league));
}
