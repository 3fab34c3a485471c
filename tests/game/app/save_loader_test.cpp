/*
 * Checks how a start turns the save folder into the globals: an absent or damaged file gets its
 * default, a sound one is loaded, and one that cannot be read is left alone. The tests prepare the
 * folder, run the loader, and compare the names it reports as written, the files themselves and
 * the images in the globals. Within a test the folder lives on from start to start while the
 * globals are reset before each load, so a second start stands for the next run of the game. A
 * test that expects nothing to be written therefore needs an earlier start, which creates the
 * defaults, and an accepted terms file.
 */
#include "core/save_loader.h"
#include "core/birthdayClass.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/gpgs_prefs.h"
#include "core/slot_files.h"
#include "save_folder.h"
#include "tests/support/saved_events.h"

using namespace velmora;

using engine::Json;

namespace {

// The names in the order the loader writes them, which is compared too. The base file stands here
// twice: first together with the team lists, then again near the end, because a start without
// accepted terms puts the guest teams back to their defaults.
const std::vector<std::string> kFirstStartOrder = {kBaseFile,          kTeamListsFile, kFirstRunMarkerFile,
                                                   kCupsFile,          kWorldCupsFile, kLeaguesFile,
                                                   kImproveSkillsFile, kBaseFile,      kGpgsFile};

}  // namespace

class SaveLoader : public SaveFolderTest {
protected:
    // The reset comes first so that what the globals hold afterwards stems from this load and not
    // from the start before. Files are not touched by it.
    SaveLoadResult start() {
        g.resetToStartValues(engine::ContentSize{});
        return loadSaveFiles(g, storage());
    }
    // A device that has been through the gates once.
    void startedBefore() {
        // Writes the defaults that are absent, the first-run marker among them. Files already in
        // place and sound stay, so a test that calls this in a loop carries its files over unless
        // it clears the folder.
        start();
        // Without this list the next start would write the base file again, and no test could
        // expect an empty list of written names.
        ASSERT_TRUE(storage().save(kTermsFile, Json::array({"Terms Accepted"})));
    }
    // A file that does not load gives a null value, so a comparison with a default fails and does
    // not throw.
    Json file(const char* name) const { return storage().load(name).value_or(Json()); }

    Globals g;
};

TEST_F(SaveLoader, FirstStartWritesEveryDefaultInOrder) {
    SaveLoadResult r = start();
    EXPECT_EQ(r.written, kFirstStartOrder);
    EXPECT_FALSE(r.termsAccepted);
    // The terms and the birth date get no default file: their absence is what tells a later start
    // that the player has not been through the gates.
    EXPECT_FALSE(storage().exists(kTermsFile));
    EXPECT_FALSE(storage().exists(kBirthDateFile));

    // Files and images agree with the defaults.
    EXPECT_EQ(file(kBaseFile), defaultBaseData());
    EXPECT_EQ(file(kTeamListsFile), defaultTeamLists());
    EXPECT_EQ(file(kCupsFile), defaultCupSlots());
    EXPECT_EQ(file(kWorldCupsFile), defaultCupSlots());
    EXPECT_EQ(file(kLeaguesFile), defaultLeagueSlots());
    EXPECT_EQ(file(kImproveSkillsFile), defaultImproveSkills());
    EXPECT_EQ(file(kGpgsFile), gpgsDataToJson(GpgsData{}));
    // The images are checked apart from the files, since a loader could write a default and still
    // leave the globals at their start values.
    EXPECT_EQ(g.global_SavedDataBaseArray, defaultBaseData());
    EXPECT_EQ(g.global_SavedDataTeamsArray, defaultTeamLists());
    EXPECT_EQ(g.global_SavedDataCupsArray, defaultCupSlots());
    EXPECT_EQ(g.global_SavedDataWorldCupsArray, defaultCupSlots());
    EXPECT_EQ(g.global_SavedDataLeaguesArray, defaultLeagueSlots());
    EXPECT_EQ(g.global_SavedDataImproveSkills, defaultImproveSkills());
    EXPECT_EQ(g.gpgsData, GpgsData{});
    EXPECT_EQ(g.global_numberOfGuestTeamsUnlocked, 18);
    EXPECT_EQ(g.global_guestTeamsArray, std::vector<int>(18, 2));
}

