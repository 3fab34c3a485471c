#pragma once
// The shapes of the game's events as constant data: the six cup formats in their one space of
// 79 match IDs (pages, play order, stage of a match ID) and the sizes of the leagues. The cup
// and league rules build on them, and the slot checks use them to judge a saved event.

#include <string>
#include <vector>

namespace velmora {

inline constexpr int kCupMatchRecords = 79;
inline constexpr int kFinalMatchID = 79;
inline constexpr int kFirstKnockoutMatchID = 49;
inline constexpr int kPlaceholderTeamID = 75;  // "Not Available", in every undecided cup slot

struct CupPage {
    std::string name;
    int firstMatchID = 0;
    int count = 0;
};

// The fixture plan of one format; never saved, always rebuilt from the format.
struct CupPlan {
    int teams = 0;
    bool groupStage = false;
    int total = 0;  // matches of the format (`globalTotalNumberOfCupMatches`)
    int firstMatchID = 0;
    std::vector<CupPage> pages;     // `pageNames` and `pageMatches`, page 1 first
    std::vector<int> playOrder;     // match IDs in playing order
    std::vector<int> pageOfMatch;   // per playOrder position, the page (1-based) holding it
    std::vector<int> groupOfMatch;  // per playOrder position of a group match, its group 1..8

    // Position (0-based) of a match ID in playOrder, or -1 when the format never plays it.
    int orderIndexOf(int matchID) const;
};

// The plan of 8, 16 or 32 teams with or without groups; any other format gives an empty plan
// (total 0, no pages).
const CupPlan& cupPlan(int teams, bool groupStage);
bool isCupFormat(int teams, bool groupStage);

// `globalCupRound` of a match ID: 1..3 group matchdays, 4 round of 32 .. 8 final; 0 outside 1..79.
int cupRoundOfMatch(int matchID);
// The group 1..8 of a group match 1..48, else 0.
int groupOfGroupMatch(int matchID);

// Leagues of 4, 8 or 16 teams, "single" or "double" round robin.
bool isLeagueFormat(int teams, const std::string& roundRobin);
// Rounds played: N - 1, twice that for "double"; 0 for an unknown format.
int leagueRoundCount(int teams, const std::string& roundRobin);
// Matches: N(N - 1) / 2, twice that for "double"; 0 for an unknown format.
int leagueMatchCount(int teams, const std::string& roundRobin);
// The round 1.. of a league match ID.
int leagueRoundOfMatch(int teams, int matchID);

}  // namespace velmora
