#pragma once
// Quitting a match: the forfeit goals a league or cup match hands back, the draw made at every
// touch of QUIT GAME, the goals quitMatchButtonPressed takes back, and what PAUSE ON/OFF does.
//
// How the match scene drives it:
//   - QUIT GAME, on every touch event (began, moved, ended, cancelled): r = quitTouchDraw(the
//     game's generator, the device's epochSeconds()); a press also plays the click sound.
//   - QUIT GAME on release (the press began on it): fill `global_quitMatchArray` with the two
//     `shortName2` values and the goals as they stand (regular and extra time), then
//     addQuitForfeit(that record, the situation, the r of this release); set
//     `global_WarningType` "quitmatch" and open "warning" as a modal overlay with a fade of
//     `global_overlay_timer`. Cancelling returns to the paused match; the next QUIT GAME fills
//     the record afresh.
//   - quitMatchButtonPressed: goalsAfterQuit(mode, the record, the goals as they stand) gives
//     `player1Goals`, `player2Goals`, `player1GoalsExtraTime`, `player2GoalsExtraTime`; then
//     `gamePhase` 7 and the crowd on channel 1 fades to 0 over 1 ms when muted, else 2000 ms.
//     The match stays paused; no silver coin.
//   - PAUSE ON/OFF on release: hide QUIT GAME and RESUME and forget a press begun on them,
//     then do pauseOnOffAction(...).

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "engine/device/random.h"

namespace velmora {

// Goals the computer is given for a quit in regular time at clock minute M: on grass 10 in
// minutes 0-9 down to 1 from minute 90; on plastic 9 in minutes 0-4 down to 1 from minute 40.
int regularTimeForfeitGoals(bool grass, int matchTimeMin);
// For a quit in extra time (the clock runs on from the end of regular time): grass 3 below
// 100, 2 for 100-109, 1 from 110; plastic 4 below 45, 3 for 45-49, 2 for 50-54, 1 from 55.
int extraTimeForfeitGoals(bool grass, int matchTimeMin);

struct QuitSituation {
    std::string challenge;  // `globalChallengeType`: "friendly", "league" or "cup"
    bool versusCPU = false;
    int gamePhase = 1;
    bool grass = true;
    int matchTimeMin = 0;
};

// Adds the forfeit goals to a record filled with the goals as they stand. `r` is the draw of
// the release (0..100); it decides a level cup match between two humans: 50 or less the home
// side, else the away side gets one goal more. The computer's forfeit in a cup never leaves
// the period level: a level result gives it one goal more.
void addQuitForfeit(quitMatchRecord& record, const QuitSituation& situation, int r);

// The draw at a touch of QUIT GAME: the generator reseeded from the time in whole seconds,
// then random(0, 100). Two touches within one second draw the same number.
int quitTouchDraw(engine::Random& rng, std::int64_t epochSeconds);

struct MatchGoals {
    int player1Goals = 0, player2Goals = 0;
    int player1GoalsExtraTime = 0, player2GoalsExtraTime = 0;
    friend bool operator==(const MatchGoals&, const MatchGoals&) = default;
};
// In a league or cup the goals become the record's; a friendly keeps its own.
MatchGoals goalsAfterQuit(const std::string& challenge, const quitMatchRecord& record, const MatchGoals& now);

// PAUSE ON/OFF: pause while the clock runs and the match is not paused, resume while it is
// paused, else nothing. Nothing at all once the match is over (phases 6 and 7): a match ended
// by too many red cards stands paused and is never resumed.
enum class PauseAction { None, Pause, Resume };
PauseAction pauseOnOffAction(int gamePhase, bool gameIsOn, bool gameIsPaused);

}  // namespace velmora
