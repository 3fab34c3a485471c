#pragma once
// Running a league: the price and dispatch of its next fixture (to the match scene with the
// human as player 1, or simulated at once), the booking of a simulated result, the taking in of
// a result the match scene booked, the round advance and the end of the league. Calls no
// display: each returns what it changed, and the league screen refreshes from that.

#include <optional>
#include <string>

#include "core/draw_source.h"
#include "core/globals.h"
#include "core/match_result.h"
#include "tournament/dispatch.h"
#include "tournament/manager_points.h"
#include "tournament/standings.h"

namespace velmora {

// What one booking changed.
struct LeagueBooking {
    int matchID = 0;
    int bookedRound = 0;  // the fixtures view shows it (round on view = bookedRound - 1)
    // The result block: player 1's team first, as the match was played.
    int homeTeam = 0, awayTeam = 0;
    int homeGoals = 0, awayGoals = 0;
    bool roundCompleted = false;
    bool leagueOver = false;
    LeagueTableRefresh table;
    std::optional<ManagerTableRefresh> managers;  // after a completed round
    int nextMatchID = 0;
};

// The two match prices, `global_outdoorMatchPrice` and `global_indoorMatchPrice`.
struct MatchPrices {
    int outdoor = 0;
    int indoor = 0;
};
// The pitch's price; 0 when both teams are computer teams.
int leagueMatchPrice(const EventState& league, const MatchPrices& prices, int homeTeam, int awayTeam);

struct LeagueDispatch {
    DispatchKind kind = DispatchKind::none;
    int price = 0;
    std::optional<LeagueBooking> booking;  // simulated only
};
// The league's PLAY NEXT MATCH: the next fixture into the hand-over (no extra time, no shoot-
// out), the human as player 1 (`globalSwappedPair` when the home side is the computer's), the
// price taken from `silverCoins` for a played match; two computer teams are simulated for 90
// minutes into `lastResult` and booked. With too few coins nothing changes; in a finished league
// nothing happens.
LeagueDispatch playNextLeagueMatch(EventState& league, MatchResult& lastResult, int& silverCoins,
                                   const MatchPrices& prices, const DrawNumber& draw);
// Takes the pitch's price from the silver coins; false (nothing taken) when they fall short.
bool payAndStartMatch(const std::string& pitch, int& silverCoins, const MatchPrices& prices);

// The league's simulated result of the fixture in the hand-over, drawn into `result` and booked.
std::optional<LeagueBooking> simulateLeagueMatch(EventState& league, MatchResult& result,
                                                 const DrawNumber& draw);
// Books the result's regular-time goals (the one league booking), then the round's end, the
// league's end, the table and, after a completed round, the manager points and ranking.
// Nothing when the league is over or the record is already booked.
std::optional<LeagueBooking> registerLeagueMatchResult(EventState& league, const MatchResult& result);
// The league screen's show after a played match, which the match scene has already booked
// (`bookLeagueMatch`) with `result`: the same table, manager and end steps as a simulated
// booking. Call it once per returned match, not on resume; nothing before the first booking.
std::optional<LeagueBooking> takeInPlayedLeagueMatch(EventState& league, const MatchResult& result);
// Whether the show has a played match to take in: a match has been booked.
bool leagueHasBookedMatch(const EventState& league);

// Past the last round the league is over: `globalLeagueRound` goes back to the last round.
// True when the league is over (now or before).
bool endOfLeagueCheck(EventState& league);
// The league's last record is booked.
bool leagueIsOver(const EventState& league);

// Fresh records, `globalMatchID` 1, `globalNumberOfEventRounds` the format's, aims by level.
void createLeague(EventState& league);

}  // namespace velmora
