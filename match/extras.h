#pragma once
// The in-match extras as plain rules: the token and its re-placing, the draw of an extra at a
// token hit, each extra's effect and its per-frame work, and the reset that ends it. The state
// below holds the rules' fields (named as the match state names them) and the look the scene
// shows; each call says in its result what the scene must redo beyond copying that look.
//
// How the match scene drives it (only while `globalExtras` is set, but resetExtras always):
//   - Module load: state = freshExtrasState(pitch, globalExtras). setUpMatch (show and PLAY REMATCH):
//     resetExtras. PLAY REMATCH first calls rematchExtras (resetMatchState's share) and after
//     the set-up placeExtrasToken, then sets extrasToken.alpha to 0.7 (0 when extras are
//     off). Without extras the token has no body and stays at alpha 0.
//   - KICK OFF (startMatchPlay): placeExtrasToken; the token shows at 0.7 from the build.
//   - The ball's contact with "extrasToken": if tokenTakesHit(state), play kExtraActivatedSound
//     at once and run drawExtra 10 ms later (a timer). Apply its ExtraDraw (see there).
//   - The ball's contact with "player1" or "player2": powerstickTouch(state, tuning, side),
//     after `lastTouchBy` is set.
//   - The ball speed limiter: spendPowerstickBoost(state) tells whether to multiply the capped
//     velocity by 1.8 this frame.
//   - Every frame of phases 1 and 3, paused or not: updateExtrasFrame, right after the swipe
//     shadows follow their sticks (match loop step 5.2). Apply its ExtrasFrame.
//   - The restart after a goal: resetExtras, then placeExtrasToken and extrasToken.alpha 0.7
//     (extrasTimeLimitCounter is zeroed by the reset). The end of every period (endPeriod) and
//     the start of extra time: resetExtras; extra time then places the token and shows it.
//     The start of the shoot-out: extrasToken.alpha 0.
//   - prepareRestart (every restart in phases 1, 3, 5): while PHANTOM BALLS is in force,
//     scatterPhantomBalls, then put the ten balls on their new spots.
//   - placeBall(x, y): extrasBallPlaced(state, y, ...) gives the ball's alpha (INVISIBALL).
//
// Applying the look (after any call whose result flags it; all of it is cheap to copy):
//   token: extrasToken (x, y, rotation, alpha); its static sensor body moves with it.
//   glows: each side's `teslaBackground` shown while glowShown[side], its image turned to
//     glowRotation[side] (degrees); the group itself follows its stick (the scene).
//   sticks: each stick's linear damping = `playerLinearDamping` x dampingFactor[side].
//   shields: shield1 at (shields[0].x, H - 125), shield2 at (shields[1].x, 125), outline alpha
//     shieldStrokeAlpha, shown and its static body on while shields[i].shown.
//   phantomBalls: with phantomBallsShown, each ball put at phantomBallSpots[i] (1..5
//     "extraBallPlayer1" below the centre, 6..10 "extraBallPlayer2" above), shown, body on;
//     without, all ten hidden with their bodies off.
//   portals: teleportArray[i] at (x, y), turned to rotation, at alpha (0 hidden).
//   ball: alpha ballAlpha, every frame. ball: size ballSize, rebuilt at once at the pitch's
//     ballRadius(ballSize, grass), keeping velocity and listener.
//   goals: both goals redrawn at goalWidthP1 (bottom) and goalWidthP2 (top), then placeWalls
//     and placeGoals for the current zone.
//
// Randomness: every draw goes through a RandomSource (the game's generator, or a script).

#include <array>
#include <optional>
#include <string>

#include "core/globals.h"
#include "engine/core/types.h"
#include "match/random_source.h"

