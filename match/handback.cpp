/*
 * Turns a finished match into a stored result and the name of the scene to leave to. handBackMatch
 * is the full route: writeResultGlobals settles the shoot-out winner and stores the result, a
 * league match is booked from that same result, and sceneAfterMatch picks the scene.
 * fillQuitMatchArray stands apart and copies the current goals into the quit record.
 */
#include "match/handback.h"

#include "core/globals.h"
#include "core/league_booking.h"

namespace velmora {

EndControls endControlsFor(const std::string& challenge) {
    if (challenge == "league") return {false, "BACK TO THE LEAGUE", true};
    if (challenge == "cup") return {false, "BACK TO THE CUP", true};
    return {true, "BACK TO MAIN MENU", false};
}

int shootOutWinner(int goals1, int goals2, const std::string& headOrTail) {
    if (goals1 != goals2) return goals1 > goals2 ? 1 : 2;
    if (headOrTail == "player1") return 1;
    if (headOrTail == "player2") return 2;
    return 0;
}

int penaltyWinnerOf(const MatchState& s) {
    return shootOutWinner(s.player1PenaltyGoals, s.player2PenaltyGoals, "");
}

MatchResult matchResultOf(const MatchState& s, int winnerBefore) {
    MatchResult r;
    r.goals1 = s.player1Goals;
    r.goals2 = s.player2Goals;
    r.extraTimeGoals1 = s.player1GoalsExtraTime;
    r.extraTimeGoals2 = s.player2GoalsExtraTime;
    r.shootOutGoals1 = s.player1PenaltyGoals;
    r.shootOutGoals2 = s.player2PenaltyGoals;
    const int winner =
        shootOutWinner(s.player1PenaltyGoals, s.player2PenaltyGoals, s.penaltyHeadOrTailWinner);
    // At 3:3 in the shoot-out with "player2" this is 2; with no toss winner it stays
    // `winnerBefore`.
    r.penaltyWinner = winner != 0 ? winner : winnerBefore;
    return r;
}

MatchResult writeResultGlobals(Globals& g, MatchState& s, const std::string& challenge) {
    // Goals alone decide here: at 0:0 with toss winner "player1" the state holds 0 but the result
    // below holds 1.
    s.penaltyWinner = penaltyWinnerOf(s);
    // The earlier winner must be read before storeMatchResult replaces it.
    const MatchResult result = matchResultOf(s, storedMatchResult(g).penaltyWinner);
    storeMatchResult(g, result);
    if (challenge == "cup") g.globalCupStartVar = true;
    return result;
}

std::string sceneAfterMatch(const std::string& challenge) {
    if (challenge == "league") return "league";
    if (challenge == "cup") return "cup";
    return "menu";
}

std::string handBackMatch(Globals& g, MatchState& s, const std::string& challenge) {
    const MatchResult result = writeResultGlobals(g, s, challenge);
    if (challenge == "league") bookLeagueMatch(g, result);
    return sceneAfterMatch(challenge);
}

void fillQuitMatchArray(Globals& g, const MatchState& s) {
    auto name = [&g](int id) {
        auto t = g.globalTeamsData.find(id);
        // An ID without a team gives an empty name.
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
