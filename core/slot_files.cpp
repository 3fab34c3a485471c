#include "core/slot_files.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/event_formats.h"
#include "core/match_result.h"
#include "core/save_file.h"
#include "engine/core/log.h"
#include "engine/storage/json_number.h"

namespace velmora {
namespace {

using engine::Json;

// Scores and counters never come near this; it keeps every sum of them inside an int.
constexpr int kMaxCount = 100000;
// Bounds the snapshot numbers in both directions, since values such as a goal difference can be
// negative.
constexpr int kMaxPoints = 100000000;
constexpr int kLastTeamID = 83;

// The match is exact and case-sensitive; a slot holding another word is refused.
const char* const kDifficulties[] = {"EASY", "MEDIUM", "HARD", "EXPERT"};
// Indexed by globalCupRound - 1, so the order here is the numbering of the rounds.
const char* const kCupRoundNames[] = {"GROUP ROUND 1", "GROUP ROUND 2",  "GROUP ROUND 3", "ROUND OF 32",
                                      "ROUND OF 16",   "QUARTER FINALS", "SEMI FINALS",   "FINAL"};

// World cups use the cup's keys, default record and progress checks; they differ in the formats
// and teams that are accepted.
bool isCup(EventKind kind) {
    return kind != EventKind::league;
}

// A whole number within lo..hi, written as one, through the storage's checked reader.
std::optional<int> whole(const Json& v, int lo, int hi) {
    return engine::integerNumber(v, lo, hi);
}

// The pointer leads into the given object, so it must not outlive that object.
const Json* field(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Reads the fields of one record; the first missing or misshapen field spoils it.
struct Reader {
    // Held by reference: the record has to stay alive and in place while the Reader and the lists
    // it hands out are in use.
    const Json& object;
    // Once false it stays false, so a caller can read a run of fields and test it once at the end.
    bool ok = true;

    // A failed read returns 0, which looks like a real value, so results mean nothing until ok has
    // been tested.
    int number(const char* key, int lo, int hi) {
        const Json* v = field(object, key);
        auto n = v ? whole(*v, lo, hi) : std::nullopt;
        if (!n) ok = false;
        return n.value_or(0);
    }
    bool boolean(const char* key) {
        const Json* v = field(object, key);
        if (!v || !v->is_boolean()) {
            ok = false;
            return false;
        }
        return v->get<bool>();
    }
    std::string text(const char* key) {
        const Json* v = field(object, key);
        if (!v || !v->is_string()) {
            ok = false;
            return {};
        }
        return v->get<std::string>();
    }
    const Json& list(const char* key) {
        // The fallback is static so that the returned reference stays valid after a failed read.
        static const Json none;
        const Json* v = field(object, key);
        if (!v || !v->is_array()) {
            ok = false;
            return none;
        }
        return *v;
    }
};

// Cups and leagues share one record; only the keys that carry the kind differ.
Json defaultSlot(int slot, bool cup) {
    Json r = Json::object();
    r[cup ? "cupID" : "leagueID"] = slot;
    r["numberOfTeams"] = 0;
    r["groupStage"] = false;
    r["extras"] = false;
    r["pitchType"] = "grass";
    r["globalTeamsDataItems"] = Json::array();
    r["globalChallengeType"] = cup ? "cup" : "league";
    r["globalTeamArray"] = Json::array();
    r["globalPlayerDifficulty"] = Json::array();
    r["globalCupRound"] = 0;
    r["globalTotalNumberOfCupMatches"] = 0;
    r["globalNumberOfEventRounds"] = 0;
    r["globalMatchesPlayedInTheRound"] = 0;
    r["globalMatchesPlayedInTheGroupArray"] = zeroList(8);
    r["globalMatchesPlayedInTheCup"] = 0;
    r["globalHomeTeam"] = 0;
    r["globalAwayTeam"] = 0;
    r["globalSwappedPair"] = false;
    r["globalMatchResults"] = Json::array();
    r["globalMatchID"] = 0;
    r["orderOfTeamsArray"] = Json::array({Json::array(), Json::array(), Json::array(), Json::array(),
                                          Json::array(), Json::array(), Json::array(), Json::array()});
    r["globalCupStartVar"] = false;
    r["globalLeagueRound"] = 1;
    r["globalRoundRobin"] = "single";
    r[cup ? "cupSlotIsEmpty" : "leagueSlotIsEmpty"] = true;
    r["globalGoalPlayer1"] = 0;
    r["globalGoalPlayer2"] = 0;
    r["globalGoalExtraTimePlayer1"] = 0;
    r["globalGoalExtraTimePlayer2"] = 0;
    r["globalWinnerID"] = 0;
    r["currentFixtureRound"] = 0;
    r["fixtureRoundToSee"] = 0;
    r[cup ? "cupFurtherData" : "leagueFurtherData"] = Json::object();
    return r;
}

Json defaultSlots(bool cup) {
    Json slots = Json::array();
    for (int i = 1; i <= kSlotsPerKind; ++i) slots.push_back(defaultSlot(i, cup));
    return slots;
}

// The flag name comes from the save file, so anything that could lead into another folder is
// refused: both kinds of slash and two dots in a row, even inside a name such as "a..b". An empty
// name is refused as well.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

const char* const kSnapshotNumbers[] = {"ID",
                                        "level",
                                        "managerPoint",
                                        "managerPointPerformance",
                                        "managerPointPosition",
                                        "position",
                                        "managerPosition",
                                        "prevPosition",
                                        "prevManagerPosition",
                                        "aimedPosition",
                                        "cupPosition",
                                        "modifiedLevel",
                                        "M",
                                        "W",
                                        "D",
                                        "L",
                                        "Gf",
                                        "Ga",
                                        "Gd",
                                        "P",
                                        "moral"};

// A full snapshot of team `id`: every number whole (the shared reader would take 2.5 as 2).
std::optional<teamRecord> readSnapshot(const Json& v, int id) {
    if (!v.is_object()) return std::nullopt;
    // This loop runs before teamRecordFromJson because afterwards a fraction could no longer be
    // told from a whole number.
    for (const char* key : kSnapshotNumbers) {
        const Json* n = field(v, key);
        if (!n || !whole(*n, -kMaxPoints, kMaxPoints)) return std::nullopt;
    }
    auto team = teamRecordFromJson(v);
    // The snapshot has to belong to the team at the same place in the line-up. The level limits
    // also bound the level difference that weights a simulated match.
    if (!team || team->ID != id || team->level < 1 || team->level > 6) return std::nullopt;
    if (!isPlainFileName(team->flag)) return std::nullopt;
    return team;
}

// Cups pass true for winnerRequired and leagues false. A winner that is present has to be 0, 1 or
// 2 in either case.
std::optional<matchRecord> readMatch(const Json& v, bool winnerRequired) {
    if (!v.is_object()) return std::nullopt;
    Reader r{v};
    matchRecord m;
    m.homeTeamID = r.number("homeTeamID", 0, kLastTeamID);
    m.awayTeamID = r.number("awayTeamID", 0, kLastTeamID);
    m.homeTeam90minScore = r.number("homeTeam90minScore", 0, kMaxCount);
    m.awayTeam90minScore = r.number("awayTeam90minScore", 0, kMaxCount);
    m.homeTeamExtraTimeScore = r.number("homeTeamExtraTimeScore", 0, kMaxCount);
    m.awayTeamExtraTimeScore = r.number("awayTeamExtraTimeScore", 0, kMaxCount);
    m.homeTeamPenaltyScore = r.number("homeTeamPenaltyScore", 0, kMaxCount);
    m.awayTeamPenaltyScore = r.number("awayTeamPenaltyScore", 0, kMaxCount);
    // A league record is written without `winner` by older saves; it then reads as 0.
    if (winnerRequired || field(v, "winner")) m.winner = r.number("winner", 0, 2);
    m.matchIsFinished = r.boolean("matchIsFinished");
    // One test covers all the reads above; a single bad field drops the whole record.
    if (!r.ok) return std::nullopt;
    return m;
}

// Eight lists of up to four entries (whole team IDs, null for a place not present).
bool readGroupOrder(const Json& v, std::array<std::map<int, int>, 8>& out) {
    if (!v.is_array() || v.size() != 8) return false;
    for (std::size_t g = 0; g < 8; ++g) {
        const Json& list = v[g];
        // An empty object stands for a group with no entries, just as an empty list does.
        if (list.is_object() && list.empty()) continue;  // an empty table either way round
        if (!list.is_array() || list.size() > 4) return false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].is_null()) continue;
            auto id = whole(list[i], 0, kLastTeamID);
            if (!id) return false;
            // List places count from 0 and map keys from 1, and a null leaves its key out: [5,
            // null, 9] becomes {1: 5, 3: 9}. orderToJson does the reverse.
            out[g][static_cast<int>(i) + 1] = *id;
        }
    }
    return true;
}

