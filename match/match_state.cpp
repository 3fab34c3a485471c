/*
 * Builds the start record of a match and rebuilds it for a rematch. resetMatchState makes a fresh
 * record from the old pitch type, speed multiplier and damping, copies the surviving fields into
 * it and replaces the whole state last. A field added to MatchState is therefore reset unless it
 * is also copied here.
 */
#include "match/match_state.h"

namespace velmora {

MatchState freshMatchState(const std::string& pitch, double speedMultiplier, double damping) {
    MatchState s;
    s.pitchType = pitch;
    s.speedMultiplier = speedMultiplier;
    s.playerLinearDamping = damping;
    const bool grass = pitch != "plastic";
    s.goalWidth = s.goalWidthP1 = s.goalWidthP2 = grass ? 220.0f : 200.0f;
    s.goalDepth = grass ? 36.0f : 30.0f;
    return s;
}

void resetMatchState(MatchState& state) {
    MatchState fresh = freshMatchState(state.pitchType, state.speedMultiplier, state.playerLinearDamping);
    fresh.goalWidth = state.goalWidth;
    fresh.goalDepth = state.goalDepth;
    // Both sides take the shared width, so a width changed for one side alone does not outlive the
    // match.
    fresh.goalWidthP1 = fresh.goalWidthP2 = state.goalWidth;
    fresh.lineThickness = state.lineThickness;
    fresh.goalPostThickness = state.goalPostThickness;
    fresh.distanceUnit = state.distanceUnit;
    fresh.infoAreaHeight = state.infoAreaHeight;
    fresh.playerLevel = state.playerLevel;
    fresh.neutralZoneTime = state.neutralZoneTime;
    fresh.randomCPUHorizMovement = state.randomCPUHorizMovement;
    fresh.previousYPos = state.previousYPos;
    fresh.crazyBallCounter = state.crazyBallCounter;
    fresh.teleportHasStarted = state.teleportHasStarted;
    fresh.plusPowerstickMultiplierAgainstCPU = state.plusPowerstickMultiplierAgainstCPU;
    fresh.swipe1counter = state.swipe1counter;
    state = fresh;
}

}  // namespace velmora