namespace velmora {

// Extra IDs: the index in `extrasArray`.
enum : int {
    kInvisiball = 1,
    kPowerstick = 2,
    kSlowMotion = 3,
    kQuickMotion = 4,  // never in force: the draw makes it POWERSTICK
    kShield = 5,
    kTeamMate = 6,  // never in force: the draw makes it POWERSTICK
    kPhantomBalls = 7,
    kBigBall = 8,
    kSmallBall = 9,
    kLargeGoal = 10,
    kMiniGoal = 11,
    kTeleportThree = 12,
    kCrazyBall = 13,
    kTeleportTwo = 14,
    kSlippery = 15,  // never drawn
};

// The names shown to the players, by ID (index 0 is unused).
extern const std::array<const char*, 16> extrasArray;

// Extra targets (`extraToWhichPlayers`).
enum : int { kTargetPlayer1 = 1, kTargetPlayer2 = 2, kTargetBoth = 3 };

// The content frame the extras are placed in. y grows downward.
struct ExtrasPitch {
    float width = 320, height = 480;  // W, H
    bool grass = true;
    float infoAreaHeight = 80;  // A
    float cx() const { return width / 2; }
    float cy() const { return height / 2; }
    float shieldY(int side) const { return side == 1 ? height - 125 : 125; }
};

// Goal widths; normal 220 (grass) or 200 (plastic).
float normalGoalWidth(bool grass);
float largeGoalWidth(bool grass);  // 270 or 250
float miniGoalWidth(bool grass);   // 160 or 140

// The goal widths both the extras and the goal rush change.
struct GoalWidths {
    float goalWidth = 220;  // the pitch's normal width
    float goalWidthP1 = 220, goalWidthP2 = 220;
};

struct ExtrasToken {
    float x = 0, y = 0;
    float rotation = 0;
    float alpha = 0.7f;  // 0 means taken: hits are ignored
};

struct ExtrasShield {
    float x = 160;
    std::string moveDirection = "right";  // shield1's decides for both
    bool shown = false;
};

struct ExtrasPortal {
    int id = 0;
    float x = 0, y = 0;
    float rotation = 0;
    float alpha = 0;
    bool isActive = false;
};

struct ExtrasState : GoalWidths {
    ExtrasPitch extrasPitch;

    // The match state's extras fields.
    bool extraIsActivated = false;
    int extraID = 0, previousExtraID = 0;
    int extraToWhichPlayers = 0;
    int extrasTimeLimitCounter = 0;
    bool allowExtraPowerstickSpeedOfTheBall = true;
    int ballSize = 2;
    double shieldStrokeAlpha = 0.7;
    bool teleportHasStarted = false;  // the portal latch
    int crazyBallCounter = 0;
    int teslaRotation = 0;

