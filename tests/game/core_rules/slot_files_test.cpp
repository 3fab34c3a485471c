/*
 * Saves cups, world cups, leagues and team lists to slot files and reads them back, with good,
 * damaged and unwritable files. Globals are set up and played forward, eventSlotRecord turns them
 * into JSON, readEventSlot checks that record and gives a slot or nothing, and applyLoadedSlot
 * puts a slot into fresh Globals. A save works on two things that must agree, the image held in
 * Globals and the file on disk, so the tests compare both after success and after failure. A
 * damaged slot reads as empty, and a save that would drop it must first keep a copy of the file.
 */
#include "core/slot_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/event_formats.h"
#include "core/save_loader.h"
#include "engine/core/log.h"
#include "tests/game/app/save_folder.h"
#include "tests/game/tournament/event_setup.h"
#include "tests/support/event_driver.h"
#include "tournament/cup_plan.h"
#include "tournament/league_rules.h"

using namespace velmora;
using engine::Json;

namespace {

// A 32-team world cup two matches into its round of 16.
Globals worldCupInItsKnockoutStage() {
    std::vector<int> ids = tournament_test::firstTeams(32);
    // Puts teams 76 to 83 at indexes 3, 7 and so on up to 31. Continental cups and leagues take no
    // team past 72, so this line-up can only pass as a world cup.
    for (int i = 0; i < 8; ++i) ids[static_cast<std::size_t>(3 + 4 * i)] = 76 + i;
    Globals g = tournament_test::cupGlobals(32, true, {1, 4}, ids);
    g.global_worldCup = true;
    g.globalExtras = true;
    g.globalPitch = "plastic";
    createCup(g);
    testing_support::EventDriver driver(5);
    while (g.globalMatchID != 67) EXPECT_TRUE(driver.stepCup(g));
    // Two different values, so that a record which mixed up the two fixture-round keys would fail
    // the round trip.
    g.globalCurrentFixtureRound = 7;
    g.globalFixtureRoundToSee = 6;
    return g;
}

// A 16-team double league in the middle of round 17.
Globals leagueMidRound() {
    // Sixteen teams play 8 matches a round, so 16 * 8 + 4 = 132 is the fourth match of round 17,
    // with three of that round already played.
    Globals g = tournament_test::leagueGlobals(16, "double", {2, 9});
    createLeague(g);
    testing_support::EventDriver driver(6);
    while (g.globalMatchID != 16 * 8 + 4) EXPECT_TRUE(driver.stepLeague(g));
    return g;
}

// The 30 keys that cup and league records share. expectAllKeys adds three that depend on the kind,
// which makes the 33 it counts, so a new key in the record needs an entry here and a new total
// there.
const char* const kCommonKeys[] = {"globalChallengeType",
                                   "numberOfTeams",
                                   "groupStage",
                                   "extras",
                                   "pitchType",
                                   "globalTeamsDataItems",
                                   "globalTeamArray",
                                   "globalPlayerDifficulty",
                                   "globalCupRound",
                                   "globalTotalNumberOfCupMatches",
                                   "globalNumberOfEventRounds",
                                   "globalMatchesPlayedInTheRound",
                                   "globalMatchesPlayedInTheGroupArray",
                                   "globalMatchesPlayedInTheCup",
                                   "globalHomeTeam",
                                   "globalAwayTeam",
                                   "globalSwappedPair",
                                   "globalMatchResults",
                                   "globalMatchID",
                                   "orderOfTeamsArray",
                                   "globalCupStartVar",
                                   "globalLeagueRound",
                                   "globalRoundRobin",
                                   "globalGoalPlayer1",
                                   "globalGoalPlayer2",
                                   "globalGoalExtraTimePlayer1",
                                   "globalGoalExtraTimePlayer2",
                                   "globalWinnerID",
                                   "currentFixtureRound",
                                   "fixtureRoundToSee"};

void expectAllKeys(const Json& record, bool cup) {
    // The exact size together with the checks by name also catches a key that nobody listed.
    EXPECT_EQ(record.size(), 33u);
    for (const char* key : kCommonKeys) EXPECT_TRUE(record.contains(key)) << key;
    const std::vector<std::string> kindKeys =
        cup ? std::vector<std::string>{"cupID", "cupSlotIsEmpty", "cupFurtherData"}
            : std::vector<std::string>{"leagueID", "leagueSlotIsEmpty", "leagueFurtherData"};
    for (const std::string& key : kindKeys) EXPECT_TRUE(record.contains(key)) << key;
}

// Six slots of the kind with `record` in slot `at` and empty defaults elsewhere.
Json imageWith(EventKind kind, const Json& record, int at) {
    // Slots are numbered from 1 to 6 while the JSON array counts from 0, hence the step down by
    // one.
    Json image = kind == EventKind::league ? defaultLeagueSlots() : defaultCupSlots();
    image[static_cast<std::size_t>(at - 1)] = record;
    return image;
}

// Team `from` becomes team `to` everywhere in a slot record, so only the line-up check can object.
void renameTeam(Json& r, int from, int to) {
    // Replaces a value only where it equals the old ID. Renaming to a team that is already in the
    // line-up therefore makes a duplicate, which the case with teams 4 and 1 uses on purpose.
    auto swap = [&](Json& v) {
        if (v == from) v = to;
    };
    for (auto& id : r["globalTeamArray"]) swap(id);
    for (auto& team : r["globalTeamsDataItems"]) swap(team["ID"]);
    for (auto& m : r["globalMatchResults"]) {
        swap(m["homeTeamID"]);
        swap(m["awayTeamID"]);
    }
    for (auto& group : r["orderOfTeamsArray"])
        for (auto& id : group) swap(id);
    // These IDs have to follow as well, or a renamed record could be refused for a team outside
    // its line-up rather than for the line-up itself.
    for (const char* key : {"globalHomeTeam", "globalAwayTeam", "globalWinnerID"}) swap(r[key]);
}

}  // namespace

