// The training's display blocks in a scene of their own: the countdown's and the result
// panel's timelines on the virtual clock, the lives row, the high-score plates and row, and
// the record panel's particle frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/save_loader.h"
#include "tests/game/blocks/blocks_scene.h"
#include "training/countdowntimer.h"
#include "training/high_scores.h"
#include "training/highscoreRectBlock.h"
#include "training/highscoreRectNewRecord.h"
#include "training/improveskillsGK_lives.h"
#include "training/improveskills_stageoverblock.h"

using namespace velmora;

namespace {

// Frames until `ms` after the moment the block was started.
class TrainingBlocksTest : public BlocksTest {
protected:
    // Sets the zero point for waitUntil. Call it right after starting a block, with no frame
    // between, so that both count from the same moment.
    void startClock() { startMs_ = h.runtime().now(); }
    // Times are absolute from startClock, so frame rounding does not add up over a row of checks.
    // It stops on the first frame at or after the given time and returns at once if that time has
    // passed.
    void waitUntil(double ms) {
        while (h.runtime().now() - startMs_ < ms) h.driver().frames(1);
    }
    double startMs_ = 0;
};

// Needs the flag and the alpha together, since a faded part may still have its flag on.
bool shown(const engine::DisplayObject& o) {
    return o.isVisible && o.alpha > 0.001f;
}

}  // namespace

TEST_F(TrainingBlocksTest, CountdownTimeline) {
    // Each digit stands for about 800 ms, with the changes near 800, 1600 and 2400 ms, and the
    // disc outlasts the "1" by some 200 ms before it goes too.
    auto disc = view().insert(countdowntimer::createBlock(*scene, g()));
    disc->x = g().centreX;
    disc->y = g().centreY;
    disc->start();
    startClock();
    const struct {
        double ms;
        bool three, two, one, disc;
    } cases[] = {
        // Checked on frames (16.7 ms apart) clear of each change.
        {0, true, false, false, true},      {380, true, false, false, true},
        {780, true, false, false, true},    {820, false, true, false, true},
        {1580, false, true, false, true},   {1620, false, false, true, true},
        {2380, false, false, true, true},   {2420, false, false, false, true},
        {2580, false, false, false, true},  {2600, false, false, false, false},
        {4000, false, false, false, false},
    };
    // The cases must stay in rising order of time, because the clock cannot go back.
    for (const auto& c : cases) {
        waitUntil(c.ms);
        EXPECT_EQ(shown(disc->digit(3)), c.three) << c.ms;
        EXPECT_EQ(shown(disc->digit(2)), c.two) << c.ms;
        EXPECT_EQ(shown(disc->digit(1)), c.one) << c.ms;
        EXPECT_EQ(shown(disc->disc()), c.disc) << c.ms;
        if (c.ms == 820) h.shot("training_countdown_block");
    }
    // A restart runs the timeline again from "3".
    disc->start();
    // Checked without running a frame: start() itself must put the first digit back and hide the
    // others.
    EXPECT_TRUE(shown(disc->digit(3)));
    EXPECT_FALSE(shown(disc->digit(2)));
    // The earlier run left the disc out of sight, so the restart has to bring back its full alpha.
    EXPECT_FLOAT_EQ(disc->disc().alpha, 1);
}

TEST_F(TrainingBlocksTest, LivesRow) {
    enum Op { Lost, Extra, Reset };
    // Lives go from box 1 upwards, and an extra life turns the last lost box green again: two
    // losses and one extra leave only box 1 lost. The count stops at both ends, so six losses give
    // 0 and an extra life on a full row stays at 5.
    const struct {
        std::vector<Op> ops;
        int left;
        std::vector<bool> green;  // boxes 1 to 5
    } cases[] = {
        {{}, 5, {true, true, true, true, true}},
        {{Lost}, 4, {false, true, true, true, true}},
        {{Lost, Lost}, 3, {false, false, true, true, true}},
        {{Lost, Lost, Extra}, 4, {false, true, true, true, true}},
        {{Lost, Lost, Lost, Lost, Lost, Lost}, 0, {false, false, false, false, false}},
        {{Extra}, 5, {true, true, true, true, true}},
        {{Lost, Lost, Lost, Reset}, 5, {true, true, true, true, true}},
    };
    // Every case gets a new row, so its operations start from five lives.
    for (const auto& c : cases) {
        auto row = improveskillsGK_lives::createBlock(g(), 5);
        for (Op op : c.ops) {
            if (op == Lost) row->lostLife();
            if (op == Extra) row->extraLife();
            if (op == Reset) row->initResetLives();
        }
        EXPECT_EQ(row->maximum(), 5);
        EXPECT_EQ(row->livesLeft(), c.left) << c.ops.size();
        for (int box = 1; box <= 5; ++box) {
            EXPECT_EQ(row->isGreen(box), c.green[box - 1]) << c.ops.size() << " box " << box;
            const engine::Color fill = row->box(box).fill.color;
            // Compares the colour really drawn with the expected state, so a box whose flag and
            // fill disagree is caught.
            EXPECT_EQ(fill.g > fill.r, c.green[box - 1]) << c.ops.size() << " box " << box;
        }
    }
    auto row = improveskillsGK_lives::createBlock(g(), 5);
    // The boxes are 36 apart, which makes four gaps, or 144, from the first to the fifth.
    EXPECT_FLOAT_EQ(row->box(5).x - row->box(1).x, 4 * 36);
}

