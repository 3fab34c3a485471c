// Driven tests of the goalkeeper training: played headless from the main menu as a player
// would, with a still keeper or the keeper helper, at both screen heights and every level.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/save_loader.h"
#include "engine/audio/audio.h"
#include "tests/game/training_scene/training_game.h"
#include "training/high_scores.h"

using namespace velmora;
using engine::GameServiceCall;
using testing_support::KeeperHelper;
using training_test::Options;
using training_test::TrainingGame;

namespace {

// Upper case, as Options::level takes them; the leaderboard names use the same words in lower
// case.
constexpr const char* kLevels[] = {"EASY", "MEDIUM", "HARD"};
constexpr int kHeights[] = {960, 1136};  // 320 x 480 and 320 x 568

// Turns a level's label into the tail of its board name: "EASY" gives "easy", for
// "goalkeeper_easy". The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which a plain char may hold.
std::string lowered(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// A shooter counts when it is both drawn and active in the physics, so one that is shown with an
// inactive body lowers the result. All five slots are looked at, so shooters left over from a
// larger stage show up as well.
int visibleShooters(playimproveskills& s) {
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += s.shooter(k).isVisible && s.shooter(k).body->isActive() ? 1 : 0;
    return n;
}

}  // namespace

// The stage is set directly, with no ball played. The cases fit a cycle of fifteen: three stages
// per number of shooters (plain, shields, shields and teleports), then one shooter more. Stage 15
// gives (14 / 3) % 5 + 1 = 5 shooters, stage 16 gives (15 / 3) % 5 + 1 = 1.
TEST(TrainingScene, StageLayoutOverTheCycle) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    playimproveskills& s = *t.scene();
    const struct {
        int stage, shooters;
        bool shields, teleports;
    } cases[] = {{1, 1, false, false}, {2, 1, true, false}, {3, 1, true, true},
                 {4, 2, false, false}, {15, 5, true, true}, {16, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        s.run().setStage(c.stage);
        t.driver().frames(1);
        EXPECT_EQ(visibleShooters(s), c.shooters);
        EXPECT_EQ(s.world().shieldsShown(), c.shields);
        // The pair is checked through two different properties, the active flag of one and the
        // visible image of the other; both must follow the stage.
        EXPECT_EQ(s.world().teleport(1).isActive, c.teleports);
        EXPECT_EQ(s.world().teleport(2).image->isVisible, c.teleports);
        for (int k = 1; k <= 5; ++k) {
            training::TrainingBall& b = s.ball(k);
            EXPECT_EQ(b.image->isVisible, k <= c.shooters) << k;
            // Slots beyond the stage's count need to be hidden, but where they stand does not
            // matter, and shooterPlace is not asked about them.
            if (k > c.shooters) continue;
            // The place depends on the number of shooters as well as the slot. Its offsets count
            // from x 160 and y 480 - 375 = 105, and the ball lies 20 further down, at 125 + dy,
            // with a sideways offset of its own.
            const training::ShooterPlace& p = training::shooterPlace(c.shooters, k);
            EXPECT_FLOAT_EQ(s.shooter(k).x, 160 + p.dx) << k;
            EXPECT_FLOAT_EQ(s.shooter(k).y, 480 - 375 + p.dy) << k;
            EXPECT_FLOAT_EQ(s.shooter(k).rotation, 180 + p.angle) << k;
            EXPECT_FLOAT_EQ(b.image->x, 160 + p.dx + p.ballDx) << k;
            EXPECT_FLOAT_EQ(b.image->y, 480 - 375 + p.dy + 20) << k;
            // A static body is not moved by the physics, so a waiting ball keeps its place.
            EXPECT_EQ(b.body->bodyType(), engine::BodyType::Static) << k;
        }
        // Teleport places are checked as ranges: the first at x 50 to 100, the second at 220 to
        // 270, so they are at least 120 apart, and both at y 190 to 260.
        if (c.teleports) {
            const float x1 = s.world().teleport(1).image->x, x2 = s.world().teleport(2).image->x;
            EXPECT_GE(x1, 160 - 110);
            EXPECT_LE(x1, 160 - 60);
            EXPECT_GE(x2, 160 + 60);
            EXPECT_LE(x2, 160 + 110);
            for (int i = 1; i <= 2; ++i) {
                EXPECT_GE(s.world().teleport(i).image->y, 480 - 290);
                EXPECT_LE(s.world().teleport(i).image->y, 480 - 220);
            }
        }
    }
    // Stage 16 keeps the speed-up of the fifteen before.
    EXPECT_DOUBLE_EQ(s.state().trainingBallPauseBetweenShoots, 450 - 15 * 7);
    // Fifteen steps make 2.195. The loop called setStage six times and jumped from 4 to 15, so the
    // speed-up must follow the stage number and not the number of calls. The tolerance is there
    // because 0.013 has no exact binary form.
    EXPECT_NEAR(s.state().trainingBallSpeed, 2 + 15 * 0.013, 1e-9);
}

// Goal width and goal line change with the surface, while the sensors, walls and shields checked
// below do not. The goal line is measured from the bottom: 480 - 116 = 364 on grass, 568 - 110 =
// 458 on plastic.
TEST(TrainingScene, ThePitchAtBothHeightsAndOnBothSurfaces) {
    const struct {
        int height;
        const char* pitch;
        float goalWidth, goalLine;
    } cases[] = {{960, "grass", 220, 480 - 116},
                 {960, "plastic", 200, 480 - 110},
                 {1136, "grass", 220, 568 - 116},
                 {1136, "plastic", 200, 568 - 110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pitch) + " " + std::to_string(c.height));
        Options o;
        o.windowHeight = c.height;
        TrainingGame t(o);
        t.g().globalPitch = c.pitch;
        // The constructor has already been through the training with the earlier pitch. Discarding
        // that scene after the new pitch is written makes the second way in build it afresh.
        t.h().game().discardScene("playimproveskills");
        t.tap("submenu_buttons_main menu");
        t.h().game().changeScene("improveskills");
        t.h().waitForScene("improveskills");
        t.tap("improve_skills_goalkeeper");
        t.startTraining();
        ASSERT_TRUE(t.entered());
        // Fetched after the second entry, since the scene object of the first one has been
        // discarded.
        playimproveskills& s = *t.scene();
        const float h = t.g().height;
        EXPECT_FLOAT_EQ(s.world().goalWidth(), c.goalWidth);
        EXPECT_FLOAT_EQ(s.world().post(1).y, c.goalLine);
        EXPECT_FLOAT_EQ(s.world().goalSensor().y, h - 88);
        EXPECT_FLOAT_EQ(s.world().outOfPitchSensor(1).y, h - 88);
        EXPECT_FLOAT_EQ(s.world().outOfPitchSensor(2).y, h - 88);
        EXPECT_FLOAT_EQ(s.world().topWall().y, 77);
        EXPECT_FLOAT_EQ(s.world().shield(1).x, 10);
        EXPECT_FLOAT_EQ(s.world().shield(2).x, 310);
        EXPECT_FLOAT_EQ(s.world().shield(1).y, h - 240);
        // The keeper starts 1 above its band and is brought into it.
        EXPECT_GE(s.keeper().y, h - 159 - 0.01f);
        // The band is 32 high: 321 to 353 on the short screen, 409 to 441 on the tall one. The
        // hundredth allows for float rounding.
        EXPECT_LE(s.keeper().y, h - 127 + 0.01f);
    }
}

