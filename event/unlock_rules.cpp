/*
 * Applies the guest-team and coin rules to the globals the unlocking screen reads. The small
 * readers turn a position into its section, state, team id or price and give 0 when it has none. A
 * team purchase checks state and gold, works out the new states on a copy, writes both files and
 * only then updates the guest globals. The exchange changes the coin counts first and puts them
 * back if the coin file cannot be written.
 */
#include "event/unlock_rules.h"

#include <algorithm>

#include "core/coin_file.h"
#include "core/save_loader.h"
#include "engine/core/log.h"

namespace velmora {

namespace {

constexpr int kGuestPositions = 18;

// Null stands for an index outside 1..size, so callers can tell a missing entry from a stored 0.
// The pointer leads into the list itself and goes stale once that list is resized or replaced.
template <class T>
const T* at(const std::vector<T>& list, int oneBased) {
    if (oneBased < 1 || oneBased > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(oneBased - 1)];
}

}  // namespace

int guestSection(int position) {
    for (std::size_t s = 0; s < kGuestSections.size(); ++s) {
        if (position >= kGuestSections[s].first && position <= kGuestSections[s].last)
            return static_cast<int>(s) + 1;
    }
    return 0;
}

int guestState(const GuestTeams& g, int position) {
    const int* state = at(g.global_guestTeamsArray, position);
    return state ? *state : kGuestNotOffered;
}

int guestTeamId(const GuestTeams& g, int position) {
    const int* id = at(g.global_guestTeamsAlphabeticalAndStrengthOrder, position);
    return id ? *id : 0;
}

int guestPrice(const GuestTeams& g, int position) {
    const int* price = at(g.global_guestTeamGoldenCoinPrice, position);
    return price ? *price : 0;
}

int unlockedCount(const std::vector<int>& states) {
    return static_cast<int>(std::count(states.begin(), states.end(), kGuestUnlocked));
}

std::vector<int> statesAfterUnlock(std::vector<int> states, int position) {
    // Pads a short or empty list with not-offered entries and cuts a longer one to 18, so the
    // indexing below always fits.
    states.resize(kGuestPositions, kGuestNotOffered);
    if (position < 1 || position > kGuestPositions) return states;
    states[static_cast<std::size_t>(position - 1)] = kGuestUnlocked;

    // The count that opens a section is the last position of the sections before it.
    const int count = unlockedCount(states);
    for (std::size_t s = 0; s + 1 < kGuestSections.size(); ++s) {
        if (count != kGuestSections[s].last) continue;
        const GuestSection& next = kGuestSections[s + 1];
        for (int p = 1; p <= kGuestPositions; ++p) {
            int& state = states[static_cast<std::size_t>(p - 1)];
            if (state == kGuestUnlocked) continue;
            // With the fourth team unlocked the count is 4 and next is 5..12: positions 1 to 4 are
            // unlocked, 5 to 12 offered and 13 to 18 not offered.
            state = p < next.first ? kGuestUnlocked : p <= next.last ? kGuestOffered : kGuestNotOffered;
        }
    }
    return states;
}

UnlockResult unlockGuestTeam(GuestTeams& g, const engine::Storage& storage, engine::Random& random,
                             int position) {
    // A position off the list reads as not offered, and one already unlocked stops here too, so a
    // repeated call does not charge twice.
    if (guestState(g, position) != kGuestOffered) return UnlockResult::NotOffered;
    const int price = guestPrice(g, position);
    if (g.global_GoldCoins < price) return UnlockResult::NotEnoughGold;

    const std::vector<int> states = statesAfterUnlock(g.global_guestTeamsArray, position);
    // What the file goes back to should the coins not be stored.
    const engine::Json before =
        isBaseData(g.global_SavedDataBaseArray) ? g.global_SavedDataBaseArray : defaultBaseData();
    engine::Json image = before;
    image["GNOGTU"] = unlockedCount(states);
    image["GGTU"] = states;
    if (!storage.save(kBaseFile, image)) {
        engine::log(engine::LogLevel::Error, "unlock: ", kBaseFile, " could not be written; position ",
                    position, " stays locked");
        return UnlockResult::NotStored;
    }
    const int gold = g.global_GoldCoins;
    const engine::Json coinImage = g.global_SavedDataMiscArray;
    // writeCoinFile gets no price, only the globals, so the price comes off before the write; the
    // count and image kept above undo it on failure.
    g.global_GoldCoins -= price;
    if (!writeCoinFile(g, storage, random)) {
        g.global_GoldCoins = gold;
        g.global_SavedDataMiscArray = coinImage;
        // Unlocked on file but never paid for would hand the team out free at the next start.
        const bool restored = storage.save(kBaseFile, before);
        engine::log(engine::LogLevel::Error, "unlock: the gold could not be stored; position ", position,
                    restored ? " stays locked" : " stays locked for this run, but its unlock stays on file");
        return UnlockResult::NotStored;
    }
    // Reached only with both files written. The base image and state list in memory were untouched
    // until here, so the failure paths need not restore them.
    g.global_SavedDataBaseArray = std::move(image);
    g.global_guestTeamsArray = states;
    g.global_numberOfGuestTeamsUnlocked = unlockedCount(states);
    return UnlockResult::Unlocked;
}

ExchangeResult exchangeGold(GuestTeams& g, int offer) {
    const int* gold = at(g.global_coinExchangeGoldValues, offer);
    const int* silver = at(g.global_coinExchangeSilverValues, offer);
    // An offer must stand in both lists; otherwise it is refused before any coin moves.
    if (!gold || !silver) return ExchangeResult::NoSuchOffer;
    if (g.global_GoldCoins < *gold) return ExchangeResult::NotEnoughGold;
    g.global_GoldCoins -= *gold;
    g.global_SilverCoins += *silver;
    return ExchangeResult::Exchanged;
}

ExchangeResult exchangeGoldAndStore(GuestTeams& g, const engine::Storage& storage, engine::Random& random,
                                    int offer) {
    // Taken before exchangeGold, which changes both counts in place.
    const int gold = g.global_GoldCoins, silver = g.global_SilverCoins;
    const ExchangeResult result = exchangeGold(g, offer);
    if (result != ExchangeResult::Exchanged) return result;
    const engine::Json coinImage = g.global_SavedDataMiscArray;
    if (!writeCoinFile(g, storage, random)) {
        g.global_GoldCoins = gold;
        g.global_SilverCoins = silver;
        g.global_SavedDataMiscArray = coinImage;
        engine::log(engine::LogLevel::Error, "exchange: the coins could not be stored; offer ", offer,
                    " is not bought");
        return ExchangeResult::NotStored;
    }
    return ExchangeResult::Exchanged;
}

}  // namespace velmora
