#pragma once
// Running a cup: the dispatch of its next match (to the match scene with the human as player 1,
// or simulated at once), the booking of a match's result, the progression through the rounds,
// the next match, and the winner of a record. Calls no display: a booking returns what it
// changed, and the cup screen refreshes from that.

#include <optional>
#include <string>
#include <vector>

#include "core/draw_source.h"
#include "core/globals.h"
#include "core/match_result.h"
#include "tournament/dispatch.h"
#include "tournament/manager_points.h"
#include "tournament/standings.h"

namespace velmora {

// The last-match block's values, in the fixture's orientation (the record's home team first).
struct CupLastMatch {
    std::string homeName, awayName;  // `shortName2`
    int homeGoals = 0, awayGoals = 0;
    std::string roundType;  // "Group" or "Knockout"
    // Knockout only, else 0:
    int homeExtraTimeGoals = 0, awayExtraTimeGoals = 0;
    int homeTeamID = 0, awayTeamID = 0, winnerID = 0;
    int homePenaltyGoals = 0, awayPenaltyGoals = 0;
    friend bool operator==(const CupLastMatch&, const CupLastMatch&) = default;
};
// The block of booked record m as its booking showed it (`winnerID` of a knockout match given).
CupLastMatch cupLastMatchOf(const EventState& cup, int matchID, int winnerID);

// What one booking changed.
struct CupBooking {
    int matchID = 0;
    int page = 0;               // the fixtures page (1-based) of the match: the current fixtures page now
    int group = 0;              // a group match's group, the current group now; 0 for a knockout match
    GroupRefresh groupRefresh;  // group match: order, positions moved, qualifiers
    int winnerID = 0;           // knockout match: `globalWinnerID`
    std::optional<SeatedTeam> progressed;  // knockout match but the final: the winner's seat
    CupLastMatch lastMatch;
    std::vector<int> managerOrder;
    bool cupOver = false;
    int nextMatchID = 0;
    std::optional<KnockoutLabels> knockoutAims;  // set when the next match is a knockout match
};

// Books `result` into match `globalMatchID` as played (`globalHomeTeam` is player 1; scores
// turned to the fixture's orientation when `globalSwappedPair`). A knockout match level after
// extra time takes the result's `penaltyWinner`; when that is neither 1 nor 2 the tie goes to
// the computer side, or with two humans to a coin toss on `draw`. Nothing is booked once the
// cup is over or when that record is already finished.
std::optional<CupBooking> registerCupMatchResult(EventState& cup, const MatchResult& result,
                                                 const DrawNumber& draw);

// Whether the cup screen's show has a handed-back result to book: a match has been booked
// before, or a played one has come back (`globalCupStartVar`).
bool cupHasResultToBook(const EventState& cup);
// Every match of the plan booked.
bool cupIsOver(const EventState& cup);

struct CupDispatch {
    DispatchKind kind = DispatchKind::none;
    std::optional<CupBooking> booking;  // simulated only
};
// The cup's PLAY NEXT MATCH: the teams of record `globalMatchID` into the hand-over, extra time
// and shoot-out for knockout matches only, the human as player 1 (`globalSwappedPair` when the
// home side is the computer's), the last result's `penaltyWinner` 0 for a played match; two
// computer teams are simulated into `lastResult` (extra time and shoot-out only where they
// decide) and booked.
CupDispatch playNextCupMatch(EventState& cup, MatchResult& lastResult, const DrawNumber& draw);

// The cup's simulated result of the teams in the hand-over, drawn into `result` and booked.
std::optional<CupBooking> simulateCupMatch(EventState& cup, MatchResult& result, const DrawNumber& draw);

// 1 home won, 2 away won (after extra time, else the shoot-out's `winner`), 100 not finished.
int getMatchWinner(const EventState& cup, int matchID);

}  // namespace velmora
