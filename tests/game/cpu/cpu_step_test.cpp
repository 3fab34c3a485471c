// The per-frame step around the computer's frame: the freeze, the divider global and the push.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/physics/physics_world.h"
#include "match/cpu_opponent.h"

namespace {

class CpuStep : public ::testing::Test {
protected:
    void SetUp() override {
        world.start();
        engine::BodyDef def;
        def.fixtures.push_back(engine::FixtureDef::box(80, 10));
        stick = world.addBody(nullptr, def);
        stick->setPosition(160, 145);
        g.global_CPUSpeedDivider = 250;
        g.global_CPUSpeedDividerBaseStored = 250;
    }

    // A restart gave the computer the ball: the ball rests 40 in front of its stick.
    velmora::CpuSituation restart() const {
        velmora::CpuSituation s;
        s.ballX = 160;
        s.ballY = 185;
        s.stickX = stick->position().x;
        s.stickY = stick->position().y;
        s.playerLevel = "EXPERT";
        s.baseSpeed = 315;
        return s;
    }

    velmora::Globals g;
    engine::PhysicsWorld world;
    engine::PhysicsBodyRef stick;
};

TEST_F(CpuStep, StandsFor700msAfterEachFreezeThenPushes) {
    velmora::CpuOpponent cpu(g);
    cpu.setTarget(160, 145);
    cpu.freeze(0);
    std::vector<int> pushing;
    for (int frame = 0; frame < 50; ++frame) {
        const double now = frame * engine::kFrameMs;
        if (cpu.frame(restart(), *stick, now).pushes) pushing.push_back(frame);
    }
    ASSERT_FALSE(pushing.empty());
    EXPECT_EQ(pushing.front(), 42);  // the first frame at 700 ms
    EXPECT_EQ(pushing.size(), 8u);
    // It aimed the whole time: a third of cw left of the ball, at its height.
    EXPECT_NEAR(cpu.memory().targetX, 130, 1e-4);
    EXPECT_DOUBLE_EQ(cpu.memory().targetY, 185);

    // A second freeze while one runs gets its own full 700 ms.
    cpu.freeze(1000);
    cpu.freeze(1500);
    EXPECT_TRUE(cpu.isFrozen(1700));
    EXPECT_TRUE(cpu.isFrozen(2199));
    EXPECT_FALSE(cpu.isFrozen(2200));
    cpu.reset();
    EXPECT_FALSE(cpu.isFrozen(1600));
}

TEST_F(CpuStep, PushesOnceAFrameAndWritesTheDivider) {
    velmora::CpuOpponent cpu(g);
    velmora::CpuSituation s = restart();
    s.computerGoals = 0;
    s.humanGoals = 2;  // EXPERT trailing by 2: bonus 75
    s.gameIsOn = true;
    s.ballVY = 250;  // away: back to (cx, L + 30), straight up from the stick
    const velmora::CpuFrame& f = cpu.frame(s, *stick, 0);
    EXPECT_DOUBLE_EQ(g.global_CPUSpeedDivider, 175);
    EXPECT_EQ(f.angle, 90);
    EXPECT_NEAR(f.forceY, -100 * 315.0 / 175, 1e-9);
    EXPECT_EQ(cpu.memory(), f.next);
    world.step(engine::kFrameMs);
    EXPECT_LT(stick->getLinearVelocity().y, 0);
    EXPECT_NEAR(stick->getLinearVelocity().x, 0, 1e-4);

    // Paused: nothing is written or pushed, the memory stays.
    const velmora::CpuMemory before = cpu.memory();
    g.global_CPUSpeedDivider = 1;
    s.gameIsPaused = true;
    EXPECT_FALSE(cpu.frame(s, *stick, 20).acts);
    EXPECT_DOUBLE_EQ(g.global_CPUSpeedDivider, 1);
    EXPECT_EQ(cpu.memory(), before);
}

}  // namespace