// The base fixture gives the tests storage() for access through the game's own layer, and dir()
// and writeRaw() for going round it to the same folder.
class SlotFiles : public SaveFolderTest {};

TEST_F(SlotFiles, AWorldCupInItsKnockoutStageRoundTrips) {
    Globals g = worldCupInItsKnockoutStage();
    const Json record = eventSlotRecord(g, EventKind::worldCup, 4);
    expectAllKeys(record, true);
    EXPECT_EQ(record["cupID"], 4);
    EXPECT_EQ(record["globalChallengeType"], "cup");
    // A cup record still carries the league's keys, here with round 1 and a single round robin.
    EXPECT_EQ(record["globalLeagueRound"], 1);
    EXPECT_EQ(record["globalRoundRobin"], "single");
    EXPECT_EQ(record["cupSlotIsEmpty"], false);
    // The 79 records are more than the 63 matches played in this format, so the size of the list
    // is not the number of matches.
    EXPECT_EQ(record["globalMatchResults"].size(), 79u);
    EXPECT_EQ(record["globalMatchResults"][0].size(), 10u);

    auto slot = readEventSlot(record, EventKind::worldCup);
    ASSERT_TRUE(slot);
    EXPECT_FALSE(readEventSlot(record, EventKind::cup)) << "world-cup teams in a continental slot";
    EXPECT_EQ(slot->numberOfTeams, 32);
    EXPECT_TRUE(slot->groupStage);
    EXPECT_TRUE(slot->extras);
    EXPECT_EQ(slot->pitchType, "plastic");
    // The match ID runs ahead of the count of matches. The groups take 8 * 6 = 48 matches and two
    // more make 50 played, so the next is the 51st, yet its ID is 67, which is 16 further on. The
    // total is 48 + 8 + 4 + 2 + 1 = 63.
    EXPECT_EQ(slot->globalMatchID, 67);
    EXPECT_EQ(slot->globalCupRound, 5);
    EXPECT_EQ(slot->globalMatchesPlayedInTheCup, 50);
    EXPECT_EQ(slot->globalTotalNumberOfCupMatches, 63);
    EXPECT_EQ(slot->globalNumberOfEventRounds, 10);
    EXPECT_EQ(slot->currentFixtureRound, 7);
    EXPECT_EQ(slot->fixtureRoundToSee, 6);
    EXPECT_EQ(slot->globalWinnerID, g.globalWinnerID);
    EXPECT_EQ(slot->globalMatchesPlayedInTheGroupArray, g.globalMatchesPlayedInTheGroupArray);
    // Globals count line-up places from 1 and the slot's lists from 0. Team data is also keyed
    // differently: by team ID in Globals, by place in the slot, so item i - 1 belongs to the team
    // in place i.
    for (int i = 1; i <= 32; ++i) {
        const int id = g.globalTeamArray[i];
        EXPECT_EQ(slot->globalTeamArray[static_cast<std::size_t>(i - 1)], id);
        EXPECT_EQ(slot->globalPlayerDifficulty[static_cast<std::size_t>(i - 1)], g.globalPlayerDifficulty[i]);
        // Comparing the JSON forms covers every field that is saved, without a list of fields here
        // to keep up to date.
        EXPECT_EQ(teamRecordToJson(slot->globalTeamsDataItems[static_cast<std::size_t>(i - 1)]),
                  teamRecordToJson(g.globalTeamsData[id]));
    }
    for (int m = 1; m <= 79; ++m) {
        const matchRecord& a = slot->globalMatchResults[static_cast<std::size_t>(m - 1)];
        const matchRecord& b = g.globalMatchResults[m];
        EXPECT_TRUE(a.homeTeamID == b.homeTeamID && a.awayTeamID == b.awayTeamID &&
                    a.homeTeam90minScore == b.homeTeam90minScore && a.winner == b.winner &&
                    a.homeTeamPenaltyScore == b.homeTeamPenaltyScore &&
                    a.matchIsFinished == b.matchIsFinished)
            << m;
    }
    EXPECT_EQ(slot->orderOfTeamsArray, g.orderOfTeamsArray);

    // Through the file: the kit colours come back as the named colours.
    g.global_SavedDataCupsArray = defaultCupSlots();
    // World cups share the image global with the other cups but go to a file of their own, so the
    // file for continental cups must not appear.
    ASSERT_TRUE(saveEventSlot(g, storage(), EventKind::worldCup, 4));
    EXPECT_FALSE(storage().exists(kCupsFile));
    auto file = storage().load(kWorldCupsFile);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, g.global_SavedDataCupsArray);
    auto back = readEventSlot(*file, EventKind::worldCup, 4);
    ASSERT_TRUE(back);
    const teamRecord& first = back->globalTeamsDataItems[0];
    // Checked first because two empty names would also compare equal in the next expectation.
    EXPECT_FALSE(g.kitColourName(first.colour1).empty());
    EXPECT_EQ(g.kitColourName(first.colour1),
              g.kitColourName(g.globalTeamsData[g.globalTeamArray[1]].colour1));
    // Saving to slot 4 must not fill any of the other five, which still read as nothing.
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(readEventSlot(*file, EventKind::worldCup, s).has_value(), s == 4) << s;
}

