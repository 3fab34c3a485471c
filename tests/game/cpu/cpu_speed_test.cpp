// The computer's stick on the real physics facade: built as the match builds player 2's stick,
// pushed once a frame by the computer's per-frame step, its settled speed read off the body.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/stick_class.h"
#include "match/cpu_opponent.h"
#include "tests/support/game_harness.h"

namespace {

const std::array<engine::Color, 3> kKit = {engine::Color{0, 0, 1, 1}, engine::Color{1, 1, 1, 1},
                                           engine::Color{0, 0, 1, 1}};
// Base speed by team level before the speed multiplier of 5.
constexpr std::array<double, 7> kLevelBase = {0, 35, 44, 52, 61, 70, 80};

class CpuScene : public velmora::GameScene {
public:
    using velmora::GameScene::GameScene;
};

class CpuSpeed : public ::testing::Test {
protected:
    void SetUp() override {
        h.game().defineScene("cpu_test", [](engine::SceneEnv& env, velmora::Game& game) {
            return std::make_unique<CpuScene>(env, game);
        });
        h.game().changeScene("cpu_test");
        h.waitForScene("cpu_test");
        ASSERT_EQ(h.scene(), "cpu_test");
        scene = h.game().scenes().find("cpu_test");
        h.game().physics().start();
    }

    // Player 2's stick at `level` on the left of a long strip, pushed toward a target far to
    // the right at full horizontal weight (the ball runs away from the goal, so the defence
    // factor is 1); returns its speed after `frames` frames.
    double settledSpeed(const std::string& difficulty, double factor, double divider, int level,
                        int computerGoals, int humanGoals, int frames = 90) {
        velmora::Globals& g = h.g();
        g.global_CPUSpeedDivider = divider;
        g.global_CPUSpeedDividerBaseStored = divider;
        auto stick = scene->view().insert(velmora::createStick(h.game(), 180, "player2", kKit, level, scene));
        stick->x = 100;
        stick->y = 108;

        velmora::CpuOpponent cpu(g);
        cpu.memory().pitchSensorSpeedX = 100;  // full weight along x; dy stays 0, so a = 0 keeps it
        velmora::CpuSituation s;
        s.contentWidth = 3000;  // room to run for a second and a half without reaching the target
        s.limitDown = 78;
        s.limitUp = 238;
        s.drawnWidth = velmora::stickSize(level).imageWidth;
        s.stickWidth = stick->stickWidth;
        s.teamLevel = level;
        s.playerLevel = difficulty;
        s.computerGoals = computerGoals;
        s.humanGoals = humanGoals;
        s.gameIsOn = true;
        s.ballX = 1500;
        s.ballY = 400;
        s.ballVY = 250;  // away from the goal: target (cx, L + 30)
        s.baseSpeed = kLevelBase[static_cast<std::size_t>(level)] * 5 * factor;

        std::vector<double> pushed;
        auto listener = scene->onFrame([&](double now) {
            s.stickX = stick->x;
            s.stickY = stick->y;
            const velmora::CpuFrame& f = cpu.frame(s, *stick->body, now);
            pushed.push_back(f.forceX);
        });
        h.driver().frames(frames);
        h.game().runtime().frames().remove(listener);
        const double speed = stick->body->getLinearVelocity().x;
        EXPECT_EQ(static_cast<int>(pushed.size()), frames);
        EXPECT_NEAR(stick->body->getLinearVelocity().y, 0, 1e-3);
        EXPECT_LT(stick->body->position().x, 1500);
        stick->removeSelf();
        return speed;
    }

    testing_support::GameHarness h;
    engine::Scene* scene = nullptr;
};

struct Band {
    std::string difficulty;
    double factor, divider;  // grass computer factor and divider of the human's difficulty
    double lo, hi;           // settled speed at full weight, units/s
    int trailBy;             // a deficit that gives the largest catch-up bonus
};

const std::vector<Band> kBands = {
    {"EASY", 0.55, 320, 155, 165, 6},
    {"MEDIUM", 0.65, 300, 195, 210, 5},
    {"HARD", 0.8, 300, 240, 255, 3},
    {"EXPERT", 0.9, 250, 320, 345, 3},
};

// Every level of each difficulty settles inside its band, within 10 %; the largest catch-up
// bonus speeds it up by base / (base - bonus), at most 1.7 times.
TEST_F(CpuSpeed, SettlesInItsBandAtEveryLevelAndCatchesUpAtMost1point7Times) {
    std::printf("%-7s %5s %9s %9s %6s\n", "level", "team", "speed", "catch-up", "ratio");
    for (const Band& band : kBands) {
        for (int level = 1; level <= 6; ++level) {
            SCOPED_TRACE(band.difficulty + " level " + std::to_string(level));
            const double v = settledSpeed(band.difficulty, band.factor, band.divider, level, 0, 0);
            const double fast =
                settledSpeed(band.difficulty, band.factor, band.divider, level, 0, band.trailBy);
            std::printf("%-7s %5d %9.1f %9.1f %6.3f\n", band.difficulty.c_str(), level, v, fast, fast / v);
            EXPECT_GE(v, band.lo * 0.9);
            EXPECT_LE(v, band.hi * 1.1);
            const double bonus = velmora::cpuCatchUp(band.difficulty, 0, band.trailBy, 0, 90, 1).bonus;
            EXPECT_NEAR(fast / v, band.divider / (band.divider - bonus), 0.01);
            EXPECT_LE(fast / v, 1.7);
        }
    }
}

}  // namespace
