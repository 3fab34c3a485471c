/*
 * Checks the team table both as the records held in a started Globals and as the JSON it is read
 * from. The early tests hold rules that run across records, such as unbroken IDs, name order and
 * levels that rise with price. The later ones hand parseTeamsTable edited copies of the source
 * table, and loadTeamsTable a folder with a missing or broken file, and expect a refusal each
 * time. Every test builds its own Globals, so none depends on what another left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/globals.h"
#include "core/startup_data.h"
#include "save_folder.h"
#include "tests/support/game_harness.h"

using namespace velmora;

namespace {

// Gives the raw JSON, for fields such as flagRecipe that the tests read from the table itself. A
// file that cannot be loaded yields a null value instead of an exception, so callers have to check
// what they got.
engine::Json sourceTable() {
    auto table = engine::loadJsonFile(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets/data/teams.json");
    return table ? *table : engine::Json();
}

}  // namespace

// The size is asserted first because at() further down throws on an absent ID. Counting expectedId
// up from 1 then shows that the keys run to 83 without a gap and that each record carries its own
// key.
TEST(TeamsTable, HoldsTheEightyThreeTeamsInIdOrder) {
    Globals g = testing_support::startGlobals();
    ASSERT_EQ(g.globalTeamsData.size(), 83u);
    int expectedId = 1;
    for (const auto& [id, team] : g.globalTeamsData) {
        EXPECT_EQ(id, expectedId);
        EXPECT_EQ(team.ID, expectedId);
        EXPECT_GE(team.level, 1);
        EXPECT_LE(team.level, 6);
        EXPECT_EQ(team.shortName.size(), 3u) << team.name;
        EXPECT_TRUE(team.computer);
        EXPECT_EQ(team.P + team.M + team.position + team.managerPoint, 0);
        for (const engine::Color* c :
             {&team.colour1, &team.colour2, &team.colour3, &team.colour4, &team.colour5}) {
            // Each of the five colours must map back to a kit colour name; an empty name fails the
            // team.
            EXPECT_FALSE(g.kitColourName(*c).empty()) << team.name;
        }
        ++expectedId;
    }
    EXPECT_EQ(g.globalTeamsData.at(75).name, "Not Available");
    EXPECT_EQ(g.globalTeamsData.at(51).name, "Switzerland");
}

TEST(TeamsTable, LevelsSpreadOverAllSixAndEuropeIsAlphabetical) {
    Globals g = testing_support::startGlobals();
    std::set<int> levels;
    for (const auto& [id, team] : g.globalTeamsData) levels.insert(team.level);
    // The set drops repeats, so equality means that each level from 1 to 6 is used by some team
    // and no other level occurs.
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Only IDs 1 to 54 are held to name order. The loop starts at 2 because each team is compared
    // with the one before it, and the strict comparison also rules out two equal names.
    for (int id = 2; id <= 54; ++id) {
        EXPECT_LT(g.globalTeamsData.at(id - 1).name, g.globalTeamsData.at(id).name) << id;
    }
}

TEST(TeamsTable, GuestTeamsGrowStrongerWithTheirPrice) {
    Globals g = testing_support::startGlobals();
    const auto& order = g.global_guestTeamsAlphabeticalAndStrengthOrder;
    const auto& price = g.global_guestTeamGoldenCoinPrice;
    // The two lists run in parallel: price[p] belongs to the team whose ID is order[p]. Neighbours
    // at one price must be in name order, and where the price changes the level must rise
    // strictly.
    for (std::size_t p = 1; p < order.size(); ++p) {
        const teamRecord& before = g.globalTeamsData.at(order[p - 1]);
        const teamRecord& after = g.globalTeamsData.at(order[p]);
        if (price[p] == price[p - 1]) {
            EXPECT_LT(before.name, after.name) << "within one price, alphabetical";
        } else {
            EXPECT_LT(before.level, after.level) << before.name << " / " << after.name;
        }
    }
}

TEST(TeamsTable, TitleSticksContrastAndOnlyTeam51HasASquareFlag) {
    Globals g = testing_support::startGlobals();
    const teamRecord& a = g.globalTeamsData.at(21);
    const teamRecord& b = g.globalTeamsData.at(16);
    EXPECT_NE(a.colour1, b.colour1);
    EXPECT_NE(a.colour3, b.colour3);

    engine::Json table = sourceTable();
    ASSERT_TRUE(table.is_array());
    for (const auto& team : table) {
        // The key is optional, and a recipe without it counts as not square.
        bool square = team["flagRecipe"].value("square", false);
        EXPECT_EQ(square, team["ID"] == 51) << team["name"];
    }
}

TEST(TeamsTable, MisshapenRecordsAreRefused) {
    Globals g = testing_support::startGlobals();
    const engine::Json good = sourceTable();
    std::string error;
    // The unedited table has to pass first; otherwise the refusals below could come from something
    // other than the edit.
    ASSERT_TRUE(parseTeamsTable(good, g, &error)) << error;

    struct Break {
        const char* what;
        std::function<void(engine::Json&)> apply;
    };
    // Each entry makes one edit. Array positions are one less than the ID, so t[50] is team 51,
    // the one with the square flag, and swapping t[3] with t[4] puts ID 5 before ID 4. Levels 0
    // and 7 lie just outside the range of 1 to 6.
    const std::vector<Break> breaks = {
        {"82 teams", [](engine::Json& t) { t.erase(t.size() - 1); }},
        {"an object", [](engine::Json& t) { t = engine::Json::object(); }},
        {"IDs out of order", [](engine::Json& t) { std::swap(t[3], t[4]); }},
        {"level 7", [](engine::Json& t) { t[0]["level"] = 7; }},
        {"level 0", [](engine::Json& t) { t[0]["level"] = 0; }},
        {"unknown kit colour", [](engine::Json& t) { t[5]["colour3"] = "cYELLOW"; }},
        {"kit colour as triple",
         [](engine::Json& t) {
             t[5]["colour1"] = engine::Json::array({1, 0, 0});
         }},
        {"no flag", [](engine::Json& t) { t[9].erase("flag"); }},
        {"empty name", [](engine::Json& t) { t[9]["name"] = ""; }},
        {"four-letter short name", [](engine::Json& t) { t[9]["shortName"] = "ABCD"; }},
        {"square not a flag", [](engine::Json& t) { t[50]["flagRecipe"]["square"] = "yes"; }},
        // Flag recipes: the game takes exactly what the asset generator draws.
        {"no flag layers", [](engine::Json& t) { t[2]["flagRecipe"]["layers"] = engine::Json::array(); }},
        {"unknown shape", [](engine::Json& t) { t[2]["flagRecipe"]["layers"][0]["shape"] = "wavy"; }},
        {"bad hex colour", [](engine::Json& t) { t[2]["flagRecipe"]["layers"][0]["colours"][0] = "red"; }},
        {"a recipe of the old pattern form",
         [](engine::Json& t) {
             // Replaces the whole recipe, so the layers key is gone along with the old contents.
             t[2]["flagRecipe"] = {{"pattern", "hstripes"}, {"colours", {"#D90012", "#0033A0", "#F2A800"}}};
         }},
        {"a misspelt key", [](engine::Json& t) { t[0]["flagRecipe"]["layers"][1]["color"] = "#000000"; }},
        {"unknown emblem", [](engine::Json& t) { t[0]["flagRecipe"]["layers"][1]["name"] = "lion"; }},
        {"an emblem of no size", [](engine::Json& t) { t[0]["flagRecipe"]["layers"][1]["size"] = 0; }},
        {"an emblem far off the flag", [](engine::Json& t) { t[0]["flagRecipe"]["layers"][1]["x"] = 1e6; }},
        {"a star without its radius", [](engine::Json& t) { t[72]["flagRecipe"]["layers"][1].erase("r"); }},
        {"stars placed nowhere", [](engine::Json& t) { t[82]["flagRecipe"]["layers"][2].erase("grid"); }},
        {"band proportions short of the colours",
         [](engine::Json& t) {
             t[28]["flagRecipe"]["layers"][0]["weights"] = {2, 1};
         }},
        {"a chequy shield of one colour",
         [](engine::Json& t) { t[9]["flagRecipe"]["layers"][1]["colours"] = {"#FF0000"}; }},
    };
    for (const auto& b : breaks) {
        // A fresh copy for each case keeps the edits from piling up.
        engine::Json bad = good;
        b.apply(bad);
        EXPECT_FALSE(parseTeamsTable(bad, g)) << b.what;
    }
}

class TeamsTableFile : public SaveFolderTest {};

TEST_F(TeamsTableFile, AMissingOrBrokenTableIsRefusedWithItsFileNamed) {
    Globals g = testing_support::startGlobals();
    std::string error;
    EXPECT_FALSE(loadTeamsTable(g, dir(), &error));
    // startGlobals had filled the table, so a failed load must leave it empty and not keep the
    // earlier teams.
    EXPECT_TRUE(g.globalTeamsData.empty());
    EXPECT_NE(error.find((dir() / "data" / "teams.json").string()), std::string::npos) << error;

    // An output stream does not create directories, so the folder has to exist before the file is
    // written.
    std::filesystem::create_directories(dir() / "data");
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before the load reads it.
    std::ofstream(dir() / "data" / "teams.json") << "[{\"ID\": 1";
    error.clear();
    EXPECT_FALSE(loadTeamsTable(g, dir(), &error));
    EXPECT_NE(error.find("teams.json"), std::string::npos) << error;

    std::ofstream(dir() / "data" / "teams.json") << "[]";
    // Cleared so that the message of the previous case cannot satisfy the next search.
    error.clear();
    // An empty array is valid JSON but holds no teams, so it gets past the reading and is refused
    // for its shape.
    EXPECT_FALSE(loadTeamsTable(g, dir(), &error));
    EXPECT_NE(error.find("misshapen"), std::string::npos) << error;
}
