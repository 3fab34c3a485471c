#pragma once
// The end of a match as plain functions: the end controls by mode, the hand-back of its
// result, the scene the match leaves to, and the result line that quitting offers. A league
// match played by a human is booked by the league's one booking in core.

#include <string>

#include "core/match_result.h"
#include "match/match_state.h"

namespace velmora {

struct Globals;

struct EndControls {
    bool rematchShown;
    std::string endLabel;
    bool storeCoinsNow;  // league and cup store the count at once; a friendly at the menu
};
EndControls endControlsFor(const std::string& challenge);

// 1 or 2 for the side with more shoot-out goals, else 0.
int penaltyWinnerOf(const MatchState& s);

// The side a shoot-out went to: more goals, else the coin toss's winner ("player1" or
// "player2"), else 0.
int shootOutWinner(int goals1, int goals2, const std::string& headOrTail);

// The result as the match stands: its goals, and the shoot-out's winner, else the coin toss's,
// else `winnerBefore` (the one the match found).
MatchResult matchResultOf(const MatchState& s, int winnerBefore);

// The one place a match writes its result: `penaltyWinner` of the state set from the shoot-out
// goals, the result stored and, in a cup, `globalCupStartVar` set. Returns what it stored.
MatchResult writeResultGlobals(Globals& g, MatchState& s, const std::string& challenge);

// "league", "cup" or "menu".
std::string sceneAfterMatch(const std::string& challenge);

// Leaving the match: the result written, a league match booked at once; returns the scene
// to change to.
std::string handBackMatch(Globals& g, MatchState& s, const std::string& challenge);

// Fills `global_quitMatchArray` with the names and the goals as they stand.
void fillQuitMatchArray(Globals& g, const MatchState& s);

}  // namespace velmora
