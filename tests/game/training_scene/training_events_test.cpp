// The training's moments one at a time: a ball counted exactly once, game over with balls in
// flight, records and plates, the end buttons, the games service, pause and quit, sound, and
// screenshots of each kind of stage.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/save_loader.h"
#include "engine/audio/audio.h"
#include "tests/game/training_scene/training_game.h"
#include "training/high_scores.h"

using namespace velmora;
using engine::GameServiceCall;
using training_test::Options;
using training_test::TrainingGame;

namespace {

// The training shown and stage `stage` started, until a ball has left its shooter.
int startStage(TrainingGame& t, int stage = 1) {
    // Returns the number of the launched ball, counted from 1. 0 stands for a start label that was
    // not found or a wait that ended with no launch, so a caller that needs the ball must check
    // for it.
    playimproveskills& s = *t.scene();
    // The stage is set before the tap because the label looked for below is the one of that stage.
    if (stage != s.state().trainingBallStage) s.run().setStage(stage);
    if (!t.tap(training::startStageLabel(stage))) return 0;
    int k = 0;
    waitFor(t, [&] {
        // Shooters and balls count from 1 but the array from 0, so ball 1 is checked against
        // element 0. A moving ball still marked for repositioning is passed over. The return
        // stores the lowest number that fits and is true by the same expression.
        for (int i = 1; i <= s.state().shooters; ++i)
            if (s.ball(i).isDynamic && !s.state().trainingBallsToBeRepositionedArray[i - 1])
                return (k = i) > 0;
        return false;
    });
    return k;
}

// The three totals are compared as a whole, so a change in any one of them ends a wait or fails a
// check. The same type holds the differences expected in the case table.
struct Counts {
    int score, missed, finished;
    friend bool operator==(const Counts&, const Counts&) = default;
};
Counts counts(playimproveskills& s) {
    return {s.state().trainingScoreGK, s.state().trainingMissedGK, s.state().trainingBallCounterFinished};
}

// Gives the loaded content written out as text, not the bytes on disk. A file that cannot be
// loaded gives the same text each time, so one that is absent both before and after compares as
// unchanged.
std::string fileText(TrainingGame& t, const char* name) {
    const auto j = t.h().game().storage().load(name);
    return j ? j->dump() : "";
}

// The training paused by an app suspend while a ball is in play.
bool pauseWhileInPlay(TrainingGame& t) {
    // False covers two outcomes: no ball came into play within the limit, or the suspend did not
    // pause the game.
    playimproveskills& s = *t.scene();
    if (!waitFor(
            t, [&] { return s.state().gameIsOn; }, 60000))
        return false;
    // The resume follows at once, so the result also shows that the pause outlasts the app's
    // return; only a tap on the sign is expected to end it.
    t.driver().suspend();
    t.driver().resume();
    return s.state().gameIsPaused;
}

}  // namespace