TEST_F(TrainingBlocksTest, StageResultVerdicts) {
    auto panel = view().insert(improveskills_stageoverblock::createBlock(*scene, g()));
    panel->x = g().centreX;
    panel->y = g().centreY;
    using Panel = improveskills_stageoverblock::StageResultPanel;
    // A text is in view when it has slid to the panel's centre line.
    auto inView = [&](engine::Text& t) { return std::fabs(t.x) < 1; };
    const struct {
        // The three ways to end a stage share one signature, so a member pointer lets a single
        // loop run them all.
        void (Panel::*show)(const std::string&);
        // When the verdict has to be at rest. The extra life takes longest, 3500 ms against 1300
        // for the plain result.
        double settledMs;
        bool cleanSheet, extraLife, wellDone;
        double earlyMs;  // before it the verdict is still out of view
    } cases[] = {
        {&Panel::setResultText, 1300, false, false, true, 300},
        {&Panel::showCleanSheetText, 1700, true, false, false, 700},
        {&Panel::showExtraLifeText, 3500, false, true, false, 700},
    };
    for (const auto& c : cases) {
        // The same panel serves all the cases, so this reset has to undo whatever the last one
        // left at the centre.
        panel->hideTexts();
        EXPECT_FALSE(inView(panel->cleanSheet()));
        EXPECT_FALSE(inView(panel->extraLife()));
        EXPECT_FALSE(inView(panel->wellDone()));
        // The result waits on the right and the title on the left, 500 from the centre, so they
        // come in from opposite sides.
        EXPECT_FLOAT_EQ(panel->result().x, 500);
        EXPECT_FLOAT_EQ(panel->title().x, -500);
        (*panel.*c.show)("7 / 10");
        startClock();
        waitUntil(c.earlyMs);
        EXPECT_FALSE(inView(panel->cleanSheet()) || inView(panel->extraLife()) || inView(panel->wellDone()));
        // The order is the same for every verdict: title by 500 ms, result by 1000 ms, verdict
        // after that.
        waitUntil(500);
        EXPECT_TRUE(inView(panel->title()));
        waitUntil(1000);
        EXPECT_TRUE(inView(panel->result()));
        EXPECT_EQ(panel->result().text(), "7 / 10");
        waitUntil(c.settledMs);
        // All three verdicts are checked each time, so a wrong one showing next to the right one
        // fails too.
        EXPECT_EQ(inView(panel->cleanSheet()), c.cleanSheet) << c.settledMs;
        EXPECT_EQ(inView(panel->extraLife()), c.extraLife) << c.settledMs;
        EXPECT_EQ(inView(panel->wellDone()), c.wellDone) << c.settledMs;
        if (c.extraLife) {
            h.shot("training_stage_result_block");
            EXPECT_FLOAT_EQ(panel->cleanSheet().x, 500);
        }
        // Lets the slowest verdict, settled at 3500 ms, finish before the next reset; a reset in
        // the middle of a slide is tried separately below.
        waitUntil(4500);
    }
    // A verdict still sliding when the next stage ends is stopped by the reset.
    panel->showExtraLifeText("10 / 10");
    startClock();
    // 2600 ms lies before the 3500 ms at which the extra life is settled, so its timeline is still
    // running when the reset comes.
    waitUntil(2600);
    panel->hideTexts();
    panel->setResultText("4 / 10");
    startClock();
    // The old verdict would have reached the centre about 900 ms after the reset. By 3000 ms a
    // slide that had survived would be in view.
    waitUntil(3000);
    EXPECT_FALSE(inView(panel->cleanSheet()));
    EXPECT_FALSE(inView(panel->extraLife()));
    EXPECT_TRUE(inView(panel->wellDone()));
}

