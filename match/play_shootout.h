#pragma once
// The penalty shoot-out inside the scene `play`: the four penalty controls, the panels'
// shoot-out layout, each kick laid out, run up, struck and booked on the pitch, and the winner
// banner. The rules (whose choice, the decision, one outcome per kick) are PenaltyShootout's;
// this is its host, and it copies the rules' state into the match state after every step so
// the hand-back and the tests read one record.

#include <array>
#include <memory>
#include <string>

#include "core/press_button.h"
#include "match/penalty_shootout.h"

namespace velmora {

class PlayScene;

class PlayShootout : public PenaltyShootoutHost {
public:
    // Builds the four controls, hidden, into the scene's view where the scene stands now.
    explicit PlayShootout(PlayScene& play);

    // PENALTY SHOOTOUT: the panels switch to the shoot-out layout; the loop sets up the first kick.
    void begin();
    // The match loop's step, every frame of phase 5.
    void step();
    // A contact of the ball in a shoot-out zone, by the other body's name.
    void contact(const std::string& otherName);
    // PLAY REMATCH: the rules back to their start, the controls hidden, the panels' match layout.
    void rematch();

    const PenaltyShootout& rules() const { return rules_; }
    // "penalty_buttons_left", "penalty_buttons_right", "penalty_buttons_up" or "penalty_buttons_random".
    PressButton& control(int index) const { return *controls_[static_cast<std::size_t>(index)]; }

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
    void showWinnerBanner(int winner);

    PlayScene& play_;
    PenaltyShootout rules_;
    // LEFT, RIGHT, UP (centre) and RANDOM.
    std::array<std::shared_ptr<PressButton>, 4> controls_;
    bool panelsSwitched_ = false;  // the panels show the shoot-out layout
};

}  // namespace velmora
