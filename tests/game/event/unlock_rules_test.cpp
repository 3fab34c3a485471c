// The unlocking rules: sections that open at 4, 12 and 17 unlocked teams, an unlock paid only
// once the guest state is stored, the exchange, and where the list's rows stand.

#include "event/unlock_rules.h"

#include <gtest/gtest.h>

#include "core/coin_file.h"
#include "core/save_loader.h"
#include "engine/core/log.h"
#include "event/list_numbers.h"
#include "tests/game/app/save_folder.h"
#include "tests/support/game_harness.h"

namespace {

using namespace velmora;
using engine::Json;

// Positions 1 to 4 offered, nothing unlocked: the state a fresh section 1 starts from.
std::vector<int> sectionOneState() {
    std::vector<int> states(18, kGuestNotOffered);
    for (int p = 0; p < 4; ++p) states[static_cast<std::size_t>(p)] = kGuestOffered;
    return states;
}

// A guest-state image with marks in the carried keys, so a test sees they stay as loaded.
Json storedBase(const std::vector<int>& states) {
    Json base = defaultBaseData();
    base["GNOGTU"] = unlockedCount(states);
    base["GGTU"] = states;
    base["GGTU5"][3] = 7;
    base["FurtherData"] = {{"kept", true}};
    return base;
}

Globals withBase(const Json& base) {
    Globals g = testing_support::startGlobals();
    g.global_SavedDataBaseArray = base;
    g.global_guestTeamsArray = base["GGTU"].get<std::vector<int>>();
    g.global_numberOfGuestTeamsUnlocked = base["GNOGTU"].get<int>();
    return g;
}

// Makes every later write into `folder` fail (as the storage tests do): a read-only folder, or
// for root a folder in the temp file's place.
void makeWritesFail(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto probe = folder / "probe";
    std::ofstream(probe).put('x');
    if (std::filesystem::exists(probe)) {
        std::filesystem::remove(probe);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::create_directory(folder / (name + ".tmp"));
        std::ofstream(folder / (name + ".tmp") / "keep").put('x');
    }
}

class UnlockRules : public SaveFolderTest {
protected:
    engine::Random random{7};
};

}  // namespace

TEST_F(UnlockRules, AllEighteenTeamsSectionBySection) {
    const Json stored = storedBase(sectionOneState());
    Globals g = withBase(stored);
    g.global_GoldCoins = 99999;
    int spent = 0;
    // Before each unlock: the positions on offer.
    for (int p = 1; p <= 18; ++p) {
        SCOPED_TRACE(p);
        const int section = guestSection(p);
        const GuestSection& s = kGuestSections[static_cast<std::size_t>(section - 1)];
        for (int q = 1; q <= 18; ++q) {
            const int expected = q < p ? kGuestUnlocked : q <= s.last ? kGuestOffered : kGuestNotOffered;
            EXPECT_EQ(guestState(g, q), expected) << "position " << q;
        }
        ASSERT_EQ(unlockGuestTeam(g, storage(), random, p), UnlockResult::Unlocked);
        spent += guestPrice(g, p);
        EXPECT_EQ(g.global_GoldCoins, 99999 - spent);
        EXPECT_EQ(g.global_numberOfGuestTeamsUnlocked, p);
        const auto coins = storage().load(kCoinFile);
        ASSERT_TRUE(coins);
        EXPECT_EQ(decodeCoinFile(*coins), (CoinCounts{0, 99999 - spent}));

        // Only the count and the states change in the file.
        const auto file = storage().load(kBaseFile);
        ASSERT_TRUE(file);
        Json expected = stored;
        expected["GNOGTU"] = p;
        expected["GGTU"] = g.global_guestTeamsArray;
        EXPECT_EQ(*file, expected);
        EXPECT_EQ(g.global_SavedDataBaseArray, expected);
    }
    EXPECT_EQ(g.global_guestTeamsArray, std::vector<int>(18, kGuestUnlocked));
    EXPECT_EQ(spent, 4 * 100 + 8 * 200 + 5 * 300 + 500);
}