TEST_F(SaveLoader, DefaultRecordsFieldByField) {
    Json base = defaultBaseData();
    EXPECT_EQ(base["GNOGTU"], 18);
    EXPECT_EQ(base["GGTU"], Json(std::vector<int>(18, 2)));
    // The first 4 of the 18 teams are offered. The keys GGTU2 to GGTU9 share this pattern, while
    // plain GGTU has 2 throughout.
    std::vector<int> offered = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(base["GGTU" + std::to_string(k)], Json(offered)) << k;
    EXPECT_TRUE(base["FurtherData"].empty());

    Json lists = defaultTeamLists();
    ASSERT_EQ(lists.size(), 5u);
    // Entry i is for 2^(i+1) teams, so index 2 has six lists of 8 IDs. Later tests rely on this
    // when they reach for lists[2].
    const int sizes[] = {2, 4, 8, 16, 32};
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(lists[i].size(), 6u);
        for (const auto& list : lists[i]) EXPECT_EQ(list, Json(std::vector<int>(sizes[i], 0)));
    }

    Json cups = defaultCupSlots(), leagues = defaultLeagueSlots();
    ASSERT_EQ(cups.size(), 6u);
    ASSERT_EQ(leagues.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const Json& c = cups[i];
        const Json& l = leagues[i];
        // The exact number of keys catches one that is added or lost without a check of its own
        // here.
        EXPECT_EQ(c.size(), 33u);
        EXPECT_EQ(l.size(), 33u);
        // IDs count from 1 and positions from 0, so the slot at index 0 has the ID 1.
        EXPECT_EQ(c["cupID"], i + 1);
        EXPECT_EQ(l["leagueID"], i + 1);
        EXPECT_EQ(c["cupSlotIsEmpty"], true);
        EXPECT_EQ(l["leagueSlotIsEmpty"], true);
        EXPECT_EQ(c["globalChallengeType"], "cup");
        EXPECT_EQ(l["globalChallengeType"], "league");
        EXPECT_EQ(c["pitchType"], "grass");
        EXPECT_EQ(c["globalLeagueRound"], 1);
        EXPECT_EQ(c["globalRoundRobin"], "single");
        EXPECT_EQ(c["globalMatchesPlayedInTheGroupArray"], Json(std::vector<int>(8, 0)));
        EXPECT_EQ(c["orderOfTeamsArray"].size(), 8u);
        EXPECT_TRUE(l.contains("leagueFurtherData"));
        EXPECT_FALSE(l.contains("cupID"));
        // Apart from the kind's own keys the two records are the same.
        Json cupRest = c, leagueRest = l;
        // Four of the 33 keys are taken out on each side, so the comparison covers the other 29,
        // and a field changed for one kind alone fails here.
        for (const char* k : {"cupID", "cupSlotIsEmpty", "cupFurtherData", "globalChallengeType"})
            cupRest.erase(k);
        for (const char* k : {"leagueID", "leagueSlotIsEmpty", "leagueFurtherData", "globalChallengeType"})
            leagueRest.erase(k);
        EXPECT_EQ(cupRest, leagueRest);
    }

    Json skills = defaultImproveSkills();
    // Six levels with five counters each. The high scores below add a third dimension, with three
    // scores in each of the five places.
    EXPECT_EQ(skills["numberOfTrainingsPlayedPerLevel"],
              Json(std::vector<std::vector<int>>(6, std::vector<int>(5, 0))));
    ASSERT_EQ(skills["highscoresPerLevel"].size(), 6u);
    for (const auto& level : skills["highscoresPerLevel"]) {
        EXPECT_EQ(level, Json(std::vector<std::vector<int>>(5, std::vector<int>(3, 0))));
    }
    for (const char* k : {"FurtherData1", "FurtherData2", "FurtherData3"}) EXPECT_TRUE(skills.contains(k));
}

