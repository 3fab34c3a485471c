/*
 * Checks how the silver and gold counts are stored as single digits scattered through an array of
 * 1490 cells, the rest being random filler. Writing clamps the counts in Globals, encodes them and
 * saves the array; reading checks the array, decodes it and sets the counts. When reading fails,
 * the counts become 0 silver and 200 gold. The tests go through both the plain encode and decode
 * functions and the stored file, and the last one makes sure that a failed read cannot lead to the
 * saved counts being replaced.
 */
#include "core/coin_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "save_folder.h"

using namespace velmora;

class CoinFile : public SaveFolderTest {
protected:
    Globals g;
    engine::Random random{42};
};

TEST_F(CoinFile, CountsRoundTripThroughTheFile) {
    // 12345 and 00678 have no digit in common, so a cell used for both counts would spoil one of
    // them.
    const std::vector<CoinCounts> cases = {{7, 200}, {0, 0}, {99999, 99999}, {12345, 678}, {500, 1}};
    for (const CoinCounts& c : cases) {
        g.global_SilverCoins = c.silver;
        g.global_GoldCoins = c.gold;
        ASSERT_TRUE(writeCoinFile(g, storage(), random));
        // Neither count can be -1 after a good read, so leftovers from the write cannot pass as a
        // result.
        g.global_SilverCoins = g.global_GoldCoins = -1;
        EXPECT_TRUE(readCoinFile(g, storage()));
        EXPECT_EQ((CoinCounts{g.global_SilverCoins, g.global_GoldCoins}), c);
        EXPECT_EQ(g.global_SavedDataMiscArray, *storage().load(kCoinFile));
    }
}

TEST_F(CoinFile, DigitsStandInTheirCells) {
    engine::Json cells = encodeCoinFile({7, 200}, random);
    ASSERT_EQ(cells.size(), 1490u);
    std::vector<int> silver, gold;
    // The cell tables count from 1 and the JSON array from 0, hence pos - 1. Digits run from the
    // highest place down: 7 is stored as 0 0 0 0 7.
    for (int pos : kSilverCoinCells) silver.push_back(cells[pos - 1]);
    for (int pos : kGoldCoinCells) gold.push_back(cells[pos - 1]);
    EXPECT_EQ(silver, (std::vector<int>{0, 0, 0, 0, 7}));
    EXPECT_EQ(gold, (std::vector<int>{0, 0, 2, 0, 0}));
    for (const auto& cell : cells) {
        EXPECT_GE(cell.get<int>(), 0);
        EXPECT_LE(cell.get<int>(), 9);
    }
}

TEST_F(CoinFile, TwoWritesDifferOnlyInTheFillerDigits) {
    g.global_SilverCoins = 321;
    g.global_GoldCoins = 45;
    engine::Json first = encodeCoinFile({321, 45}, random);
    // The same generator runs on, so the filler differs while the coin cells must match.
    engine::Json second = encodeCoinFile({321, 45}, random);
    EXPECT_NE(first, second);
    EXPECT_EQ(decodeCoinFile(first), decodeCoinFile(second));
    for (int pos : kSilverCoinCells) EXPECT_EQ(first[pos - 1], second[pos - 1]);
    for (int pos : kGoldCoinCells) EXPECT_EQ(first[pos - 1], second[pos - 1]);
}

TEST_F(CoinFile, CountsAreClampedBeforeTheyAreStored) {
    struct Case {
        int given, kept;
    };
    // Five cells hold at most 99999. The case -99999 must give 0, which shows that the sign is not
    // simply dropped.
    const std::vector<Case> cases = {{100000, 99999},     {-1, 0},        {-99999, 0},
                                     {2147483647, 99999}, {99999, 99999}, {0, 0}};
    for (const Case& c : cases) {
        g.global_SilverCoins = c.given;
        g.global_GoldCoins = c.given;
        ASSERT_TRUE(writeCoinFile(g, storage(), random));
        // The clamped value is written back to Globals too, so memory and file agree after a save.
        EXPECT_EQ(g.global_SilverCoins, c.kept) << c.given;
        EXPECT_EQ(g.global_GoldCoins, c.kept) << c.given;
        EXPECT_EQ(decodeCoinFile(*storage().load(kCoinFile)), (CoinCounts{c.kept, c.kept})) << c.given;
    }
}

