#pragma once
// Swipe steering in the scene `play`: each player's swipe area, an invisible rectangle that
// still takes touches (player 1's the whole pitch against the computer), one finger followed
// per area, its moves summed over a frame into one push of the side's stick, the side's
// shadow shown while a finger steers. It reaches the match through MatchHost.

#include <array>

#include "core/game.h"
#include "engine/audio/audio.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "match/match_host.h"

namespace velmora {

class PlaySwipes {
public:
    // Builds both areas into the match's front layer where it stands now; the buzzers sound
    // when a finger crosses into the other player's half.
    PlaySwipes(MatchHost& match, Game& game, engine::Input& input, engine::Sound buzzer1,
               engine::Sound buzzer2);

    // Each area around the half line of the zone's limit lines; player 2's takes no touch
    // against the computer.
    void layOut();
    // Every frame of the loop: one push per area from the frame's whole movement.
    void applyPushes();
    // On from KICK OFF and again when extra time starts; off lets go of every finger.
    void switchOn(bool on);
    bool on() const { return on_; }

private:
    struct SwipeArea {
        int side = 1;
        engine::RectRef rect;
        bool following = false;
        int touchId = -1;
        engine::Vec2 last, pending;
    };
    bool handle(SwipeArea& area, const engine::TouchEvent& e);

    MatchHost& match_;
    Game& game_;
    Globals& g_;
    engine::Input& input_;
    engine::Sound buzzer1_, buzzer2_;
    std::array<SwipeArea, 2> areas_;
    bool on_ = false;
};

}  // namespace velmora
