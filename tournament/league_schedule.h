#pragma once
// The league's fixed round-robin schedule of 4, 8 or 16 line-up slots, the numbering of its
// matches and its match records.

#include <vector>

#include "core/globals.h"

namespace velmora {

// A fixture by line-up slots, home first.
struct Pairing {
    int home = 0;
    int away = 0;
    friend bool operator==(const Pairing&, const Pairing&) = default;
};

// Round 1..2(N - 1) of the N-team table, its N/2 pairings in order; empty for an unknown size
// or round. Rounds 1..N-1 are the first half, the second half mirrors it with sides exchanged.
const std::vector<Pairing>& leagueRound(int teams, int round);
// Match ID of pairing k of round r: (r - 1) N/2 + k.
int leagueMatchID(int teams, int round, int pairing);

// A fixture of the running league: its record, round, pairing, slots and team IDs.
struct LeagueFixture {
    int matchID = 0;
    int round = 0;
    int pairing = 0;
    Pairing slots;
    int homeTeam = 0;
    int awayTeam = 0;
};
// The fixture of record 1..M of the league of this line-up.
LeagueFixture leagueFixture(const EventLineUp& lineUp, int matchID);
// Pairing `globalMatchesPlayedInTheRound` + 1 of round `globalLeagueRound`.
LeagueFixture nextLeagueFixture(const EventState& league);

// Fresh records 1..M (teams 0, scores 0, not finished; other IDs left as they are) and
// `globalMatchID` = 1; the round counters are left to the main menu's reset or the resume.
void createLeagueMatchRecords(EventState& league);

}  // namespace velmora
