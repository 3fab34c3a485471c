#pragma once
// What the helpers of the scene `play` (the shoot-out, the extras, the swipes) see of the
// match: the record every step shares, the hand-over it was read from, the world and the
// panels, where to build, what the scene owns for them, and the few steps of the match they
// set going. The scene is the only implementation; nothing else of it is theirs to reach.

#include <functional>
#include <string>

#include "core/globals.h"
#include "core/pitch.h"
#include "core/stick_class.h"
#include "engine/display/shapes.h"
#include "engine/physics/physics_body.h"
#include "engine/time/tweens.h"
#include "match/info_panel.h"
#include "match/match_state.h"
#include "match/pause_sign.h"
#include "match/referee_panel.h"
#include "match/zones.h"

namespace velmora {

class MatchHost {
public:
    // --- the hand-over, as the match read it when it loaded
    virtual const teamRecord& team(int side) const = 0;  // 1 home, 2 away
    virtual const std::string& challenge() const = 0;    // "friendly", "league" or "cup"
    virtual bool grass() const = 0;

    // --- the record of the match, and each side's steering state
    virtual MatchState& state() = 0;
    virtual const PlayerState& player(int side) const = 0;
    // Paused by PAUSE ON/OFF or an app suspend: the scene's timers, tweens and the computer
    // stand still; the match loop, the extras' frame among it, runs on.
    virtual bool paused() const = 0;

    // --- the world and the panels
    virtual Pitch& pitch() = 0;
    virtual Ball& ball() = 0;
    virtual Stick& stick(int side) = 0;
    // The shadow shown under a stick while a finger steers it, and the dashed half line.
    virtual engine::Group& shadow(int side) = 0;
    virtual engine::Group& halfLine() = 0;
    // The electric glow that follows each stick, masked to its shape.
    virtual engine::Group& glow(int side) = 0;
    // The shield bar before each side's goal, and its static body.
    virtual engine::RoundedRect& shield(int side) = 0;
    virtual engine::PhysicsBody& shieldBody(int side) = 0;
    virtual InfoPanel& infoPanel(int side) = 0;
    virtual RefereePanel& referee(int side) = 0;

    // --- where a helper builds: over the markings and the half line but under the ball; the
    // sticks' layer; the view itself, where each object stands above what was inserted before
    // it, and two things of it that the helpers' objects stay below.
    virtual engine::Group& markingsLayer() = 0;
    virtual engine::Group& sticksLayer() = 0;
    virtual engine::Group& frontLayer() = 0;
    virtual engine::Group& intro() = 0;
    virtual PauseSign& pauseSign() = 0;

    // --- made through the scene, so they go with it: bodies, the match's own timers (a
    // rematch cancels them), and tweens
    virtual engine::PhysicsBodyRef makeBody(const engine::DisplayRef& object, const engine::BodyDef& def) = 0;
    virtual void defer(double ms, std::function<void()> fn) = 0;
    virtual void animate(const engine::DisplayRef& object, engine::TweenParams params) = 0;
    // Every tween on the object ends where it stands.
    virtual void stopAnimation(const engine::DisplayObject* object) = 0;

    // --- steps of the match
    // The referee's banner with its whistle, strips and the ticker's score.
    virtual void showRefereeMessage(const std::string& message) = 0;
    // The restart's timer, as after a goal, an out or a card.
    virtual void scheduleRestart(Restart restart) = 0;
    virtual void prepareRestart(bool freezeComputer) = 0;
    virtual void placeBall(float x, float y) = 0;
    virtual void switchMatchInput(bool on) = 0;
    virtual void physicsPause() = 0;
    virtual void physicsResume() = 0;
    // Full time at once, with the phase button and, in a friendly, PLAY REMATCH: a decided
    // shoot-out, a forfeit.
    virtual void finishMatch() = 0;

protected:
    ~MatchHost() = default;
};

}  // namespace velmora
