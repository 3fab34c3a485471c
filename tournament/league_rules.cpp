/*
 * Takes the next league fixture, hands it to a simulated or played match through Globals, and
 * reports what its booking changed. playNextLeagueMatch fills the hand-over fields; two computer
 * teams go straight on to simulation and booking, while a match with a human is only paid for here
 * and comes back through takeInPlayedLeagueMatch. Either way the result ends in afterBooking,
 * which relies on globalMatchID having already moved past the booked match.
 */
#include "tournament/league_rules.h"

#include <utility>

#include "core/event_formats.h"
#include "core/league_booking.h"
#include "core/simulateCPUMatch.h"
#include "tournament/league_schedule.h"

namespace velmora {
namespace {

// An ID with no team record counts as a computer team, so by itself it never causes a charge.
bool isComputer(const Globals& g, int id) {
    auto it = g.globalTeamsData.find(id);
    return it == g.globalTeamsData.end() || it->second.computer;
}

int pitchPrice(const Globals& g) {
    return g.globalPitch == "plastic" ? g.global_indoorMatchPrice : g.global_outdoorMatchPrice;
}

// Everything after the counters, record and advance, the same for a played and a simulated match.
LeagueBooking afterBooking(Globals& g) {
    LeagueBooking booking;
    const int n = g.globalNumberOfTeams;
    booking.matchID = g.globalMatchID - 1;
    // Derived from the match ID, as the round counter may already stand on the next round: with 4
    // teams, match 3 is the first of round 2.
    booking.bookedRound = leagueRoundOfMatch(n, booking.matchID);
    booking.homeTeam = g.globalHomeTeam;
    booking.awayTeam = g.globalAwayTeam;
    booking.homeGoals = g.globalGoalPlayer1;
    booking.awayGoals = g.globalGoalPlayer2;
    booking.roundCompleted = g.globalMatchesPlayedInTheRound == 0;
    booking.leagueOver = endOfLeagueCheck(g);
    booking.table = refreshLeagueTable(g, false);
    if (booking.roundCompleted) booking.managers = refreshManagerTable(g, false);
    booking.nextMatchID = g.globalMatchID;
    return booking;
}

}  // namespace

int leagueMatchPrice(const Globals& g, int homeTeam, int awayTeam) {
    if (isComputer(g, homeTeam) && isComputer(g, awayTeam)) return 0;
    return pitchPrice(g);
}

// Charges without looking at the teams, so call it only for a match with a human in it.
bool payAndStartMatch(Globals& g) {
    const int price = pitchPrice(g);
    if (g.global_SilverCoins < price) return false;
    g.global_SilverCoins -= price;
    return true;
}

bool leagueIsOver(const Globals& g) {
    const int matches = leagueMatchCount(g.globalNumberOfTeams, g.globalRoundRobin);
    if (matches == 0) return false;
    // One record decides, because matches are dispatched in schedule order.
    auto it = g.globalMatchResults.find(matches);
    return it != g.globalMatchResults.end() && it->second.matchIsFinished;
}

bool endOfLeagueCheck(Globals& g) {
    const int rounds = leagueRoundCount(g.globalNumberOfTeams, g.globalRoundRobin);
    // With 6 rounds a counter of 7 goes back to 6; other values stay, so repeated calls change
    // nothing more.
    if (rounds > 0 && g.globalLeagueRound == rounds + 1) g.globalLeagueRound = rounds;
    return leagueIsOver(g);
}

bool leagueHasBookedMatch(const Globals& g) {
    return g.globalMatchID > 1;
}

std::optional<LeagueBooking> registerLeagueMatchResult(Globals& g) {
    // A refused booking must stop here: going on would score the previous match's round again when
    // the round counter is 0.
    if (!bookLeagueMatch(g)) return std::nullopt;
    return afterBooking(g);
}

std::optional<LeagueBooking> takeInPlayedLeagueMatch(Globals& g) {
    if (!leagueHasBookedMatch(g)) return std::nullopt;
    return afterBooking(g);
}

std::optional<LeagueBooking> simulateLeagueMatch(Globals& g, const DrawNumber& draw) {
    simulateCPUMatch(g, SimulatedParts::regularTime, draw);
    return registerLeagueMatchResult(g);
}

LeagueDispatch playNextLeagueMatch(Globals& g, const DrawNumber& draw) {
    LeagueDispatch dispatch;
    if (leagueIsOver(g) || !isLeagueFormat(g.globalNumberOfTeams, g.globalRoundRobin)) return dispatch;
    const LeagueFixture fixture = nextLeagueFixture(g);
    dispatch.price = leagueMatchPrice(g, fixture.homeTeam, fixture.awayTeam);
    // Tested before any hand-over field is written, so a refusal leaves the previous match's
    // values intact.
    if (g.global_SilverCoins < dispatch.price) {
        dispatch.kind = DispatchKind::notEnoughMoney;
        return dispatch;
    }
    g.globalHomeTeam = fixture.homeTeam;
    g.globalAwayTeam = fixture.awayTeam;
    g.globalIsThereExtraTime = false;
    g.globalIsTherePenaltyShootout = false;
    g.globalSwappedPair = false;

    const bool homeCPU = isComputer(g, fixture.homeTeam);
    const bool awayCPU = isComputer(g, fixture.awayTeam);
    if (homeCPU && awayCPU) {
        dispatch.kind = DispatchKind::simulated;
        dispatch.booking = simulateLeagueMatch(g, draw);
        return dispatch;
    }
    g.globalIsAgainstCPU = homeCPU || awayCPU;
    // Fixture 5 against 2 with 5 the computer's becomes 2 against 5, and the flag records that the
    // sides no longer match the schedule.
    if (homeCPU) {
        std::swap(g.globalHomeTeam, g.globalAwayTeam);
        g.globalSwappedPair = true;
    }
    if (!payAndStartMatch(g)) {
        dispatch.kind = DispatchKind::notEnoughMoney;
        return dispatch;
    }
    dispatch.kind = DispatchKind::play;
    return dispatch;
}

void createLeague(Globals& g) {
    createLeagueMatchRecords(g);
    g.globalNumberOfEventRounds = leagueRoundCount(g.globalNumberOfTeams, g.globalRoundRobin);
    setAimsByLevel(g, lineUpSlots(g, 1, g.globalNumberOfTeams));
}

}  // namespace velmora
