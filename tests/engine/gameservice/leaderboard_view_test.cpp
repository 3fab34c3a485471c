/*
 * Checks the leaderboard view's arithmetic, ranks for tied scores and rows that fit a given
 * height, and that a service without a host counts a request to show the boards but puts nothing
 * on screen.
 */
#include "engine/gameservice/leaderboard_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gameservice/local_game_service.h"
#include "engine/harness/temp_dir.h"

namespace {

// Scores come highest first. A tie shares one rank and the next score skips the places used up: 9,
// 7, 7, 3 gives 1, 2, 2, 4.
TEST(LeaderboardView, EqualScoresShareTheBetterRank) {
    const struct {
        std::vector<std::int64_t> scores;
        std::vector<int> ranks;
    } cases[] = {
        {{}, {}},
        {{4}, {1}},
        {{9, 7, 7, 3}, {1, 2, 2, 4}},
        {{5, 5, 5}, {1, 1, 1}},
        {{8, 6, 6, 6, 1}, {1, 2, 2, 2, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::leaderboardRanks(c.scores), c.ranks);
}

TEST(LeaderboardView, RowsPerBoardFollowTheContentHeight) {
    // More boards leave fewer rows for each. No boards counts the same as one, and 40 boards still
    // get one row each.
    const struct {
        float height;
        std::size_t boards;
        int rows;
    } cases[] = {{480, 3, 5}, {568, 3, 6}, {693, 3, 9}, {480, 1, 10}, {480, 0, 10}, {480, 40, 1}};
    for (const auto& c : cases) {
        // The two null pointers do no harm here, since the row count comes from the size alone.
        engine::LeaderboardView view({nullptr, nullptr, 320, c.height});
        EXPECT_EQ(view.rowsPerBoard(c.boards), c.rows) << c.height << " " << c.boards;
    }
}

TEST(LeaderboardView, WithoutAHostTheBoardsAreOnlyCounted) {
    engine::TempDir dir{"velmora_leaderboard_view"};
    engine::LocalGameService service{engine::Storage(dir.path())};
    service.signIn(nullptr);
    service.submitScore("gk_easy", 3);
    service.showLeaderboards();
    EXPECT_EQ(service.timesShown(), 1);
    EXPECT_FALSE(service.leaderboardsOnScreen());
}

}  // namespace
