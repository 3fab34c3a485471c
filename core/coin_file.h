#pragma once
// The coin file "data_misc.json": the silver and gold counts as digits in ten fixed cells of a
// list of 1490 random digits. One reader and one writer; counts are kept within 0..99999.

#include <array>
#include <optional>

#include "core/globals.h"
#include "engine/device/random.h"
#include "engine/storage/storage.h"

namespace velmora {

inline constexpr const char* kCoinFile = "data_misc.json";
inline constexpr int kCoinFileCells = 1490;
inline constexpr int kMaxCoins = 99999;
// Gold that a player without a coin file starts with.
inline constexpr int kStartGoldCoins = 200;
// Cell positions (1-based) of each count's digits, ten-thousands first.
inline constexpr std::array<int, 5> kSilverCoinCells = {37, 211, 598, 903, 1377};
inline constexpr std::array<int, 5> kGoldCoinCells = {84, 450, 721, 1160, 1452};

struct CoinCounts {
    int silver = 0;
    int gold = 0;
    friend bool operator==(const CoinCounts&, const CoinCounts&) = default;
};

int clampCoins(int count);

// A fresh list of random digits with both counts (clamped) in their cells.
engine::Json encodeCoinFile(const CoinCounts& counts, engine::Random& random);
// Nothing unless the value is a list of exactly 1490 whole numbers 0..9.
std::optional<CoinCounts> decodeCoinFile(const engine::Json& value);

// Clamps both coin globals, encodes them afresh into global_SavedDataMiscArray and saves the
// file. False when the file could not be written (the image is kept).
bool writeCoinFile(Coins& coins, const engine::Storage& storage, engine::Random& random);

// Sets both coin globals from the file; a missing, short or garbled file gives 0 silver and
// 200 gold and leaves no image. Writes nothing: the coin blocks' refresh stores the counts.
// True when the file was read.
bool readCoinFile(Coins& coins, const engine::Storage& storage);

}  // namespace velmora