TEST_F(SaveLoader, AStartWithEveryFileInPlaceWritesNothingAndKeepsTheFiles) {
    startedBefore();
    // The first argument is true for the league file and false for the two cup files. The last one
    // is the slot number counted from 1, so this event lies at index 2.
    const Json cups = testing_support::slotImageWith(
        false, eventSlotRecord(testing_support::cupInProgress(16, true, 5), EventKind::cup, 3), 3);
    Json base = defaultBaseData();
    // The values saved here differ from the defaults, otherwise a loader that ignored or replaced
    // the files would pass unseen.
    base["GGTU"][0] = 0;
    base["GNOGTU"] = 17;
    Json prefs = gpgsDataToJson(GpgsData{"logged in", false, true, true});
    ASSERT_TRUE(storage().save(kCupsFile, cups));
    ASSERT_TRUE(storage().save(kBaseFile, base));
    ASSERT_TRUE(storage().save(kGpgsFile, prefs));

    SaveLoadResult r = start();
    EXPECT_TRUE(r.written.empty());
    EXPECT_TRUE(r.termsAccepted);
    EXPECT_EQ(g.global_SavedDataCupsArray, cups);
    EXPECT_EQ(file(kCupsFile), cups);
    EXPECT_EQ(g.global_numberOfGuestTeamsUnlocked, 17);
    EXPECT_EQ(g.global_guestTeamsArray[0], 0);
    EXPECT_EQ(g.gpgsData, (GpgsData{"logged in", false, true, true}));
}

TEST_F(SaveLoader, WhichMissingFileRewritesWhich) {
    struct Case {
        const char* removed;
        std::vector<std::string> written;
    };
    // The base file, the team lists and the marker hang together: losing either of the first two
    // rewrites both, and losing the marker rewrites all three. The other files are rewritten on
    // their own.
    const std::vector<Case> cases = {
        {kTeamListsFile, {kBaseFile, kTeamListsFile}},
        {kBaseFile, {kBaseFile, kTeamListsFile}},
        {kFirstRunMarkerFile, {kBaseFile, kTeamListsFile, kFirstRunMarkerFile}},
        {kCupsFile, {kCupsFile}},
        {kWorldCupsFile, {kWorldCupsFile}},
        {kLeaguesFile, {kLeaguesFile}},
        {kImproveSkillsFile, {kImproveSkillsFile}},
        {kGpgsFile, {kGpgsFile}},
    };
    for (const Case& c : cases) {
        startedBefore();
        Json lists = defaultTeamLists();
        // Both files of the pair are given values that no default has, in each round anew, since
        // an earlier round may have reset them.
        lists[1][0] = Json::array({3, 9, 14, 20});
        Json base = defaultBaseData();
        base["GGTU2"][7] = 1;
        ASSERT_TRUE(storage().save(kTeamListsFile, lists));
        ASSERT_TRUE(storage().save(kBaseFile, base));
        // Comes after the saves, which would otherwise put the removed file back.
        ASSERT_TRUE(storage().remove(c.removed));

        SaveLoadResult r = start();
        EXPECT_EQ(r.written, c.written) << c.removed;
        // The base file in the expected list stands for a reset of the pair, as no case here has
        // it without the team lists.
        bool guestReset = std::find(c.written.begin(), c.written.end(), kBaseFile) != c.written.end();
        // The team lists and the guest-team state go back to their defaults together.
        EXPECT_EQ(file(kTeamListsFile), guestReset ? defaultTeamLists() : lists) << c.removed;
        EXPECT_EQ(file(kBaseFile), guestReset ? defaultBaseData() : base) << c.removed;
    }
}