// Each case puts the ball in flight where it meets a line, and looks at what was counted.
TEST(TrainingCounts, EachBallCountsExactlyOnce) {
    const struct {
        const char* what;
        // Height is measured up from the bottom while y runs downwards, so a positive vy sends the
        // ball towards the bottom. On a height of 480, the last row's 480 - 90 gives y = 90.
        float x, aboveBottom, vx, vy;
        bool flipUpAfterTheMiss;
        // In the order of the fields, {0, 1, 1} is a miss and {1, 0, 1} a point for the keeper;
        // either way one ball is finished.
        Counts added;
        int maxFrames;  // when the count comes at the latest
    } cases[] = {
        {"a ball on the goal sensor that bounces out", 160, 100, 0, 200, true, {0, 1, 1}, 2},
        {"a save followed within 10 ms by the sensor", 160, 100, 0, -50, false, {1, 0, 1}, 1},
        {"a ball out beside the goal", 20, 100, 0, 200, false, {1, 0, 1}, 2},
        {"a ball sliding sideways comes to rest", 160, 250, 90, 0, false, {1, 0, 1}, 31},
        {"a ball at the top wall", 160, 480 - 90, 0, -500, false, {1, 0, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrainingGame t;
        ASSERT_TRUE(t.entered());
        playimproveskills& s = *t.scene();
        const int k = startStage(t);
        ASSERT_GT(k, 0);
        // Taken with the ball already in flight, so that the checks below rest on differences and
        // not on totals of zero.
        const Counts before = counts(s);
        training::TrainingBall& b = s.ball(k);
        // The ball is moved through its body, after a real launch, so it reaches the line with the
        // flags that the launch left on it.
        b.body->setPosition(c.x, t.g().height - c.aboveBottom);
        b.body->setLinearVelocity(c.vx, c.vy);
        int frames = 0;
        // Stops after the frame in which any total changes. The limit of 200 keeps a ball that is
        // never counted from hanging the test; the frame check after the loop then fails, as the
        // largest maxFrames is 31.
        while (counts(s) == before && frames < 200) {
            t.driver().frames(1);
            ++frames;
            // The flip belongs inside the loop because the pass that sees the miss is also the
            // last one. It sends the ball back up off the sensor, the moment when it might be
            // counted a second time.
            if (c.flipUpAfterTheMiss && counts(s).missed > before.missed) b.body->setLinearVelocity(0, -300);
        }
        EXPECT_LE(frames, c.maxFrames);
        // Gives a second count time to come. If the bouncing ball were counted twice, the
        // difference in missed would be 2 instead of 1.
        t.driver().frames(30);
        const Counts after = counts(s);
        EXPECT_EQ(after.score - before.score, c.added.score);
        EXPECT_EQ(after.missed - before.missed, c.added.missed);
        EXPECT_EQ(after.finished - before.finished, c.added.finished);
        EXPECT_EQ(s.state().area, 1) << "the training keeps its one zone";
        // Lives follow the total of misses, not the difference: one miss in the run leaves 4 of
        // the 5.
        EXPECT_EQ(s.lives().livesLeft(), 5 - after.missed);
    }
}

// With the keeper out of play five shooters soon score five times: the balls still in flight
// at that moment go back unseen and uncounted, and the score sent is the score kept.
TEST(TrainingCounts, GameOverWithBallsInFlightCountsNoMore) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    playimproveskills& s = *t.scene();
    s.keeper().body->setActive(false);
    s.keeper().isVisible = false;
    // Stage 58: five shooters, no walls, 100 ms between launches.
    startStage(t, 58);
    ASSERT_TRUE(waitFor(
        t, [&] { return s.state().runIsOver; }, 120000));
    // Counted before any further frame runs, since the flags are expected to be down after the
    // wait.
    int inFlight = 0;
    for (bool launched : s.state().trainingBallsLaunchedArray) inFlight += launched ? 1 : 0;
    // Guards the test itself: with nothing in flight, the checks below would pass without proving
    // anything. One of the five balls may be the one that ended the run, which leaves four.
    EXPECT_GE(inFlight, 4);
    const Counts atTheEnd = counts(s);
    t.driver().wait(2000);
    EXPECT_EQ(counts(s), atTheEnd);
    for (bool launched : s.state().trainingBallsLaunchedArray) EXPECT_FALSE(launched);
    // Fatal on purpose, because the next line reads the first element. Exactly one entry also
    // shows that the balls in flight did not cause a second submission.
    ASSERT_EQ(t.service().acceptedScores().size(), 1u);
    EXPECT_EQ(t.service().acceptedScores()[0].second, s.state().trainingScoreGK);
    EXPECT_EQ(training::storedTopThree(t.g().global_SavedDataImproveSkills, 1)[0], s.state().trainingScoreGK);
}

TEST(TrainingRecords, ANewRecordIsStoredShownAndKeptAcrossARestart) {
    // Both games use this directory. The inner blocks destroy the first game before the second is
    // built, so the second can know the score only from the saved file.
    const auto saveDir = testing_support::makeTempDir("velmora_training_records");
    int score = 0;
    {
        Options o;
        o.level = "MEDIUM";
        o.saveDir = saveDir;
        TrainingGame t(o);
        ASSERT_TRUE(t.entered());
        t.playToGameOver(nullptr);
        ASSERT_TRUE(t.endButtonsShown());
        playimproveskills& s = *t.scene();
        score = s.state().trainingScoreGK;
        // Empty ranks are stored as 0, so a score of 0 could not be told from no record at all.
        ASSERT_GT(score, 0);
        EXPECT_TRUE(s.recordPanel(1).isVisible);
        // The directory starts empty, so the run can fill the first rank only and the second panel
        // has to stay hidden.
        EXPECT_FALSE(s.recordPanel(2).isVisible);
        EXPECT_EQ(s.recordPanel(1).text(), std::to_string(score));
        EXPECT_EQ(s.highScoreRow().plate(1).text(), std::to_string(score));
        const auto file = t.h().game().storage().load(kImproveSkillsFile);
        ASSERT_TRUE(file.has_value());
        // Each level has its own three ranks. MEDIUM is index 2, and the zeros at index 1 show
        // that the score did not land on another level.
        EXPECT_EQ(training::storedTopThree(*file, 2), (training::TopThree{score, 0, 0}));
        EXPECT_EQ(training::storedTopThree(*file, 1), (training::TopThree{0, 0, 0}));
        t.driver().wait(500);
        t.h().shot("training_game_over_record");

        // Change difficulty returns to the level played, with the new score on its plate.
        ASSERT_TRUE(t.tap("submenu_buttons_change_difficulty"));
        ASSERT_EQ(t.h().scene(), "improveskillssetup");
        // The selection is drawn on the label's parent, not on the text: full alpha for the chosen
        // level, 0.3 for another.
        EXPECT_FLOAT_EQ(t.driver().findByLabel("MEDIUM")->parent()->alpha, 1);
        EXPECT_FLOAT_EQ(t.driver().findByLabel("EASY")->parent()->alpha, 0.3f);
        EXPECT_NE(t.driver().findByLabel(std::to_string(score)), nullptr);
        EXPECT_EQ(t.g().globalHomeTeam, 13);
    }
    {
        Options o;
        o.level = "MEDIUM";
        o.saveDir = saveDir;
        TrainingGame t(o);
        ASSERT_EQ(t.h().scene(), "playimproveskills");
        EXPECT_EQ(t.scene()->highScoreRow().plate(1).text(), std::to_string(score));
    }
    // Removed only here, when both games are gone and neither can still read or write in it.
    std::filesystem::remove_all(saveDir);
}

TEST(TrainingRecords, PlayAgainStartsANewRunInTheSameScene) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    t.playToGameOver(nullptr);
    ASSERT_TRUE(t.endButtonsShown());
    // Kept to show that the scene object is reused. Nothing is constructed anew, so each value
    // checked below must have been reset by the restart itself.
    playimproveskills* first = t.scene();
    ASSERT_TRUE(t.tap("submenu_buttons_play again"));
    playimproveskills& s = *t.scene();
    EXPECT_EQ(&s, first);
    EXPECT_FALSE(t.endButtonsShown());
    EXPECT_TRUE(t.inView(training::startStageLabel(1)));
    for (int rank = 1; rank <= 3; ++rank) EXPECT_FALSE(s.recordPanel(rank).isVisible);
    EXPECT_EQ(s.lives().livesLeft(), 5);
    // Seven characters and nine spaces make the 16 compared, so digits left over from a longer
    // score would show up in the padding.
    EXPECT_EQ(s.scoreStrip().shownText().substr(0, 16), "SCORE:0         ");
    EXPECT_EQ(s.state().trainingBallStage, 1);
    EXPECT_EQ(s.state().trainingScoreGK, 0);
    EXPECT_EQ(s.state().trainingMissedGK, 0);
    EXPECT_FALSE(s.state().runIsOver);
    t.playToGameOver(nullptr);
    EXPECT_TRUE(t.endButtonsShown());
    // One submission for each finished run; the tap on play again must not add one.
    EXPECT_EQ(t.service().count(GameServiceCall::SubmitScore), 2);
}

