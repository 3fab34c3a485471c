#pragma once
// The rules of the guest-team unlocking screen: the four sections of guest positions that open
// one after another, an unlock paid in gold and stored in "data_base.json", and the coin
// exchange of gold for silver. Positions count from 1 in the unlocking order
// (`global_guestTeamsAlphabeticalAndStrengthOrder`); offers from 1 to 5.

#include <array>
#include <vector>

#include "core/globals.h"
#include "engine/device/random.h"
#include "engine/storage/storage.h"

namespace velmora {

// Guest states by position: 0 not offered, 1 offered for gold, 2 unlocked.
inline constexpr int kGuestNotOffered = 0, kGuestOffered = 1, kGuestUnlocked = 2;

struct GuestSection {
    int first, last;  // positions
    const char* header;
};
inline constexpr std::array<GuestSection, 4> kGuestSections = {{
    {1, 4, "3 STAR GUEST TEAMS"},
    {5, 12, "4 STAR GUEST TEAMS"},
    {13, 17, "5 STAR GUEST TEAMS"},
    {18, 18, "SPECIAL GUEST TEAM"},
}};
inline constexpr const char* kExchangeHeader = "GOLD COIN EXCHANGE";

// 1 to 4; 0 for a position outside 1..18.
int guestSection(int position);
// 0 for a position outside the list.
int guestState(const GuestTeams& guests, int position);
int guestTeamId(const GuestTeams& guests, int position);
int guestPrice(const GuestTeams& guests, int position);
int unlockedCount(const std::vector<int>& states);

// The state list once position p is unlocked: p becomes 2, and when the count of unlocked
// teams has just reached 4, 12 or 17 the next section opens (its teams offered, the rest
// not). An unlocked team stays unlocked whatever the list held before.
std::vector<int> statesAfterUnlock(std::vector<int> states, int position);

enum class UnlockResult {
    Unlocked,
    NotOffered,     // the position is not offered for gold (or outside the list)
    NotEnoughGold,  // nothing changes
    NotStored,      // "data_base.json" or the coin file could not be written: nothing changes
};
// Stores the new guest state first (`GNOGTU` as the count of unlocked entries, `GGTU`; every
// other key of the image as it was loaded), then the coin file with the price taken, and only
// once both are written updates `global_GoldCoins`, the image, `global_guestTeamsArray` and
// `global_numberOfGuestTeamsUnlocked`. When the coin file cannot be written the old guest state
// is put back, so the team is neither paid for nor unlocked.
UnlockResult unlockGuestTeam(GuestTeams& guests, const engine::Storage& storage, engine::Random& random,
                             int position);

enum class ExchangeResult {
    Exchanged,
    NotEnoughGold,
    NoSuchOffer,
    NotStored,  // the coin file could not be written: nothing changes
};
// Offer k's gold from `global_GoldCoins`, its silver onto `global_SilverCoins`; the coin
// blocks' refresh clamps both and writes them, so silver bought past 99999 is lost.
ExchangeResult exchangeGold(GuestTeams& guests, int offer);
// The exchange kept only once the coin file holds the new counts (clamped as the coin blocks
// clamp them); when it cannot be written, the counts and the file's image stay as they were.
ExchangeResult exchangeGoldAndStore(GuestTeams& guests, const engine::Storage& storage,
                                    engine::Random& random, int offer);

}  // namespace velmora
