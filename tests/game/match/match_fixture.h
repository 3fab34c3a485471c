#pragma once
// A match opened on a 320 x 480 or a 320 x 568 screen, and what the match tests do with it.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/support/match_support.h"

namespace testing_support {

struct Screen {
    int windowHeight;  // 640 wide: 960 gives 320 x 480, 1136 gives 320 x 568
    const char* name;
};

class MatchPlay : public ::testing::TestWithParam<Screen> {
protected:
    MatchPlay() : h(options()) {}
    static HarnessOptions options() {
        HarnessOptions o;
        o.windowHeight = GetParam().windowHeight;
        return o;
    }
    velmora::play& open(const MatchSetup& setup = {}) {
        play = openMatch(h, setup);
        EXPECT_NE(play, nullptr);
        return *play;
    }
    float H() { return h.g().height; }
    float cx() { return h.g().centreX; }
    const velmora::MatchState& s() const { return play->state(); }
    std::string shotName(const std::string& what) const { return "match_" + what + "_" + GetParam().name; }
    // Player 2's finger pushes its stick to the left wall (player 1's when side is 1).
    void moveAside(int side = 2) {
        const engine::Bounds area = swipeArea(h, side);
        fingerDrag(h, side, cx() + 100, (area.yMin + area.yMax) / 2, -10, 0, 20);
        // The stick coasts on after the finger lifts, at rest only some 600 ms later; the
        // tests' runs at the ball were laid out from where it stands 300 ms on.
        h.driver().wait(300);
    }
    void movePlayer2Aside() { moveAside(2); }
    // A soft touch: the side's finger moves its stick gently at the ball, which starts the
    // clock and sends the ball slowly towards the other stick.
    void nudge(int side) { testing_support::nudge(h, *play, side); }
    // Frames until the match reaches the phase, at most maxSeconds of game time.
    bool waitForPhase(int phase, double maxSeconds = 200) {
        return h.driver().waitUntil([&] { return s().gamePhase >= phase; }, maxSeconds * 1000);
    }
    // KICK OFF, one soft touch by player 1 starts the clock, and the ball is left alone from
    // then on (the time-wasting rules off) until the match reaches the phase.
    bool leaveTheBallUntil(int phase, double maxSeconds = 200) {
        noTimeWasting();
        kickOff(h, *play);
        nudge(1);
        return waitForPhase(phase, maxSeconds);
    }
    bool waitForBanner(WaitLimits limits = {}) { return testing_support::waitForBanner(h, *play, limits); }
    // Frames until the intro stands whole again: after PLAY REMATCH it fades back in.
    bool waitForIntro(WaitLimits limits = {}) {
        return h.waitUntil([&] { return play->intro().alpha == 1; }, limits);
    }
    bool waitForRestart(WaitLimits limits = {}) { return testing_support::waitForRestart(h, *play, limits); }
    void tapPause() { tapObject(h, play->infoPanel(1).pauseButton()); }
    // A ball left alone is booked or jolted within seconds; the tests that leave it alone to
    // watch the clock's rules switch the time-wasting rules off.
    void noTimeWasting() { play->extras().timeWastingOn = false; }

    GameHarness h;
    velmora::play* play = nullptr;
};

// A fresh game on a screen of the table, for a case of the test's own table.
template <class Case>
class ScreenCase : public ::testing::TestWithParam<std::tuple<Screen, Case>> {
protected:
    using Base = ::testing::TestWithParam<std::tuple<Screen, Case>>;
    ScreenCase() : h(options()) {}
    static HarnessOptions options() {
        HarnessOptions o;
        o.windowHeight = std::get<0>(Base::GetParam()).windowHeight;
        return o;
    }
    static const Screen& screen() { return std::get<0>(Base::GetParam()); }
    static const Case& which() { return std::get<1>(Base::GetParam()); }
    GameHarness h;
};

// "case_screen", from the name of each.
template <class Case>
std::string caseOnScreenName(const ::testing::TestParamInfo<std::tuple<Screen, Case>>& info) {
    return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
}

inline auto screens() {
    return ::testing::Values(Screen{960, "320x480"}, Screen{1136, "320x568"});
}
inline std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
    return info.param.name;
}

}  // namespace testing_support
