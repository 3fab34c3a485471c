/*
 * Carries a running league from one fixture to the next. playNextLeagueMatch finds the fixture,
 * tests the coins and writes the pair into the shared EventState, then hands it over for play or
 * simulates and books it at once. Played and simulated results meet in afterBooking, which reads
 * counters the booking has already moved on, so it must run after its own booking and before the
 * next. createLeague comes first, once the line-up, team count and format are set.
 */
#include "tournament/league_rules.h"

#include <utility>

#include "core/event_formats.h"
#include "core/league_booking.h"
#include "core/simulateCPUMatch.h"
#include "tournament/league_schedule.h"

namespace velmora {
namespace {

// An ID with no team record counts as a computer team, so two such IDs make a free, simulated
// match.
bool isComputer(const TeamTable& g, int id) {
    auto it = g.globalTeamsData.find(id);
    return it == g.globalTeamsData.end() || it->second.computer;
}

// Everything after the counters, record and advance, the same for a played and a simulated match.
LeagueBooking afterBooking(EventState& g, const MatchResult& result) {
    // globalMatchID already names the next match, so the booked one is one less. Its round is
    // worked out from that ID because globalLeagueRound may have moved on: with 8 teams and
    // globalMatchID 5, match 4 was booked, the last of round 1.
    LeagueBooking booking;
    const int n = g.globalNumberOfTeams;
    booking.matchID = g.globalMatchID - 1;
    booking.bookedRound = leagueRoundOfMatch(n, booking.matchID);
    booking.homeTeam = g.globalHomeTeam;
    booking.awayTeam = g.globalAwayTeam;
    booking.homeGoals = result.goals1;
    booking.awayGoals = result.goals2;
    booking.roundCompleted = g.globalMatchesPlayedInTheRound == 0;
    booking.leagueOver = endOfLeagueCheck(g);
    // The table comes before the managers, whose scoring reads each team's position.
    booking.table = refreshLeagueTable(g, false);
    if (booking.roundCompleted) booking.managers = refreshManagerTable(g, false);
    booking.nextMatchID = g.globalMatchID;
    return booking;
}

// The pitch's price: outdoor on "grass", indoor on "plastic".
int pitchPrice(const std::string& pitch, const MatchPrices& prices) {
    // Every name other than "plastic" gets the outdoor price.
    return pitch == "plastic" ? prices.indoor : prices.outdoor;
}

}  // namespace

int leagueMatchPrice(const EventState& g, const MatchPrices& prices, int homeTeam, int awayTeam) {
    if (isComputer(g, homeTeam) && isComputer(g, awayTeam)) return 0;
    return pitchPrice(g.globalPitch, prices);
}

bool payAndStartMatch(const std::string& pitch, int& silverCoins, const MatchPrices& prices) {
    const int price = pitchPrice(pitch, prices);
    if (silverCoins < price) return false;
    silverCoins -= price;
    return true;
}

bool leagueIsOver(const EventState& g) {
    const int matches = leagueMatchCount(g.globalNumberOfTeams, g.globalRoundRobin);
    if (matches == 0) return false;
    // A missing last record counts as unfinished, and find does not create it.
    auto it = g.globalMatchResults.find(matches);
    return it != g.globalMatchResults.end() && it->second.matchIsFinished;
}

bool endOfLeagueCheck(EventState& g) {
    const int rounds = leagueRoundCount(g.globalNumberOfTeams, g.globalRoundRobin);
    // In a league of 6 rounds, a counter of 7 goes back to 6.
    if (rounds > 0 && g.globalLeagueRound == rounds + 1) g.globalLeagueRound = rounds;
    return leagueIsOver(g);
}

bool leagueHasBookedMatch(const EventState& g) {
    return g.globalMatchID > 1;
}

std::optional<LeagueBooking> registerLeagueMatchResult(EventState& g, const MatchResult& result) {
    if (!bookLeagueMatch(g, result)) return std::nullopt;
    return afterBooking(g, result);
}

// A completed round adds performance points to running totals, so a second call for the same match
// would count that round twice.
std::optional<LeagueBooking> takeInPlayedLeagueMatch(EventState& g, const MatchResult& result) {
    if (!leagueHasBookedMatch(g)) return std::nullopt;
    return afterBooking(g, result);
}

std::optional<LeagueBooking> simulateLeagueMatch(EventState& g, MatchResult& result, const DrawNumber& draw) {
    simulateHandedMatch(result, g, SimulatedParts::regularTime, draw);
    return registerLeagueMatchResult(g, result);
}

LeagueDispatch playNextLeagueMatch(EventState& g, MatchResult& lastResult, int& silverCoins,
                                   const MatchPrices& prices, const DrawNumber& draw) {
    LeagueDispatch dispatch;
    if (leagueIsOver(g) || !isLeagueFormat(g.globalNumberOfTeams, g.globalRoundRobin)) return dispatch;
    const LeagueFixture fixture = nextLeagueFixture(g);
    dispatch.price = leagueMatchPrice(g, prices, fixture.homeTeam, fixture.awayTeam);
    // Tested before the hand-over fields are written, so a refusal leaves both the league and the
    // coins as they were.
    if (silverCoins < dispatch.price) {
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
        dispatch.booking = simulateLeagueMatch(g, lastResult, draw);
        return dispatch;
    }
    g.globalIsAgainstCPU = homeCPU || awayCPU;
    if (homeCPU) {
        // Two computer teams have already returned above, so the other side is human and the swap
        // puts it in the home field.
        std::swap(g.globalHomeTeam, g.globalAwayTeam);
        g.globalSwappedPair = true;
    }
    if (!payAndStartMatch(g.globalPitch, silverCoins, prices)) {
        dispatch.kind = DispatchKind::notEnoughMoney;
        return dispatch;
    }
    dispatch.kind = DispatchKind::play;
    return dispatch;
}

void createLeague(EventState& g) {
    createLeagueMatchRecords(g);
    g.globalNumberOfEventRounds = leagueRoundCount(g.globalNumberOfTeams, g.globalRoundRobin);
    setAimsByLevel(g, lineUpSlots(g, 1, g.globalNumberOfTeams));
}

}  // namespace velmora
