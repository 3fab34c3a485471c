#pragma once
// A match with extras on (or off), opened on a 320 x 480 screen, with a scripted random source
// for the extras' draws and a few moves the extras tests make.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/game/extras/scripted_random.h"
#include "tests/support/match_support.h"

namespace extras_play {

using namespace testing_support;
using namespace velmora;

class ExtrasPlay : public ::testing::Test {
protected:
    velmora::play& open(MatchSetup setup = {}, bool extras = true) {
        setup.extras = extras;
        play = openMatch(h, setup);
        EXPECT_NE(play, nullptr);
        return *play;
    }
    // From here on the extras draw from `script`.
    void scriptDraws() {
        script = std::make_shared<velmora::testing::ScriptedRandom>();
        play->extras().useRandomSource(script);
    }
    const MatchState& s() const { return play->state(); }
    PlayExtras& x() { return play->extras(); }
    float cx() { return static_cast<float>(h.g().centreX); }
    float cy() { return static_cast<float>(h.g().centreY); }
    engine::Vec2 ballAt() { return {play->ball().image->x, play->ball().image->y}; }

    // The token laid where the test wants it, shown.
    void putToken(float tx, float ty) {
        ExtrasToken& t = x_().extrasToken;
        t.x = tx, t.y = ty, t.alpha = 0.7f;
        x().applyAll();
    }
    // The token laid off the ball for a frame, then onto it: a fresh contact, which draws from
    // the script. True once the extra `id` is in force (within a second).
    bool drawOnTheBall(int id) {
        putToken(40, 120);
        h.driver().frames(2);
        const engine::Vec2 b = ballAt();
        putToken(b.x, b.y);
        return waitFor([&] { return s().extraIsActivated && s().extraID == id; }, 1000);
    }
    // The side's finger moves its stick gently at the ball: the clock starts and the ball
    // rolls slowly towards the other stick.
    void nudge(int side) { testing_support::nudge(h, *play, side); }
    bool waitFor(const std::function<bool()>& done, double ms) { return h.driver().waitUntil(done, ms); }
    // Frames until the token's copy has flown to the left edge after a draw (a copy for each
    // side the extra is for; they fly together).
    bool waitForCopyLanded(WaitLimits limits = {}) {
        auto landed = [](const engine::DisplayObject& copy) { return std::fabs(copy.x - kCopyX) < 0.01f; };
        return h.waitUntil([&] { return landed(*x().copy1) || landed(*x().copy2); }, limits);
    }

    GameHarness h;
    velmora::play* play = nullptr;
    std::shared_ptr<velmora::testing::ScriptedRandom> script;

private:
    ExtrasState& x_() { return play->extras().extras(); }
};

}  // namespace extras_play
