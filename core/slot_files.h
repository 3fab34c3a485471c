#pragma once
// The save slots of cups, world cups, leagues and team lists: the one module that builds a
// slot record from the globals, checks a slot read back, says what the save and load overlay
// lists, hands a loaded slot over and writes the slot files through Storage.
//
// A slot that fails any check counts as an empty slot everywhere: it is listed as empty and
// cannot be loaded, so no screen ever resumes from a slot the cup and league rules cannot
// continue.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/storage/storage.h"

namespace velmora {

inline constexpr const char* kTeamListsFile = "data_teams.json";
inline constexpr const char* kCupsFile = "data_cups.json";
inline constexpr const char* kWorldCupsFile = "data_worldcups.json";
inline constexpr const char* kLeaguesFile = "data_leagues.json";

inline constexpr int kSlotsPerKind = 6;
// The team counts of the five size groups of saved team lists.
inline constexpr int kTeamListSizes[] = {2, 4, 8, 16, 32};

// Defaults of the slot files: six empty slots, and five groups of six all-zero team lists.
engine::Json defaultTeamLists();
engine::Json defaultCupSlots();
engine::Json defaultLeagueSlots();
// Shape check of "data_teams.json": five groups of six lists of team numbers 0..83.
bool isTeamLists(const engine::Json& value);

enum class EventKind { cup, worldCup, league };

// The kind of cup that `global_worldCup` names.
inline EventKind cupKind(bool worldCup) {
    return worldCup ? EventKind::worldCup : EventKind::cup;
}
// "data_cups.json", "data_worldcups.json" or "data_leagues.json".
const char* slotFileOf(EventKind kind);

// A cup or league slot that passed every check, in the types of the globals it goes back to.
// Lists are by line-up slot: index i - 1 holds slot i.
struct EventSlot {
    int numberOfTeams = 0;
    bool groupStage = false;
    bool extras = false;
    std::string pitchType;
    std::vector<teamRecord> globalTeamsDataItems;
    std::vector<int> globalTeamArray;
    std::vector<std::string> globalPlayerDifficulty;
    int globalCupRound = 0;
    int globalTotalNumberOfCupMatches = 0;
    int globalNumberOfEventRounds = 0;
    int globalMatchesPlayedInTheRound = 0;
    std::array<int, 8> globalMatchesPlayedInTheGroupArray{};
    int globalMatchesPlayedInTheCup = 0;
    int globalHomeTeam = 0, globalAwayTeam = 0;
    bool globalSwappedPair = false;
    std::vector<matchRecord> globalMatchResults;  // index m - 1 holds match m
    int globalMatchID = 0;
    std::array<std::map<int, int>, 8> orderOfTeamsArray{};
    bool globalCupStartVar = false;
    int globalLeagueRound = 1;
    std::string globalRoundRobin = "single";
    int globalGoalPlayer1 = 0, globalGoalPlayer2 = 0;
    int globalGoalExtraTimePlayer1 = 0, globalGoalExtraTimePlayer2 = 0;
    int globalWinnerID = 0;
    int currentFixtureRound = 0;
    int fixtureRoundToSee = 0;
};

// The slot record of the event in the globals, all 33 keys in both kinds; a cup writes the
// league's two keys with their defaults, a league the cup's keys as the globals hold them.
engine::Json eventSlotRecord(const Globals& g, EventKind kind, int slotNumber);

// The checked slot, or nothing when the record is an empty slot or fails a check.
std::optional<EventSlot> readEventSlot(const engine::Json& record, EventKind kind);
// Slot 1..6 of a whole image (a list of six records); nothing for a bad image or number.
std::optional<EventSlot> readEventSlot(const engine::Json& image, EventKind kind, int slotNumber);

// What the overlay shows of slot 1..6: an unusable slot is "E M P T Y  S L O T" with no info
// line and no load; a usable one its line-up and its info line.
struct SlotPreview {
    bool usable = false;
    std::vector<int> teams;  // line-up order
    std::string infoLine;
};
SlotPreview previewEventSlot(const engine::Json& image, EventKind kind, int slotNumber);
// "16 TEAMS / GROUPS: ON / EXTRAS: OFF / OUTDOOR / ROUND OF 16" and the like.
std::string cupInfoLine(const EventSlot& slot);
// "8 TEAMS / ROUND ROB.: DOUBLE / EXTRAS: ON / INDOOR / ROUND 3" and the like.
std::string leagueInfoLine(const EventSlot& slot);

// The load's hand-over before the cup or league screen is built: `globalNumberOfTeams`,
// `globalGroupStage`, `globalExtras`, `globalPitch`, new `globalTeamArray` and
// `globalPlayerDifficulty` (a league also `globalLeagueRound`, `globalRoundRobin`), then
// `global_selectedSlotID`.
void applyLoadedSlot(Globals& g, const EventSlot& slot, EventKind kind, int slotNumber);

// The image of a kind's slot file as read: six records, each one that fails its check replaced
// by the empty default of its slot; anything but a list of six gives the six defaults.
engine::Json repairedSlotImage(const engine::Json& file, EventKind kind);
// The kind's file read into a repaired image (the cup type choice's re-read); writes nothing.
engine::Json loadEventSlotImage(const engine::Storage& storage, EventKind kind);

// Writes slot 1..6 of the kind's image (`global_SavedDataCupsArray` for both cup kinds,
// `global_SavedDataLeaguesArray`) from the globals and saves the whole image to the kind's
// file. The image takes the new slot only once the file is written; on failure image and file
// stay as they were, a console line says so, and false comes back. A write that would drop a
// slot of the file that fails its check (shown empty, never loadable) first keeps the file as
// NAME.bad and logs which slots it drops; when that copy cannot be made, nothing is written.
bool saveEventSlot(Globals& g, const engine::Storage& storage, EventKind kind, int slotNumber);

// Team lists: the size group 1..5 of 2, 4, 8, 16 or 32 teams, 0 for any other count.
int teamListSizeGroup(int teams);
// List 1..6 of the group of `teams`, usable only as that many distinct IDs 1..72; all zeros
// (or any failing list) is the empty slot and gives nothing.
std::optional<std::vector<int>> readTeamList(const engine::Json& image, int teams, int slotNumber);
// The image of "data_teams.json" as read: each list that fails its check (all zeros among
// them) is the empty list of its group. Nothing unless the file is five groups of six.
std::optional<engine::Json> repairedTeamLists(const engine::Json& file);
// List S of the size group of `globalNumberOfTeams` takes slots 1..N of `globalTeamArray`; the
// whole `global_SavedDataTeamsArray` is saved, taking the change only once it is written.
// Damaged lists of the file are kept as NAME.bad before the write drops them, as above.
bool saveTeamList(Globals& g, const engine::Storage& storage, int slotNumber);

}  // namespace velmora