TEST_F(TrainingBlocksTest, HighScoreRowReadsTheChosenLevel) {
    auto row = highscoreRectBlock::createBlock(g());
    // The plates stay empty until getOfflineHighScores is called; an empty score shows a dash
    // instead, so the two states can be told apart.
    for (int rank = 1; rank <= 3; ++rank) EXPECT_EQ(row->plate(rank).text(), "") << "never filled";
    EXPECT_FLOAT_EQ(row->plate(3).x - row->plate(1).x, 180);
    EXPECT_FLOAT_EQ(row->plate(2).x, 0);

    // Starts from the default save, so the hard level keeps three zeros, which the plates show as
    // dashes.
    g().global_SavedDataImproveSkills = defaultImproveSkills();
    training::putTopThree(g().global_SavedDataImproveSkills, 1, {12, 7, 0});
    training::putTopThree(g().global_SavedDataImproveSkills, 2, {40, 30, 20});
    // An unknown level such as "expert" has no caption, but its plates fall back to the easy
    // level's scores.
    const struct {
        const char* level;
        const char* caption;
        std::vector<std::string> plates;
    } cases[] = {
        {"easy", "Personal \"EASY\" Level Highscores", {"12", "7", "\u2013"}},
        {"medium", "Personal \"MEDIUM\" Level Highscores", {"40", "30", "20"}},
        {"hard", "Personal \"HARD\" Level Highscores", {"\u2013", "\u2013", "\u2013"}},
        {"expert", "", {"12", "7", "\u2013"}},
    };
    for (const auto& c : cases) {
        g().globalImproveSkillsLevel = c.level;
        EXPECT_EQ(row->getOfflineHighScoreText(), c.caption) << c.level;
        row->getOfflineHighScores();
        for (int rank = 1; rank <= 3; ++rank)
            EXPECT_EQ(row->plate(rank).text(), c.plates[rank - 1]) << c.level;
    }
    // A new level shows only once the owner asks again.
    g().globalImproveSkillsLevel = "medium";
    // The last case left the easy scores on the plates. The medium best is 40, so a plate that
    // followed the level by itself would no longer read "12".
    EXPECT_EQ(row->plate(1).text(), "12");
}

TEST_F(TrainingBlocksTest, RecordPanelFramesItselfWithParticles) {
    std::vector<std::shared_ptr<highscoreRectNewRecord::RecordPanel>> panels;
    for (int rank = 1; rank <= 3; ++rank) {
        auto panel = view().insert(highscoreRectNewRecord::createBlock(*scene, g(), game().assetDir(), rank));
        panel->x = g().centreX;
        // Puts the three panels at 100, 220 and 340, far enough apart to see each frame in the
        // picture.
        panel->y = 100.0f + 120.0f * static_cast<float>(rank - 1);
        panel->setText(std::to_string(10 * rank));
        panel->displayEmitterAround();
        panels.push_back(panel);
    }
    // 95 % of 255 x 108, 5 units outside each side: top, bottom, left, right.
    const struct {
        // The spreads are half the side's length: 255 * 0.95 / 2 = 121.125 and 108 * 0.95 / 2 =
        // 51.3. Adding the 5 units outside gives the offsets 126.125 and 56.3.
        float x, y, spreadX, spreadY;
    } sides[] = {
        {0, -56.3f, 121.125f, 0}, {0, 56.3f, 121.125f, 0}, {-126.125f, 0, 0, 51.3f}, {126.125f, 0, 0, 51.3f}};
    for (const auto& panel : panels) {
        const auto& emitters = panel->emitters();
        for (std::size_t i = 0; i < 4; ++i) {
            // An ASSERT, because the lines below read through the pointer.
            ASSERT_NE(emitters[i], nullptr) << panel->rank();
            EXPECT_NEAR(emitters[i]->x, sides[i].x, 1e-3) << i;
            EXPECT_NEAR(emitters[i]->y, sides[i].y, 1e-3) << i;
            EXPECT_NEAR(emitters[i]->definition.sourceSpreadX, sides[i].spreadX, 1e-3) << i;
            EXPECT_NEAR(emitters[i]->definition.sourceSpreadY, sides[i].spreadY, 1e-3) << i;
            // The emitters are children of the panel, so their positions count from its centre and
            // the frame moves with it.
            EXPECT_EQ(emitters[i]->parent(), panel.get());
        }
        // Behind every other part: the first four children.
        for (int i = 1; i <= 4; ++i) EXPECT_NE(dynamic_cast<engine::Emitter*>(panel->child(i)), nullptr) << i;
        // Children count from 1, so the fifth is the first part that is not an emitter; a fifth
        // emitter would mean that the frame was built twice.
        EXPECT_EQ(dynamic_cast<engine::Emitter*>(panel->child(5)), nullptr);
    }
    h.driver().wait(800);
    EXPECT_FALSE(panels[0]->emitters()[0]->particles().empty()) << "the scene advances them";
    h.shot("training_record_panels");

    // A second record in the same visit replaces the frame instead of adding to it.
    const auto first = panels[0]->emitters();
    panels[0]->displayEmitterAround();
    // A frame runs before the count, so the children are read after an update and not in the
    // middle of the exchange.
    h.driver().frames(1);
    int emitters = 0;
    for (const auto& child : panels[0]->children())
        if (dynamic_cast<engine::Emitter*>(child.get())) ++emitters;
    EXPECT_EQ(emitters, 4);
    // The list was copied before the second call, so it still names the old four after the panel
    // has taken new ones.
    for (const auto& old : first) {
        EXPECT_TRUE(old->isDead());
        EXPECT_FALSE(old->isEmitting());
    }
}
