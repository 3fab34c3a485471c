/*
 * Rebuilds a running cup or league from a saved slot in two stages. What the slot holds is written
 * into the event state first; the orders, the knockout aims and the end flag are then worked out
 * from that state. The sequence matters, because the second stage reads the teams, counters and
 * records that the first has just put back. The slot itself is only read.
 */
#include "tournament/resume.h"

#include "core/event_formats.h"
#include "tournament/cup_plan.h"

namespace velmora {
namespace {

// A kit colour read back is the named kit colour with the same components.
void restoreKitColour(const KitColours& kits, engine::Color& colour) {
    // A colour without a name, or a name without an entry, stays exactly as it was read.
    const std::string name = kits.kitColourName(colour);
    if (const engine::Color* named = name.empty() ? nullptr : kits.kitColour(name)) colour = *named;
}

// Steps shared by both kinds: settings, line-up, snapshots, difficulties, counters, results.
void copyCommon(EventState& g, const EventSlot& s, int records, const KitColours& kits) {
    g.globalNumberOfTeams = s.numberOfTeams;
    g.globalGroupStage = s.groupStage;
    g.globalExtras = s.extras;
    g.globalPitch = s.pitchType;
    // Draw slots count from 1 in the event state but from 0 in the slot's lists, which must hold
    // at least `numberOfTeams` entries.
    for (int i = 1; i <= s.numberOfTeams; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        g.globalTeamArray[i] = s.globalTeamArray[at];
        teamRecord team = s.globalTeamsDataItems[at];
        for (engine::Color* c : {&team.colour1, &team.colour2, &team.colour3, &team.colour4, &team.colour5})
            restoreKitColour(kits, *c);
        // Team records are keyed by team ID, not by draw slot: if draw slot 3 holds team 17, item
        // 2 of the snapshots becomes record 17.
        g.globalTeamsData[s.globalTeamArray[at]] = std::move(team);
    }
    for (int i = 1; i <= s.numberOfTeams; ++i)
        g.globalPlayerDifficulty[i] = s.globalPlayerDifficulty[static_cast<std::size_t>(i - 1)];
    g.globalCupRound = s.globalCupRound;
    g.globalTotalNumberOfCupMatches = s.globalTotalNumberOfCupMatches;
    g.globalNumberOfEventRounds = s.globalNumberOfEventRounds;
    g.globalMatchesPlayedInTheRound = s.globalMatchesPlayedInTheRound;
    g.globalMatchesPlayedInTheGroupArray = s.globalMatchesPlayedInTheGroupArray;
    g.globalMatchesPlayedInTheCup = s.globalMatchesPlayedInTheCup;
    g.globalHomeTeam = s.globalHomeTeam;
    g.globalAwayTeam = s.globalAwayTeam;
    g.globalSwappedPair = s.globalSwappedPair;
    // A saved list shorter than `records` ends the copy early, and the later records keep what the
    // state already had.
    for (int m = 1; m <= records && m <= static_cast<int>(s.globalMatchResults.size()); ++m)
        g.globalMatchResults[m] = s.globalMatchResults[static_cast<std::size_t>(m - 1)];
    g.globalMatchID = s.globalMatchID;
}

// The slot keeps the last result's regular-time and extra-time goals; the rest stays.
void copyLastResult(EventState& g, MatchResult& last, const EventSlot& s) {
    last.goals1 = s.globalGoalPlayer1;
    last.goals2 = s.globalGoalPlayer2;
    last.extraTimeGoals1 = s.globalGoalExtraTimePlayer1;
    last.extraTimeGoals2 = s.globalGoalExtraTimePlayer2;
    g.globalWinnerID = s.globalWinnerID;
}

}  // namespace

CupResume resumeCup(EventState& g, MatchResult& lastResult, const EventSlot& s, const KitColours& kits) {
    CupResume resume;
    // The full record range is needed even for a small cup: with 8 teams the group winners already
    // go to matches 77 and 78.
    copyCommon(g, s, kCupMatchRecords, kits);
    for (std::size_t group = 0; group < g.orderOfTeamsArray.size(); ++group)
        g.orderOfTeamsArray[group] = s.orderOfTeamsArray[group];
    g.globalCupStartVar = s.globalCupStartVar;
    resume.currentFixturesPage = s.currentFixtureRound;
    resume.fixturesPageOnView = s.fixtureRoundToSee;
    g.globalCurrentFixtureRound = s.currentFixtureRound;
    g.globalFixtureRoundToSee = s.fixtureRoundToSee;
    // Has to come before `cupLastMatchOf` below, which is handed the winner ID restored here.
    copyLastResult(g, lastResult, s);

    resume.cupOver = cupIsOver(g);
    resume.managerOrder = refreshManagerRanking(g);
    // With groups, rounds 1 to 3 are the group matchdays, so the aims wait for round 4.
    if (!g.globalGroupStage || g.globalCupRound > 3) resume.knockoutAims = setKnockoutAims(g);
    const CupPlan& plan = currentCupPlan(g);
    // `playOrder` counts from 0: after 5 matches the last one is entry 4. With none played the
    // index would fall below the list, so `lastMatch` stays empty.
    if (g.globalMatchesPlayedInTheCup > 0 && g.globalMatchesPlayedInTheCup <= plan.total) {
        const int last = plan.playOrder[static_cast<std::size_t>(g.globalMatchesPlayedInTheCup - 1)];
        resume.lastMatch = cupLastMatchOf(g, last, g.globalWinnerID);
    }
    g.global_continueCupWithLoadedData = false;
    return resume;
}

LeagueResume resumeLeague(EventState& g, MatchResult& lastResult, const EventSlot& s,
                          const KitColours& kits) {
    LeagueResume resume;
    g.globalLeagueRound = s.globalLeagueRound;
    g.globalRoundRobin = s.globalRoundRobin;
    copyCommon(g, s, leagueMatchCount(s.numberOfTeams, s.globalRoundRobin), kits);
    g.globalCupStartVar = s.globalCupStartVar;
    copyLastResult(g, lastResult, s);

    resume.leagueOver = leagueIsOver(g);
    // True keeps the saved positions. A saved round end would otherwise be counted twice: a team
    // that rose from 5 to 3 would get 3 for both places and lose its green arrow.
    resume.table = refreshLeagueTable(g, true);
    resume.managers = refreshManagerTable(g, true);
    resume.showsLastMatch = g.globalMatchID > 1;
    g.global_continueLeagueWithLoadedData = false;
    return resume;
}

}  // namespace velmora
