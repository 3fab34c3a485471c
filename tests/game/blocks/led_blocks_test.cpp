/*
 * Checks the scoreboard pattern and the timer clock, neither of which needs a scene. The blocks
 * are built from a bare Globals and read back through their child images or the clock's own
 * shownText and litImages.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/scoreboardpattern.h"
#include "core/timerblock.h"
#include "engine/display/image.h"

using namespace velmora;

TEST(ScoreboardBlock, CellCountFollowsTheCellWidth) {
    Globals g;
    const std::vector<std::tuple<float, float, int>> cases = {{20, 30, 26}, {12, 18, 42}};
    for (const auto& [w, h, cells] : cases) {
        auto block = velmora::createScoreboardBlock(g, w, h);
        int found = 0;
        for (const auto& child : block->children()) {
            // Children that aren't images are passed over, so just the cells are counted.
            if (auto* image = dynamic_cast<engine::Image*>(child.get())) {
                ++found;
                EXPECT_EQ(image->file(), "scoreboard_v2_SPACE_lowres.png");
                EXPECT_FLOAT_EQ(image->width(), w);
                EXPECT_FLOAT_EQ(image->height(), h);
            }
        }
        EXPECT_EQ(found, cells) << w << " x " << h;
    }
}

TEST(TimerBlock, ShowsMinutesAndSeconds) {
    Globals g;
    auto clock = velmora::createTimerBlock(g);
    // Minutes below 100 keep a leading space. 250:75 is cut to 199:59, and negative values become
    // 0.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {0, 0, " 00:00"},   {5, 7, " 05:07"},    {99, 59, " 99:59"},  {100, 0, "100:00"}, {105, 7, "105:07"},
        {120, 5, "120:05"}, {199, 59, "199:59"}, {250, 75, "199:59"}, {-3, -1, " 00:00"}};
    for (const auto& [minutes, seconds, shown] : cases) {
        clock->setTimer(minutes, seconds);
        EXPECT_EQ(clock->shownText(), shown) << minutes << ":" << seconds;
        EXPECT_EQ(clock->litImages(), 5);
    }
}

TEST(TimerBlock, SecondCallHidesTheFirst) {
    Globals g;
    auto clock = velmora::createTimerBlock(g);
    clock->setTimer(120, 5);
    clock->setTimer(0, 0);
    EXPECT_EQ(clock->shownText(), " 00:00");
    // If the old digits of 120:05 stayed visible, more than five images would be lit after the
    // second call.
    EXPECT_EQ(clock->litImages(), 5);
}
