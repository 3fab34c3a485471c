#pragma once
// Matches for driven tests: the hand-over globals a match starts from (until team selection
// leads there), the scene opened and kicked off, its controls and swipe areas found on screen
// as a player finds them, and a helper that steers a side's stick at the ball through injected
// touches, at most 10 units a frame, for as long as a test likes.

#include <string>

#include "match/play.h"
#include "tests/support/game_harness.h"

namespace testing_support {

struct MatchSetup {
    int home = 4, away = 11;
    std::string pitch = "grass";
    std::string challenge = "friendly";
    bool againstCPU = false;
    bool extraTime = false, shootOut = false;
    bool extras = false;
    std::string homeDifficulty = "MEDIUM", awayDifficulty = "MEDIUM";
};

// Writes the hand-over globals and the two-slot line-up.
void setHandOver(velmora::Globals& g, const MatchSetup& setup);
// Enters `play` and waits for the change; nullptr when it did not open.
velmora::play* openMatch(GameHarness& h, const MatchSetup& setup = {});
// The match scene while one is built (on screen or on its way); nullptr otherwise.
velmora::play* matchScene(GameHarness& h);
// Taps KICK OFF and waits for the intro to fade and the loop to start, and no less than 450 ms:
// the match tests' timings and shots count from there.
void kickOff(GameHarness& h, velmora::play& play);

// Steps until the referee's banners (one against the computer) have slid in to the middle.
bool waitForBanner(GameHarness& h, velmora::play& play, WaitLimits limits = {});
// Steps until the restart after a zone change, a goal, an out or a card has run: the ball and
// the sticks on their spots for the next touch.
bool waitForRestart(GameHarness& h, velmora::play& play, WaitLimits limits = {});

// The match's controls by the captions a player reads: the pause's two, the friendly's
// rematch, and the phase button's ("START EXTRA TIME", "PENALTY SHOOTOUT", "BACK TO MAIN MENU",
// "BACK TO THE LEAGUE", "BACK TO THE CUP").
inline constexpr const char* kKickOff = "KICK OFF";
inline constexpr const char* kQuitGame = "Q U I T   G A M E";
inline constexpr const char* kResume = "R E S U M E";
inline constexpr const char* kPlayRematch = "PLAY REMATCH";
// The match's button with this caption, shown or hidden; nullptr when none has it.
engine::Button* captioned(GameHarness& h, const std::string& caption);
// Whether the button with this caption is there and shown (its own flag, as the scene sets it).
bool buttonShown(GameHarness& h, const std::string& caption);
// Steps until that button is shown.
bool waitForButton(GameHarness& h, const std::string& caption, WaitLimits limits = {});
// The strip of the pitch a side's finger steers its stick in ("swipeRect1", "swipeRect2"),
// drawn transparent; nullptr when no match is on screen.
const engine::DisplayObject* swipeRect(GameHarness& h, int side);
// Where that strip lies now: it follows the zone in play.
engine::Bounds swipeArea(GameHarness& h, int side);

// A finger on one side's swipe area, pushing its stick at the ball each frame: from behind the
// ball, so the stick kicks it towards the other goal. Lifts and lands again at the area's
// middle before it would leave the area.
class BallChaser {
public:
    BallChaser(GameHarness& h, velmora::play& play, int side, int fingerId);
    // Queues this frame's touch; the caller then steps the frame (or use run()).
    void steer();
    void lift();
    // Steers (every chaser given) and steps, frame after frame, until done() or maxFrames.
    template <class Done>
    static int run(GameHarness& h, std::initializer_list<BallChaser*> chasers, int maxFrames, Done done);

private:
    GameHarness& h_;
    velmora::play& play_;
    const engine::DisplayObject* area_;
    int side_, finger_;
    bool down_ = false;
    bool charging_ = false;
    float x_ = 0, y_ = 0;
};

template <class Done>
int BallChaser::run(GameHarness& h, std::initializer_list<BallChaser*> chasers, int maxFrames, Done done) {
    int frames = 0;
    while (frames < maxFrames && !done()) {
        for (BallChaser* c : chasers) c->steer();
        h.driver().frames(1);
        ++frames;
    }
    return frames;
}

// A finger of its own id: pressed, moved or released, and one frame run.
void finger(GameHarness& h, int id, engine::TouchPhase phase, float x, float y);
// A finger pressed at (x, y) and moved by (dx, dy) each frame for `frames` frames, then
// lifted where it stopped.
void fingerDrag(GameHarness& h, int id, float x, float y, float dx, float dy, int frames);
// The side's finger (of the side's own id) moves its stick gently at the ball: the clock
// starts and the ball rolls slowly towards the other stick.
void nudge(GameHarness& h, velmora::play& play, int side);
// The side's finger touches the ball lying before its stick so softly that it stays in that
// side's half; the clock starts.
void touchSoftly(GameHarness& h, int side);
// The ball laid still in the side's half, clear of both sticks; the frame is not stepped.
void layBallInHalf(GameHarness& h, velmora::play& play, int side);
// A tap (mouse) on the middle of an object as it stands on screen.
void tapObject(GameHarness& h, const engine::DisplayObject& object);

}  // namespace testing_support
