/*
 * Checks what a Globals object holds after construction and after a reset, and how a team record
 * survives as JSON. Three screen sizes run through one parameterised layout test. The reset test
 * dirties one object and measures it against literals and a newly built object. The snapshot tests
 * take records from a started Globals, convert them with teamRecordToJson and expect
 * teamRecordFromJson to restore a sound record and refuse a misshapen one.
 */
#include "core/globals.h"
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace velmora;

struct LayoutCase {
    int width, height;
    // In the cases below each centre is half a side, and each extra is what exceeds 320 by 480: a
    // height of 568 gives 568 - 480 = 88, a width of 360 gives 360 - 320 = 40.
    double centreX, centreY, extraVertical, extraHorizontal;
};

class LayoutNumbers : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutNumbers, ComeFromTheContentArea) {
    const LayoutCase& c = GetParam();
    Globals g(engine::ContentSize{c.width, c.height});
    EXPECT_EQ(g.width, c.width);
    EXPECT_EQ(g.height, c.height);
    EXPECT_EQ(g.centreX, c.centreX);
    EXPECT_EQ(g.centreY, c.centreY);
    EXPECT_EQ(g.global_extraVerticalPixels, c.extraVertical);
    EXPECT_EQ(g.global_extraHorizontalPixels, c.extraHorizontal);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutNumbers,
                         ::testing::Values(LayoutCase{320, 568, 160, 284, 88, 0},  // tall phone
                                           LayoutCase{360, 480, 180, 240, 0, 40},  // tablet
                                           LayoutCase{320, 480, 160, 240, 0, 0}));

TEST(Globals, StartValuesOfTheTables) {
    Globals g;
    EXPECT_EQ(g.global_guestTeamsArray, std::vector<int>(18, 2));
    EXPECT_EQ(g.global_numberOfGuestTeamsUnlocked, 18);
    ASSERT_EQ(g.global_guestTeamGoldenCoinPrice.size(), 18u);
    // The counts 4, 8 and 5 together with the final 500 make up the 18 entries, so a price outside
    // these four values cannot slip in.
    EXPECT_EQ(
        std::count(g.global_guestTeamGoldenCoinPrice.begin(), g.global_guestTeamGoldenCoinPrice.end(), 100),
        4);
    EXPECT_EQ(
        std::count(g.global_guestTeamGoldenCoinPrice.begin(), g.global_guestTeamGoldenCoinPrice.end(), 200),
        8);
    EXPECT_EQ(
        std::count(g.global_guestTeamGoldenCoinPrice.begin(), g.global_guestTeamGoldenCoinPrice.end(), 300),
        5);
    EXPECT_EQ(g.global_guestTeamGoldenCoinPrice.back(), 500);
    // Every guest ID 55..72 once.
    std::vector<int> ids = g.global_guestTeamsAlphabeticalAndStrengthOrder;
    // Sorting drops the table's own order, so the comparison with 55 to 72 finds a gap or a
    // duplicate and nothing else.
    std::sort(ids.begin(), ids.end());
    std::vector<int> expected(18);
    std::iota(expected.begin(), expected.end(), 55);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(g.global_coinExchangeSilverValues, (std::vector<int>{100, 250, 450, 700, 1000}));
    EXPECT_EQ(g.global_coinExchangeGoldValues, (std::vector<int>{100, 200, 300, 400, 500}));
    EXPECT_EQ(g.global_WarningType, "randomize");
    EXPECT_EQ(g.global_MenuPosition, 537.5);
    // A search with start position 0 can match at the very beginning only, which makes this a
    // prefix test.
    EXPECT_EQ(g.global_footer_text.rfind("ZENTHE EDITION --- ", 0), 0u);
    EXPECT_NE(g.global_footer_text_about.find("1.3.0.b164"), std::string::npos);
    EXPECT_TRUE(g.globalTeamArray.empty());
    EXPECT_TRUE(g.globalMatchResults.empty());
}

TEST(Globals, ResetBringsBackEveryChangedValue) {
    Globals g(engine::ContentSize{320, 568});
    g.global_SilverCoins = 40;
    g.global_CPUSpeedDivider = 120;
    g.global_WarningType = "quitmatch";
    g.globalTeamArray[1] = 14;
    g.globalTeamsData[14].computer = false;
    g.globalTeamsData[14].P = 9;
    g.globalMenuSettings.cupSettings.teams = 32;
    g.gpgsData.consent = true;
    g.global_guestTeamsArray[3] = 0;

    // The new size differs from the constructor's, so the layout has to be worked out again: 320
    // wide gave no extra horizontal pixels, 360 gives 40.
    g.resetToStartValues(engine::ContentSize{360, 480});

    Globals fresh(engine::ContentSize{360, 480});
    EXPECT_EQ(g.global_SilverCoins, 0);
    EXPECT_EQ(g.global_CPUSpeedDivider, 200);
    EXPECT_EQ(g.global_WarningType, "randomize");
    EXPECT_TRUE(g.globalTeamArray.empty());
    EXPECT_TRUE(g.globalTeamsData[14].computer);
    EXPECT_EQ(g.globalTeamsData[14].P, 0);
    EXPECT_EQ(g.globalMenuSettings.cupSettings.teams, fresh.globalMenuSettings.cupSettings.teams);
    EXPECT_EQ(g.gpgsData, GpgsData{});
    EXPECT_EQ(g.global_guestTeamsArray, fresh.global_guestTeamsArray);
    EXPECT_EQ(g.global_extraHorizontalPixels, 40);
}

TEST(TeamRecordSnapshot, KitColoursReadBackStillMatchTheNamedColours) {
    Globals g = testing_support::startGlobals();
    teamRecord team = g.globalTeamsData.at(21);
    team.colour3 = g.cDRED;
    team.M = 3;
    team.furtherData = engine::Json{{"note", 1}};
    // Through text, as a save slot goes to disk and back.
    auto back = teamRecordFromJson(engine::Json::parse(teamRecordToJson(team).dump()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->colour3, g.cDRED);
    // The name is looked up by colour value, so the numbers must come through the text form well
    // enough to match the named constant again.
    EXPECT_EQ(g.kitColourName(back->colour3), "cDRED");
    EXPECT_EQ(g.kitColourName(back->colour1), g.kitColourName(team.colour1));
    EXPECT_EQ(back->name, team.name);
    EXPECT_EQ(back->M, 3);
    EXPECT_EQ(back->furtherData, team.furtherData);
    // Counts the top-level keys; adding or dropping a field in the snapshot must be matched here.
    EXPECT_EQ(teamRecordToJson(team).size(), 32u);
}

TEST(TeamRecordSnapshot, MisshapenSnapshotsAreRefused) {
    Globals g = testing_support::startGlobals();
    const engine::Json good = teamRecordToJson(g.globalTeamsData.at(1));
    // The unbroken snapshot has to pass first, otherwise the refusals below would prove nothing
    // about the single field changed in each copy.
    ASSERT_TRUE(teamRecordFromJson(good));
    const std::vector<std::pair<std::string, engine::Json>> breaks = {
        {"ID", "one"},       {"computer", 1},    {"colour1", engine::Json::array({1, 0})},
        {"colour5", "cRED"}, {"level", nullptr}, {"name", 7}};
    for (const auto& [key, value] : breaks) {
        engine::Json bad = good;
        bad[key] = value;
        EXPECT_FALSE(teamRecordFromJson(bad)) << key;
    }
    engine::Json missing = good;
    missing.erase("Gd");
    EXPECT_FALSE(teamRecordFromJson(missing));
    EXPECT_FALSE(teamRecordFromJson(engine::Json::array()));
}