// IDs 1 to 72 may play in every kind of event, 76 to 83 in world cups alone. 0 and 73 to 75 are
// refused for all kinds, although the plain range check up to kLastTeamID lets them through.
bool offeredTeam(int id, EventKind kind) {
    if (id >= 1 && id <= 72) return true;
    return kind == EventKind::worldCup && id >= 76 && id <= 83;
}

// Settings, line-up, difficulties and snapshots: the part both kinds share.
bool readLineUp(Reader& r, EventKind kind, EventSlot& s) {
    s.numberOfTeams = r.number("numberOfTeams", 0, 32);
    s.groupStage = r.boolean("groupStage");
    s.extras = r.boolean("extras");
    s.pitchType = r.text("pitchType");
    // Tested here because the format checks below use the team count, and a failed read would have
    // left it at 0.
    if (!r.ok) return false;
    if (s.pitchType != "grass" && s.pitchType != "plastic") return false;
    const int n = s.numberOfTeams;
    // A world cup has one format, 32 teams with a group stage; cups are checked against the list
    // of cup formats and leagues against three sizes.
    if (kind == EventKind::worldCup && !(n == 32 && s.groupStage)) return false;
    if (kind == EventKind::cup && !isCupFormat(n, s.groupStage)) return false;
    if (kind == EventKind::league && n != 4 && n != 8 && n != 16) return false;

    const Json& teams = r.list("globalTeamArray");
    const Json& levels = r.list("globalPlayerDifficulty");
    const Json& snapshots = r.list("globalTeamsDataItems");
    if (!r.ok) return false;
    const auto size = static_cast<std::size_t>(n);
    // The loop below walks the three lists with one index, so their lengths have to match the team
    // count first.
    if (teams.size() != size || levels.size() != size || snapshots.size() != size) return false;
    std::set<int> distinct;
    for (std::size_t i = 0; i < size; ++i) {
        auto id = whole(teams[i], 0, kLastTeamID);
        // insert reports false for an ID already in the set, so a team entered twice spoils the
        // slot.
        if (!id || !offeredTeam(*id, kind) || !distinct.insert(*id).second) return false;
        s.globalTeamArray.push_back(*id);
        if (!levels[i].is_string()) return false;
        const std::string word = levels[i].get<std::string>();
        if (std::none_of(std::begin(kDifficulties), std::end(kDifficulties),
                         [&](const char* d) { return word == d; }))
            return false;
        s.globalPlayerDifficulty.push_back(word);
        auto snapshot = readSnapshot(snapshots[i], *id);
        if (!snapshot) return false;
        s.globalTeamsDataItems.push_back(std::move(*snapshot));
    }
    return true;
}