TEST_F(SaveLoader, WithoutTheTermsEveryStartUndoesTheUnlocks) {
    start();
    // Two rounds, to show that the reset happens at each such start and not just at the one after
    // the first.
    for (int run = 0; run < 2; ++run) {
        Json base = defaultBaseData();
        // An unlock as the game would store it: one team leaves state 2 and the count of 18 drops
        // to 17.
        base["GGTU"][5] = 1;
        base["GNOGTU"] = 17;
        ASSERT_TRUE(storage().save(kBaseFile, base));
        SaveLoadResult r = start();
        // The team lists are not reset along with it, because here the file is neither missing nor
        // damaged.
        EXPECT_EQ(r.written, std::vector<std::string>{kBaseFile});
        EXPECT_EQ(file(kBaseFile), defaultBaseData());
        EXPECT_EQ(g.global_numberOfGuestTeamsUnlocked, 18);
        EXPECT_EQ(g.global_guestTeamsArray, std::vector<int>(18, 2));
    }
}

TEST_F(SaveLoader, CupFilesSurviveWhenEverythingElseIsMissing) {
    const Json cups = testing_support::slotImageWith(
        false, eventSlotRecord(testing_support::cupInProgress(8, false, 2), EventKind::cup, 1), 1);
    const Json worldCups = testing_support::slotImageWith(
        false, eventSlotRecord(testing_support::worldCupInItsKnockoutStage(), EventKind::worldCup, 6), 6);
    // There has been no start before this one, so the folder has neither marker nor terms and the
    // loader goes through its whole first start around these two files.
    ASSERT_TRUE(storage().save(kCupsFile, cups));
    ASSERT_TRUE(storage().save(kWorldCupsFile, worldCups));

    SaveLoadResult r = start();
    // Counted by name, because the other files are rightly written in the same start.
    EXPECT_EQ(std::count(r.written.begin(), r.written.end(), kCupsFile), 0);
    EXPECT_EQ(std::count(r.written.begin(), r.written.end(), kWorldCupsFile), 0);
    EXPECT_EQ(file(kCupsFile), cups);
    EXPECT_EQ(g.global_SavedDataWorldCupsArray, worldCups);
}

