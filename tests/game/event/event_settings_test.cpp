// The event setup's rules: each mode's rows and remembered choices, the world cup's forcing,
// and the number of fixture pages of each event.

#include "event/event_settings.h"

#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace {

using velmora::Globals;

using velmora::chooseSetting;
using velmora::EventMode;
using velmora::eventRounds;
using velmora::mirrorModeSettings;
using velmora::Setting;
using velmora::SettingValue;

TEST(EventSettings, FixturePagesOfEachEvent) {
    const struct {
        EventMode mode;
        int teams;
        bool groups;
        const char* robin;
        std::optional<int> rounds;
    } cases[] = {
        {EventMode::Cup, 8, true, "", 5},
        {EventMode::Cup, 16, true, "", 6},
        {EventMode::Cup, 32, true, "", 10},
        {EventMode::Cup, 8, false, "", 3},
        {EventMode::Cup, 16, false, "", 4},
        {EventMode::Cup, 32, false, "", 6},
        {EventMode::League, 4, false, "single", 3},
        {EventMode::League, 8, false, "single", 7},
        {EventMode::League, 16, true, "single", 15},
        {EventMode::League, 4, false, "double", 6},
        {EventMode::League, 8, false, "double", 14},
        {EventMode::League, 16, false, "double", 30},
        {EventMode::Friendly, 2, false, "", 1},
        // Combinations no event has leave the count as it was.
        {EventMode::Cup, 4, true, "", std::nullopt},
        {EventMode::League, 32, false, "single", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eventRounds(c.mode, c.teams, c.groups, c.robin), c.rounds)
            << static_cast<int>(c.mode) << " " << c.teams << " " << c.groups << " " << c.robin;
}

TEST(EventSettings, EachModeOffersItsRows) {
    const struct {
        EventMode mode;
        std::vector<std::string> captions;
        std::vector<std::string> firstRowLabels;
    } cases[] = {
        {EventMode::Friendly,
         {"Extra Time", "Penalty Shootout", "In-Game Extras", "Pitch Type"},
         {"ON", "OFF"}},
        {EventMode::Cup,
         {"Number of Teams", "Group Stage", "In-Game Extras", "Pitch Type"},
         {"8", "16", "32"}},
        {EventMode::League,
         {"Number of Teams", "Round Robin Tournament", "In-Game Extras", "Pitch Type"},
         {"4", "8", "16"}},
    };
    for (const auto& c : cases) {
        const auto rows = velmora::settingRows(c.mode);
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].caption, c.captions[i]);
        std::vector<std::string> labels;
        for (const auto& choice : rows[0].choices) labels.push_back(choice.label);
        EXPECT_EQ(labels, c.firstRowLabels);
        EXPECT_EQ(rows[3].choices[0].value, SettingValue(std::string("grass")));
        EXPECT_EQ(rows[3].choices[1].value, SettingValue(std::string("plastic")));
    }
}

// Each mode remembers its own choices for the run: a cup set to 16 teams shows 16 again after
// a league was set up with 4, and a friendly's count is always 2.
TEST(EventSettings, EachModeRemembersItsOwnChoices) {
    Globals g = testing_support::startGlobals();
    g.globalChallengeType = "cup";
    mirrorModeSettings(g, g.globalMenuSettings);
    chooseSetting(g, g.globalMenuSettings, Setting::Teams, 16);
    chooseSetting(g, g.globalMenuSettings, Setting::GroupStage, false);
    chooseSetting(g, g.globalMenuSettings, Setting::Pitch, std::string("plastic"));
    EXPECT_EQ(g.globalMenuSettings.cupSettings.teams, 16);
    EXPECT_FALSE(g.globalMenuSettings.cupSettings.groupStage);

    g.globalChallengeType = "league";
    mirrorModeSettings(g, g.globalMenuSettings);
    chooseSetting(g, g.globalMenuSettings, Setting::Teams, 4);
    chooseSetting(g, g.globalMenuSettings, Setting::RoundRobin, std::string("double"));
    chooseSetting(g, g.globalMenuSettings, Setting::Extras, false);
    EXPECT_EQ(g.globalNumberOfTeams, 4);
    EXPECT_EQ(g.globalRoundRobin, "double");
    EXPECT_EQ(g.globalPitch, "grass");  // the league's own pitch, not the cup's

    g.globalChallengeType = "friendly";
    mirrorModeSettings(g, g.globalMenuSettings);
    chooseSetting(g, g.globalMenuSettings, Setting::ExtraTime, true);
    chooseSetting(g, g.globalMenuSettings, Setting::Penalty, true);
    EXPECT_EQ(g.globalNumberOfTeams, 2);
    EXPECT_TRUE(g.globalIsThereExtraTime);
    EXPECT_TRUE(g.globalIsTherePenaltyShootout);
    EXPECT_TRUE(g.globalExtras);

    g.globalChallengeType = "cup";
    mirrorModeSettings(g, g.globalMenuSettings);
    EXPECT_EQ(g.globalNumberOfTeams, 16);
    EXPECT_FALSE(g.globalGroupStage);
    EXPECT_EQ(g.globalPitch, "plastic");
    EXPECT_EQ(g.globalRoundRobin, "double");  // a cup leaves the league's round robin alone
    EXPECT_TRUE(g.globalIsThereExtraTime);    // and the friendly's extra time

    g.globalChallengeType = "league";
    mirrorModeSettings(g, g.globalMenuSettings);
    EXPECT_EQ(g.globalNumberOfTeams, 4);
    EXPECT_FALSE(g.globalExtras);
}

