#pragma once
// The goalkeeper training's rules as plain functions over plain numbers: which stage lays out
// how many shooters and walls, where they stand, how a shot is drawn, how the run speeds up,
// what a finished stage shows and when, and the texts the scene writes. The scene calls these
// and draws what they return.

#include <array>
#include <functional>
#include <string>

#include "engine/core/types.h"

namespace velmora::training {

inline constexpr int kBallsPerStage = 10;
inline constexpr int kLives = 5;
inline constexpr int kMaxShooters = 5;
inline constexpr double kStartPauseMs = 450;
inline constexpr double kStartSpeed = 2;
// A shot flies at this many units per second per speed factor.
inline constexpr double kUnitsPerSpeed = 200;
// The vertical part of every drawn shot before it is scaled to its speed.
inline constexpr int kShotDown = 200;

// 1 shooters only, 2 both shields stand, 3 shields and two teleports.
int stageType(int stage);
// 1 to 5, three stages each, the cycle starting again at stage 16.
int shooterCount(int stage);

// Where shooter k of n stands, from the centre of the base line, and how it is turned.
struct ShooterPlace {
    float dx, dy;  // from (centre, base line)
    float ballDx;  // the waiting ball, from the shooter, 20 below it
    float angle;   // added to the shooter's 180 degrees
};
const ShooterPlace& shooterPlace(int shooters, int k);
// The base line the shooters stand on: 375 above the bottom edge.
float shootersBaseLine(float height);
// Where ball k waits before its shooter.
engine::Vec2 ballWaitingPlace(int shooters, int k, float width, float height);

// The three ranges a shot's horizontal part is drawn from.
enum class ShotTable { Straight, Left, Right };
struct ShotRange {
    int from, to;  // inclusive
};
ShotRange shotRange(ShotTable table, int shooters, int k);
// The drawn choice 1 to 3 picks the table; a stage without walls always shoots straight.
ShotTable shotTable(int stageType, int choice);
// (x, 200) scaled to the run's speed: 200 x speed units per second, always downward.
engine::Vec2 shotVelocity(int x, double speed);
// A whole number from..to inclusive; the game's generator, or a script in tests.
using RandomRange = std::function<int(int from, int to)>;
// Ball k's shot: the choice 1 to 3 is drawn first, then x from its table's range.
engine::Vec2 drawShot(int stageType, int shooters, int k, double speed, const RandomRange& random);

// Teleports 1 and 2 around the shields' height: offsets from (centre, shield y).
struct TeleportSpots {
    engine::Vec2 first, second;
};
// Two y offsets in -50..20, then an x offset in -110..-60 and one in 60..110.
TeleportSpots drawTeleportSpots(const RandomRange& random);

// After each finished stage: 7 ms less between launches down to 100, 0.013 faster up to 5.
double nextPause(double pauseMs);
double nextSpeed(double speed);

// What a finished stage shows, and when its sounds, its extra life and START STAGE come.
enum class StageVerdict { WellDone, CleanSheet, ExtraLife };
StageVerdict stageVerdict(int saves, int balls, int missed);
struct VerdictTimes {
    double cleanSheetSoundMs = -1;  // -1: none
    double extraLifeMs = -1;        // the sound and the life back
    double startBackMs = 0;         // START STAGE starts sliding back
};
VerdictTimes verdictTimes(StageVerdict verdict);
inline constexpr double kStartSlideMs = 500;

// Texts of the scene.
std::string stageResultText(int saves, int balls);  // "7 / 10"
std::string startStageLabel(int stage);             // "START STAGE 3"
std::string scoreStripText(int score);              // "SCORE:12 "
// A new run blanks what a longer score left behind.
std::string newRunScoreStripText();  // "SCORE:0" and nine blanks

// The keeper's push base by its team's level 1 to 6, before the speed multiplier.
double keeperBaseSpeed(int level);

// The keeper may move sideways freely but up and down only within this band.
struct KeeperBand {
    float top, bottom;  // y limits: above top or below bottom it is put back
};
KeeperBand keeperBand(float height);

// The keeper's swipe: each step clamped to +-10 units, pushed by base x step / divider.
engine::Vec2 keeperPush(float dx, float dy, double baseSpeed, double forceDivider);
inline constexpr float kDirectionPixelLimit = 10;

// A launched ball that crawls this slowly downward this many frames running has come to rest:
// the physics reports an exact zero only once a body sleeps, many seconds later.
inline constexpr float kRestSpeed = 5;
inline constexpr int kRestFrames = 30;

}  // namespace velmora::training