// A file that parses but fails its shape check, like one that does not parse, is kept as
// NAME.bad before its default replaces it.
TEST_F(SaveLoader, WrongShapedFilesAreReplacedByTheirDefaults) {
    // The expected names are part of each case, since a damaged file must be replaced without
    // drawing in its partner, unlike a missing one.
    struct Case {
        const char* file;
        std::function<std::string()> text;
        std::vector<std::string> written;
    };
    // The value is captured by copy, so a case still has its text after the table is built, and
    // asking twice gives the same text.
    auto dump = [](Json j) { return [j] { return j.dump(); }; };
    // Works on its own copy of the default, so the edit of one case does not reach the next. The
    // edit runs as the table is built, the dump when the text is asked for.
    auto edited = [](Json j, std::function<void(Json&)> edit) {
        edit(j);
        return [j] { return j.dump(); };
    };
    // A damaged one of the pair is replaced on its own; its sound partner keeps what it holds.
    const std::vector<std::string> teams = {kTeamListsFile}, base = {kBaseFile};
    // The damage is to the outer shape: an entry missing or one too many, a value of the wrong
    // type, a number out of range, or text cut off in the middle. For the slot files that means a
    // wrong number of slots or no list at all. A fault inside a single slot is treated
    // differently, as the next test shows.
    const std::vector<Case> cases = {
        {kTeamListsFile, dump(Json::object()), teams},
        {kTeamListsFile, edited(defaultTeamLists(), [](Json& j) { j.erase(4); }), teams},
        {kTeamListsFile, [] { return defaultTeamLists().dump().substr(0, 40); }, teams},
        {kBaseFile, edited(defaultBaseData(), [](Json& j) { j.erase("GGTU"); }), base},
        {kBaseFile, edited(defaultBaseData(), [](Json& j) { j["GGTU"].erase(17); }), base},
        {kBaseFile, edited(defaultBaseData(), [](Json& j) { j["GNOGTU"] = "18"; }), base},
        {kBaseFile, edited(defaultBaseData(), [](Json& j) { j["GGTU"][0] = 3; }), base},
        // Numbers that are not whole, or that no int holds (2^32 would wrap round to 0).
        {kBaseFile, edited(defaultBaseData(), [](Json& j) { j["GNOGTU"] = 4294967296ull; }), base},
        {kBaseFile, edited(defaultBaseData(), [](Json& j) { j["GGTU"][0] = 1.5; }), base},
        {kImproveSkillsFile,
         edited(defaultImproveSkills(), [](Json& j) { j["highscoresPerLevel"][0][0][0] = 2.5; }),
         {kImproveSkillsFile}},
        {kCupsFile, edited(defaultCupSlots(), [](Json& j) { j.erase(5); }), {kCupsFile}},
        {kWorldCupsFile, [] { return std::string("[{\"cupID\": 1,"); }, {kWorldCupsFile}},
        {kTeamListsFile, edited(defaultTeamLists(), [](Json& j) { j[2].erase(5); }), teams},
        {kLeaguesFile, dump(Json::object()), {kLeaguesFile}},
        {kWorldCupsFile, edited(defaultCupSlots(), [](Json& j) { j.push_back(j[0]); }), {kWorldCupsFile}},
        {kImproveSkillsFile, dump(Json::array()), {kImproveSkillsFile}},
        {kImproveSkillsFile,
         edited(defaultImproveSkills(), [](Json& j) { j["highscoresPerLevel"][5][4].erase(2); }),
         {kImproveSkillsFile}},
        {kGpgsFile, edited(gpgsDataToJson(GpgsData{}), [](Json& j) { j["consent"] = "yes"; }), {kGpgsFile}},
    };
    for (const Case& c : cases) {
        startedBefore();
        const std::filesystem::path bad = dir() / (std::string(c.file) + ".bad");
        // An older copy from an earlier round could hide that this start made none.
        std::filesystem::remove(bad);
        writeRaw(c.file, c.text());
        SaveLoadResult r = start();
        EXPECT_EQ(r.written, c.written) << c.file << ": " << c.text();
        // What the default replaces is kept as it was, whether it parsed or not.
        std::ifstream kept(bad, std::ios::binary);
        // Compared with the raw text, so the copy has to be of the bytes themselves and not of a
        // parsed and rewritten value.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text()) << c.file << ".bad";
        for (const auto& name : c.written) {
            // The last branch serves both the cup and the world cup file, which have the same
            // default.
            Json expected = name == kBaseFile            ? defaultBaseData()
                            : name == kTeamListsFile     ? defaultTeamLists()
                            : name == kLeaguesFile       ? defaultLeagueSlots()
                            : name == kImproveSkillsFile ? defaultImproveSkills()
                            : name == kGpgsFile          ? gpgsDataToJson(GpgsData{})
                                                         : defaultCupSlots();
            EXPECT_EQ(file(name.c_str()), expected) << name;
        }
    }
}