TEST_F(SlotFiles, ALeagueMidRoundRoundTrips) {
    Globals g = leagueMidRound();
    // A cup played earlier in the run left its keys; the league carries them as they stand.
    g.globalCurrentFixtureRound = 4;
    // The places are map keys in Globals and array positions in the record, so places 1 and 2 with
    // teams 40 and 41 come out as [40, 41].
    g.orderOfTeamsArray[6] = {{1, 40}, {2, 41}};
    const Json record = eventSlotRecord(g, EventKind::league, 2);
    expectAllKeys(record, false);
    EXPECT_EQ(record["leagueID"], 2);
    EXPECT_EQ(record["globalChallengeType"], "league");
    // In a double round robin each of 16 teams meets 15 others at home once: 16 * 15 = 240
    // records.
    EXPECT_EQ(record["globalMatchResults"].size(), 240u);
    EXPECT_EQ(record["globalMatchResults"][5].size(), 10u);
    EXPECT_EQ(record["currentFixtureRound"], 4);
    EXPECT_EQ(record["orderOfTeamsArray"][6], Json::array({40, 41}));

    auto slot = readEventSlot(record, EventKind::league);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->globalRoundRobin, "double");
    // The three numbers belong together: 16 full rounds of 8 are 128 matches, 3 more make 131
    // played, and match 132 is next.
    EXPECT_EQ(slot->globalLeagueRound, 17);
    EXPECT_EQ(slot->globalMatchesPlayedInTheRound, 3);
    EXPECT_EQ(slot->globalMatchID, 132);
    EXPECT_EQ(slot->globalHomeTeam, g.globalHomeTeam);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(teamRecordToJson(slot->globalTeamsDataItems[static_cast<std::size_t>(i - 1)]),
                  teamRecordToJson(g.globalTeamsData[g.globalTeamArray[i]]));
    }
    EXPECT_EQ(leagueInfoLine(*slot), "16 TEAMS / ROUND ROB.: DOUBLE / EXTRAS: OFF / OUTDOOR / ROUND 17");

    // Records written by an older save without `winner` read it as 0.
    Json old = record;
    // This leniency is for leagues only; a cup record that lacks the field is refused in the
    // bad-slot cases below.
    for (auto& m : old["globalMatchResults"]) m.erase("winner");
    auto oldSlot = readEventSlot(old, EventKind::league);
    ASSERT_TRUE(oldSlot);
    EXPECT_EQ(oldSlot->globalMatchResults[0].winner, 0);
}

