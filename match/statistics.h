#pragma once
// What the match's panels write, as plain functions: the ball possession, the rows of the
// statistics block, the ticker's score digits, and the heading lines of the intro screen and
// of the computer's panel.

#include <array>
#include <string>
#include <vector>

#include "match/match_state.h"

namespace velmora {

// Whole percentages of player 1 and player 2: the strip counts half for each side, and the
// two always add up to 100. No frame counted yet shows 50 each.
struct Possession {
    int player1, player2;
};
Possession possessionPercent(long player1, long player2, long shared);

struct StatisticsRow {
    std::string home, label, away;
};
std::vector<StatisticsRow> statisticsRows(const MatchState& s, bool grass);

// The ticker's four digit groups (home tens, home units, away first, away second): the
// digit 0..9 each shows, or 10 for the unlit cell.
std::array<int, 4> tickerDigits(int homeGoals, int awayGoals);

// "R O U N D   7", "R O U N D   1 2".
std::string spacedNumber(int n);
std::string introTitle(const std::string& challenge);
std::string introStageLine(const std::string& challenge, int leagueRound, int cupRound);
std::string cpuPanelTitle(const std::string& challenge);

}  // namespace velmora
