#pragma once
// The penalty shoot-out inside the scene `play`: the four penalty controls, the panels'
// shoot-out layout, each kick laid out, run up, struck and booked on the pitch, and the winner
// banner. The rules (whose choice, the decision, one outcome per kick) are PenaltyShootout's;
// this is its host, and it copies the rules' state into the match state after every step so
// the hand-back and the tests read one record. It reaches the match through MatchHost.

#include <array>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/press_button.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "match/match_host.h"
#include "match/penalty_shootout.h"

namespace velmora {

class PlayShootout : public PenaltyShootoutHost {
public:
    // Builds the four controls, hidden, and the winner banner's lines, waiting off screen,
    // into the match's front layer where it stands now.
    PlayShootout(MatchHost& match, Game& game);

    // PENALTY SHOOTOUT: the panels switch to the shoot-out layout; the loop sets up the first kick.
    void begin();
    // The match loop's step, every frame of phase 5.
    void step();
    // A contact of the ball in a shoot-out zone, by the other body's name.
    void contact(const std::string& otherName);
    // PLAY REMATCH: the rules back to their start, the controls hidden, the panels' match
    // layout, the banner stopped and off screen again.
    void rematch();

    const PenaltyShootout& rules() const { return rules_; }

    // PenaltyShootoutHost
    void placePenaltyButtons(const std::string& mode) override;
    void switchPenaltyPanels(const std::string& mode) override;
    void placePenaltyKick(int area, int kicker) override;
    void moveKicker(int kicker, double dy) override;
    void strikePenalty(engine::Vec2 ballForce, int keeper, std::optional<engine::Vec2> diveImpulse) override;
    void showPenaltyKick(int side, int goals, int square, bool scored) override;
    void scheduleNextPenalty(double delayMs) override;
    void penaltyShootoutDecided(int winner) override;
    int reseededRandom(int m, int n) override;

private:
    // The rules' fields written into the match state.
    void mirror();
    void parkWinnerLines();
    void showWinnerBanner(int winner);

    MatchHost& match_;
    Game& game_;
    Globals& g_;
    PenaltyShootout rules_;
    // LEFT, RIGHT, UP (centre) and RANDOM.
    std::array<std::shared_ptr<PressButton>, 4> controls_;
    // "THE WINNER ON PENALTIES:" and the winner's name, each on its band.
    engine::TextRef winnerText1_, winnerText2_;
    engine::RectRef winnerBand1_, winnerBand2_;
    bool panelsSwitched_ = false;  // the panels show the shoot-out layout
};

}  // namespace velmora