TEST_F(SlotFiles, InfoLinesAndTheLoadHandOver) {
    Globals g = tournament_test::cupGlobals(8, false);
    createCup(g);
    const Json record = eventSlotRecord(g, EventKind::cup, 1);
    // The preview takes the whole image and a slot number, while readEventSlot above got a single
    // record. Eight teams without groups start at the quarter finals, which is the stage the info
    // line names.
    const SlotPreview preview = previewEventSlot(imageWith(EventKind::cup, record, 1), EventKind::cup, 1);
    ASSERT_TRUE(preview.usable);
    EXPECT_EQ(preview.teams, tournament_test::firstTeams(8));
    EXPECT_EQ(preview.infoLine, "8 TEAMS / GROUPS: OFF / EXTRAS: OFF / OUTDOOR / QUARTER FINALS");
    // Slot 2 of the same image is an untouched default, so it cannot be offered for loading.
    EXPECT_FALSE(previewEventSlot(imageWith(EventKind::cup, record, 1), EventKind::cup, 2).usable);

    Globals r = testing_support::startGlobals();
    // This entry must be gone after loading. The size of 8 checked below shows that the line-up is
    // replaced as a whole and not merged with the old one.
    r.globalTeamArray[20] = 5;  // a longer line-up of an earlier event
    applyLoadedSlot(r, *readEventSlot(record, EventKind::cup), EventKind::cup, 1);
    EXPECT_EQ(r.globalNumberOfTeams, 8);
    EXPECT_FALSE(r.globalGroupStage);
    EXPECT_EQ(r.globalTeamArray.size(), 8u);
    EXPECT_EQ(r.globalPlayerDifficulty[2], "HARD");
    EXPECT_EQ(r.global_selectedSlotID, 1);
    EXPECT_EQ(r.globalLeagueRound, 1);

    Globals league = tournament_test::leagueGlobals(4, "double");
    createLeague(league);
    Json lr = eventSlotRecord(league, EventKind::league, 5);
    Globals lr2 = testing_support::startGlobals();
    // The target starts from fresh globals, so the double round robin can only have come from the
    // slot.
    applyLoadedSlot(lr2, *readEventSlot(lr, EventKind::league), EventKind::league, 5);
    EXPECT_EQ(lr2.globalRoundRobin, "double");
    EXPECT_EQ(lr2.globalLeagueRound, 1);
}

