// The end screen's online high-scores button with the desktop's stand-in games service: the
// finished run lands on its level's board, and the button lays the service's view over the
// training until a tap closes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/display/text.h"
#include "engine/gameservice/local_game_service.h"
#include "tests/game/training_scene/training_game.h"

using training_test::Options;
using training_test::TrainingGame;

namespace {

// The view's texts from a board's title to the next title, top to bottom.
std::vector<std::string> boardLines(engine::Runtime& runtime, const std::string& title) {
    std::vector<std::string> lines;
    for (const auto& child : runtime.stage()->children()) {
        if (child->myName != "leaderboardView" || child->isDead()) continue;
        bool in = false;
        for (const auto& part : dynamic_cast<engine::Group&>(*child).children()) {
            auto* text = dynamic_cast<engine::Text*>(part.get());
            if (!text) continue;
            if (text->text().find("GOALKEEPER") != std::string::npos || text->text() == "TAP TO CLOSE") {
                in = text->text() == title;
                continue;
            }
            if (in) lines.push_back(text->text());
        }
    }
    return lines;
}

}  // namespace

class TrainingLeaderboards : public ::testing::TestWithParam<int> {};

TEST_P(TrainingLeaderboards, TheEndScreensButtonShowsTheRunOnItsLevelsBoard) {
    const auto dir = testing_support::makeTempDir("velmora_training_boards");
    // A returning player, signed in on an earlier run that scored 4 on medium.
    std::ofstream(dir / engine::LocalGameService::kFileName)
        << R"({"signedIn": true, "leaderboards": {"goalkeeper_medium": [4]}})";
    {
        Options o;
        o.windowHeight = GetParam();
        o.level = "MEDIUM";
        o.saveDir = dir;
        o.standInService = true;
        TrainingGame t(o);
        ASSERT_TRUE(t.entered());
        auto& service = dynamic_cast<engine::LocalGameService&>(t.h().game().gameService());
        ASSERT_TRUE(service.isConnected());
        t.playToGameOver(nullptr);
        ASSERT_TRUE(t.endButtonsShown());
        const int score = t.scene()->state().trainingScoreGK;

        ASSERT_TRUE(t.tap("submenu_buttons_online highscores"));
        ASSERT_TRUE(service.leaderboardsOnScreen());
        const std::string run = std::to_string(score), earlier = "4";
        const std::vector<std::string> expected =
            score > 4    ? std::vector<std::string>{"1.", run, "2.", earlier}
            : score == 4 ? std::vector<std::string>{"1.", run, "1.", earlier}
                         : std::vector<std::string>{"1.", earlier, "2.", run};
        EXPECT_EQ(boardLines(t.h().runtime(), "MEDIUM GOALKEEPER"), expected);
        EXPECT_EQ(boardLines(t.h().runtime(), "EASY GOALKEEPER"),
                  (std::vector<std::string>{"NO SCORES YET"}));
        t.h().shot("leaderboards_training_end_" + std::to_string(GetParam() / 2));

        // Right over the end screen's own online button: the tap is the view's alone.
        const int shown = service.timesShown();
        const auto button = t.driver().labelPoint("submenu_buttons_online highscores");
        ASSERT_TRUE(button.has_value());
        t.driver().tap(button->x, button->y);
        t.driver().frames(2);
        EXPECT_FALSE(service.leaderboardsOnScreen());
        EXPECT_EQ(service.timesShown(), shown);
        EXPECT_TRUE(t.endButtonsShown());
        EXPECT_EQ(t.h().scene(), "playimproveskills");
        EXPECT_EQ(t.h().overlay(), "");
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Heights, TrainingLeaderboards, ::testing::Values(960, 1136),
                         [](const auto& info) { return std::to_string(info.param / 2); });