TEST(TrainingEnd, APlayerUnderThirteenGetsThreeLargerButtonsAndNoService) {
    Options o;
    o.eligible = false;
    o.consent = false;
    TrainingGame t(o);
    ASSERT_TRUE(t.entered());
    t.playToGameOver(nullptr);
    ASSERT_TRUE(t.endButtonsShown());
    EXPECT_FALSE(t.inView("submenu_buttons_online highscores"));
    // Positions 66, 160 and 254 are 94 apart, so buttons 90 wide leave a gap of 4 between them.
    const struct {
        const char* name;
        float x;
    } three[] = {{"submenu_buttons_change_difficulty", 160 - 94},
                 {"submenu_buttons_play again", 160},
                 {"submenu_buttons_main menu", 160 + 94}};
    for (const auto& b : three) {
        engine::DisplayObject* button = t.driver().findByLabel(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_FLOAT_EQ(button->x, b.x) << b.name;
        EXPECT_NEAR(button->contentBounds().width(), 90, 0.5f) << b.name;
    }
    // Stricter than counting submissions: no call of any kind may be made. The set-up does not
    // initialise the fake service for such a player either, so it adds nothing to the list.
    EXPECT_TRUE(t.service().calls().empty());
    t.h().shot("training_game_over_not_eligible");
}

TEST(TrainingEnd, TheRunGoesToTheServiceOnlyWithConsentAndConnection) {
    const struct {
        bool consent, connected;
        int submitted;
        const char* online;  // what the end's online button opens: an overlay type or "shown"
    } cases[] = {{true, true, 1, "shown"},
                 {true, false, 0, "googlePlayNotConnected"},
                 {false, true, 0, "googlePlayLoginNoConsent"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.online);
        Options o;
        o.consent = c.consent;
        o.connected = c.connected;
        TrainingGame t(o);
        ASSERT_TRUE(t.entered());
        t.playToGameOver(nullptr);
        ASSERT_TRUE(t.endButtonsShown());
        // Checked before the online button is tapped, so the count belongs to the game over alone.
        EXPECT_EQ(t.service().count(GameServiceCall::SubmitScore), c.submitted);
        ASSERT_TRUE(t.tap("submenu_buttons_online highscores"));
        // Made a string so that the text is compared and not the pointers. Any other value in this
        // column is the warning type expected below.
        if (std::string(c.online) == "shown") {
            EXPECT_EQ(t.service().leaderboardsShown(), 1);
            // The boards' names and our look go with it, for a service that draws its own view.
            EXPECT_EQ(t.service().leaderboardDisplay().boards.size(), 3u);
            EXPECT_EQ(t.service().leaderboardDisplay().look.font, t.g().myFont2);
            EXPECT_EQ(t.h().overlay(), "");
        } else {
            EXPECT_EQ(t.h().overlay(), "warning");
            EXPECT_EQ(t.g().global_WarningType, c.online);
        }
    }
}

TEST(TrainingEnd, MainMenuAndConsentLeaveTheTraining) {
    {
        TrainingGame t;
        ASSERT_TRUE(t.entered());
        t.playToGameOver(nullptr);
        ASSERT_TRUE(t.tap("submenu_buttons_main menu"));
        EXPECT_EQ(t.h().scene(), "menu");
        EXPECT_EQ(t.h().game().scenes().find("playimproveskills"), nullptr) << "the menu discards it";
    }
    {
        Options o;
        o.consent = false;
        TrainingGame t(o);
        ASSERT_TRUE(t.entered());
        t.playToGameOver(nullptr);
        ASSERT_TRUE(t.tap("submenu_buttons_online highscores"));
        ASSERT_TRUE(t.tap("SHOW CONSENT SCREEN"));
        EXPECT_EQ(t.h().scene(), "consent");
        // The consent screen is reached through the warning overlay, yet the screen remembered is
        // the training and not the overlay.
        EXPECT_EQ(t.g().global_previousScreen, "playimproveskills");
    }
}

TEST(TrainingPause, SuspendPausesOnlyWhileABallIsInPlay) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    playimproveskills& s = *t.scene();
    // Before any ball has met the keeper or a shooter.
    t.driver().suspend();
    t.driver().resume();
    EXPECT_FALSE(s.state().gameIsPaused);
    startStage(t);
    ASSERT_TRUE(pauseWhileInPlay(t));
    EXPECT_TRUE(s.pauseSign().isVisible);
    EXPECT_TRUE(t.inView("Q U I T   G A M E"));
    EXPECT_TRUE(t.inView("R E S U M E"));
    t.h().shot("training_paused");

    // Everything stands still: the balls, the launches, the keeper's swipe.
    const int launched = s.state().trainingBallCounter;
    std::vector<engine::Vec2> at;
    for (int k = 1; k <= 5; ++k) at.push_back({s.ball(k).image->x, s.ball(k).image->y});
    const float keeperX = s.keeper().x;
    // A swipe of 100 to the right, made while paused; the keeper's x is compared with its value
    // from before.
    t.driver().drag(160, 400, 260, 400, 500);
    t.driver().wait(2000);
    EXPECT_EQ(s.state().trainingBallCounter, launched);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FLOAT_EQ(s.ball(k).image->x, at[k - 1].x) << k;
        EXPECT_FLOAT_EQ(s.ball(k).image->y, at[k - 1].y) << k;
    }
    EXPECT_FLOAT_EQ(s.keeper().x, keeperX);
    // START STAGE cannot be reached through the sign.
    EXPECT_TRUE(s.state().gameIsPaused);

    ASSERT_TRUE(t.tap("R E S U M E"));
    EXPECT_FALSE(s.state().gameIsPaused);
    EXPECT_FALSE(s.pauseSign().isVisible);
    EXPECT_TRUE(s.state().gameIsOn);
    EXPECT_TRUE(waitFor(
        t, [&] { return s.state().trainingBallCounter > launched; }, 5000))
        << "launches go on";
}