// On failure the slot may already hold some of the matches; the caller discards it, so nothing
// half read gets out.
bool readMatches(const Json& list, std::size_t count, bool winnerRequired, EventSlot& s) {
    if (list.size() != count) return false;
    for (const auto& v : list) {
        auto m = readMatch(v, winnerRequired);
        if (!m) return false;
        s.globalMatchResults.push_back(*m);
    }
    return true;
}

bool inLineUp(const EventSlot& s, int id) {
    return std::find(s.globalTeamArray.begin(), s.globalTeamArray.end(), id) != s.globalTeamArray.end();
}

// The cup's counters, records and group lists agree with its fixture plan, so play can go on.
bool cupProgressHolds(const EventSlot& s) {
    // The plan depends on the format alone, so the stored totals can be compared with it instead
    // of being believed.
    const CupPlan& plan = cupPlan(s.numberOfTeams, s.groupStage);
    const int played = s.globalMatchesPlayedInTheCup;
    if (s.globalTotalNumberOfCupMatches != plan.total) return false;
    if (s.globalNumberOfEventRounds != static_cast<int>(plan.pages.size())) return false;
    if (played < 0 || played > plan.total) return false;
    // With `played` matches done, the next one is the entry at that index, counting from 0. After
    // the last match the ID stays on the final, so a finished cup passes too.
    const int next = played < plan.total ? plan.playOrder[static_cast<std::size_t>(played)] : kFinalMatchID;
    if (s.globalMatchID != next) return false;
    if (s.globalCupRound != cupRoundOfMatch(next)) return false;

    // The first `played` entries of the play order are the matches that must be finished. They are
    // collected as a set because the play order need not follow the record numbers.
    std::set<int> booked(plan.playOrder.begin(), plan.playOrder.begin() + played);
    std::array<int, 8> groupCounts{};
    for (int id = 1; id <= kCupMatchRecords; ++id) {
        const matchRecord& m = s.globalMatchResults[static_cast<std::size_t>(id - 1)];
        // Works both ways: a finished match that is not yet due is refused, and so is a due one
        // that is not finished.
        if (m.matchIsFinished != (booked.count(id) > 0)) return false;
        if (m.matchIsFinished) {
            if (!inLineUp(s, m.homeTeamID) || !inLineUp(s, m.awayTeamID)) return false;
            // groupOfGroupMatch gives 0 for a match outside the groups, which is then not counted;
            // groups 1 to 8 go to indexes 0 to 7.
            if (const int group = groupOfGroupMatch(id)) ++groupCounts[static_cast<std::size_t>(group - 1)];
        }
    }
    if (groupCounts != s.globalMatchesPlayedInTheGroupArray) return false;
    if (played < plan.total) {
        // The match to be played next needs both its teams known already, or play could not
        // resume. A finished cup has no such match and skips this.
        const matchRecord& m = s.globalMatchResults[static_cast<std::size_t>(next - 1)];
        if (!inLineUp(s, m.homeTeamID) || !inLineUp(s, m.awayTeamID)) return false;
    }

    // Every four places of the line-up form a block: for g = 2 the index 4 * (g - 1) + i - 1 runs
    // from 4 to 7, the fifth to eighth teams.
    for (int g = 1; g <= s.numberOfTeams / 4; ++g) {
        const auto& order = s.orderOfTeamsArray[static_cast<std::size_t>(g - 1)];
        std::set<int> listed, group;
        for (int i = 1; i <= 4; ++i) {
            auto it = order.find(i);
            if (it == order.end()) return false;
            listed.insert(it->second);
            group.insert(s.globalTeamArray[static_cast<std::size_t>(4 * (g - 1) + i - 1)]);
        }
        // Comparing sets ignores the order, which changes with the standings, but demands the same
        // four teams. A team listed twice makes `listed` smaller and fails.
        if (listed != group) return false;
    }

    const int pages = static_cast<int>(plan.pages.size());
    // The two page numbers count differently: currentFixtureRound from 1 to pages,
    // fixtureRoundToSee from 0 to pages - 1.
    if (s.currentFixtureRound < 1 || s.currentFixtureRound > pages) return false;
    if (s.fixtureRoundToSee < 0 || s.fixtureRoundToSee >= pages) return false;
    return true;
}

