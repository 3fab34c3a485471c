/*
 * Carries a match's outcome from its own state to the rest of the game. Two functions copy goals
 * from the match state into the shared globals, one for a result and one for a quit, while two
 * lookups on the challenge string choose the end controls and the next scene. No state is kept
 * here.
 */
#include "match/handback.h"

#include "core/globals.h"

namespace velmora {

EndControls endControlsFor(const std::string& challenge) {
    if (challenge == "league") return {false, "BACK TO THE LEAGUE", true};
    if (challenge == "cup") return {false, "BACK TO THE CUP", true};
    // Any string other than "league" or "cup" counts as a friendly, the same split sceneAfterMatch
    // makes, so label and destination agree.
    return {true, "BACK TO MAIN MENU", false};
}

int penaltyWinnerOf(const MatchState& s) {
    if (s.player1PenaltyGoals > s.player2PenaltyGoals) return 1;
    if (s.player2PenaltyGoals > s.player1PenaltyGoals) return 2;
    return 0;
}

void writeResultGlobals(Globals& g, MatchState& s, const std::string& challenge) {
    g.globalGoalPlayer1 = s.player1Goals;
    g.globalGoalPlayer2 = s.player2Goals;
    g.globalGoalExtraTimePlayer1 = s.player1GoalsExtraTime;
    g.globalGoalExtraTimePlayer2 = s.player2GoalsExtraTime;
    g.globalGoalPenaltyShootOutPlayer1 = s.player1PenaltyGoals;
    g.globalGoalPenaltyShootOutPlayer2 = s.player2PenaltyGoals;
    // A level shoot-out stores 0 here; a coin toss winner reaches only the global.
    s.penaltyWinner = penaltyWinnerOf(s);
    if (s.penaltyWinner != 0)
        g.globalPenaltyWinner = s.penaltyWinner;
    else if (s.penaltyHeadOrTailWinner == "player1")
        g.globalPenaltyWinner = 1;
    else if (s.penaltyHeadOrTailWinner == "player2")
        g.globalPenaltyWinner = 2;
    if (challenge == "cup") g.globalCupStartVar = true;
}

std::string sceneAfterMatch(const std::string& challenge) {
    if (challenge == "league") return "league";
    if (challenge == "cup") return "cup";
    return "menu";
}

void fillQuitMatchArray(Globals& g, const MatchState& s) {
    // Looks up with find because operator[] would insert a blank team for an unknown id.
    auto name = [&g](int id) {
        auto t = g.globalTeamsData.find(id);
        return t == g.globalTeamsData.end() ? std::string() : t->second.shortName2;
    };
    quitMatchRecord& q = g.global_quitMatchArray;
    q.homeTeamName = name(g.globalHomeTeam);
    q.awayTeamName = name(g.globalAwayTeam);
    q.homeTeamScore = s.player1Goals;
    q.awayTeamScore = s.player2Goals;
    q.homeTeamExtraTimeScore = s.player1GoalsExtraTime;
    q.awayTeamExtraTimeScore = s.player2GoalsExtraTime;
}

}  // namespace velmora
