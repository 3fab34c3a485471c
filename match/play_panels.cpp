// What the panels and banners of `play` show: the three clocks, the stoppage indicators, the
// goals, player 2's panel or the computer's, the referee's banner, and SOUND ON/OFF.

#include "match/play.h"

namespace velmora {

// Carries the match's figures and messages to the panels, whichever of them is on view. The clocks
// and the stoppage time go to all three panels, while the goals go to the two players' panels.
// Which panel stands for player 2 depends on whether the computer plays, and the same flag decides
// between one referee banner and two.
void play::writeClocks(int minutes, int seconds) {
    panel1_->setTimer(minutes, seconds);
    panel2_->setTimer(minutes, seconds);
    cpuPanel_->setTimer(minutes, seconds);
}

void play::showStoppageOnPanels(int minutes) {
    for (auto& panel : {panel1_, panel2_}) {
        engine::Text& far = panel->text(kPanelFarStoppage);
        // The far label is text built here, so 3 minutes reads "+3"; the computer's panel gets
        // only the number.
        far.setText("+" + std::to_string(minutes));
        far.isVisible = true;
        panel->showStoppageTime(minutes);
    }
    cpuPanel_->showStoppageTime(minutes);
}

void play::hideStoppageOnPanels() {
    for (auto& panel : {panel1_, panel2_}) {
        panel->child(kPanelFarStoppage)->isVisible = false;
        panel->hideStoppageTime();
    }
    cpuPanel_->hideStoppageTime();
}

void play::showGoals() {
    // Goals of extra time are kept apart in the state and added just for display: 2 and 1 show as
    // 3. Shoot-out goals are not part of the sum.
    const int home = s_.player1Goals + s_.player1GoalsExtraTime,
              away = s_.player2Goals + s_.player2GoalsExtraTime;
    panel1_->setGoals(home, away);
    panel2_->setGoals(home, away);
}

void play::choosePlayer2Panel() {
    cpuPanel_->isVisible = s_.versusCPU;
    panel2_->alpha = s_.versusCPU ? 0 : 1;
    panel2_->isVisible = !s_.versusCPU;
    if (!s_.versusCPU) ticker_->hideScoreTicker();
}

void play::showRefereeMessage(const std::string& message) {
    if (message == "Kick Off" || message == "Goal!" || message == "Yellow card!" || message == "Red card!")
        game.audio().play(sounds_.whistleShort);
    extras_->refereeStrips(message);
    if (message == "Goal!" && s_.versusCPU)
        ticker_->refreshTickerScore(s_.player1Goals + s_.player1GoalsExtraTime,
                                    s_.player2Goals + s_.player2GoalsExtraTime);
    const float cx = static_cast<float>(g.centreX), cy = static_cast<float>(g.centreY);
    const double holdMs = extras_->refereeHold(message);
    auto slide = [&](RefereePanel& panel, float y) {
        // Without this cancel, a fade still waiting from the last message would take the new one
        // off early.
        env().tweens.cancel(&panel);
        panel.x = panel.restX;
        panel.y = y;
        panel.setMessage(message);
        engine::TweenParams in;
        in.x = cx;
        in.alpha = 0.8f;
        in.time = 150;
        tween(panel.shared_from_this(), in);
        engine::TweenParams out;
        out.alpha = 0;
        out.time = 1300;
        out.delay = holdMs;
        tween(panel.shared_from_this(), out);
    };
    if (s_.versusCPU) {
        env().tweens.cancel(referee2_.get());
        referee2_->x = referee2_->restX;
        slide(*referee1_, cy);
    } else {
        slide(*referee1_, referee1_->restY);
        slide(*referee2_, referee2_->restY);
    }
}

void play::soundButtonReleased() {
    engine::Audio& audio = game.audio();
    const bool mute = audio.masterVolume() != 0;
    audio.setMasterVolume(mute ? 0 : 1);
    // The flag must follow the volume, since startMatchPlay sets the master volume from it.
    g.globalIsVolumeMuted = mute;
}

}  // namespace velmora