// The league's counters and records agree with its schedule, running or finished.
bool leagueProgressHolds(const EventSlot& s) {
    const int n = s.numberOfTeams;
    const int rounds = leagueRoundCount(n, s.globalRoundRobin);
    const int matches = leagueMatchCount(n, s.globalRoundRobin);
    if (rounds == 0) return false;
    if (s.globalNumberOfEventRounds != rounds) return false;
    if (s.globalLeagueRound < 1 || s.globalLeagueRound > rounds) return false;
    // The counter stops one short of a full round, because completing a round moves on to the next
    // with 0 played. With 8 teams it runs from 0 to 3.
    if (s.globalMatchesPlayedInTheRound < 0 || s.globalMatchesPlayedInTheRound > n / 2 - 1) return false;
    // A finished league points one past its last match while staying on its last round with a
    // count of 0. That breaks the formula for a running league, so it is tested apart.
    const bool finished = s.globalMatchID == matches + 1;
    if (finished) {
        if (s.globalMatchesPlayedInTheRound != 0 || s.globalLeagueRound != rounds) return false;
    } else if (s.globalMatchID != (s.globalLeagueRound - 1) * n / 2 + s.globalMatchesPlayedInTheRound + 1) {
        return false;
    }
    for (int id = 1; id <= matches; ++id) {
        // League matches are played in ID order, so exactly those below the next ID are finished.
        if (s.globalMatchResults[static_cast<std::size_t>(id - 1)].matchIsFinished != (id < s.globalMatchID))
            return false;
    }
    // Before the first match the home and away globals may still hold teams of something else, so
    // they are checked from the second match on.
    if (s.globalMatchID > 1 && (!inLineUp(s, s.globalHomeTeam) || !inLineUp(s, s.globalAwayTeam)))
        return false;
    return true;
}

Json orderToJson(const std::map<int, int>& order) {
    Json list = Json::array();
    if (order.empty()) return list;
    // The list ends at the highest key in use, at most 4. Gaps before it are written as null so
    // that later places keep their position.
    const int last = std::min(4, order.rbegin()->first);
    for (int i = 1; i <= last; ++i) {
        auto it = order.find(i);
        list.push_back(it == order.end() ? Json() : Json(it->second));
    }
    return list;
}

// The keys are those readMatch looks up. The winner is written for leagues too, although reading a
// league does not require it.
Json matchToJson(const matchRecord& m) {
    return Json{{"homeTeamID", m.homeTeamID},
                {"awayTeamID", m.awayTeamID},
                {"homeTeam90minScore", m.homeTeam90minScore},
                {"awayTeam90minScore", m.awayTeam90minScore},
                {"homeTeamExtraTimeScore", m.homeTeamExtraTimeScore},
                {"awayTeamExtraTimeScore", m.awayTeamExtraTimeScore},
                {"homeTeamPenaltyScore", m.homeTeamPenaltyScore},
                {"awayTeamPenaltyScore", m.awayTeamPenaltyScore},
                {"winner", m.winner},
                {"matchIsFinished", m.matchIsFinished}};
}

Json defaultImage(EventKind kind) {
    return isCup(kind) ? defaultCupSlots() : defaultLeagueSlots();
}

Json& imageOf(Globals& g, EventKind kind) {
    return isCup(kind) ? g.global_SavedDataCupsArray : g.global_SavedDataLeaguesArray;
}

// A missing or non-boolean flag also gives false, which is why readEventSlot tests the flag's type
// separately.
bool emptyFlag(const Json& record, EventKind kind) {
    const Json* flag = field(record, isCup(kind) ? "cupSlotIsEmpty" : "leagueSlotIsEmpty");
    return flag && flag->is_boolean() && flag->get<bool>();
}

// A slot of the file as it stands that fails its check: the player saw it as an empty slot,
// but it may hold what they once saved. A slot flagged empty, or all zeros, holds nothing.
bool damagedEventSlot(const Json& record, EventKind kind) {
    return !emptyFlag(record, kind) && !readEventSlot(record, kind);
}

bool damagedTeamList(const Json& file, std::size_t group, int slotNumber) {
    const int teams = kTeamListSizes[group];
    const Json& list = file[group][static_cast<std::size_t>(slotNumber - 1)];
    return list != Json(std::vector<int>(static_cast<std::size_t>(teams), 0)) &&
           !readTeamList(file, teams, slotNumber);
}

constexpr const char* kWholeFile = "the whole file";