TEST_F(SlotFiles, ABadSlotCountsAsEmptyAndTheOthersStayUsable) {
    Globals cup = tournament_test::cupGlobals(16, true, {2});
    createCup(cup);
    testing_support::EventDriver driver(8);
    // Five matches give the record some finished results, so the cases below spoil an event under
    // way and not a fresh one.
    for (int i = 0; i < 5; ++i) driver.stepCup(cup);
    const Json good = eventSlotRecord(cup, EventKind::cup, 1);
    // The record has to pass before it is spoiled; otherwise a refusal below would say nothing
    // about the damage.
    ASSERT_TRUE(readEventSlot(good, EventKind::cup));
    Json renamed = good;
    // The same renaming to an allowed team passes, so the cases that rename to 1, 73 or 80 are
    // refused for the team they bring in and not for the renaming.
    renameTeam(renamed, 1, 50);
    ASSERT_TRUE(readEventSlot(renamed, EventKind::cup)) << "another offered team in the same place is fine";

    struct Case {
        const char* what;
        // Changes a copy of the good record in place, so no case sees the damage of another.
        std::function<void(Json&)> spoil;
    };
    // Covers wrong types, values out of range, wrong list lengths and entries that contradict each
    // other. Some sit right at a limit: erasing index 78 leaves 78 of 79 match records, and
    // erasing index 15 leaves 15 of 16 teams. 4294967296 is 2 to the power of 32, which would
    // become 0 if it were cut to 32 bits, so the range has to be checked before the conversion.
    const Case cases[] = {
        {"a team count of no format", [](Json& r) { r["numberOfTeams"] = 12; }},
        {"a float team count", [](Json& r) { r["numberOfTeams"] = 16.0; }},
        {"a team count given as text", [](Json& r) { r["numberOfTeams"] = "16"; }},
        {"a pitch of no kind", [](Json& r) { r["pitchType"] = "sand"; }},
        {"group stage not a flag", [](Json& r) { r["groupStage"] = 1; }},
        {"two slots hold one team", [](Json& r) { renameTeam(r, 4, 1); }},
        {"a team never offered", [](Json& r) { renameTeam(r, 1, 73); }},
        {"a world-cup team in a continental cup", [](Json& r) { renameTeam(r, 1, 80); }},
        {"a short line-up", [](Json& r) { r["globalTeamArray"].erase(15); }},
        {"a difficulty of no kind", [](Json& r) { r["globalPlayerDifficulty"][4] = "INSANE"; }},
        {"a snapshot of another team", [](Json& r) { r["globalTeamsDataItems"][1]["ID"] = 70; }},
        {"a snapshot level of 7", [](Json& r) { r["globalTeamsDataItems"][1]["level"] = 7; }},
        {"a float in a snapshot", [](Json& r) { r["globalTeamsDataItems"][1]["P"] = 2.5; }},
        {"a flag with a path", [](Json& r) { r["globalTeamsDataItems"][1]["flag"] = "../../etc/passwd"; }},
        {"a flag in a folder", [](Json& r) { r["globalTeamsDataItems"][1]["flag"] = "flags/flag_001.png"; }},
        {"a snapshot without a field", [](Json& r) { r["globalTeamsDataItems"][1].erase("moral"); }},
        {"78 match records", [](Json& r) { r["globalMatchResults"].erase(78); }},
        {"a negative score", [](Json& r) { r["globalMatchResults"][0]["homeTeam90minScore"] = -1; }},
        {"a winner of 3", [](Json& r) { r["globalMatchResults"][0]["winner"] = 3; }},
        {"a cup record without winner", [](Json& r) { r["globalMatchResults"][0].erase("winner"); }},
        {"a cup round of 9", [](Json& r) { r["globalCupRound"] = 9; }},
        {"seven group lists", [](Json& r) { r["orderOfTeamsArray"].erase(7); }},
        {"a group list of five",
         [](Json& r) {
             // Only the length is new here, five entries for a group of four places.
             r["orderOfTeamsArray"][5] = Json::array({1, 2, 3, 4, 5});
         }},
        {"no empty flag", [](Json& r) { r.erase("cupSlotIsEmpty"); }},
        {"a group count of 7", [](Json& r) { r["globalMatchesPlayedInTheGroupArray"][0] = 7; }},
        {"a huge number", [](Json& r) { r["globalGoalPlayer1"] = 1e30; }},
        {"a number past int", [](Json& r) { r["globalGoalPlayer1"] = 4294967296LL; }},
        {"not a record",
         [](Json& r) {
             // Replaces the whole record with an array, so the reader has to check the kind of
             // value before it looks for keys.
             r = Json::array({1, 2});
         }},
    };
    for (const Case& c : cases) {
        Json bad = good;
        c.spoil(bad);
        // Each file holds the good record in slot 2 and the spoiled one in slot 5, at index 4, to
        // show that one bad slot does not take the other with it.
        Json file = imageWith(EventKind::cup, good, 2);
        file[4] = bad;
        // Written directly, since a save through the game would not put a spoiled record into the
        // file.
        writeRaw(kCupsFile, file.dump());
        auto image = storage().load(kCupsFile);
        ASSERT_TRUE(image) << c.what;
        EXPECT_FALSE(readEventSlot(*image, EventKind::cup, 5)) << c.what;
        EXPECT_FALSE(previewEventSlot(*image, EventKind::cup, 5).usable) << c.what;
        EXPECT_TRUE(previewEventSlot(*image, EventKind::cup, 2).usable) << c.what;
        // The repaired image keeps the good slot and empties the bad one; the file is not touched.
        const Json repaired = loadEventSlotImage(storage(), EventKind::cup);
        // The repair happens in memory only. The damaged slot has to stay on disk until a save,
        // because that save compares against the file to know what it would drop.
        EXPECT_EQ(repaired[1], good) << c.what;
        EXPECT_EQ(repaired[4], defaultCupSlots()[4]) << c.what;
        EXPECT_EQ(*storage().load(kCupsFile), file) << c.what;
    }
}