TEST(TrainingPause, AHiddenTrainingIgnoresASuspend) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    playimproveskills& s = *t.scene();
    startStage(t);
    // A ball must be in play first, or the missing pause would prove nothing: without one, a
    // suspend does not pause a visible training either.
    ASSERT_TRUE(waitFor(
        t, [&] { return s.state().gameIsOn; }, 60000));
    // A screen that does not discard the training covers it.
    t.h().game().changeScene("extra_options");
    t.driver().wait(600);
    // Confirms that the training still exists behind the other screen, which the later reads
    // through s depend on.
    ASSERT_EQ(t.h().game().scenes().find("playimproveskills"), &s);
    t.driver().suspend();
    t.driver().resume();
    EXPECT_FALSE(s.state().gameIsPaused);
    EXPECT_FALSE(s.pauseSign().isVisible);
}

TEST(TrainingPause, QuitThroughTheOverlayScoresAndWritesNothing) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    // Read after the training is entered, so that anything written on the way in does not count as
    // written by the quit.
    const std::string before = fileText(t, kImproveSkillsFile);
    startStage(t);
    ASSERT_TRUE(pauseWhileInPlay(t));
    ASSERT_TRUE(t.tap("Q U I T   G A M E"));
    ASSERT_EQ(t.h().overlay(), "warning");
    // Cancelling leaves the pause as it was.
    ASSERT_TRUE(t.tap("submenu_buttons_cancel"));
    EXPECT_EQ(t.h().overlay(), "");
    EXPECT_TRUE(t.scene()->state().gameIsPaused);
    EXPECT_TRUE(t.scene()->pauseSign().isVisible);
    ASSERT_TRUE(t.tap("Q U I T   G A M E"));
    ASSERT_TRUE(t.tap("submenu_buttons_QUIT"));
    t.h().waitForScene("menu");
    EXPECT_EQ(t.h().scene(), "menu");
    EXPECT_EQ(t.service().count(GameServiceCall::SubmitScore), 0);
    EXPECT_EQ(fileText(t, kImproveSkillsFile), before);
}