TEST_F(UnlockRules, NothingChangesWithoutTheGoldOrTheWrite) {
    const Json stored = storedBase(sectionOneState());
    const struct {
        const char* name;
        int gold;
        int position;
        bool failWrites;
        UnlockResult result;
    } cases[] = {
        {"one coin short", 99, 1, false, UnlockResult::NotEnoughGold},
        {"not offered yet", 99999, 5, false, UnlockResult::NotOffered},
        {"outside the list", 99999, 19, false, UnlockResult::NotOffered},
        {"the guest state cannot be written", 100, 1, true, UnlockResult::NotStored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(storage().save(kBaseFile, stored));
        Globals g = withBase(stored);
        g.global_GoldCoins = c.gold;
        if (c.failWrites) makeWritesFail(dir(), kBaseFile);
        {
            engine::LogCapture log;
            EXPECT_EQ(unlockGuestTeam(g, storage(), random, c.position), c.result);
            EXPECT_EQ(log.contains(engine::LogLevel::Error, "stays locked"), c.failWrites);
        }
        std::filesystem::permissions(dir(), std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir() / (std::string(kBaseFile) + ".tmp"));
        EXPECT_FALSE(storage().exists(kCoinFile));
        EXPECT_EQ(g.global_GoldCoins, c.gold);
        EXPECT_EQ(g.global_guestTeamsArray, sectionOneState());
        EXPECT_EQ(g.global_numberOfGuestTeamsUnlocked, 0);
        EXPECT_EQ(g.global_SavedDataBaseArray, stored);
        EXPECT_EQ(storage().load(kBaseFile), stored);
    }
}

// The guest state is stored but the coins cannot be: the old guest state goes back on file, so
// the team is neither paid for nor unlocked, now or at the next start.
TEST_F(UnlockRules, AnUnlockWhoseGoldCannotBeStoredIsUndone) {
    const Json stored = storedBase(sectionOneState());
    ASSERT_TRUE(storage().save(kBaseFile, stored));
    Globals g = withBase(stored);
    g.global_GoldCoins = 300;
    std::filesystem::create_directory(dir() / (std::string(kCoinFile) + ".tmp"));
    std::ofstream(dir() / (std::string(kCoinFile) + ".tmp") / "keep").put('x');
    {
        engine::LogCapture log;
        EXPECT_EQ(unlockGuestTeam(g, storage(), random, 1), UnlockResult::NotStored);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "position 1 stays locked"));
    }
    EXPECT_EQ(g.global_GoldCoins, 300);
    EXPECT_EQ(g.global_guestTeamsArray, sectionOneState());
    EXPECT_EQ(g.global_SavedDataBaseArray, stored);
    EXPECT_TRUE(g.global_SavedDataMiscArray.is_null());
    EXPECT_EQ(storage().load(kBaseFile), stored);
    EXPECT_FALSE(storage().exists(kCoinFile));
}

// Gold exactly at the price unlocks and leaves none.
TEST_F(UnlockRules, ExactlyThePrice) {
    Globals g = withBase(storedBase(sectionOneState()));
    g.global_GoldCoins = 100;
    EXPECT_EQ(unlockGuestTeam(g, storage(), random, 2), UnlockResult::Unlocked);
    EXPECT_EQ(g.global_GoldCoins, 0);
}

// A stored list that disagrees with its count: the pattern of a section never takes back a
// team already unlocked, and the count written is the count of unlocked entries.
TEST(UnlockSections, AnUnlockedTeamStaysUnlocked) {
    std::vector<int> states = sectionOneState();
    states[0] = states[1] = states[2] = kGuestUnlocked;
    states[14] = kGuestUnlocked;  // a 5-star team, unlocked out of turn
    states[3] = kGuestOffered;
    // Four unlocked after this one is five: no section opens, nothing else moves.
    std::vector<int> after = statesAfterUnlock(states, 4);
    EXPECT_EQ(unlockedCount(after), 5);
    EXPECT_EQ(after[4], kGuestNotOffered);
    EXPECT_EQ(after[14], kGuestUnlocked);

    // Ten of section 1 and 2 and the special team: the twelfth opens section 3 and keeps the
    // special team unlocked.
    std::vector<int> eleven(18, kGuestNotOffered);
    for (int p = 0; p < 10; ++p) eleven[static_cast<std::size_t>(p)] = kGuestUnlocked;
    eleven[10] = eleven[11] = kGuestOffered;
    eleven[17] = kGuestUnlocked;
    after = statesAfterUnlock(eleven, 12);
    EXPECT_EQ(after, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 2}));
}

TEST(UnlockSections, TheSectionsOpenAtFourTwelveAndSeventeen) {
    std::vector<int> states = sectionOneState();
    const std::vector<int> afterFour = {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int p = 1; p <= 4; ++p) states = statesAfterUnlock(states, p);
    EXPECT_EQ(states, afterFour);
    for (int p = 5; p <= 12; ++p) states = statesAfterUnlock(states, p);
    EXPECT_EQ(states, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0}));
    for (int p = 13; p <= 17; ++p) states = statesAfterUnlock(states, p);
    EXPECT_EQ(states, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}));
}

