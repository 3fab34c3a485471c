#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/match_support.h"

using namespace testing_support;
using namespace velmora;

// A full swipe step each frame (10 units) moves a stick at about 600 units/s whatever its
// level: the wider stick is heavier and its team's base speed higher.
TEST(MatchFeel, AFullSwipeStepEachFrameMovesAStickAtAbout600) {
    struct Case {
        int team;  // a team of the level
        int level;
    };
    for (const Case c : {Case{2, 1}, Case{4, 4}, Case{0, 6}}) {
        GameHarness h;
        Globals& g = h.g();
        int team = c.team;
        if (team == 0)
            for (const auto& [id, t] : g.globalTeamsData)
                if (t.level == 6) {
                    team = id;
                    break;
                }
        ASSERT_EQ(g.globalTeamsData.at(team).level, c.level);
        MatchSetup setup;
        setup.home = team;
        setup.away = team == 11 ? 12 : 11;
        setup.homeDifficulty = setup.awayDifficulty = "EASY";
        velmora::play* play = openMatch(h, setup);
        ASSERT_NE(play, nullptr);
        kickOff(h, *play);
        const float x = 160, y = 420 - 60;
        finger(h, 1, engine::TouchPhase::Began, x, y);
        float fx = x;
        for (int i = 0; i < 12; ++i) {
            fx -= 10;
            finger(h, 1, engine::TouchPhase::Moved, fx, y);
        }
        const float speed = std::fabs(play->stick(1).body->getLinearVelocity().x);
        std::printf("level %d: %.0f units/s\n", c.level, speed);
        EXPECT_NEAR(speed, 600, 60) << "level " << c.level;
    }
}
