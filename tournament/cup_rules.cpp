/*
 * Takes a cup from one match to the next through the shared event state. `playNextCupMatch` loads
 * the current record's teams into the hand-over, then either simulates and books at once or leaves
 * the match to be played and booked later by `registerCupMatchResult`. Booking fills the record,
 * seats a knockout winner in the next round, updates points and ranking, and only then moves
 * `globalMatchID` on. Results arrive as played while records keep the fixture's order, so
 * `globalSwappedPair` must stay unchanged between dispatch and booking.
 */
#include "tournament/cup_rules.h"

#include <utility>

#include "core/league_booking.h"
#include "core/simulateCPUMatch.h"
#include "core/team_lookup.h"
#include "tournament/cup_plan.h"

namespace velmora {
namespace {

// The side as played that wins a knockout match level after extra time.
int shootOutSide(const EventState& g, int penaltyWinner, const DrawNumber& draw) {
    if (penaltyWinner == 1 || penaltyWinner == 2) return penaltyWinner;
    // No shoot-out decided it (a quit with level shoot-out goals): the computer side goes on,
    // as the quit forfeit has it; two humans toss a coin.
    const bool cpu1 = teamOrBlank(g, g.globalHomeTeam).computer;
    const bool cpu2 = teamOrBlank(g, g.globalAwayTeam).computer;
    // A human against the computer is dispatched as player 1, so the computer is side 2 and this
    // returns 2. Sides of the same kind go on to the draw.
    if (cpu1 != cpu2) return cpu1 ? 1 : 2;
    return draw(1, 2) == 1 ? 1 : 2;
}

void bookGroupMatch(EventState& g, const MatchResult& result, int m, CupBooking& booking) {
    const int g1 = result.goals1, g2 = result.goals2;
    const bool swapped = g.globalSwappedPair;
    // The table needs no turning, as each team is credited with its own goals. The record below
    // does: a swapped 3-1 is stored as 1-3.
    addTableResult(g.globalTeamsData[g.globalHomeTeam], g1, g2);
    addTableResult(g.globalTeamsData[g.globalAwayTeam], g2, g1);

    matchRecord& record = g.globalMatchResults[m];
    record.matchIsFinished = true;
    record.homeTeam90minScore = swapped ? g2 : g1;
    record.awayTeam90minScore = swapped ? g1 : g2;

    booking.group = groupOfGroupMatch(m);
    g.globalMatchesPlayedInTheGroupArray[static_cast<std::size_t>(booking.group - 1)] += 1;
    booking.groupRefresh = refreshGroupStandings(g, booking.group);
    booking.lastMatch = cupLastMatchOf(g, m, 0);
}

void bookKnockoutMatch(EventState& g, const MatchResult& result, int m, const DrawNumber& draw,
                       CupBooking& booking) {
    const int g1 = result.goals1, g2 = result.goals2;
    const int e1 = result.extraTimeGoals1, e2 = result.extraTimeGoals2;
    const int p1 = result.shootOutGoals1, p2 = result.shootOutGoals2;
    const bool swapped = g.globalSwappedPair;

    int side;
    bool level = false;
    if (g1 != g2) {
        // Sides here are as played, not as in the fixture. Extra-time goals can be compared alone
        // below because the earlier goals are level by then: 1-1 followed by 1-0 gives side 1.
        side = g1 > g2 ? 1 : 2;
    } else if (e1 != e2) {
        side = e1 > e2 ? 1 : 2;
    } else {
        side = shootOutSide(g, result.penaltyWinner, draw);
        level = true;
    }
    const int winnerID = side == 1 ? g.globalHomeTeam : g.globalAwayTeam;

    matchRecord& record = g.globalMatchResults[m];
    record.matchIsFinished = true;
    record.homeTeam90minScore = swapped ? g2 : g1;
    record.awayTeam90minScore = swapped ? g1 : g2;
    record.homeTeamExtraTimeScore = swapped ? e2 : e1;
    record.awayTeamExtraTimeScore = swapped ? e1 : e2;
    record.homeTeamPenaltyScore = swapped ? p2 : p1;
    record.awayTeamPenaltyScore = swapped ? p1 : p2;
    // An unswapped match decided on goals keeps the value handed in; `getMatchWinner` looks at it
    // only when the goal totals are level.
    record.winner = result.penaltyWinner;
    // A level record always names the fixture's side that went on; so does a swapped one.
    if (swapped || level) record.winner = record.homeTeamID == winnerID ? 1 : 2;

    booking.winnerID = winnerID;
    g.globalWinnerID = winnerID;
    // The final has no next slot, so `progressed` stays empty for it.
    if (auto next = nextRoundSlot(m)) {
        matchRecord& target = g.globalMatchResults[next->matchID];
        (next->side == 1 ? target.homeTeamID : target.awayTeamID) = winnerID;
        booking.progressed = SeatedTeam{next->matchID, next->side, winnerID};
    }
    // Reads the scores back from the stored record, so it has to come after they are written.
    booking.lastMatch = cupLastMatchOf(g, m, winnerID);
}

}  // namespace

CupLastMatch cupLastMatchOf(const EventState& g, int matchID, int winnerID) {
    CupLastMatch block;
    auto it = g.globalMatchResults.find(matchID);
    if (it == g.globalMatchResults.end()) return block;
    const matchRecord& m = it->second;
    block.homeName = teamOrBlank(g, m.homeTeamID).shortName2;
    block.awayName = teamOrBlank(g, m.awayTeamID).shortName2;
    block.homeGoals = m.homeTeam90minScore;
    block.awayGoals = m.awayTeam90minScore;
    if (matchID < kFirstKnockoutMatchID) {
        block.roundType = "Group";
        return block;
    }
    block.roundType = "Knockout";
    block.homeExtraTimeGoals = m.homeTeamExtraTimeScore;
    block.awayExtraTimeGoals = m.awayTeamExtraTimeScore;
    block.homeTeamID = m.homeTeamID;
    block.awayTeamID = m.awayTeamID;
    block.winnerID = winnerID;
    block.homePenaltyGoals = m.homeTeamPenaltyScore;
    block.awayPenaltyGoals = m.awayTeamPenaltyScore;
    return block;
}

bool cupIsOver(const EventState& g) {
    // Without this test a cup with no planned matches would count as over, since 0 >= 0.
    return g.globalTotalNumberOfCupMatches > 0 &&
           g.globalMatchesPlayedInTheCup >= g.globalTotalNumberOfCupMatches;
}

bool cupHasResultToBook(const EventState& g) {
    return g.globalMatchesPlayedInTheCup != 0 || g.globalCupStartVar;
}

std::optional<CupBooking> registerCupMatchResult(EventState& g, const MatchResult& result,
                                                 const DrawNumber& draw) {
    const CupPlan& plan = currentCupPlan(g);
    const int m = g.globalMatchID;
    if (cupIsOver(g) || plan.total == 0 || plan.orderIndexOf(m) < 0) return std::nullopt;
    // Makes a second booking of the same match change nothing. The plan check comes first, so an
    // ID outside the plan never reaches this lookup.
    if (g.globalMatchResults[m].matchIsFinished) return std::nullopt;

    CupBooking booking;
    booking.matchID = m;
    booking.page = plan.pageOfMatch[static_cast<std::size_t>(plan.orderIndexOf(m))];
    if (m < kFirstKnockoutMatchID) {
        bookGroupMatch(g, result, m, booking);
    } else {
        bookKnockoutMatch(g, result, m, draw, booking);
    }

    // Needs the finished record, and comes before the ranking so that the new order counts this
    // match's points.
    updateManagerPoints(g, g.globalMatchResults[m]);
    booking.managerOrder = refreshManagerRanking(g);

    g.globalMatchesPlayedInTheCup += 1;
    if (g.globalMatchesPlayedInTheCup < plan.total) {
        // The count of booked matches is also the zero-based index of the next one: after the
        // first booking it is 1, the second entry. After the last booking `globalMatchID` stays on
        // the match just booked.
        g.globalMatchID = plan.playOrder[static_cast<std::size_t>(g.globalMatchesPlayedInTheCup)];
    } else {
        booking.cupOver = true;
    }
    updateCupRound(g);
    booking.nextMatchID = g.globalMatchID;
    // Tests the round of the upcoming match, so `updateCupRound` must already have run.
    if (g.globalCupRound > 3) booking.knockoutAims = setKnockoutAims(g);
    return booking;
}

std::optional<CupBooking> simulateCupMatch(EventState& g, MatchResult& result, const DrawNumber& draw) {
    // Expects the teams and the swap flag already set in the hand-over; `result` is filled here
    // and then booked.
    simulateHandedMatch(result, g, SimulatedParts::decidingParts, draw);
    return registerCupMatchResult(g, result, draw);
}

CupDispatch playNextCupMatch(EventState& g, MatchResult& lastResult, const DrawNumber& draw) {
    CupDispatch dispatch;
    if (cupIsOver(g) || currentCupPlan(g).total == 0) return dispatch;
    const matchRecord& record = g.globalMatchResults[g.globalMatchID];
    g.globalHomeTeam = record.homeTeamID;
    g.globalAwayTeam = record.awayTeamID;
    const bool knockout = g.globalMatchID >= kFirstKnockoutMatchID;
    g.globalIsThereExtraTime = knockout;
    g.globalIsTherePenaltyShootout = knockout;
    // Cleared before the simulated branch too, or a swap left by an earlier match would turn this
    // result round when it is booked.
    g.globalSwappedPair = false;

    const bool homeCPU = teamOrBlank(g, g.globalHomeTeam).computer;
    const bool awayCPU = teamOrBlank(g, g.globalAwayTeam).computer;
    if (homeCPU && awayCPU) {
        dispatch.kind = DispatchKind::simulated;
        dispatch.booking = simulateCupMatch(g, lastResult, draw);
        return dispatch;
    }
    g.globalIsAgainstCPU = homeCPU || awayCPU;
    if (homeCPU) {
        // With computer team 5 at home to human team 9, the hand-over becomes 9 v 5. A 2-1 win for
        // the human is later stored as 1-2, and the record itself keeps its home and away teams.
        std::swap(g.globalHomeTeam, g.globalAwayTeam);
        g.globalSwappedPair = true;
    }
    // A shoot-out winner left by an earlier match must never decide this one.
    lastResult.penaltyWinner = 0;
    dispatch.kind = DispatchKind::play;
    return dispatch;
}

int getMatchWinner(const EventState& g, int matchID) {
    auto it = g.globalMatchResults.find(matchID);
    if (it == g.globalMatchResults.end() || !it->second.matchIsFinished) return 100;
    const matchRecord& m = it->second;
    // Shoot-out goals are left out of the totals, so a tie level after extra time falls through to
    // the stored `winner`. A drawn group match does too, and booking leaves that field as it was.
    const int home = m.homeTeam90minScore + m.homeTeamExtraTimeScore;
    const int away = m.awayTeam90minScore + m.awayTeamExtraTimeScore;
    if (home != away) return home > away ? 1 : 2;
    return m.winner;
}

}  // namespace velmora
