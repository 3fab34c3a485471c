/*
 * Builds the round-robin tables by recursion and turns match IDs into fixtures and back. The
 * tables hold line-up slots, not teams; leagueFixture looks the teams up in the line-up on each
 * call. Records, scoring and the next fixture depend on the numbering in leagueMatchID, so it and
 * leagueFixture must change together.
 */
#include "tournament/league_schedule.h"

#include "core/event_formats.h"

namespace velmora {
namespace {

using Rounds = std::vector<std::vector<Pairing>>;

// The first half of n slots: the two halves of the slots meet crosswise, then each half plays
// the schedule of half the size inside itself, both halves at once.
Rounds firstHalf(int n) {
    // The halving ends only at 2, so n must be a power of two. The h crosswise rounds and the h -
    // 1 inner ones make n - 1.
    if (n == 2) return {{{1, 2}}};
    const int h = n / 2;
    Rounds rounds;
    for (int r = 1; r <= h; ++r) {
        std::vector<Pairing> round;
        // Each round shifts the opponents by one slot, wrapping inside the upper half: for n = 4,
        // round 1 is 1-3 and 2-4, round 2 is 1-4 and 2-3.
        for (int i = 1; i <= h; ++i) round.push_back({i, h + ((i + r - 2) % h) + 1});
        rounds.push_back(round);
    }
    for (const auto& inner : firstHalf(h)) {
        std::vector<Pairing> round = inner;
        for (const Pairing& p : inner) round.push_back({p.home + h, p.away + h});
        rounds.push_back(round);
    }
    return rounds;
}

Rounds wholeTable(int n) {
    Rounds rounds = firstHalf(n);
    // Taken before the loop, which appends to the same vector.
    const std::size_t half = rounds.size();
    for (std::size_t r = 0; r < half; ++r) {
        std::vector<Pairing> mirrored;
        for (const Pairing& p : rounds[r]) mirrored.push_back({p.away, p.home});
        rounds.push_back(mirrored);
    }
    return rounds;
}

const Rounds& tableOf(int teams) {
    // Built once and kept, so leagueRound can return references into them.
    static const Rounds four = wholeTable(4), eight = wholeTable(8), sixteen = wholeTable(16), none;
    switch (teams) {
        case 4:
            return four;
        case 8:
            return eight;
        case 16:
            return sixteen;
        default:
            return none;
    }
}

int teamInSlot(const EventLineUp& g, int slot) {
    auto it = g.globalTeamArray.find(slot);
    return it == g.globalTeamArray.end() ? 0 : it->second;
}

}  // namespace

const std::vector<Pairing>& leagueRound(int teams, int round) {
    static const std::vector<Pairing> none;
    const Rounds& table = tableOf(teams);
    if (round < 1 || round > static_cast<int>(table.size())) return none;
    return table[static_cast<std::size_t>(round - 1)];
}

int leagueMatchID(int teams, int round, int pairing) {
    // With 8 teams, round 3, pairing 2 is 2 * 8 / 2 + 2 = 10; leagueFixture gets back (10 - 1) % 4
    // + 1 = 2.
    return (round - 1) * teams / 2 + pairing;
}

LeagueFixture leagueFixture(const EventLineUp& g, int matchID) {
    LeagueFixture f;
    const int n = g.globalNumberOfTeams;
    // Fewer than 2 teams would make the divisor n / 2 zero below.
    if (n < 2 || matchID < 1) return f;
    f.matchID = matchID;
    f.round = leagueRoundOfMatch(n, matchID);
    f.pairing = (matchID - 1) % (n / 2) + 1;
    const auto& round = leagueRound(n, f.round);
    // An unknown size or a round past the end gives an empty list; the slots and teams then stay
    // 0.
    if (f.pairing > static_cast<int>(round.size())) return f;
    f.slots = round[static_cast<std::size_t>(f.pairing - 1)];
    f.homeTeam = teamInSlot(g, f.slots.home);
    f.awayTeam = teamInSlot(g, f.slots.away);
    return f;
}

LeagueFixture nextLeagueFixture(const EventState& g) {
    return leagueFixture(
        g, leagueMatchID(g.globalNumberOfTeams, g.globalLeagueRound, g.globalMatchesPlayedInTheRound + 1));
}

void createLeagueMatchRecords(EventState& g) {
    const int matches = leagueMatchCount(g.globalNumberOfTeams, g.globalRoundRobin);
    for (int m = 1; m <= matches; ++m) g.globalMatchResults[m] = matchRecord{};
    g.globalMatchID = 1;
}

}  // namespace velmora
