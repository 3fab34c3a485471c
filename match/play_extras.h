#pragma once
// The scene side of the extras, the goal rush, time wasting and cards in `play` (the last two
// in play_cards.cpp): the token, its flying copies, the phantom balls, the portals, the
// bumpers, the gauge and its letters, the side meters, the big cards and the electric band,
// all built into the scene's view and driven from the match loop, the ball's contacts and the
// restarts. The rules are the plain functions of extras, goal_rush and time_wasting; this part
// applies what they return.
//
// The extras and the goal rush keep their own state here and copy into `matchState` the
// fields other match code reads; time wasting works on `matchState`'s own fields. It reaches
// the match through MatchHost.

#include <array>
#include <memory>
#include <string>

#include "core/game.h"
#include "engine/audio/audio.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/physics/physics_body.h"
#include "match/extras.h"
#include "match/goal_rush.h"
#include "match/match_host.h"
#include "match/random_source.h"
#include "match/time_wasting.h"

namespace velmora {

class PlayExtras {
public:
    // At module load: the extras flag and the pitch as the hand-over has them now.
    PlayExtras(MatchHost& match, Game& game);

    // create: the display objects and their bodies, each into its layer.
    void build();
    // setUpMatch: every extra ended, the goal-rush thresholds for the pitch.
    void setUp();
    // resetExtras, wherever the match calls it.
    void reset();
    // startMatchPlay: the token to its first spot.
    void kickOff();
    // PLAY REMATCH: before the set-up, what the rematch puts back; after it, the token and
    // the displays of a fresh match.
    void rematchBefore();
    void rematchAfter();

    // The loop, phases 1 and 3: the extras' frame (with extras on), the goal-rush charge
    // (while the clock runs).
    void extrasFrame();
    void chargeGoalRush();
    // The limiter: whether the POWERSTICK boost is due this frame (then spent).
    bool boostDue();

    // The ball's contacts.
    void stickTouch(int side);
    void tokenContact();
    void bumperContact(const engine::PhysicsBody* body);

    // Restarts and layout.
    void atRestart();
    void afterGoalRestart();
    void ballPlaced(float y);
    void placeBumpers(int zone);

    // Periods: the end of each, and the start of extra time (3) or the shoot-out (5).
    void periodEnd();
    void nextPeriod(int phase);

    // --- time wasting, cards and the quit's forfeit (play_cards.cpp)
    // The loop, phases 1 and 3: the time-wasting step, after the extras' frame.
    void timeWastingFrame(double now);
    // Either side has as many red cards as the pitch allows: the match is forfeited.
    bool redCardsAtLimit() const;
    // The referee's strips for a card message, and the banner's hold for it.
    double refereeHold(const std::string& message) const;
    void refereeStrips(const std::string& message);
    // QUIT GAME: the draw of every touch, and the forfeit goals of a release.
    void quitTouch();
    void addQuitForfeit();

    // Tests and benchmarks: the rules' state, the look, and a scripted source in place of the
    // game's generator.
    const ExtrasState& extras() const { return ex_; }
    ExtrasState& extras() { return ex_; }
    const GoalRushState& goalRush() const { return gr_; }
    GoalRushState& goalRush() { return gr_; }
    void useRandomSource(std::shared_ptr<RandomSource> source);
    // The look after a change of the state from outside (tests): token, effects, goals.
    void applyAll();
    bool on() const { return on_; }
    // Off: the halves and the possession are still counted, but no jolt and no card come (for
    // tests that leave the ball alone for whole periods).
    bool timeWastingOn = true;
    int quitDraw() const { return quitDraw_; }

    engine::ImageRef token, copy1, copy2;
    engine::TextRef copyText1, copyText2;
    std::array<engine::ImageRef, 10> phantomBalls;
    std::array<engine::ImageRef, 3> portals;
    std::array<engine::ImageRef, 4> bumpers;
    engine::GroupRef gauge;
    engine::TextRef gaugeText;
    std::array<engine::TextRef, 8> letters;
    std::array<engine::RectRef, 2> meterFrames, meterFills;
    engine::RectRef yellowCard1, redCard1, yellowCard2, redCard2;
    engine::ImageRef electricity;

private:
    void apply(const ExtrasChange& change);
    void applyLook();
    void applyGoals();
    void mirror();
    void placeToken();
    void showToken(float alpha);
    void drawExtraNow();
    void flyCopies(const TokenCopies& copies);
    void startGoalRush();
    void showBumpers(bool shown);
    void playTimes(const std::string& file, int times);
    ExtrasFrameSituation frameSituation() const;
    // (play_cards.cpp)
    void setMeter(int side, int percent);
    void giveCard();
    void applyBooking(const Booking& booking);
    void forfeit(const Booking& booking);
    void flashCard(const engine::RectRef& card);

    MatchHost& match_;
    Game& game_;
    Globals& g_;
    bool on_ = false;
    bool grass_ = true;
    ExtrasState ex_;
    GoalRushState gr_;
    EngineRandomSource gameRng_;
    std::shared_ptr<RandomSource> script_;
    RandomSource* rng_;
    engine::PhysicsBodyRef tokenBody_;
    std::array<engine::PhysicsBodyRef, 10> phantomBodies_;
    std::array<engine::PhysicsBodyRef, 4> bumperBodies_;
    int quitDraw_ = 0;
};

}  // namespace velmora
