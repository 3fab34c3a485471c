/*
 * Settles what a quit costs and what the pause button does. The forfeit is worked out from the
 * clock minute and pitch type, then added to a quit record that already holds the current goals.
 * goalsAfterQuit later copies that record back as the match goals, so addQuitForfeit must run once
 * per freshly filled record, since a second run would add the goals again.
 */
#include "match/forfeit.h"

namespace velmora {

// Integer division makes the steps: minute 37 on plastic gives 9 - 7 = 2. Negative minutes count
// as 0, which keeps the result from exceeding the first step.
int regularTimeForfeitGoals(bool grass, int M) {
    if (M < 0) M = 0;
    if (grass) return M >= 90 ? 1 : 10 - M / 10;
    return M >= 40 ? 1 : 9 - M / 5;
}

int extraTimeForfeitGoals(bool grass, int M) {
    if (grass) {
        if (M < 100) return 3;
        return M < 110 ? 2 : 1;
    }
    if (M < 45) return 4;
    if (M < 50) return 3;
    return M < 55 ? 2 : 1;
}

void addQuitForfeit(quitMatchRecord& q, const QuitSituation& in, int r) {
    const bool regular = in.gamePhase == 1;
    const bool extra = in.gamePhase == 3;
    if (in.challenge == "league") {
        if (in.versusCPU && regular) q.awayTeamScore += regularTimeForfeitGoals(in.grass, in.matchTimeMin);
        return;
    }
    if (in.challenge != "cup") return;
    if (in.versusCPU) {
        if (regular) {
            q.awayTeamScore += regularTimeForfeitGoals(in.grass, in.matchTimeMin);
            // A leader can be caught exactly: 3-0 up on grass at minute 75, the forfeit of 3 makes
            // it 3-3, so this makes it 3-4.
            if (q.awayTeamScore == q.homeTeamScore) ++q.awayTeamScore;
        } else if (extra) {
            q.awayTeamExtraTimeScore += extraTimeForfeitGoals(in.grass, in.matchTimeMin);
            if (q.awayTeamExtraTimeScore == q.homeTeamExtraTimeScore) ++q.awayTeamExtraTimeScore;
        }
        return;
    }
    // Two humans: a level cup match needs a winner.
    if (regular && q.homeTeamScore == q.awayTeamScore) {
        ++(r <= 50 ? q.homeTeamScore : q.awayTeamScore);
    } else if (extra && q.homeTeamExtraTimeScore == q.awayTeamExtraTimeScore) {
        ++(r <= 50 ? q.homeTeamExtraTimeScore : q.awayTeamExtraTimeScore);
    }
}

int quitTouchDraw(engine::Random& rng, std::int64_t epochSeconds) {
    rng.seed(static_cast<std::uint64_t>(epochSeconds));
    return rng.random(0, 100);
}

MatchGoals goalsAfterQuit(const std::string& challenge, const quitMatchRecord& q, const MatchGoals& now) {
    if (challenge != "league" && challenge != "cup") return now;
    return {q.homeTeamScore, q.awayTeamScore, q.homeTeamExtraTimeScore, q.awayTeamExtraTimeScore};
}

// With the clock stopped, a paused match can still resume, but a new pause cannot begin.
PauseAction pauseOnOffAction(int gamePhase, bool gameIsOn, bool gameIsPaused) {
    if (gamePhase >= 6) return PauseAction::None;
    if (gameIsOn) return gameIsPaused ? PauseAction::Resume : PauseAction::Pause;
    return gameIsPaused ? PauseAction::Resume : PauseAction::None;
}

}  // namespace velmora