// "slot 2", "slots 2, 5" (with the noun "slot"); empty for none.
std::string slotList(const std::string& noun, const std::vector<std::string>& slots) {
    if (slots.empty()) return {};
    std::string text = noun.empty() ? "" : noun + (slots.size() == 1 ? " " : "s ");
    for (std::size_t i = 0; i < slots.size(); ++i) text += (i ? ", " : "") + slots[i];
    return text;
}

// The damaged slots of a readable slot file that writing `next` over it replaces.
std::string droppedEventSlots(const Json& file, const Json& next, EventKind kind) {
    if (!file.is_array() || file.size() != static_cast<std::size_t>(kSlotsPerKind)) return kWholeFile;
    std::vector<std::string> dropped;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] != next[i] && damagedEventSlot(file[i], kind)) dropped.push_back(std::to_string(i + 1));
    }
    return slotList("slot", dropped);
}

std::string droppedTeamLists(const Json& file, const Json& next) {
    if (!file.is_array() || file.size() != std::size(kTeamListSizes)) return kWholeFile;
    for (const Json& group : file) {
        if (!group.is_array() || group.size() != static_cast<std::size_t>(kSlotsPerKind)) return kWholeFile;
    }
    std::vector<std::string> dropped;
    for (std::size_t group = 0; group < std::size(kTeamListSizes); ++group) {
        for (int slot = 1; slot <= kSlotsPerKind; ++slot) {
            const auto s = static_cast<std::size_t>(slot - 1);
            if (file[group][s] != next[group][s] && damagedTeamList(file, group, slot))
                dropped.push_back("team list " + std::to_string(slot) + " of " +
                                  std::to_string(kTeamListSizes[group]) + " teams");
        }
    }
    return slotList("", dropped);
}

// Before a write that drops what a damaged slot held, the file as it stands is kept as
// NAME.bad, as a whole damaged file is; once written, the file holds nothing more to drop, so
// this happens once. `dropped` names what the write drops of a readable file. False when the
// copy cannot be made: the save then fails rather than lose those slots.
bool keepWhatTheSaveDrops(const engine::Storage& storage, const char* name,
                          const std::function<std::string(const Json&)>& dropped) {
    const engine::Storage::Loaded file = storage.read(name);
    std::string what;
    if (file.state == engine::FileState::Damaged) what = kWholeFile;
    if (file.state == engine::FileState::Whole) what = dropped(*file.value);
    if (what.empty()) return true;
    engine::log(engine::LogLevel::Warning, "slots: ", name, ": ", what,
                " failed the check, and this save drops it; the file as it was is kept as ", name, ".bad");
    return storage.keepCopyAsBad(name);
}

}  // namespace

Json defaultTeamLists() {
    Json groups = Json::array();
    for (int size : kTeamListSizes) {
        Json group = Json::array();
        for (int slot = 0; slot < kSlotsPerKind; ++slot) group.push_back(zeroList(size));
        groups.push_back(group);
    }
    return groups;
}

Json defaultCupSlots() {
    return defaultSlots(true);
}
Json defaultLeagueSlots() {
    return defaultSlots(false);
}

bool isTeamLists(const Json& v) {
    if (!v.is_array() || v.size() != std::size(kTeamListSizes)) return false;
    for (std::size_t g = 0; g < v.size(); ++g) {
        const Json& group = v[g];
        if (!group.is_array() || group.size() != kSlotsPerKind) return false;
        for (const auto& list : group) {
            if (!isWholeNumberList(list, static_cast<std::size_t>(kTeamListSizes[g]), 0, kLastTeamID))
                return false;
        }
    }
    return true;
}

const char* slotFileOf(EventKind kind) {
    switch (kind) {
        case EventKind::cup:
            return kCupsFile;
        case EventKind::worldCup:
            return kWorldCupsFile;
        case EventKind::league:
            break;
    }
    return kLeaguesFile;
}

