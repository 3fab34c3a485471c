#pragma once
// The match's set-up as plain functions: each side's difficulty found through the line-up,
// the stick speeds by team level and difficulty, the tuning the computer's difficulty brings,
// the keeper impulses, the lengths and limits of the pitch, and the kit-clash rule.

#include <map>
#include <optional>
#include <string>

#include "engine/core/types.h"

namespace velmora {

struct KitColours;
struct MatchTuning;

// EASY 1, MEDIUM 2, HARD 3, EXPERT 4; anything else 0.
int difficultyRank(const std::string& word);

// The difficulty word of the last slot 1..numberOfTeams whose team is teamId; empty when
// the team stands in none of them.
std::string sideDifficulty(const std::map<int, int>& teamArray, int numberOfTeams,
                           const std::map<int, std::string>& difficulties, int teamId);

// Stick force scale before the speed multiplier, by team level 1..6.
double levelBaseSpeed(int level);
// The keeper's sideways push in the shoot-out, by team level 1..6.
double keeperImpulse(int level);

// What a human side's difficulty sets against the computer.
struct CpuTuning {
    double factorGrass, factorPlastic;
    double cpuSpeedDivider;
    double ballBaseSpeed, ballBaseSpeedPowerstick, ballAllowedOverSpeed;
};
std::optional<CpuTuning> cpuTuningFor(int rank);

// The higher-ranked side of a two-player match plays slower: 0.9, 0.8 or 0.7 of its speed for
// a gap of 1, 2 or 3 ranks; 1 for the lower side and for equal ranks.
double handicapFactor(int ownRank, int otherRank);

// Seconds the ball may stay in a side's half, by pitch and that side's difficulty rank.
double timeWastingLimit(bool grass, int rank);

struct SetUpInput {
    bool grass = true;
    bool versusCPU = false;
    int homeLevel = 1, awayLevel = 1;
    std::string homeDifficulty, awayDifficulty;  // empty when the side has none
    double speedMultiplier = 5;
};

struct MatchSetUp {
    double baseSpeedP1 = 0, baseSpeedP2 = 0;
    double timeWastingSecondsP1 = 5, timeWastingSecondsP2 = 5;
    double goalKeeper1ImpulseValue = 0, goalKeeper2ImpulseValue = 0;
    int matchLength = 90, matchExtraTime = 30;
    double goalRushMaxValueToLaunch = 17000;
    std::optional<std::string> playerLevel;  // the home side's word, when it has one
    std::optional<CpuTuning> tuning;         // against the computer with a home difficulty
};
MatchSetUp setUpFor(const SetUpInput& in);

// Writes the six tuning globals a computer match sets (the stored divider and the normal ball
// speed take the same values as the divider and the ball speed). Nothing restores them.
void applyCpuTuning(MatchTuning& tuning, const CpuTuning& cpu);

// Whether player 2's kit must swap its middle colour: colour 1 and 3 of each side.
bool kitsClash(const KitColours& kits, const engine::Color& h1, const engine::Color& h3,
               const engine::Color& a1, const engine::Color& a3);

}  // namespace velmora
