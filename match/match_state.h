#pragma once
// The plain state of one match, `matchState`, and the per-side `playerState`: what the match
// code reads and writes every frame, apart from the display objects the scene holds. A
// rematch puts the record back to its start values, keeping the few fields it names.

#include <string>

#include "core/pitch_zones.h"

namespace velmora {

// Game phases.
enum : int {
    kRegularTime = 1,
    kRegularTimeOver = 2,
    kExtraTime = 3,
    kExtraTimeOver = 4,
    kShootOut = 5,
    kMatchOver = 6,
    kLeaving = 7,
};

struct MatchState {
    // Mode and set-up.
    bool versusCPU = false;
    std::string pitchType = "grass";
    bool isThereExtraTime = false;
    bool isTherePenaltyShootout = false;
    std::string playerLevel;
    int matchLength = 90;
    int matchExtraTime = 30;
    double timeWastingSecondsP1 = 5, timeWastingSecondsP2 = 5;
    double goalRushMaxValueToLaunch = 1;
    double goalRushMaxValueToLaunchReset = 1;
    double goalKeeper1ImpulseValue = 0, goalKeeper2ImpulseValue = 0;
    double speedMultiplier = 5;
    double playerLinearDamping = 30;

    // Phase and clock.
    int gamePhase = kRegularTime;
    bool gameIsOn = false;
    bool gameHasJustStarted = false;
    bool gameHasJustStartedAfterPause = false;
    bool pauseHasJustStarted = false;
    double gameTimeLastStart = 0;
    double gameTimeLastSum = 0;
    int matchTimeMin = 0, matchTimeSec = 0;
    int matchStoppageTimeMin = -1;
    bool indoorStoppageTimeIsActive = false;
    std::string indoorLastActionDirection;

    // Zone and touches.
    int area = kCentreZone;
    bool areaChangeInProgress = false;
    int lastTouchBy = 0;

    // Score and statistics.
    int player1Goals = 0, player2Goals = 0;
    int player1GoalsExtraTime = 0, player2GoalsExtraTime = 0;
    int player1Attacks = 0, player2Attacks = 0;
    int player1Corners = 0, player2Corners = 0;
    int player1TimeWasting = 0, player2TimeWasting = 0;
    long player1Possession = 0, player2Possession = 0, player1AND2Possession = 0;

    // Time wasting and cards.
    bool isBallOnPlayer1Half = true, isBallOnPlayer2Half = false;
    double player1TimeLastStart = 0, player2TimeLastStart = 0;
    double player1TimeMin = 0, player2TimeMin = 0;
    double player1TimeMinSavedForPause = 0, player2TimeMinSavedForPause = 0;
    int neutralZoneTime = 0;
    int player1YellowCards = 0, player2YellowCards = 0;
    int player1RedCards = 0, player2RedCards = 0;
    bool isYellowCardBeingGiven = false;
    int player1PowerPlay = 0, player2PowerPlay = 0;

    // Shoot-out.
    std::string penaltyTaker = "player1";
    int penaltyRound = 0;
    std::string penaltyPhase = "kicker";
    int player1PenaltyGoals = 0, player2PenaltyGoals = 0;
    std::string player1PenaltyDirection = "centre", player2PenaltyDirection = "centre";
    bool penaltyBeingTaken = false;
    bool penaltyAnimationOn = false;
    int penaltyAnimationCounter = 0;
    bool penaltyShootoutEnded = false;
    int penaltyWinner = 0;
    std::string penaltyHeadOrTailWinner;  // "player1", "player2" or empty

    // Extras.
    bool extraIsActivated = false;
    int extraID = 0, previousExtraID = 0;
    int extraToWhichPlayers = 0;
    int extrasTimeLimitCounter = 0;
    bool allowExtraPowerstickSpeedOfTheBall = true;
    double plusPowerstickMultiplierAgainstCPU = 1;
    int ballSize = 2;
    double shieldStrokeAlpha = 0.7;
    bool teleportHasStarted = false;
    int crazyBallCounter = 0;
    int teslaRotation = 0;

    // Goal rush.
    double goalRushValue = 0;
    double previousYPos = 0;
    bool goalRushIsOn = false;

    // Pitch.
    float goalWidth = 220, goalDepth = 36;
    float goalWidthP1 = 220, goalWidthP2 = 220;
    float lineThickness = 4, goalPostThickness = 4;
    float distanceUnit = 80;
    float infoAreaHeight = 80;
    float wallBounce = 1;

    // Input.
    float directionPixelLimit = 10;
    int swipe1counter = 0;
    int randomCPUHorizMovement = 4;
    float bottomButtons = 20;
};

// The start values with the pitch sizes of `pitch` ("grass" or "plastic").
MatchState freshMatchState(const std::string& pitch, double speedMultiplier, double damping);

// The rematch: every field back to its start value but the pitch sizes and the fields the
// rematch keeps (playerLevel, neutralZoneTime, randomCPUHorizMovement, previousYPos,
// crazyBallCounter, teleportHasStarted, plusPowerstickMultiplierAgainstCPU, swipe1counter).
void resetMatchState(MatchState& state);

struct PlayerState {
    double baseSpeed = 70;
    float stickWidth = 0;
    float targetX = 0, targetY = 0;
    double pitchSensorSpeedX = 0, pitchSensorSpeedY = 0;
    bool delayedCPU = false;  // player 2 only
};

}  // namespace velmora
