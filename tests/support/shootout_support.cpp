/*
 * Plays a penalty shoot-out through the controls and banners a player sees and reports what the
 * match state recorded for each kick. The calls build on one another: playToShootOut,
 * startShootOut, takeShootOut or single takeKick calls, then waitForWinnerBanner. controlsFor is
 * the gate inside them, so a kick or dive is tapped only once the controls are laid out for the
 * side that must choose. A wait that runs out comes back as false or as a kick that is not booked.
 */
#include "tests/support/shootout_support.h"

#include <cctype>

#include "match/play_extras.h"

namespace testing_support {

using velmora::MatchState;

bool playToShootOut(GameHarness& h, velmora::play& play, int minutes) {
    const MatchState& s = play.state();
    nudge(h, play, 1);
    if (minutes > 0) play.state().matchLength = minutes;
    // The ball is left alone: bookings and jolts would turn the level match into goals.
    play.extras().timeWastingOn = false;
    const bool over = h.driver().waitUntil(
        [&] { return s.gamePhase == velmora::kExtraTimeOver && buttonShown(h, "PENALTY SHOOTOUT"); }, 200000);
    // Reaching the phase is not enough: the goals of normal and extra time are added per side, so
    // 1+1 against 2+0 counts as level.
    return over && s.player1Goals + s.player1GoalsExtraTime == s.player2Goals + s.player2GoalsExtraTime;
}

bool startShootOut(GameHarness& h) {
    if (!h.driver().tapLabel("PENALTY SHOOTOUT")) return false;
    return h.driver().waitUntil([&] { return controlsFor(h, 1); }, 2000);
}

const engine::DisplayObject* penaltyControl(GameHarness& h, const char* name) {
    return matchScene(h) ? h.driver().findByLabel(name, {.includeHidden = true}) : nullptr;
}

bool controlsFor(GameHarness& h, int side) {
    const engine::DisplayObject* left = penaltyControl(h, kPenaltyLeft);
    if (!left) return false;
    // The controls turn to face the side that chooses: rotation 0 is side 1, 180 is side 2. The
    // left one is read on behalf of all four.
    const bool laidOut = side == 1 ? left->rotation == 0 : left->rotation == 180;
    return left->isVisible && laidOut && !matchScene(h)->state().penaltyAnimationOn;
}

std::string bannerName(const std::string& name) {
    std::string upper = name;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold in accented names.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool waitForWinnerBanner(GameHarness& h, const std::string& winnerName, WaitLimits limits) {
    const float cx = h.g().centreX;
    return h.waitUntil(
        [&] {
            const engine::DisplayObject* title = h.driver().findByLabel("THE WINNER ON PENALTIES:");
            const engine::DisplayObject* name = h.driver().findByLabel(bannerName(winnerName));
            return title && name && title->x == cx && name->x == cx;
        },
        limits);
}

KickTaken takeKick(GameHarness& h, velmora::play& play, const std::string& kick, const std::string& dive,
                   const std::function<void()>& duringRunUp) {
    const MatchState& s = play.state();
    KickTaken taken;
    taken.kicker = s.penaltyTaker == "player1" ? 1 : 2;
    const int keeper = 3 - taken.kicker;
    // Whose taps the kick waits for, in order: the kicker's, then the keeper's; the computer
    // (player 2) draws its own.
    std::vector<std::pair<int, std::string>> taps;
    if (!s.versusCPU || taken.kicker == 1) taps.emplace_back(taken.kicker, kick);
    if (!s.versusCPU || keeper == 1) taps.emplace_back(keeper, dive);
    for (const auto& [side, label] : taps) {
        // An early return leaves booked false, which is also what stops takeShootOut.
        if (!h.driver().waitUntil([&] { return controlsFor(h, side); }, 3000)) return taken;
        if (!h.driver().tapLabel(label)) return taken;
    }
    if (!h.driver().waitUntil([&] { return s.penaltyAnimationOn; }, 500)) return taken;
    if (duringRunUp) duringRunUp();
    const std::string& p1 = s.player1PenaltyDirection;
    const std::string& p2 = s.player2PenaltyDirection;
    taken.kick = taken.kicker == 1 ? p1 : p2;
    taken.dive = taken.kicker == 1 ? p2 : p1;

    const std::string takerBefore = s.penaltyTaker;
    const int roundBefore = s.penaltyRound;
    const int goalsBefore = taken.kicker == 1 ? s.player1PenaltyGoals : s.player2PenaltyGoals;
    const int otherBefore = taken.kicker == 1 ? s.player2PenaltyGoals : s.player1PenaltyGoals;
    auto kickerGoals = [&] { return taken.kicker == 1 ? s.player1PenaltyGoals : s.player2PenaltyGoals; };
    auto otherGoals = [&] { return taken.kicker == 1 ? s.player2PenaltyGoals : s.player1PenaltyGoals; };
    if (!h.driver().waitUntil([&] { return s.penaltyTaker != takerBefore || s.penaltyShootoutEnded; }, 6000))
        return taken;
    taken.scored = kickerGoals() == goalsBefore + 1;
    // Nothing more of this kick may count before the next set-up, 500 ms on.
    h.driver().wait(400);
    // The round moves on only after player 2's kick: in round 3, player 1's kick must leave it at
    // 3 and player 2's must make it 4.
    const int rounds = taken.kicker == 2 ? roundBefore + 1 : roundBefore;
    // Checked again after the extra wait. A goal counted twice fails here either way: if both came
    // before the first wait ended, scored is false and the tally is 2 ahead instead of 0.
    taken.booked = (s.penaltyTaker != takerBefore || s.penaltyShootoutEnded) && s.penaltyRound == rounds &&
                   kickerGoals() == goalsBefore + (taken.scored ? 1 : 0) && otherGoals() == otherBefore;
    return taken;
}

std::vector<KickTaken> takeShootOut(GameHarness& h, velmora::play& play, const std::vector<std::string>& p1,
                                    const std::vector<std::string>& p2) {
    std::vector<KickTaken> kicks;
    std::size_t next1 = 0, next2 = 0;
    const MatchState& s = play.state();
    while (!s.penaltyShootoutEnded && kicks.size() < 30) {
        const bool oneKicks = s.penaltyTaker == "player1";
        // Both lists advance on each kick, whoever takes it, so with {left, right} player 1 uses
        // left on the first kick and right on the second. Neither list may be empty, even the
        // computer's, as the index is taken modulo its size.
        const std::string& c1 = p1[next1++ % p1.size()];
        const std::string& c2 = p2[next2++ % p2.size()];
        const KickTaken k = oneKicks ? takeKick(h, play, c1, c2) : takeKick(h, play, c2, c1);
        kicks.push_back(k);
        if (!k.booked) break;
    }
    return kicks;
}

}  // namespace testing_support