Json eventSlotRecord(const Globals& g, EventKind kind, int slotNumber) {
    const bool cup = isCup(kind);
    const int n = g.globalNumberOfTeams;
    Json r = Json::object();
    r[cup ? "cupID" : "leagueID"] = slotNumber;
    r["globalChallengeType"] = cup ? "cup" : "league";
    r["numberOfTeams"] = n;
    r["groupStage"] = g.globalGroupStage;
    r["extras"] = g.globalExtras;
    r["pitchType"] = g.globalPitch;

    Json snapshots = Json::array(), teams = Json::array(), levels = Json::array();
    for (int i = 1; i <= n; ++i) {
        auto slot = g.globalTeamArray.find(i);
        const int id = slot == g.globalTeamArray.end() ? 0 : slot->second;
        auto team = g.globalTeamsData.find(id);
        teamRecord blank;
        blank.ID = id;
        snapshots.push_back(teamRecordToJson(team == g.globalTeamsData.end() ? blank : team->second));
        teams.push_back(id);
        auto level = g.globalPlayerDifficulty.find(i);
        levels.push_back(level == g.globalPlayerDifficulty.end() ? std::string() : level->second);
    }
    r["globalTeamsDataItems"] = snapshots;
    r["globalTeamArray"] = teams;
    r["globalPlayerDifficulty"] = levels;

    r["globalCupRound"] = g.globalCupRound;
    r["globalTotalNumberOfCupMatches"] = g.globalTotalNumberOfCupMatches;
    r["globalNumberOfEventRounds"] = g.globalNumberOfEventRounds;
    r["globalMatchesPlayedInTheRound"] = g.globalMatchesPlayedInTheRound;
    r["globalMatchesPlayedInTheGroupArray"] = Json(g.globalMatchesPlayedInTheGroupArray);
    r["globalMatchesPlayedInTheCup"] = g.globalMatchesPlayedInTheCup;
    r["globalHomeTeam"] = g.globalHomeTeam;
    r["globalAwayTeam"] = g.globalAwayTeam;
    r["globalSwappedPair"] = g.globalSwappedPair;

    const int records = cup ? kCupMatchRecords : leagueMatchCount(n, g.globalRoundRobin);
    Json matches = Json::array();
    for (int m = 1; m <= records; ++m) {
        auto it = g.globalMatchResults.find(m);
        matches.push_back(matchToJson(it == g.globalMatchResults.end() ? matchRecord{} : it->second));
    }
    r["globalMatchResults"] = matches;
    r["globalMatchID"] = g.globalMatchID;
    Json order = Json::array();
    for (const auto& group : g.orderOfTeamsArray) order.push_back(orderToJson(group));
    r["orderOfTeamsArray"] = order;
    r["globalCupStartVar"] = g.globalCupStartVar;
    r["globalLeagueRound"] = cup ? 1 : g.globalLeagueRound;
    r["globalRoundRobin"] = cup ? std::string("single") : g.globalRoundRobin;
    r[cup ? "cupSlotIsEmpty" : "leagueSlotIsEmpty"] = false;
    const MatchResult last = storedMatchResult(g);
    r["globalGoalPlayer1"] = last.goals1;
    r["globalGoalPlayer2"] = last.goals2;
    r["globalGoalExtraTimePlayer1"] = last.extraTimeGoals1;
    r["globalGoalExtraTimePlayer2"] = last.extraTimeGoals2;
    r["globalWinnerID"] = g.globalWinnerID;
    r["currentFixtureRound"] = g.globalCurrentFixtureRound;
    r["fixtureRoundToSee"] = g.globalFixtureRoundToSee;
    r[cup ? "cupFurtherData" : "leagueFurtherData"] = Json::object();
    return r;
}

std::optional<EventSlot> readEventSlot(const Json& v, EventKind kind) {
    if (!v.is_object() || emptyFlag(v, kind)) return std::nullopt;
    // emptyFlag has already turned away a flag that is true; this turns away one that is missing
    // or not a boolean, so what goes on is an explicit false.
    const Json* flag = field(v, isCup(kind) ? "cupSlotIsEmpty" : "leagueSlotIsEmpty");
    if (!flag || !flag->is_boolean()) return std::nullopt;

    EventSlot s;
    Reader r{v};
    // The line-up comes first because the progress checks further down index by its team count and
    // look teams up in it.
    if (!readLineUp(r, kind, s)) return std::nullopt;
    // The wide limits here just keep arithmetic within an int; cupProgressHolds and
    // leagueProgressHolds compare the counters that matter for their kind with exact values.
    s.globalCupRound = r.number("globalCupRound", -kMaxCount, kMaxCount);
    s.globalTotalNumberOfCupMatches = r.number("globalTotalNumberOfCupMatches", -kMaxCount, kMaxCount);
    s.globalNumberOfEventRounds = r.number("globalNumberOfEventRounds", -kMaxCount, kMaxCount);
    s.globalMatchesPlayedInTheRound = r.number("globalMatchesPlayedInTheRound", -kMaxCount, kMaxCount);
    s.globalMatchesPlayedInTheCup = r.number("globalMatchesPlayedInTheCup", -kMaxCount, kMaxCount);
    s.globalHomeTeam = r.number("globalHomeTeam", 0, kLastTeamID);
    s.globalAwayTeam = r.number("globalAwayTeam", 0, kLastTeamID);
    s.globalSwappedPair = r.boolean("globalSwappedPair");
    s.globalMatchID = r.number("globalMatchID", 0, kMaxCount);
    s.globalCupStartVar = r.boolean("globalCupStartVar");
    s.globalLeagueRound = r.number("globalLeagueRound", -kMaxCount, kMaxCount);
    s.globalRoundRobin = r.text("globalRoundRobin");
    s.globalGoalPlayer1 = r.number("globalGoalPlayer1", 0, kMaxCount);
    s.globalGoalPlayer2 = r.number("globalGoalPlayer2", 0, kMaxCount);
    s.globalGoalExtraTimePlayer1 = r.number("globalGoalExtraTimePlayer1", 0, kMaxCount);
    s.globalGoalExtraTimePlayer2 = r.number("globalGoalExtraTimePlayer2", 0, kMaxCount);
    s.globalWinnerID = r.number("globalWinnerID", 0, kLastTeamID);
    s.currentFixtureRound = r.number("currentFixtureRound", -kMaxCount, kMaxCount);
    s.fixtureRoundToSee = r.number("fixtureRoundToSee", -kMaxCount, kMaxCount);
    const Json& groupCounts = r.list("globalMatchesPlayedInTheGroupArray");
    const Json& matches = r.list("globalMatchResults");
    // Fetched without Reader::list, since readGroupOrder checks the type itself.
    const Json* order = field(v, "orderOfTeamsArray");
    if (!r.ok || !order) return std::nullopt;
    if (groupCounts.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < 8; ++i) {
        // Four teams that each meet once play 4 * 3 / 2 = 6 matches, the most a group can count.
        auto count = whole(groupCounts[i], 0, 6);
        if (!count) return std::nullopt;
        s.globalMatchesPlayedInTheGroupArray[i] = *count;
    }
    if (!readGroupOrder(*order, s.orderOfTeamsArray)) return std::nullopt;

    if (isCup(kind)) {
        if (!readMatches(matches, kCupMatchRecords, true, s) || !cupProgressHolds(s)) return std::nullopt;
    } else {
        // Checked before the match count is worked out, because that count depends on the word. A
        // cup's value is not checked.
        if (s.globalRoundRobin != "single" && s.globalRoundRobin != "double") return std::nullopt;
        const auto count = static_cast<std::size_t>(leagueMatchCount(s.numberOfTeams, s.globalRoundRobin));
        if (!readMatches(matches, count, false, s) || !leagueProgressHolds(s)) return std::nullopt;
    }
    return s;
}

