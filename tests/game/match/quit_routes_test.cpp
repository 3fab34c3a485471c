// The way out of a paused match through QUIT GAME and the question's QUIT, as a player's hands
// do it: a tap where QUIT GAME stood, in the frame right after the answer, by the mouse or by a
// second finger, reaches nothing. The match leaves for its next scene with no question over it.

#include <gtest/gtest.h>

#include "core/press_button.h"
#include "tests/game/tournament/event_setup.h"
#include "tests/support/match_support.h"

using namespace testing_support;
using namespace velmora;

namespace {

struct QuitRoute {
    const char* name;
    const char* challenge;  // "friendly" or "league"
    const char* sceneAfter;
    const char* target;  // the paused match's control the tap lands on
    int touchId;         // 0 the mouse, 1 a second finger
    bool oneFrame;       // down and up within the next frame, or down in it and up in the one after
};

void PrintTo(const QuitRoute& route, std::ostream* os) {
    *os << route.name;
}

class QuitRoutes : public ::testing::TestWithParam<QuitRoute> {
protected:
    // A two-player match of the route, kicked off, its clock running.
    velmora::play* startMatch() {
        velmora::play* play = nullptr;
        if (std::string(GetParam().challenge) == "league") {
            Globals& g = h.g();
            g.globalChallengeType = "league";
            g.globalRoundRobin = "single";
            tournament_test::setUpLineUp(g, tournament_test::firstTeams(4), {2, 4});
            if (!h.open("league")) return nullptr;
            // The first fixtures may be between two computer teams, simulated on the spot: the
            // result slides in and the league stays. A fixture of the humans opens the match.
            for (int i = 0; i < 6 && h.scene() != "play"; ++i) {
                if (!h.driver().tapLabel("submenu_buttons_play next match")) return nullptr;
                if (h.game().scenes().busy())
                    h.waitForScene("play", {.atLeastMs = 600});
                else
                    h.driver().wait(600);
            }
            play = matchScene(h);
        } else {
            play = openMatch(h);
        }
        if (!play || h.scene() != "play") return nullptr;
        kickOff(h, *play);
        nudge(h, *play, 1);
        h.driver().wait(2000);  // two minutes into the match
        return play;
    }

    GameHarness h;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Routes, QuitRoutes,
    ::testing::Values(QuitRoute{"FriendlyMouse", "friendly", "menu", kQuitGame, 0, false},
                      QuitRoute{"FriendlyFinger", "friendly", "menu", kQuitGame, 1, false},
                      QuitRoute{"FriendlyQuickMouse", "friendly", "menu", kQuitGame, 0, true},
                      QuitRoute{"FriendlyResume", "friendly", "menu", kResume, 0, false},
                      QuitRoute{"LeagueMouse", "league", "league", kQuitGame, 0, false},
                      QuitRoute{"LeagueFinger", "league", "league", kQuitGame, 1, false},
                      QuitRoute{"LeagueQuickFinger", "league", "league", kQuitGame, 1, true},
                      QuitRoute{"LeagueResumeMouse", "league", "league", kResume, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(QuitRoutes, ATapWhereQuitGameStoodRightAfterTheAnswerReachesNothing) {
    velmora::play* play = startMatch();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(h.runtime().input().multitouch()) << "a two-player match";
    const MatchState& s = play->state();
    ASSERT_TRUE(s.gameIsOn);
    tapObject(h, play->infoPanel(1).pauseButton());
    ASSERT_TRUE(play->isPaused());
    // Where the paused match's controls stand, found by their captions.
    const std::optional<engine::Vec2> quitGame = h.driver().labelPoint(kQuitGame);
    const std::optional<engine::Vec2> target = h.driver().labelPoint(GetParam().target);
    ASSERT_TRUE(quitGame && target);
    const auto* quitButton = dynamic_cast<const PressButton*>(captioned(h, kQuitGame));
    ASSERT_NE(quitButton, nullptr);
    h.driver().tap(quitGame->x, quitGame->y);
    h.waitForOverlay("warning", {.atLeastMs = 100});
    ASSERT_EQ(h.overlay(), "warning");
    ASSERT_EQ(h.g().global_WarningType, "quitmatch");
    const std::optional<engine::Vec2> quitIcon = h.driver().labelPoint("submenu_buttons_QUIT");
    ASSERT_TRUE(quitIcon);
    h.driver().press(quitIcon->x, quitIcon->y);
    h.driver().release(quitIcon->x, quitIcon->y);
    ASSERT_EQ(h.overlay(), "");
    ASSERT_EQ(s.gamePhase, kLeaving);

    // The very next frame: a tap where QUIT GAME (or RESUME) still stands. It reaches nothing:
    // the match stays paused while it fades out, and no question is asked again, not even for
    // a moment before the change closes it.
    h.g().global_WarningType = "answered";
    const int id = GetParam().touchId;
    if (GetParam().oneFrame) {
        h.driver().queueTouch(engine::TouchPhase::Began, target->x, target->y, id);
        h.driver().queueTouch(engine::TouchPhase::Ended, target->x, target->y, id);
        h.driver().frames(1);
    } else {
        h.driver().press(target->x, target->y, id);
        h.driver().release(target->x, target->y, id);
    }
    ASSERT_EQ(h.game().scenes().find("play"), play) << "still fading out";
    EXPECT_TRUE(play->isPaused());
    EXPECT_TRUE(play->pauseSign().isVisible);
    EXPECT_FALSE(quitButton->isPressed());
    EXPECT_FALSE(quitButton->started_on_the_button);
    ASSERT_TRUE(h.waitForScene(GetParam().sceneAfter));
    h.driver().wait(500);  // long enough for a question that must not come
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.g().global_WarningType, "answered");
    EXPECT_EQ(h.scene(), GetParam().sceneAfter);
    EXPECT_EQ(h.game().scenes().find("play"), nullptr);
    h.shot(std::string("quit_route_") + GetParam().name);
}
