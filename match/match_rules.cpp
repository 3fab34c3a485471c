/*
 * Turns team levels, difficulty words and the pitch type into the numbers a match runs on.
 * Difficulty words become ranks first, and the tuning, handicap and time-wasting rules work on
 * those ranks. setUpFor combines them into one result without touching shared state, while
 * applyCpuTuning writes the computer's ball and speed values into the live tuning. The kit
 * comparison stands apart from the rest.
 */
#include "match/match_rules.h"

#include <algorithm>

#include "core/globals.h"

namespace velmora {

namespace {

// Levels outside 1 to 6 take the nearest end, so the six-entry tables are never read out of
// bounds: 0 gives index 0 and 9 gives 5.
int levelIndex(int level) {
    return std::clamp(level, 1, 6) - 1;
}

}  // namespace

int difficultyRank(const std::string& word) {
    if (word == "EASY") return 1;
    if (word == "MEDIUM") return 2;
    if (word == "HARD") return 3;
    if (word == "EXPERT") return 4;
    return 0;
}

std::string sideDifficulty(const std::map<int, int>& teamArray, int numberOfTeams,
                           const std::map<int, std::string>& difficulties, int teamId) {
    std::string word;
    for (int slot = 1; slot <= numberOfTeams; ++slot) {
        auto team = teamArray.find(slot);
        if (team == teamArray.end() || team->second != teamId) continue;
        auto d = difficulties.find(slot);
        // The loop runs on after a match, so a team in several slots gets the last one's word, and
        // a last slot without an entry clears an earlier word.
        word = d == difficulties.end() ? std::string() : d->second;
    }
    return word;
}

double levelBaseSpeed(int level) {
    static constexpr double kBase[] = {35, 44, 52, 61, 70, 80};
    return kBase[levelIndex(level)];
}

double keeperImpulse(int level) {
    static constexpr double kLookup[] = {30, 38, 45, 53, 60, 80};
    return kLookup[levelIndex(level)] / 2;
}

// The values fill CpuTuning by position, so its field order must match. Rank 0, an unknown or
// empty word, yields nothing and setUpFor then leaves the computer's speed unscaled.
std::optional<CpuTuning> cpuTuningFor(int rank) {
    switch (rank) {
        case 1:
            return CpuTuning{0.55, 0.5, 320, 260, 310, 310};
        case 2:
            return CpuTuning{0.65, 0.6, 300, 260, 360, 340};
        case 3:
            return CpuTuning{0.8, 0.7, 300, 340, 390, 360};
        case 4:
            return CpuTuning{0.9, 0.8, 250, 390, 440, 390};
        default:
            return std::nullopt;
    }
}

// Slows only the side with the higher rank: 4 against 1 gives 0.7, while the other side's
// difference of -3 falls through to 1.
double handicapFactor(int ownRank, int otherRank) {
    switch (ownRank - otherRank) {
        case 1:
            return 0.9;
        case 2:
            return 0.8;
        case 3:
            return 0.7;
        default:
            return 1;
    }
}

double timeWastingLimit(bool grass, int rank) {
    const bool strict = rank >= 3;
    if (grass) return strict ? 4 : 5;
    return strict ? 2.5 : 3;
}

MatchSetUp setUpFor(const SetUpInput& in) {
    MatchSetUp out;
    out.baseSpeedP1 = levelBaseSpeed(in.homeLevel) * in.speedMultiplier;
    out.baseSpeedP2 = levelBaseSpeed(in.awayLevel) * in.speedMultiplier;
    const int h = difficultyRank(in.homeDifficulty), a = difficultyRank(in.awayDifficulty);
    // Against the computer the home word alone sets the tuning and both time limits. Between two
    // players each has their own: home level 3 on HARD against MEDIUM, multiplier 1, runs at 52 *
    // 0.9 = 46.8.
    if (in.versusCPU) {
        out.tuning = cpuTuningFor(h);
        if (out.tuning) out.baseSpeedP2 *= in.grass ? out.tuning->factorGrass : out.tuning->factorPlastic;
        out.timeWastingSecondsP1 = out.timeWastingSecondsP2 = timeWastingLimit(in.grass, h);
    } else {
        out.baseSpeedP1 *= handicapFactor(h, a);
        out.baseSpeedP2 *= handicapFactor(a, h);
        out.timeWastingSecondsP1 = timeWastingLimit(in.grass, h);
        out.timeWastingSecondsP2 = timeWastingLimit(in.grass, a);
    }
    out.goalKeeper1ImpulseValue = keeperImpulse(in.homeLevel);
    out.goalKeeper2ImpulseValue = keeperImpulse(in.awayLevel);
    out.matchLength = in.grass ? 90 : 40;
    out.matchExtraTime = in.grass ? 30 : 20;
    out.goalRushMaxValueToLaunch = in.grass ? 17000 : 7500;
    if (!in.homeDifficulty.empty()) out.playerLevel = in.homeDifficulty;
    return out;
}

void applyCpuTuning(MatchTuning& t, const CpuTuning& cpu) {
    t.global_CPUSpeedDivider = t.global_CPUSpeedDividerBaseStored = cpu.cpuSpeedDivider;
    t.global_BallBaseSpeed = t.global_BallBaseSpeedNormal = cpu.ballBaseSpeed;
    t.global_BallBaseSpeedPowerstick = cpu.ballBaseSpeedPowerstick;
    t.global_BallAllowedOverSpeed = cpu.ballAllowedOverSpeed;
}

// One colour must match exactly and the other be equal or the light and dark shade of one hue.
// Equal first colours with cBLUE against cDBLUE clash; two pairs that differ only in shade do not.
bool kitsClash(const KitColours& kits, const engine::Color& h1, const engine::Color& h3,
               const engine::Color& a1, const engine::Color& a3) {
    auto shades = [&kits](const engine::Color& x, const engine::Color& y) {
        auto pair = [&](const engine::Color& light, const engine::Color& dark) {
            return (x == light && y == dark) || (x == dark && y == light);
        };
        return pair(kits.cRED, kits.cDRED) || pair(kits.cGREEN, kits.cDGREEN) ||
               pair(kits.cBLUE, kits.cDBLUE);
    };
    return (h1 == a1 && h3 == a3) || (h1 == a1 && shades(h3, a3)) || (h3 == a3 && shades(h1, a1));
}

}  // namespace velmora
