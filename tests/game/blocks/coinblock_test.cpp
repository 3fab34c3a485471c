/*
 * Checks the two coin blocks, which show the match and gold counts held in Globals. A refresh
 * brings the counts into 0 to 99999, sets the block's own text and writes both counts to the coin
 * file, whichever block it is called on.
 */
#include "core/coinblock.h"

#include <gtest/gtest.h>

#include "blocks_scene.h"
#include "core/coin_file.h"

using namespace velmora;

using CoinBlocks = BlocksTest;

TEST_F(CoinBlocks, SilverLineNamesTheRoutineLevel) {
    struct Case {
        int silver;
        int stored;
        std::string text;
    };
    // Both sides of a limit are tried: 19 is still NOVICE and 20 is INTERMEDIATE, while 499 waits
    // for 500. Counts out of range go to the nearer end, so 100000 is stored as 99999 and -5 as 0.
    const std::vector<Case> cases = {
        {0, 0, "Matches: 0  /  Routine: NOVICE  /  Next level at 20"},
        {19, 19, "Matches: 19  /  Routine: NOVICE  /  Next level at 20"},
        {20, 20, "Matches: 20  /  Routine: INTERMEDIATE  /  Next level at 50"},
        {350, 350, "Matches: 350  /  Routine: GRAND MASTER  /  Top level at 500"},
        {499, 499, "Matches: 499  /  Routine: GRAND MASTER  /  Top level at 500"},
        {500, 500, "Matches: 500  /  Routine: SUPER GRAND MASTER"},
        {100000, 99999, "Matches: 99999  /  Routine: SUPER GRAND MASTER"},
        {-5, 0, "Matches: 0  /  Routine: NOVICE  /  Next level at 20"},
    };
    auto silver = view().insert(velmora::createCoinBlock(game(), "silver"));
    const float size = silver->text().size();
    for (const Case& c : cases) {
        g().global_SilverCoins = c.silver;
        // Refreshing the silver block has to correct the gold count as well.
        g().global_GoldCoins = -5;
        silver->refreshCoinValues();
        EXPECT_EQ(silver->text().text(), c.text);
        EXPECT_EQ(g().global_SilverCoins, c.stored);
        EXPECT_EQ(g().global_GoldCoins, 0);
        // One size for every level, never squeezed.
        EXPECT_FLOAT_EQ(silver->text().size(), size);
        EXPECT_FLOAT_EQ(silver->text().xScale, 1);
        // The icon keeps 8 units right of the text, and both stay within the block's lines.
        const float right = silver->text().x + silver->text().width() * silver->text().xScale / 2;
        EXPECT_FLOAT_EQ(silver->coin().x, right + 8);
        EXPECT_LE(silver->coin().x + silver->coin().width(), 160);
        const engine::Bounds box = silver->contentBounds();
        // Text and icon are centred together, so the text alone sits left of the middle.
        EXPECT_NEAR((box.xMin + box.xMax) / 2, 160, 0.01);
    }
}

TEST_F(CoinBlocks, RefreshWritesTheCoinFile) {
    ASSERT_FALSE(game().storage().load(kCoinFile));
    auto silver = view().insert(velmora::createCoinBlock(game(), "silver"));
    auto gold = view().insert(velmora::createCoinBlock(game(), "gold"));
    EXPECT_EQ(silver->text().text(), "Nr. of matches: 0 ");
    EXPECT_EQ(gold->text().text(), "Gold Coins: 0 ");
    EXPECT_FLOAT_EQ(silver->x, 160);
    EXPECT_FLOAT_EQ(silver->y, 53);

    g().global_SilverCoins = 7;
    g().global_GoldCoins = 100000;
    gold->refreshCoinValues();
    EXPECT_EQ(gold->text().text(), "");
    auto first = game().storage().load(kCoinFile);
    ASSERT_TRUE(first);
    silver->refreshCoinValues();
    auto second = game().storage().load(kCoinFile);
    ASSERT_TRUE(second);
    // Two saves of the same counts differ as stored but decode to the same pair, so files have to
    // be compared through decodeCoinFile.
    EXPECT_NE(*first, *second);
    for (const auto& file : {*first, *second}) EXPECT_EQ(decodeCoinFile(file), (CoinCounts{7, 99999}));
    EXPECT_EQ(g().global_SavedDataMiscArray, *second);
}
