#pragma once
// Cups and leagues in progress, played on by the rules alone, for the tests and benchmarks of
// the save slots; and a game's globals switched to such an event as the screens would leave
// them, its save images kept.

#include <set>
#include <vector>

#include "core/globals.h"
#include "core/save_loader.h"
#include "core/slot_files.h"
#include "core/startup_data.h"
#include "tests/support/event_driver.h"
#include "tournament/cup_plan.h"
#include "tournament/league_rules.h"

namespace testing_support {

// The line-up as team selection leaves it, every team the computer's but the human slots.
inline velmora::Globals eventLineUp(const std::vector<int>& ids, const std::set<int>& humanSlots) {
    static const char* const kDifficulties[] = {"EASY", "MEDIUM", "HARD", "EXPERT"};
    velmora::Globals g(engine::ContentSize{320, 480});
    velmora::loadTeamsTable(g, VELMORA_ASSET_DIR);
    g.globalCupRound = 1;
    g.globalNumberOfTeams = static_cast<int>(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        g.globalTeamArray[slot] = ids[i];
        g.globalPlayerDifficulty[slot] = kDifficulties[i % 4];
        velmora::teamRecord& t = g.globalTeamsData[ids[i]];
        t.computer = humanSlots.count(slot) == 0;
        t.position = t.prevPosition = t.managerPosition = t.prevManagerPosition = slot;
    }
    return g;
}

inline std::vector<int> teamsFrom(int first, int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(first + i);
    return ids;
}

// A cup of n teams with `played` matches booked.
inline velmora::Globals cupInProgress(int n, bool groups, int played, const std::vector<int>& ids = {}) {
    velmora::Globals g = eventLineUp(ids.empty() ? teamsFrom(1, n) : ids, {1});
    g.globalChallengeType = "cup";
    g.globalGroupStage = groups;
    g.globalExtras = true;
    velmora::createCup(g);
    EventDriver driver(3);
    for (int m = 0; m < played; ++m) driver.stepCup(g);
    g.globalCurrentFixtureRound = driver.currentFixturesPage();
    g.globalFixtureRoundToSee = g.globalCurrentFixtureRound - 1;
    return g;
}

// A 32-team world cup in its round of 16, the world-cup-only teams among its guests.
inline velmora::Globals worldCupInItsKnockoutStage() {
    std::vector<int> ids = teamsFrom(1, 32);
    for (int i = 0; i < 8; ++i) ids[static_cast<std::size_t>(3 + 4 * i)] = 76 + i;
    velmora::Globals g = cupInProgress(32, true, 50, ids);
    g.global_worldCup = true;
    g.globalPitch = "plastic";
    return g;
}

// A league of n teams with `played` matches booked.
inline velmora::Globals leagueInProgress(int n, const char* roundRobin, int played, int firstTeam = 1) {
    velmora::Globals g = eventLineUp(teamsFrom(firstTeam, n), {2});
    g.globalChallengeType = "league";
    g.globalRoundRobin = roundRobin;
    velmora::createLeague(g);
    EventDriver driver(4);
    for (int m = 0; m < played; ++m) driver.stepLeague(g);
    return g;
}

// The game's globals take the event, as the event's screens would have left them; the save
// images, the guest state and the coins stay the game's own.
inline void enterEvent(velmora::Globals& into, velmora::Globals event) {
    event.global_SavedDataTeamsArray = into.global_SavedDataTeamsArray;
    event.global_SavedDataCupsArray = into.global_SavedDataCupsArray;
    event.global_SavedDataWorldCupsArray = into.global_SavedDataWorldCupsArray;
    event.global_SavedDataLeaguesArray = into.global_SavedDataLeaguesArray;
    event.global_SavedDataBaseArray = into.global_SavedDataBaseArray;
    event.global_SavedDataMiscArray = into.global_SavedDataMiscArray;
    event.global_SavedDataImproveSkills = into.global_SavedDataImproveSkills;
    event.global_guestTeamsArray = into.global_guestTeamsArray;
    event.global_numberOfGuestTeamsUnlocked = into.global_numberOfGuestTeamsUnlocked;
    event.global_SilverCoins = into.global_SilverCoins;
    event.global_GoldCoins = into.global_GoldCoins;
    event.gpgsData = into.gpgsData;
    event.centreX = into.centreX;
    event.centreY = into.centreY;
    event.width = into.width;
    event.height = into.height;
    event.global_extraVerticalPixels = into.global_extraVerticalPixels;
    event.global_extraHorizontalPixels = into.global_extraHorizontalPixels;
    into = std::move(event);
}

// A slot image of the kind with `record` at slot `at` and empty defaults in the others.
inline engine::Json slotImageWith(bool league, const engine::Json& record, int at) {
    engine::Json image = league ? velmora::defaultLeagueSlots() : velmora::defaultCupSlots();
    image[static_cast<std::size_t>(at - 1)] = record;
    return image;
}

}  // namespace testing_support