// Slot numbers start at 1. A number outside the image gives no slot, the same answer as for an
// empty or spoiled one.
std::optional<EventSlot> readEventSlot(const Json& image, EventKind kind, int slotNumber) {
    if (!image.is_array() || slotNumber < 1 || slotNumber > static_cast<int>(image.size()))
        return std::nullopt;
    return readEventSlot(image[static_cast<std::size_t>(slotNumber - 1)], kind);
}

SlotPreview previewEventSlot(const Json& image, EventKind kind, int slotNumber) {
    SlotPreview preview;
    // Runs the full check, so a slot shown as usable is one that the same image would also load.
    auto slot = readEventSlot(image, kind, slotNumber);
    if (!slot) return preview;
    preview.usable = true;
    preview.teams = slot->globalTeamArray;
    preview.infoLine = isCup(kind) ? cupInfoLine(*slot) : leagueInfoLine(*slot);
    return preview;
}

// For 16 teams with groups, no extras, grass and round 6 this gives "16 TEAMS / GROUPS: ON /
// EXTRAS: OFF / OUTDOOR / QUARTER FINALS".
std::string cupInfoLine(const EventSlot& s) {
    std::string line = std::to_string(s.numberOfTeams) + " TEAMS / GROUPS: " + (s.groupStage ? "ON" : "OFF") +
                       " / EXTRAS: " + (s.extras ? "ON" : "OFF") + " / " +
                       (s.pitchType == "grass" ? "OUTDOOR" : "INDOOR") + " / ";
    // A round outside 1 to 8 has no name, and the line then ends after the last slash.
    if (s.globalCupRound >= 1 && s.globalCupRound <= 8) line += kCupRoundNames[s.globalCupRound - 1];
    return line;
}

std::string leagueInfoLine(const EventSlot& s) {
    return std::to_string(s.numberOfTeams) +
           " TEAMS / ROUND ROB.: " + (s.globalRoundRobin == "double" ? "DOUBLE" : "SINGLE") +
           " / EXTRAS: " + (s.extras ? "ON" : "OFF") + " / " +
           (s.pitchType == "grass" ? "OUTDOOR" : "INDOOR") + " / ROUND " +
           std::to_string(s.globalLeagueRound);
}

// Takes over the set-up alone: format, pitch, line-up and difficulties, plus round and round robin
// for a league. Match results, counters and snapshots are not copied here. The slot should come
// from readEventSlot, which makes sure that both lists have numberOfTeams entries.
void applyLoadedSlot(Globals& g, const EventSlot& s, EventKind kind, int slotNumber) {
    g.globalNumberOfTeams = s.numberOfTeams;
    g.globalGroupStage = s.groupStage;
    g.globalExtras = s.extras;
    g.globalPitch = s.pitchType;
    // Without clearing, loading 8 teams after 32 would leave places 9 to 32 of the earlier event
    // in the maps.
    g.globalTeamArray.clear();
    g.globalPlayerDifficulty.clear();
    for (int i = 1; i <= s.numberOfTeams; ++i) {
        g.globalTeamArray[i] = s.globalTeamArray[static_cast<std::size_t>(i - 1)];
        g.globalPlayerDifficulty[i] = s.globalPlayerDifficulty[static_cast<std::size_t>(i - 1)];
    }
    if (kind == EventKind::league) {
        g.globalLeagueRound = s.globalLeagueRound;
        g.globalRoundRobin = s.globalRoundRobin;
    }
    g.global_selectedSlotID = slotNumber;
}

Json repairedSlotImage(const Json& file, EventKind kind) {
    Json image = defaultImage(kind);
    if (!file.is_array() || file.size() != static_cast<std::size_t>(kSlotsPerKind)) return image;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // A good slot is copied as it stands in the file, not rebuilt from the EventSlot. Empty
        // and spoiled ones keep the default record already in their place.
        if (readEventSlot(file[i], kind)) image[i] = file[i];
    }
    return image;
}

