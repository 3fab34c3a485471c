/*
 * Hides the two coin counts among random digits and recovers them from the same cells. Writing
 * clamps the globals, builds a fresh list and saves it; reading checks the whole list before
 * taking either count and otherwise sets the starting counts. Both directions share the position
 * tables, so changing one makes existing files read as other counts.
 */
#include "core/coin_file.h"

#include <algorithm>
#include <optional>

#include "core/save_file.h"
#include "engine/core/log.h"
#include "engine/storage/json_number.h"

namespace velmora {

namespace {

// Needs a count within 0..99999: 1234 is stored as 0, 1, 2, 3, 4, but 123456 would lose its
// leading 1 and read back as 23456.
void putDigits(engine::Json& cells, const std::array<int, 5>& positions, int count) {
    int place = 10000;
    for (int pos : positions) {
        cells[static_cast<std::size_t>(pos - 1)] = (count / place) % 10;
        place /= 10;
    }
}

int takeDigits(const engine::Json& cells, const std::array<int, 5>& positions) {
    int count = 0;
    for (int pos : positions) count = count * 10 + cells[static_cast<std::size_t>(pos - 1)].get<int>();
    return count;
}

}  // namespace

int clampCoins(int count) {
    return std::clamp(count, 0, kMaxCoins);
}

engine::Json encodeCoinFile(const CoinCounts& counts, engine::Random& random) {
    engine::Json cells = engine::Json::array();
    for (int i = 0; i < kCoinFileCells; ++i) cells.push_back(random.random(0, 9));
    // The counts go in after the random fill, which would otherwise overwrite their digits.
    putDigits(cells, kSilverCoinCells, clampCoins(counts.silver));
    putDigits(cells, kGoldCoinCells, clampCoins(counts.gold));
    return cells;
}

std::optional<CoinCounts> decodeCoinFile(const engine::Json& value) {
    if (!value.is_array() || value.size() != static_cast<std::size_t>(kCoinFileCells)) return std::nullopt;
    engine::Json digits = engine::Json::array();
    for (const auto& cell : value) {
        // 7.0 is a digit written by a tool that keeps numbers as doubles; 7.5 is not.
        const std::optional<int> digit = engine::intNumber(cell, 0, 9);
        // One bad cell rejects the whole list, even a cell that holds no count digit.
        if (!digit) return std::nullopt;
        digits.push_back(*digit);
    }
    return CoinCounts{takeDigits(digits, kSilverCoinCells), takeDigits(digits, kGoldCoinCells)};
}

bool writeCoinFile(Coins& g, const engine::Storage& storage, engine::Random& random) {
    // The clamped counts and the new list stay in the globals even when the save below fails.
    g.global_SilverCoins = clampCoins(g.global_SilverCoins);
    g.global_GoldCoins = clampCoins(g.global_GoldCoins);
    g.global_SavedDataMiscArray = encodeCoinFile({g.global_SilverCoins, g.global_GoldCoins}, random);
    if (storage.save(kCoinFile, g.global_SavedDataMiscArray)) return true;
    // A file held unreadable was reported once when it was read.
    if (!storage.isHeld(kCoinFile))
        engine::log(engine::LogLevel::Error, "coins: could not write ", kCoinFile);
    return false;
}

bool readCoinFile(Coins& g, const engine::Storage& storage) {
    engine::Json file;
    std::optional<CoinCounts> decoded;  // the check's own reading, kept
    const SaveRead read = readSaveFile(
        storage, kCoinFile, [&](const engine::Json& v) { return (decoded = decodeCoinFile(v)).has_value(); },
        file);
    // Any result but Whole discards whatever the check decoded.
    auto counts = read == SaveRead::Whole ? decoded : std::nullopt;
    if (!counts) {
        g.global_SavedDataMiscArray = nullptr;
        g.global_SilverCoins = 0;
        g.global_GoldCoins = kStartGoldCoins;
        return false;
    }
    g.global_SavedDataMiscArray = std::move(file);
    g.global_SilverCoins = counts->silver;
    g.global_GoldCoins = counts->gold;
    return true;
}

}  // namespace velmora