// A world cup forces 32 teams and the group stage into the globals only; the continental
// choice comes back at the next continental cup.
TEST(EventSettings, TheWorldCupForcesWithoutStoring) {
    Globals g = testing_support::startGlobals();
    g.globalChallengeType = "cup";
    mirrorModeSettings(g, g.globalMenuSettings);
    chooseSetting(g, g.globalMenuSettings, Setting::Teams, 8);
    chooseSetting(g, g.globalMenuSettings, Setting::GroupStage, false);

    g.global_worldCup = true;
    mirrorModeSettings(g, g.globalMenuSettings);
    EXPECT_EQ(g.globalNumberOfTeams, 32);
    EXPECT_TRUE(g.globalGroupStage);
    EXPECT_EQ(g.globalMenuSettings.cupSettings.teams, 8);
    EXPECT_FALSE(g.globalMenuSettings.cupSettings.groupStage);
    EXPECT_TRUE(velmora::isForcedOut(g, Setting::Teams, 8));
    EXPECT_TRUE(velmora::isForcedOut(g, Setting::Teams, 16));
    EXPECT_FALSE(velmora::isForcedOut(g, Setting::Teams, 32));
    EXPECT_TRUE(velmora::isForcedOut(g, Setting::GroupStage, false));
    EXPECT_FALSE(velmora::isForcedOut(g, Setting::GroupStage, true));
    EXPECT_FALSE(velmora::isForcedOut(g, Setting::Extras, false));

    g.global_worldCup = false;
    mirrorModeSettings(g, g.globalMenuSettings);
    EXPECT_EQ(g.globalNumberOfTeams, 8);
    EXPECT_FALSE(g.globalGroupStage);
    EXPECT_FALSE(velmora::isForcedOut(g, Setting::Teams, 8));
}

// A saved event loads its own settings into the globals, never into the remembered choices:
// the next setup of that mode shows the player's own.
TEST(EventSettings, ALoadedEventLeavesTheRememberedChoicesAlone) {
    Globals g = testing_support::startGlobals();
    g.globalChallengeType = "league";
    mirrorModeSettings(g, g.globalMenuSettings);
    chooseSetting(g, g.globalMenuSettings, Setting::Teams, 16);
    const velmora::LeagueSettings before = g.globalMenuSettings.leagueSettings;
    // What the load overlay writes from a slot.
    g.globalNumberOfTeams = 4;
    g.globalRoundRobin = "double";
    g.globalExtras = false;
    g.globalPitch = "plastic";
    EXPECT_EQ(g.globalMenuSettings.leagueSettings.teams, before.teams);
    mirrorModeSettings(g, g.globalMenuSettings);
    EXPECT_EQ(g.globalNumberOfTeams, 16);
    EXPECT_EQ(g.globalRoundRobin, before.roundRobin);
    EXPECT_EQ(g.globalPitch, before.pitch);
}

TEST(EventSettings, TitleOfEachMode) {
    Globals g = testing_support::startGlobals();
    const struct {
        const char* mode;
        bool worldCup;
        const char* title;
    } cases[] = {{"friendly", false, "MATCH SETUP"},
                 {"league", false, "LEAGUE SETUP"},
                 {"cup", false, "EURO CUP SETUP"},
                 {"cup", true, "WORLD CUP SETUP"},
                 {"league", true, "LEAGUE SETUP"}};
    for (const auto& c : cases) {
        g.globalChallengeType = c.mode;
        g.global_worldCup = c.worldCup;
        EXPECT_EQ(velmora::setupTitle(g), c.title);
    }
}

}  // namespace