TEST(TrainingControls, SoundOnOffAndTheBackKey) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    ASSERT_TRUE(t.tap("SOUND ON"));
    EXPECT_EQ(t.h().game().audio().masterVolume(), 0);
    EXPECT_TRUE(t.g().globalIsVolumeMuted);
    // The label names the current state, so the tap that turns the sound on again has to look for
    // the other text.
    EXPECT_NE(t.driver().findByLabel("SOUND OFF"), nullptr);
    ASSERT_TRUE(t.tap("SOUND OFF"));
    EXPECT_EQ(t.h().game().audio().masterVolume(), 1);
    EXPECT_FALSE(t.g().globalIsVolumeMuted);
    t.driver().back();
    t.driver().wait(600);  // long enough for a change that must not come
    EXPECT_EQ(t.h().scene(), "playimproveskills");
}

// Screens of the training to look at: the countdown, a stage of each type, a stage result,
// and a plastic pitch.
TEST(TrainingScreens, EachKindOfStage) {
    for (int height : {960, 1136}) {
        // Half the window height names the screenshots, 960 giving 480, so the two sizes do not
        // overwrite each other.
        const std::string tag = std::to_string(height / 2);
        for (int stage : {1, 2, 3}) {
            Options o;
            o.windowHeight = height;
            TrainingGame t(o);
            ASSERT_TRUE(t.entered());
            t.scene()->run().setStage(stage);
            ASSERT_TRUE(t.tap(training::startStageLabel(stage)));
            if (stage == 1) t.h().shot("training_countdown_" + tag);
            t.driver().wait(2600);
            t.h().shot("training_stage_type" + std::to_string(stage) + "_" + tag);
        }
        Options o;
        o.windowHeight = height;
        TrainingGame t(o);
        ASSERT_TRUE(t.entered());
        playimproveskills& s = *t.scene();
        ASSERT_TRUE(t.tap(training::startStageLabel(1)));
        // A break alone is not enough, as the training also begins in one. Stage 2 together with a
        // break means that stage 1 has been played and its result is due.
        ASSERT_TRUE(waitFor(
            t, [&] { return s.state().stageBreak && s.state().trainingBallStage == 2; }, 120000));
        t.driver().wait(2000);
        t.h().shot("training_stage_result_" + tag);
    }
    Options plastic;
    plastic.pitch = "plastic";
    TrainingGame t(plastic);
    ASSERT_TRUE(t.entered());
    t.scene()->run().setStage(2);
    ASSERT_TRUE(t.tap(training::startStageLabel(2)));
    t.driver().wait(3000);
    t.h().shot("training_stage_plastic");
}