Json loadEventSlotImage(const engine::Storage& storage, EventKind kind) {
    auto file = storage.load(slotFileOf(kind));
    // A file that cannot be loaded is passed on as a null value, which fails the list check and
    // yields the default image.
    return repairedSlotImage(file ? *file : Json(), kind);
}

bool saveEventSlot(Globals& g, const engine::Storage& storage, EventKind kind, int slotNumber) {
    if (slotNumber < 1 || slotNumber > kSlotsPerKind) return false;
    Json& image = imageOf(g, kind);
    const bool whole = image.is_array() && image.size() == static_cast<std::size_t>(kSlotsPerKind);
    Json defaults;
    if (!whole) defaults = defaultImage(kind);
    Json& updated = whole ? image : defaults;
    // The new record takes the slot's place only for the write and the old one goes back if the
    // write fails: an image of six saved leagues is too big to copy at every save.
    Json& slot = updated[static_cast<std::size_t>(slotNumber - 1)];
    Json old = std::move(slot);
    slot = eventSlotRecord(g, kind, slotNumber);
    const char* name = slotFileOf(kind);
    const bool kept = keepWhatTheSaveDrops(
        storage, name, [&](const Json& file) { return droppedEventSlots(file, updated, kind); });
    if (!kept || !storage.save(name, updated)) {
        slot = std::move(old);
        engine::log(engine::LogLevel::Error, "slots: ", slotFileOf(kind), " could not be written; slot ",
                    slotNumber, " keeps its old contents");
        return false;
    }
    if (!whole) image = std::move(defaults);
    return true;
}

// Groups count from 1 so that 0 can mean a size with no group: 8 teams give 3, 6 teams give 0.
// Callers test for 0 before subtracting 1.
int teamListSizeGroup(int teams) {
    for (std::size_t i = 0; i < std::size(kTeamListSizes); ++i) {
        if (kTeamListSizes[i] == teams) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::optional<std::vector<int>> readTeamList(const Json& image, int teams, int slotNumber) {
    const int group = teamListSizeGroup(teams);
    if (group == 0 || !image.is_array() || image.size() != std::size(kTeamListSizes)) return std::nullopt;
    const Json& lists = image[static_cast<std::size_t>(group - 1)];
    if (!lists.is_array() || slotNumber < 1 || slotNumber > static_cast<int>(lists.size()))
        return std::nullopt;
    const Json& list = lists[static_cast<std::size_t>(slotNumber - 1)];
    if (!list.is_array() || list.size() != static_cast<std::size_t>(teams)) return std::nullopt;
    std::vector<int> ids;
    std::set<int> distinct;
    for (const auto& v : list) {
        // The lower limit of 1 makes a default list, all zeros, read as no list at all. IDs above
        // 72 are refused too, so the extra world cup teams cannot be in a saved list.
        auto id = whole(v, 1, 72);
        if (!id || !distinct.insert(*id).second) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

// A wrong outer shape gives nothing, which makes the start-up loader treat the file as not valid.
// Within the right shape, a bad list costs just its own place and the others survive.
std::optional<Json> repairedTeamLists(const Json& file) {
    if (!file.is_array() || file.size() != std::size(kTeamListSizes)) return std::nullopt;
    for (const auto& group : file) {
        if (!group.is_array() || group.size() != static_cast<std::size_t>(kSlotsPerKind)) return std::nullopt;
    }
    Json image = defaultTeamLists();
    for (std::size_t group = 0; group < std::size(kTeamListSizes); ++group) {
        for (int slot = 1; slot <= kSlotsPerKind; ++slot) {
            if (readTeamList(file, kTeamListSizes[group], slot))
                image[group][static_cast<std::size_t>(slot - 1)] =
                    file[group][static_cast<std::size_t>(slot - 1)];
        }
    }
    return image;
}

bool saveTeamList(Globals& g, const engine::Storage& storage, int slotNumber) {
    const int n = g.globalNumberOfTeams;
    const int group = teamListSizeGroup(n);
    if (group == 0 || slotNumber < 1 || slotNumber > kSlotsPerKind) return false;
    Json updated =
        isTeamLists(g.global_SavedDataTeamsArray) ? g.global_SavedDataTeamsArray : defaultTeamLists();
    Json list = Json::array();
    for (int i = 1; i <= n; ++i) {
        auto it = g.globalTeamArray.find(i);
        list.push_back(it == g.globalTeamArray.end() ? 0 : it->second);
    }
    updated[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(slotNumber - 1)] = list;
    const bool kept = keepWhatTheSaveDrops(storage, kTeamListsFile,
                                           [&](const Json& file) { return droppedTeamLists(file, updated); });
    if (!kept || !storage.save(kTeamListsFile, updated)) {
        engine::log(engine::LogLevel::Error, "slots: ", kTeamListsFile, " could not be written; team list ",
                    slotNumber, " keeps its old contents");
        return false;
    }
    g.global_SavedDataTeamsArray = std::move(updated);
    return true;
}

}  // namespace velmora
