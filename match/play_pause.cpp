// Pause, resume and quit in `play`: PAUSE ON/OFF, the app-suspend listener, RESUME, QUIT GAME
// with its question, and the scene method the question calls when it is confirmed.
//
// The match pauses through its scene: its timers, tweens and the computer's listener stand
// still and go on with their time left. The world is not the scene's, so it pauses beside it.
// The match loop runs on (it is not the scene's own), and what must not act while paused asks
// isPaused(): the swipes, which still hear touches, and the extras' counters.

#include "match/forfeit.h"
#include "match/handback.h"
#include "match/play.h"

namespace velmora {

bool play::clockRuns() const {
    // A stop already asked for (a goal, an out, a zone change, the end of a period) counts as
    // stopped: a pause then would be undone by the restart that is on its way.
    return s_.gameIsOn && !s_.pauseHasJustStarted && !s_.areaChangeInProgress;
}

void play::pauseMatch() {
    pause();
    physicsPause();
    s_.pauseHasJustStarted = true;
    s_.gameHasJustStarted = false;
    s_.player1TimeMinSavedForPause = s_.player1TimeMin;
    s_.player2TimeMinSavedForPause = s_.player2TimeMin;
    pauseSign_->show(!s_.versusCPU);
    quit_->isVisible = resume_->isVisible = true;
}

void play::resumeMatch() {
    resume();
    physicsResume();
    s_.gameHasJustStartedAfterPause = true;
    s_.pauseHasJustStarted = false;
    s_.player1TimeMin = s_.player1TimeMinSavedForPause;
    s_.player2TimeMin = s_.player2TimeMinSavedForPause;
    pauseSign_->isVisible = false;
    quit_->isVisible = resume_->isVisible = false;
}

void play::pauseButtonReleased() {
    quit_->isVisible = resume_->isVisible = false;
    quit_->started_on_the_button = resume_->started_on_the_button = false;
    // A match over (its reds forfeited it) stands still for good.
    switch (pauseOnOffAction(s_.gamePhase, clockRuns(), isPaused())) {
        case PauseAction::Pause:
            pauseMatch();
            break;
        case PauseAction::Resume:
            resumeMatch();
            break;
        case PauseAction::None:
            break;
    }
}

void play::pauseOnSuspend(engine::SystemEvent event) {
    if (event != engine::SystemEvent::ApplicationSuspend) return;
    const bool playing = s_.gamePhase == kRegularTime || s_.gamePhase == kExtraTime;
    if (playing && clockRuns() && !isPaused()) pauseMatch();
}

void play::offerQuit() {
    // The question was answered already: the match leaves on this frame's loop.
    if (s_.gamePhase == kLeaving) return;
    fillQuitMatchArray(g, s_);
    extras_->addQuitForfeit();
    g.global_WarningType = "quitmatch";
    game.openOverlay("warning", g.global_overlay_timer);
}

void play::quitMatchButtonPressed() {
    const MatchGoals goals = goalsAfterQuit(
        challenge_, g.global_quitMatchArray,
        {s_.player1Goals, s_.player2Goals, s_.player1GoalsExtraTime, s_.player2GoalsExtraTime});
    s_.player1Goals = goals.player1Goals;
    s_.player2Goals = goals.player2Goals;
    s_.player1GoalsExtraTime = goals.player1GoalsExtraTime;
    s_.player2GoalsExtraTime = goals.player2GoalsExtraTime;
    s_.gamePhase = kLeaving;
    game.audio().fadeOut(1, g.globalIsVolumeMuted ? 1 : 2000);
}

}  // namespace velmora