TEST_F(SlotFiles, BadLeagueSlots) {
    Globals league = tournament_test::leagueGlobals(8, "single");
    createLeague(league);
    testing_support::EventDriver driver(9);
    for (int i = 0; i < 6; ++i) driver.stepLeague(league);
    const Json good = eventSlotRecord(league, EventKind::league, 1);
    ASSERT_TRUE(readEventSlot(good, EventKind::league));
    // Most of these break one league rule directly. The change to a double round robin breaks the
    // match list instead: 8 teams have 28 records in a single one and would need 56.
    const std::pair<const char*, std::function<void(Json&)>> cases[] = {
        {"a team count of 6", [](Json& r) { r["numberOfTeams"] = 6; }},
        {"a round robin of no kind", [](Json& r) { r["globalRoundRobin"] = "triple"; }},
        {"double with single's records", [](Json& r) { r["globalRoundRobin"] = "double"; }},
        {"round 0", [](Json& r) { r["globalLeagueRound"] = 0; }},
        {"a guest team past 72", [](Json& r) { r["globalTeamArray"][2] = 77; }},
        {"flagged empty", [](Json& r) { r["leagueSlotIsEmpty"] = true; }},
    };
    for (const auto& [what, spoil] : cases) {
        Json bad = good;
        spoil(bad);
        EXPECT_FALSE(readEventSlot(bad, EventKind::league)) << what;
    }
    // The cup's keys a league carries are not judged by the cup's plan.
    Json carried = good;
    // Round 0 is outside what a cup accepts, but a league only carries these keys along, so they
    // must not make its slot unusable.
    carried["globalCupRound"] = 0;
    carried["currentFixtureRound"] = 0;
    carried["orderOfTeamsArray"][0] = Json::array({40, 41, 42, 43});
    EXPECT_TRUE(readEventSlot(carried, EventKind::league));
    // A default slot gives nothing, just like a damaged one, so this call alone does not tell
    // empty from damaged.
    EXPECT_FALSE(readEventSlot(defaultLeagueSlots()[0], EventKind::league));
}

TEST_F(SlotFiles, AFailedSaveChangesNeitherImageNorFile) {
    Globals g = tournament_test::leagueGlobals(4, "single");
    createLeague(g);
    g.global_SavedDataLeaguesArray = defaultLeagueSlots();
    // Puts a known file in place first, so there is something that the failed save could have
    // changed.
    ASSERT_TRUE(storage().save(kLeaguesFile, g.global_SavedDataLeaguesArray));
    const Json before = g.global_SavedDataLeaguesArray;
    // The temp file's path taken by a folder makes the write fail, for any user.
    std::filesystem::create_directory(dir() / (std::string(kLeaguesFile) + ".tmp"));
    // With a file inside, the folder cannot be cleared away by a plain remove, so the path stays
    // blocked.
    std::ofstream(dir() / (std::string(kLeaguesFile) + ".tmp") / "keep").put('x');
    // The image must not run ahead of the file: if it kept the new slot after a failed write, the
    // game would offer a save that is not on disk.
    EXPECT_FALSE(saveEventSlot(g, storage(), EventKind::league, 2));
    EXPECT_EQ(g.global_SavedDataLeaguesArray, before);
    EXPECT_EQ(*storage().load(kLeaguesFile), before);
    EXPECT_FALSE(previewEventSlot(g.global_SavedDataLeaguesArray, EventKind::league, 2).usable);

    // The same call succeeds once the path is free, which shows that the blocked path was the
    // reason for the failure.
    std::filesystem::remove_all(dir() / (std::string(kLeaguesFile) + ".tmp"));
    EXPECT_TRUE(saveEventSlot(g, storage(), EventKind::league, 2));
    EXPECT_TRUE(previewEventSlot(g.global_SavedDataLeaguesArray, EventKind::league, 2).usable);
    EXPECT_EQ(*storage().load(kLeaguesFile), g.global_SavedDataLeaguesArray);
    // The successful save changes slot 2 and leaves its neighbour alone.
    EXPECT_EQ(g.global_SavedDataLeaguesArray[0], before[0]);
}

TEST_F(SlotFiles, TeamLists) {
    Globals g = testing_support::startGlobals();
    g.global_SavedDataTeamsArray = defaultTeamLists();
    g.globalNumberOfTeams = 4;
    // Deliberately unsorted, with 72 as the highest team a list accepts, so the order of the
    // places is tested along with the limit.
    g.globalTeamArray = {{1, 9}, {2, 3}, {3, 72}, {4, 1}};
    EXPECT_FALSE(readTeamList(g.global_SavedDataTeamsArray, 4, 3)) << "all zeros is the empty slot";
    ASSERT_TRUE(saveTeamList(g, storage(), 3));
    const Json file = *storage().load(kTeamListsFile);
    EXPECT_EQ(file, g.global_SavedDataTeamsArray);
    EXPECT_EQ(readTeamList(file, 4, 3), (std::vector<int>{9, 3, 72, 1}));
    // Only list 3 of the 4-team group changed.
    Json expected = defaultTeamLists();
    // The first index is the size group and the second the list, both one less than their numbers:
    // 4 teams are group 2, at index 1, and list 3 is at index 2.
    expected[1][2] = Json::array({9, 3, 72, 1});
    EXPECT_EQ(file, expected);

    // Each list differs from the good one in a single way, so each refusal has one cause.
    const std::pair<const char*, Json> bad[] = {{"a repeated team", Json::array({9, 9, 72, 1})},
                                                {"a team past 72", Json::array({9, 3, 76, 1})},
                                                {"a float", Json::array({9, 3.5, 72, 1})},
                                                {"one missing", Json::array({9, 3, 72})}};
    for (const auto& [what, list] : bad) {
        Json image = expected;
        image[1][2] = list;
        EXPECT_FALSE(readTeamList(image, 4, 3)) << what;
    }
    // Groups follow the team counts a list can have, with 32 as the fifth; a count such as 6 has
    // no group and gives 0.
    EXPECT_EQ(teamListSizeGroup(32), 5);
    EXPECT_EQ(teamListSizeGroup(6), 0);
}