TEST(TrainingScene, SetUpFromTheHandOver) {
    const struct {
        const char* level;
        double baseSpeed;  // the keeper team's level: 7 and 13 are 5, 16 is 1
    } cases[] = {{"EASY", 70 * 5}, {"MEDIUM", 70 * 5}, {"HARD", 35 * 5}};
    for (const auto& c : cases) {
        Options o;
        o.level = c.level;
        TrainingGame t(o);
        // Written after the first entry and before the second, so the 15 expected below has to
        // come from the training's own set-up and cannot be left from the first.
        t.g().global_p1_forceDivider = 3;
        t.h().game().discardScene("playimproveskills");
        t.tap("submenu_buttons_main menu");
        t.h().game().changeScene("improveskills");
        t.h().waitForScene("improveskills");
        t.tap("improve_skills_goalkeeper");
        t.startTraining();
        ASSERT_TRUE(t.entered());
        EXPECT_EQ(t.scene()->keeperBaseSpeed(), c.baseSpeed) << c.level;
        // Whatever the match left, the keeper's swipe divides by 15 here.
        EXPECT_EQ(t.g().global_p1_forceDivider, 15);
        EXPECT_EQ(t.g().global_BallBaseSpeed, 260);
        EXPECT_EQ(t.g().global_BallAllowedOverSpeed, 310);
        EXPECT_EQ(t.g().global_CPUSpeedDivider, 320);
    }
}