TEST_F(CoinFile, AMissingShortOrGarbledFileGivesTheFirstStartCounts) {
    // 31 and 77 differ from the first-start counts, so a file accepted by mistake would show.
    const engine::Json good = encodeCoinFile({31, 77}, random);
    // Takes an index from 0, so callers subtract 1 from positions in the cell tables. Each call
    // changes one cell of a fresh copy.
    auto with = [&](std::size_t cell, engine::Json v) {
        engine::Json j = good;
        j[cell] = std::move(v);
        return j.dump();
    };
    engine::Json shorter = good;
    shorter.erase(shorter.size() - 1);
    engine::Json longer = good;
    longer.push_back(1);
    // Some of these would pass if a cell were converted before it is checked: 2.5 would become 2,
    // and 4294967303 is 2^32 + 7, which cut to 32 bits is the valid digit 7.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", good.dump().substr(0, 900)},
        {"an object", "{\"silver\": 5}"},
        {"1489 cells", shorter.dump()},
        {"1491 cells", longer.dump()},
        {"a cell of 10", with(kSilverCoinCells[0] - 1, 10)},
        {"a negative cell", with(kGoldCoinCells[4] - 1, -1)},
        {"a text cell", with(5, "3")},
        {"a fraction", with(kGoldCoinCells[2] - 1, 2.5)},
        {"a huge cell", with(kSilverCoinCells[1] - 1, 1e300)},
        {"a cell past 2^32", with(kSilverCoinCells[1] - 1, 4294967303ull)},
        {"a null cell", with(0, nullptr)},
        {"empty file", ""},
    };
    for (const auto& [what, text] : cases) {
        writeRaw(kCoinFile, text);
        // Set to 9 each time, so the 0 and 200 below must come from the failed read itself.
        g.global_SilverCoins = 9;
        g.global_GoldCoins = 9;
        EXPECT_FALSE(readCoinFile(g, storage())) << what;
        EXPECT_EQ(g.global_SilverCoins, 0) << what;
        EXPECT_EQ(g.global_GoldCoins, 200) << what;
        EXPECT_TRUE(g.global_SavedDataMiscArray.is_null()) << what;
    }
    storage().remove(kCoinFile);
    EXPECT_FALSE(readCoinFile(g, storage()));
    EXPECT_EQ(g.global_GoldCoins, 200);
}

// A coin file that cannot be read keeps the player's counts: the run shows the first-start
// counts but never writes them over it.
TEST_F(CoinFile, AnUnreadableFileIsNeverWrittenOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads the file whatever its permissions";
    g.global_SilverCoins = 12345;
    g.global_GoldCoins = 777;
    ASSERT_TRUE(writeCoinFile(g, storage(), random));
    std::filesystem::permissions(dir() / kCoinFile, std::filesystem::perms::none);

    // A new Storage on the same folder stands for the next start of the game.
    engine::Storage run(dir());
    EXPECT_FALSE(readCoinFile(g, run));
    EXPECT_EQ(g.global_SilverCoins, 0);
    EXPECT_EQ(g.global_GoldCoins, 200);
    // Globals now holds 0 and 200, so a write that went through would lose the saved 12345 and
    // 777.
    EXPECT_FALSE(writeCoinFile(g, run, random)) << "a refresh of the coin block";

    std::filesystem::permissions(dir() / kCoinFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Readable again and read through another new Storage, the file must still hold the old
    // counts.
    EXPECT_TRUE(readCoinFile(g, engine::Storage(dir())));
    EXPECT_EQ((CoinCounts{g.global_SilverCoins, g.global_GoldCoins}), (CoinCounts{12345, 777}));
}