// In a slot file that is its list of slots, a slot (a team list) that fails its check is an
// empty one in the image and the good ones beside it are kept; nothing is written, so the file
// changes at the player's next save only.
TEST_F(SaveLoader, ADamagedSlotIsEmptyInMemoryAndTheOthersAreKept) {
    const Json cup = eventSlotRecord(testing_support::cupInProgress(8, true, 4), EventKind::cup, 1);
    const Json worldCup =
        eventSlotRecord(testing_support::worldCupInItsKnockoutStage(), EventKind::worldCup, 1);
    const Json league =
        eventSlotRecord(testing_support::leagueInProgress(8, "double", 20), EventKind::league, 1);
    Json lists = defaultTeamLists();
    // A sound list for 8 teams beside the one that gets spoilt. It must come through the load
    // unchanged.
    lists[2][0] = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        const char* name;
        const char* file;
        std::function<void(Json&)> spoil;  // slot 2 (team list 2 of 8 teams) of a file with a good slot 1
    };
    // These faults lie inside one slot or one list. A list that lacks an ID counts as damaged by
    // itself, whereas a size that lacks a whole list had the file replaced in the test above. The
    // round limit depends on the event: 8 teams playing each other twice need 2 x 7 = 14 rounds,
    // so round 15 is past the last.
    const std::vector<Case> cases = {
        {"a team ID with a fraction", kTeamListsFile, [](Json& j) { j[2][1] = {1, 2, 3, 4, 5, 6, 7, 8.5}; }},
        {"a team never offered", kTeamListsFile, [](Json& j) { j[2][1] = {1, 2, 3, 4, 5, 6, 7, 73}; }},
        {"a team twice", kTeamListsFile, [](Json& j) { j[2][1] = {1, 2, 3, 4, 5, 6, 7, 7}; }},
        {"a list one short", kTeamListsFile, [](Json& j) { j[4][2].erase(31); }},
        {"a name for an ID", kTeamListsFile, [](Json& j) { j[0][0][0] = "Albania"; }},
        {"a count as text", kCupsFile, [](Json& j) { j[1]["numberOfTeams"] = "8"; }},
        {"no empty flag", kCupsFile, [](Json& j) { j[1].erase("cupSlotIsEmpty"); }},
        {"a counter with a fraction", kCupsFile, [](Json& j) { j[1]["globalMatchesPlayedInTheCup"] = 4.5; }},
        {"a flag with a path", kCupsFile,
         [](Json& j) { j[1]["globalTeamsDataItems"][2]["flag"] = "../flag.png"; }},
        {"a group list short", kWorldCupsFile, [](Json& j) { j[1]["orderOfTeamsArray"].erase(0); }},
        {"16 teams in a world cup", kWorldCupsFile, [](Json& j) { j[1]["numberOfTeams"] = 16; }},
        {"a round past the last", kLeaguesFile, [](Json& j) { j[1]["globalLeagueRound"] = 15; }},
        {"a cup in the league file", kLeaguesFile, [](Json& j) { j[1] = defaultCupSlots()[1]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startedBefore();
        const std::string name = c.file;
        const bool teamLists = name == kTeamListsFile;
        // The team list file falls through to cup as well, but its branch below ends the round
        // before the kind matters.
        const EventKind kind = name == kLeaguesFile     ? EventKind::league
                               : name == kWorldCupsFile ? EventKind::worldCup
                                                        : EventKind::cup;
        const Json good = kind == EventKind::league ? league : kind == EventKind::worldCup ? worldCup : cup;
        Json stored = teamLists ? lists : testing_support::slotImageWith(kind == EventKind::league, good, 1);
        // Slot 2 gets a filled event before it is spoilt, so finding the empty default there
        // afterwards shows that the loader put it in.
        if (!teamLists) stored[1] = good;
        c.spoil(stored);
        writeRaw(c.file, stored.dump());

        SaveLoadResult r = start();
        EXPECT_TRUE(r.written.empty());
        // The file must still have the fault: the repair is in memory, and what is left of the
        // damaged slot is not lost by merely starting the game.
        EXPECT_EQ(file(c.file), stored);
        if (teamLists) {
            // The comparison with the loader's own repair function would pass if both were wrong
            // in the same way, so the lines after it check the outcome by itself.
            EXPECT_EQ(g.global_SavedDataTeamsArray, repairedTeamLists(stored));
            EXPECT_EQ(g.global_SavedDataTeamsArray[2][0], lists[2][0]);
            // Takes the number of teams and the list's number from 1, so this is the sound list at
            // [2][0].
            EXPECT_TRUE(readTeamList(g.global_SavedDataTeamsArray, 8, 1));
            EXPECT_TRUE(isTeamLists(g.global_SavedDataTeamsArray));
            continue;
        }
        const Json& image = kind == EventKind::league     ? g.global_SavedDataLeaguesArray
                            : kind == EventKind::worldCup ? g.global_SavedDataWorldCupsArray
                                                          : g.global_SavedDataCupsArray;
        EXPECT_EQ(image[0], good);
        // The default is taken from the same position, so the emptied slot has the ID 2 that
        // belongs there.
        EXPECT_EQ(image[1], (kind == EventKind::league ? defaultLeagueSlots() : defaultCupSlots())[1]);
        EXPECT_TRUE(readEventSlot(image, kind, 1));
        // An emptied slot reads as no event, so the game can tell it from a stored one.
        EXPECT_FALSE(readEventSlot(image, kind, 2));
    }
}

TEST_F(SaveLoader, OnlyAReadableTermsListCountsAsAccepted) {
    // An empty list and an empty object are valid JSON and still do not count; the last two texts
    // do not parse at all.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"[\"Terms Accepted\"]", true}, {"[]", false}, {"{}", false}, {"[\"Terms", false}, {"", false}};
    for (const auto& [text, accepted] : cases) {
        // A bare start and not startedBefore(), so the terms file has just the text under test.
        start();
        writeRaw(kTermsFile, text);
        SaveLoadResult r = start();
        EXPECT_EQ(r.termsAccepted, accepted) << text;
        // The two answers go together: accepted terms mean nothing to write, and anything else
        // means the base file is written again.
        EXPECT_EQ(r.written.empty(), accepted) << text;
    }
}

// What a damaged save folder does to a start: only an absent or damaged file gets its default;
// one that cannot be read is left as it is for the whole run.
TEST_F(SaveLoader, SaveFolderFaults) {
    namespace fs = std::filesystem;
    // Reads past Storage, so files it refuses can be compared too. One that cannot be opened gives
    // an empty string.
    auto bytes = [&](const char* name) {
        std::ifstream in(dir() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Json unlocked = defaultBaseData();
    unlocked["GGTU"][3] = 1;
    unlocked["GNOGTU"] = 17;
    // One flag is enough to tell this from the default image in the checks.
    Json savedCup = defaultCupSlots();
    savedCup[0]["cupSlotIsEmpty"] = false;
    const bool root = ::geteuid() == 0;  // root reads a file whatever its permissions
    // The damage is done after a normal start and just before the load, and check then gets the
    // result of that load. An ASSERT in either function leaves that function only, and the loop
    // goes on.
    struct Case {
        const char* what;
        const char* file;
        std::function<void()> damage;
        std::function<void(const SaveLoadResult&)> check;
    };
    const std::vector<Case> cases = {
        {"no permission", kCupsFile,
         [&] {
             ASSERT_TRUE(storage().save(kCupsFile, savedCup));
             fs::permissions(dir() / kCupsFile, fs::perms::none);
         },
         [&](const SaveLoadResult& r) {
             // The permission comes back before anything else, for root too, because the
             // comparison below has to read the file.
             fs::permissions(dir() / kCupsFile, fs::perms::owner_read | fs::perms::owner_write);
             if (root) return;
             EXPECT_EQ(std::count(r.written.begin(), r.written.end(), kCupsFile), 0);
             EXPECT_EQ(file(kCupsFile), savedCup) << "the player's cups are kept";
             // File and image differ on purpose here: the player's data stays on disk while the
             // run works with an empty default.
             EXPECT_EQ(g.global_SavedDataCupsArray, defaultCupSlots()) << "the run goes on with the default";
         }},
        {"a folder in its place", kLeaguesFile,
         [&] {
             // The file from the start before has to go first, as a folder cannot be made under a
             // name that is taken.
             ASSERT_TRUE(storage().remove(kLeaguesFile));
             fs::create_directory(dir() / kLeaguesFile);
         },
         [&](const SaveLoadResult& r) {
             EXPECT_EQ(std::count(r.written.begin(), r.written.end(), kLeaguesFile), 0);
             EXPECT_TRUE(fs::is_directory(dir() / kLeaguesFile));
             EXPECT_EQ(g.global_SavedDataLeaguesArray, defaultLeagueSlots());
         }},
        {"a named pipe", kImproveSkillsFile,
         [&] {
             ASSERT_TRUE(storage().remove(kImproveSkillsFile));
             // Opening a pipe to read waits until somebody writes to it, so a loader that opened
             // it without looking at its type would hang the start.
             ASSERT_EQ(::mkfifo((dir() / kImproveSkillsFile).c_str(), 0600), 0);
         },
         [&](const SaveLoadResult& r) {
             EXPECT_EQ(std::count(r.written.begin(), r.written.end(), kImproveSkillsFile), 0);
             EXPECT_TRUE(fs::is_fifo(dir() / kImproveSkillsFile));
             EXPECT_EQ(g.global_SavedDataImproveSkills, defaultImproveSkills());
         }},
        {"damaged, kept as .bad", kCupsFile, [&] { writeRaw(kCupsFile, "[{\"cupID\": 1, \"numb"); },
         [&](const SaveLoadResult& r) {
             EXPECT_EQ(std::count(r.written.begin(), r.written.end(), kCupsFile), 1);
             EXPECT_EQ(file(kCupsFile), defaultCupSlots());
             EXPECT_EQ(bytes("data_cups.json.bad"), "[{\"cupID\": 1, \"numb");
         }},
        {"damaged partner of a sound pair", kTeamListsFile,
         [&] {
             // The unlocks differ from the default, so a reset of both files, as happens when the
             // team lists are missing, would show here.
             ASSERT_TRUE(storage().save(kBaseFile, unlocked));
             writeRaw(kTeamListsFile, "[[[0, 0], [0");
         },
         [&](const SaveLoadResult& r) {
             EXPECT_EQ(r.written, std::vector<std::string>{kTeamListsFile});
             EXPECT_EQ(file(kBaseFile), unlocked) << "the unlocks survive";
             EXPECT_EQ(g.global_numberOfGuestTeamsUnlocked, 17);
             EXPECT_EQ(file(kTeamListsFile), defaultTeamLists());
             EXPECT_TRUE(fs::exists(dir() / "data_teams.json.bad"));
         }},
        {"a leftover temp file", kCupsFile, [&] { writeRaw("data_cups.json.tmp", "[{\"cupID\""); },
         [&](const SaveLoadResult& r) {
             // The half-written temp file does not count as damage to the real one: nothing is
             // replaced, and the start just clears it away.
             EXPECT_TRUE(r.written.empty());
             EXPECT_FALSE(fs::exists(dir() / "data_cups.json.tmp"));
             EXPECT_EQ(file(kCupsFile), defaultCupSlots());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with an empty folder. remove_all is needed because an earlier case
        // leaves a folder behind under a save file's name.
        for (const auto& entry : fs::directory_iterator(dir())) fs::remove_all(entry.path());
        startedBefore();
        c.damage();
        // The type is checked before reading, since reading the pipe here would block the test
        // itself. It stays empty for a folder, a pipe or a file without read permission.
        const std::string before = fs::is_regular_file(dir() / c.file) ? bytes(c.file) : "";
        // Stands for the next run of the game. The start() helper is not used because it would
        // load through the fixture's own Storage.
        engine::Storage nextRun(dir());
        g.resetToStartValues(engine::ContentSize{});
        const SaveLoadResult r = loadSaveFiles(g, nextRun);
        c.check(r);
        // What cannot be read is not written over later in the run either.
        if (nextRun.isHeld(c.file)) {
            // In the permission case the file is readable again by now, so the refusal must come
            // from what the load noted and not from the file's present state.
            EXPECT_FALSE(nextRun.save(c.file, Json::array()));
            if (!before.empty()) {
                EXPECT_EQ(bytes(c.file), before);
            }
        }
    }
}