// A still keeper, START STAGE pressed whenever it comes back, at both heights and every level.
TEST(TrainingScene, AStillKeeperReachesGameOverAndTheEndButtonsComeLater) {
    for (int height : kHeights) {
        for (const char* level : kLevels) {
            SCOPED_TRACE(std::string(level) + " " + std::to_string(height));
            Options o;
            o.windowHeight = height;
            o.level = level;
            TrainingGame t(o);
            ASSERT_TRUE(t.entered());
            playimproveskills& s = *t.scene();
            // Ten minutes of game time, so a run that never ends fails instead of hanging. The
            // loop is written out here because playToGameOver runs on until the end buttons show,
            // and this test needs the moment the run ends.
            const double until = t.h().runtime().now() + 600000;
            while (!s.state().runIsOver && t.h().runtime().now() < until) {
                // Both conditions are needed: the break begins before the button is back in the
                // middle. By then trainingBallStage already names the stage to come, so the label
                // matches.
                if (s.state().stageBreak && t.startStageShown())
                    t.driver().tapLabel(training::startStageLabel(s.state().trainingBallStage));
                else
                    t.driver().frames(1);
            }
            // The loop also stops at the time limit; this tells the two endings apart.
            ASSERT_TRUE(s.state().runIsOver);
            const double over = t.h().runtime().now();
            const int score = s.state().trainingScoreGK;
            EXPECT_FALSE(t.endButtonsShown());
            ASSERT_TRUE(waitFor(
                t, [&] { return t.endButtonsShown(); }, 3000));
            // The buttons follow 1.5 seconds after the end. Both times are read between frames, so
            // about one frame at 60 per second is allowed.
            EXPECT_NEAR(t.h().runtime().now() - over, 1500, 17);
            // Nothing counts once the run is over: the stored, sent and shown scores agree.
            EXPECT_EQ(s.state().trainingScoreGK, score);
            // Compares the start of the text and ignores what follows: a score of 12 takes the
            // first 8 characters, "SCORE:12".
            EXPECT_EQ(s.scoreStrip().shownText().substr(0, 6 + std::to_string(score).size()),
                      "SCORE:" + std::to_string(score));
            for (const char* end : {"submenu_buttons_change_difficulty", "submenu_buttons_online highscores",
                                    "submenu_buttons_play again", "submenu_buttons_main menu"})
                EXPECT_TRUE(t.inView(end)) << end;
            // One run sends one score. The assertion stops the test before the first accepted
            // score is read when nothing was sent.
            ASSERT_EQ(t.service().count(GameServiceCall::SubmitScore), 1);
            EXPECT_EQ(t.service().acceptedScores()[0].second, score);
            EXPECT_EQ(t.service().acceptedScores()[0].first, std::string("goalkeeper_") + lowered(level));
            for (int k = 1; k <= 5; ++k) EXPECT_FALSE(s.state().trainingBallsLaunchedArray[k - 1]) << k;
            if (std::string(level) == "EASY") t.h().shot("training_game_over_" + std::to_string(height / 2));
        }
    }
}

// Both runs of a pair share the same options, seed included, so the steering is what differs
// between them. An equal score fails too.
TEST(TrainingScene, TheKeeperHelperSavesMoreThanAStillKeeper) {
    for (int height : kHeights) {
        for (const char* level : kLevels) {
            SCOPED_TRACE(std::string(level) + " " + std::to_string(height));
            Options o;
            o.windowHeight = height;
            o.level = level;
            int scores[2] = {};
            for (int helped = 0; helped < 2; ++helped) {
                TrainingGame t(o);
                ASSERT_TRUE(t.entered());
                KeeperHelper keeper(t.driver());
                // The helper is built in both runs but handed over in the second alone; the first
                // passes null and the keeper is left still.
                t.playToGameOver(helped ? &keeper : nullptr);
                ASSERT_TRUE(t.endButtonsShown());
                scores[helped] = t.scene()->state().trainingScoreGK;
            }
            EXPECT_GT(scores[1], scores[0]);
            std::printf("%s %d: still %d, helped %d\n", level, height / 2, scores[0], scores[1]);
        }
    }
}

// Both games take the default options, with seed 1 and a fresh save folder, and the first is
// destroyed before the second starts. A difference would mean that something besides the seed and
// the helper's moves decides the play.
TEST(TrainingScene, TheSameSeedAndHelperGiveTheSameScore) {
    int scores[2] = {};
    for (int& score : scores) {
        TrainingGame t;
        ASSERT_TRUE(t.entered());
        KeeperHelper keeper(t.driver());
        t.playToGameOver(&keeper);
        ASSERT_TRUE(t.endButtonsShown());
        score = t.scene()->state().trainingScoreGK;
    }
    EXPECT_EQ(scores[0], scores[1]);
}