TEST(CoinExchange, GoldForSilverUpToTheCap) {
    Globals g = testing_support::startGlobals();
    const struct {
        int offer, gold, silver;
        ExchangeResult result;
        int goldAfter, silverAfter;
    } cases[] = {
        {5, 500, 10, ExchangeResult::Exchanged, 0, 1010},
        {1, 250, 0, ExchangeResult::Exchanged, 150, 100},
        {3, 299, 0, ExchangeResult::NotEnoughGold, 299, 0},
        {6, 9999, 0, ExchangeResult::NoSuchOffer, 9999, 0},
        // Past the cap the gold is spent all the same; the coin blocks clamp the silver.
        {4, 400, 99900, ExchangeResult::Exchanged, 0, 100600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        g.global_GoldCoins = c.gold;
        g.global_SilverCoins = c.silver;
        EXPECT_EQ(exchangeGold(g, c.offer), c.result);
        EXPECT_EQ(g.global_GoldCoins, c.goldAfter);
        EXPECT_EQ(g.global_SilverCoins, c.silverAfter);
    }
}

// Stored, the exchange's counts are in the coin file, clamped as the coin blocks clamp them;
// a coin file that cannot be written leaves counts, image and file as they were.
TEST_F(UnlockRules, AnExchangeIsKeptOnlyOnceItsCoinsAreStored) {
    Globals g = testing_support::startGlobals();
    g.global_GoldCoins = 500;
    g.global_SilverCoins = 99500;
    EXPECT_EQ(exchangeGoldAndStore(g, storage(), random, 2), ExchangeResult::Exchanged);
    EXPECT_EQ(g.global_GoldCoins, 300);
    EXPECT_EQ(g.global_SilverCoins, 99750);
    EXPECT_EQ(decodeCoinFile(storage().load(kCoinFile).value_or(Json())), (CoinCounts{99750, 300}));
    EXPECT_EQ(exchangeGoldAndStore(g, storage(), random, 2), ExchangeResult::Exchanged);
    EXPECT_EQ(g.global_SilverCoins, 99999);
    EXPECT_EQ(decodeCoinFile(storage().load(kCoinFile).value_or(Json())), (CoinCounts{99999, 100}));
    EXPECT_EQ(exchangeGoldAndStore(g, storage(), random, 2), ExchangeResult::NotEnoughGold);

    const Json image = g.global_SavedDataMiscArray;
    const Json file = storage().load(kCoinFile).value_or(Json());
    makeWritesFail(dir(), kCoinFile);
    {
        engine::LogCapture log;
        EXPECT_EQ(exchangeGoldAndStore(g, storage(), random, 1), ExchangeResult::NotStored);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "offer 1 is not bought"));
    }
    std::filesystem::permissions(dir(), std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir() / (std::string(kCoinFile) + ".tmp"));
    EXPECT_EQ(g.global_GoldCoins, 100);
    EXPECT_EQ(g.global_SilverCoins, 99999);
    EXPECT_EQ(g.global_SavedDataMiscArray, image);
    EXPECT_EQ(storage().load(kCoinFile), file);
}

// The scroll limit brings the last exchange row to rest 150 below the top line, and the first
// exchange row stays within the window at any offset above -1136.
TEST(UnlockList, RowsAndTheScrollLimit) {
    using N = UnlockListNumbers;
    EXPECT_EQ(N::guestRowBelowTopLine(1), 30);
    EXPECT_EQ(N::headerBelowTopLine(1), -10);
    EXPECT_EQ(N::guestRowBelowTopLine(5), 4 * 52 + 60);
    EXPECT_EQ(N::guestRowBelowTopLine(18), 17 * 52 + 120);
    EXPECT_EQ(N::exchangeRowBelowTopLine(5) - N::kLimit, 150);
    EXPECT_EQ(N::headerBelowTopLine(5), N::exchangeRowBelowTopLine(1) - 40);
    const auto shown = [](double belowTop, double offset) {
        return inBandWindow(belowTop + offset, 0, N::kBandAbove, N::kBandBelow);
    };
    EXPECT_TRUE(shown(N::exchangeRowBelowTopLine(1), -1135.5));
    EXPECT_FALSE(shown(N::exchangeRowBelowTopLine(1), -1136));
    for (int k = 2; k <= 5; ++k) EXPECT_TRUE(shown(N::exchangeRowBelowTopLine(k), -N::kLimit)) << k;
    // At the top: the header of section 1 and its four rows.
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(shown(N::guestRowBelowTopLine(p), 0)) << p;
    EXPECT_FALSE(shown(N::guestRowBelowTopLine(5), 0));
    EXPECT_TRUE(shown(N::headerBelowTopLine(1), 0));
}