namespace {

// Reads in binary mode so that no line ending is translated and two files can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A slot that fails its check shows as empty; the first save that drops it (another slot's or
// its own) first keeps the file as it was as NAME.bad and names the slots it drops. The next
// save finds nothing left to drop and keeps no copy; a file with only good and empty slots never
// gets one.
TEST_F(SlotFiles, ASaveThatDropsADamagedSlotKeepsTheFileFirst) {
    Globals g = tournament_test::cupGlobals(16, true, {2});
    createCup(g);
    testing_support::EventDriver driver(8);
    for (int i = 0; i < 5; ++i) driver.stepCup(g);
    // This one record serves as the slot that must survive and, with one field changed, as the
    // damaged slots.
    const Json good = eventSlotRecord(g, EventKind::cup, 2);
    const std::filesystem::path bad = dir() / (std::string(kCupsFile) + ".bad");
    const struct {
        const char* what;
        std::vector<int> damaged;  // slots spoiled in the file
        int saved;                 // the slot the player saves to
        const char* logged;        // what the log names, "" for no copy
    } cases[] = {
        {"another slot saved", {5}, 3, "slot 5 failed the check"},
        {"the damaged slot saved over", {4}, 4, "slot 4 failed the check"},
        {"two damaged slots", {1, 6}, 3, "slots 1, 6 failed the check"},
        {"no damaged slot", {}, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one folder, so a copy left by the case before would make this one look
        // as if it had kept its file.
        std::filesystem::remove(bad);
        Json file = imageWith(EventKind::cup, good, 2);
        for (int slot : c.damaged) {
            file[static_cast<std::size_t>(slot - 1)] = good;
            // A fraction where a whole count belongs is enough to fail the check, while the file
            // itself still parses.
            file[static_cast<std::size_t>(slot - 1)]["globalMatchesPlayedInTheCup"] = 4.5;
        }
        writeRaw(kCupsFile, file.dump(2));
        // Taken before any save, as the copy must hold exactly these bytes; a file that was parsed
        // and written out again in another layout would not match.
        const std::string before = bytesOf(dir() / kCupsFile);
        // Loaded after the damage is written. The image now has defaults in the damaged slots
        // while the file still holds them, and that difference is what the save has to notice.
        g.global_SavedDataCupsArray = loadEventSlotImage(storage(), EventKind::cup);
        {
            // The inner block ends this capture before the second save starts its own, so warnings
            // of the first save cannot be taken for warnings of the second.
            engine::LogCapture log;
            ASSERT_TRUE(saveEventSlot(g, storage(), EventKind::cup, c.saved));
            const bool kept = *c.logged != '\0';
            EXPECT_EQ(std::filesystem::exists(bad), kept);
            if (kept) {
                EXPECT_TRUE(log.contains(engine::LogLevel::Warning, c.logged));
                EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "kept as data_cups.json.bad"));
                EXPECT_EQ(bytesOf(bad), before);
            }
        }
        const Json written = *storage().load(kCupsFile);
        EXPECT_EQ(written[1], good);
        EXPECT_TRUE(readEventSlot(written, EventKind::cup, c.saved));
        for (int slot : c.damaged) {
            // A damaged slot that was itself saved over now holds the new event; the others have
            // become defaults.
            if (slot != c.saved) {
                EXPECT_EQ(written[static_cast<std::size_t>(slot - 1)], defaultCupSlots()[slot - 1]);
            }
        }

        // Once written, the file holds nothing more to drop: the copy stays as the first save left it.
        const std::string keptCopy = std::filesystem::exists(bad) ? bytesOf(bad) : "";
        engine::LogCapture log;
        // Slot 6 is a fresh target in most cases. Where it was one of the damaged slots, the first
        // save has already reset it, so nothing is dropped here either.
        ASSERT_TRUE(saveEventSlot(g, storage(), EventKind::cup, 6));
        EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "failed the check"));
        // An absent copy counts as an empty string on both sides, so this also checks that a clean
        // case still has none.
        EXPECT_EQ(std::filesystem::exists(bad) ? bytesOf(bad) : "", keptCopy);
    }
}