    // The look (index 0 is player 1's, 1 player 2's).
    ExtrasToken extrasToken;
    std::array<bool, 2> glowShown{};
    std::array<float, 2> glowRotation{};
    std::array<double, 2> dampingFactor{1, 1};
    std::array<ExtrasShield, 2> shields;
    bool phantomBallsShown = false;
    std::array<engine::Vec2, 10> phantomBallSpots{};
    std::array<ExtrasPortal, 3> teleportArray;
    float ballAlpha = 1;
};

// The start values for this pitch: shields at the centre moving right, portals 1..3 hidden,
// goal widths normal, the token at the centre at alpha 0.7 with extras on, else 0.
ExtrasState freshExtrasState(const ExtrasPitch& pitch, bool extrasOn = true);

// What the scene must redo after a call, beyond the look it copies every frame (ball alpha,
// shield places and outline, token turn, glow turns, portal turns).
struct ExtrasChange {
    bool ball = false;          // ballSize changed: rebuild the ball at once
    bool goals = false;         // goal widths changed: redraw, placeWalls, placeGoals(zone)
    bool phantomBalls = false;  // shown flag or spots changed
    bool shields = false;       // a shield's shown flag changed (body on or off)
    bool sticks = false;        // a damping factor changed
    bool glows = false;         // a glow's shown flag changed
    bool portals = false;       // portals placed, shown or hidden
    bool token = false;         // the token moved (its body too) or its alpha changed
    bool copies = false;        // token copies back off screen, labels hidden (reset)
    void merge(const ExtrasChange& other);
    bool any() const;
};

// The token copies' flight after a draw: copy 1 (player 1's side) when the target is 1 or
// both, copy 2 when it is 2 or both. Each copy jumps to the token's place and turn, then in
// kCopyFlightMs glides to (kCopyX, cy + 120) or (kCopyX, cy - 120), shrinking from 35 x 35 to
// 20 x 20, turning to 270 degrees and fading to alpha 0.4; its label, text `name` at size 13,
// stands along the left edge at (kCopyX, cy + 52.5) or (kCopyX, cy - 52.5), turned by 270
// degrees (read from bottom to top), and fades in to alpha 0.5 in the same 250 ms. At a reset
// both copies go back to x = -35 (35 x 35, alpha 0.7) and both labels are hidden.
inline constexpr double kCopyFlightMs = 250;
inline constexpr float kCopyX = 12;
struct TokenCopies {
    bool fly1 = false, fly2 = false;
    std::string name;
    float fromX = 0, fromY = 0, fromRotation = 0;
};

// The sound that plays 1300 ms after a draw, for whatever extra is in force then: the file,
// played `times` at once on free channels (0 times: nothing in force).
inline constexpr double kExtraSoundDelayMs = 1300;
struct ExtraSound {
    std::string file;
    int times = 0;
};
ExtraSound extraSound(const ExtrasState& state);
// The file of each extra's sound by ID (1..15); empty for any other ID.
const char* extraSoundFile(int extraID);
// Played at once when the ball touches the shown token.
inline constexpr const char* kExtraActivatedSound = "extra_activated_own.mp3";

// What drawExtra reads of the match as it stands.
struct ExtraDrawSituation {
    bool versusCPU = false;
    int area = 0;  // the zone code
    bool goalRushIsOn = false;
    int lastTouchBy = 0;                         // 0 nobody yet, 1 or 2
    float player1StickY = 0, player2StickY = 0;  // the sticks' centres along the pitch
};

struct ExtraDraw {
    ExtrasChange change;  // the reset's and the effect's, merged
    int extraID = 0;      // the extra now in force
    int target = 0;
    // SHIELD: 10 ms later call switchShieldOn(state, shieldSide) and apply its change.
    int shieldSide = 0;
    TokenCopies copies;
    // Start a kExtraSoundDelayMs timer that plays extraSound(state) when it fires.
};

// The token hit, 10 ms after the contact. Takes the match tuning for the reset's values.
ExtraDraw drawExtra(ExtrasState& state, MatchTuning& tuning, const ExtraDrawSituation& situation,
                    RandomSource& rng);

// A contact with the token counts only while it shows.
bool tokenTakesHit(const ExtrasState& state);

// The shield 10 ms after a SHIELD draw. Nothing when the extra has ended meanwhile, so a
// shield never outlives its extra.
ExtrasChange switchShieldOn(ExtrasState& state, int side);

// A stick's touch of the ball (side 1 or 2): the POWERSTICK rule. Clears the pending boost;
// while POWERSTICK is in force, a touch by a target raises `global_BallBaseSpeed` to
// `global_BallBaseSpeedPowerstick` and makes the boost due, a touch by the other side puts
// `global_BallBaseSpeedNormal` back.
void powerstickTouch(ExtrasState& state, MatchTuning& tuning, int side);

// The limiter's boost: true (and cleared) when due, so the limiter multiplies the velocity it
// capped by 1.8 once.
bool spendPowerstickBoost(ExtrasState& state);

// The token to a random spot away from the ball, and from the centre line while the clock
// stands. Two draws random(0, 100), x then y. The caller sets its alpha.
ExtrasChange placeExtrasToken(ExtrasState& state, engine::Vec2 ball, bool gameIsOn, RandomSource& rng);

// The ten phantom balls scattered: for i = 1..5, ball i at (W/6 i, cy + random(20, 80)), then
// ball 5 + i at (W/6 i, cy - random(20, 80)); shown. Used by the draw and by every restart
// while PHANTOM BALLS is in force.
ExtrasChange scatterPhantomBalls(ExtrasState& state, RandomSource& rng);

// The ball put at height ballY: while INVISIBALL is in force it takes its alpha without the
// fade (0.2 beyond the target's up line, else 1); otherwise 1. Sets and returns ballAlpha.
// p1LimitUp, p2LimitUp: the y of "p1LimitLineUp" and "p2LimitLineUp".
float extrasBallPlaced(ExtrasState& state, float ballY, float p1LimitUp, float p2LimitUp);

// What the per-frame step reads.
struct ExtrasFrameSituation {
    engine::Vec2 ball;      // the ball's centre
    engine::Vec2 velocity;  // its velocity, units/s
    float ballRadius = 14;
    bool gameIsOn = false, gameIsPaused = false;
    float p1LimitUp = 0, p2LimitUp = 0;  // y of "p1LimitLineUp", "p2LimitLineUp"
};

struct ExtrasFrame {
    ExtrasChange change;
    // TELEPORT: put the ball's centre here, keeping its velocity (from the loop, outside the
    // physics step).
    std::optional<engine::Vec2> ballMoveTo;
    // CRAZY BALL: give the ball this velocity.
    std::optional<engine::Vec2> ballVelocity;
};

ExtrasFrame updateExtrasFrame(ExtrasState& state, const ExtrasFrameSituation& situation, RandomSource& rng);

// Ends every extra: copies back, nothing in force, the normal ball base speed, ball alpha 1,
// glows hidden, stick damping back, shields and phantom balls off, ball size 2, goal widths
// normal (unless the goal rush holds them wide), portals hidden and the latch freed, both
// force dividers 15. Called by drawExtra first, by the restart after a goal, at the end of
// every period, at the start of extra time and by the set-up at each show and rematch.
ExtrasChange resetExtras(ExtrasState& state, MatchTuning& tuning, bool goalRushIsOn);

// PLAY REMATCH's share of resetMatchState: the extras fields back to their start values, but
// crazyBallCounter and teleportHasStarted, which a rematch keeps. The look is left to the
// reset that follows.
void rematchExtras(ExtrasState& state);

}  // namespace velmora