// Damaged team lists are kept the same way, by list and size group; a list of zeros is an
// empty slot, nothing to keep.
TEST_F(SlotFiles, ATeamListSaveThatDropsADamagedListKeepsTheFileFirst) {
    Globals g = testing_support::startGlobals();
    Json file = defaultTeamLists();
    file[2][1] = {1, 2, 3, 4, 5, 6, 7, 7};       // a team twice
    // This list is both too short and full of repeats, but it must be named only once in the
    // warning.
    file[4][5] = Json(std::vector<int>(31, 9));  // one short
    // A good list of another size group, which has to come through the save unchanged.
    file[1][0] = {9, 3, 72, 1};
    writeRaw(kTeamListsFile, file.dump());
    const std::string before = bytesOf(dir() / kTeamListsFile);
    // As with the slots, the damaged lists are emptied in the image while the file still has them.
    g.global_SavedDataTeamsArray = *repairedTeamLists(file);
    // Saves into the 2-team group, which holds neither damaged list. Both must still be noticed,
    // because a save writes the whole file and not just one group.
    g.globalNumberOfTeams = 2;
    g.globalTeamArray = {{1, 5}, {2, 6}};
    {
        engine::LogCapture log;
        ASSERT_TRUE(saveTeamList(g, storage(), 1));
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                                 "team list 2 of 8 teams, team list 6 of 32 teams failed the check"));
    }
    EXPECT_EQ(bytesOf(dir() / (std::string(kTeamListsFile) + ".bad")), before);
    // The two damaged lists come back as the zeros of the defaults, next to the list just saved
    // and the good one kept.
    Json expected = defaultTeamLists();
    expected[0][0] = {5, 6};
    expected[1][0] = {9, 3, 72, 1};
    EXPECT_EQ(*storage().load(kTeamListsFile), expected);

    // With the first copy out of the way, a new one would show that the second save still found
    // something to drop. It finds nothing, as the damaged lists have left the file.
    std::filesystem::remove(dir() / (std::string(kTeamListsFile) + ".bad"));
    ASSERT_TRUE(saveTeamList(g, storage(), 2));
    EXPECT_FALSE(std::filesystem::exists(dir() / (std::string(kTeamListsFile) + ".bad")));
}

// When the copy cannot be made, the save does not drop the damaged slot: nothing is written.
TEST_F(SlotFiles, NoCopyNoSave) {
    Globals g = tournament_test::leagueGlobals(4, "single");
    createLeague(g);
    Json file = defaultLeagueSlots();
    file[2] = eventSlotRecord(g, EventKind::league, 3);
    // Slot 3 is spoiled and slot 1 is the one saved, so the refusal comes from a slot the player
    // did not choose.
    file[2]["globalRoundRobin"] = "triple";
    writeRaw(kLeaguesFile, file.dump());
    const std::string before = bytesOf(dir() / kLeaguesFile);
    g.global_SavedDataLeaguesArray = loadEventSlotImage(storage(), EventKind::league);
    // Kept to show that the failed save also leaves the image alone, with slot 3 emptied and slot
    // 1 still free.
    const Json image = g.global_SavedDataLeaguesArray;
    // A folder where the copy is first made, for root as for anyone.
    const auto blocked = dir() / (std::string(kLeaguesFile) + ".bad.tmp");
    std::filesystem::create_directory(blocked);
    // Keeps the folder from being removed as an empty one, so making the copy has to fail.
    std::ofstream(blocked / "keep").put('x');
    {
        engine::LogCapture log;
        EXPECT_FALSE(saveEventSlot(g, storage(), EventKind::league, 1));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cannot keep a copy"));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "slot 1 keeps its old contents"));
    }
    // The damaged slot is still in the file, so a later save that can make its copy has the same
    // contents to keep.
    EXPECT_EQ(bytesOf(dir() / kLeaguesFile), before);
    EXPECT_EQ(g.global_SavedDataLeaguesArray, image);
    // No copy may appear under its final name when making it failed, or it could be taken for a
    // complete one.
    EXPECT_FALSE(std::filesystem::exists(dir() / (std::string(kLeaguesFile) + ".bad")));
}
