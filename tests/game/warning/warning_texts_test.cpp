/*
 * Checks the content chosen for each warning overlay: its heading, three text lines, controls,
 * callback word and flags. The tests call warningContent directly with a type word and a
 * WarningParams, so no screen or game harness is started. Two tables carry the expectations, one
 * for what is fixed per type and one for the lines that depend on parameters, while the small
 * builders below fill in those parameters. The later tests cover colours, an exchange offer
 * outside its table, unknown words, parameters taken from Globals, and the messages for changes
 * that could not be stored.
 */
#include "core/warning_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"

using namespace velmora;

namespace {

using velmora::WarningRole;

// "cancel:LABEL-or-image|confirm:..." in the order the controls are listed.
std::string controlsOf(const velmora::WarningContent& c) {
    // Folding the controls into one string lets a single comparison check their number, order,
    // roles and faces. A text button gives its label and an icon its image file, so the log-in
    // question reads "cancel:CANCEL|confirm:LOG IN".
    std::string out;
    for (const auto& control : c.controls) {
        if (!out.empty()) out += "|";
        // Every role other than Cancel is written as confirm, so a further role would not show up
        // as different here.
        out += control.role == WarningRole::Cancel ? "cancel:" : "confirm:";
        out += control.isIcon() ? control.image : control.label;
    }
    return out;
}

// What a type fixes whatever its parameters are. An empty callback means that closing the overlay
// calls nothing.
struct TypeCase {
    const char* type;
    const char* heading;
    const char* controls;
    const char* callback;
    bool dimmed;
};

// The rows stand in the same order as kWarningTypes, because the test pairs the two by index. A
// type added there needs its row at the same position here.
const TypeCase kTypes[] = {
    {"randomize", "W A R N I N G !",
     "cancel:submenu_buttons_cancel.png|confirm:submenu_buttons_random teams.png", "randomizeTeams", false},
    {"mainmenu", "W A R N I N G !", "cancel:submenu_buttons_cancel.png|confirm:submenu_buttons_main menu.png",
     "stopAnimationTimer", false},
    {"unlockteam_enoughmoney", "C O N F I R M A T I O N",
     "cancel:submenu_buttons_cancel.png|confirm:submenu_buttons_unlock_team.png", "newTeamUnlocked", false},
    {"unlockteam_notenoughmoney", "W A R N I N G !", "confirm:submenu_buttons_OK.png", "", false},
    {"unlockextra_enoughmoney", "C O N F I R M A T I O N",
     "cancel:submenu_buttons_cancel.png|confirm:submenu_buttons_buy_coins.png", "newExtraUnlocked", false},
    {"unlockextra_notenoughmoney", "W A R N I N G !", "confirm:submenu_buttons_OK.png", "", false},
    {"playmatch_notenoughmoney", "W A R N I N G !", "confirm:submenu_buttons_OK.png", "", false},
    {"quitmatch", "W A R N I N G !", "cancel:submenu_buttons_cancel.png|confirm:submenu_buttons_QUIT.png",
     "quitMatchButtonPressed", true},
    {"quitimproveskillsGK", "W A R N I N G !",
     "cancel:submenu_buttons_cancel.png|confirm:submenu_buttons_QUIT.png", "quitMatchButtonPressed", true},
    {"googlePlayLogin", "C O N F I R M A T I O N", "cancel:CANCEL|confirm:LOG IN", "googlePlayLogin", false},
    {"googlePlayLoginNoConsent", "W A R N I N G !", "cancel:CANCEL|confirm:SHOW CONSENT SCREEN",
     "googlePlayConsent", false},
    {"googlePlayNotConnected", "W A R N I N G !", "cancel:OK", "", false},
    {"googlePlayConnected", "I N F O R M A T I O N", "cancel:OK", "", false},
    {"googlePlayTryingToInitialize", "I N F O R M A T I O N", "cancel:OK", "", false},
    {"ageVerificationInvalidDate", "W A R N I N G !", "cancel:OK", "", false},
    {"ageVerificationDoubleCheckDate", "C O N F I R M A T I O N",
     "cancel:NO, GO BACK TO MODIFY|confirm:YES, IT IS OK", "enteredDateIsValidAndDoubleChecked", false},
};

TEST(WarningTexts, EveryTypeHasItsHeadingControlsAndCallBack) {
    // Stops the test on a difference in length, since the loop below uses one index for both
    // tables and would otherwise read past the shorter one.
    ASSERT_EQ(std::size(kTypes), velmora::kWarningTypes.size());
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        const auto& t = kTypes[i];
        // Wrapped in a string so that the characters are compared; two plain char pointers would
        // be compared by address.
        EXPECT_EQ(std::string(velmora::kWarningTypes[i]), t.type);
        // Default parameters are enough here, because nothing checked in this loop depends on a
        // team, an offer or a date.
        auto c = velmora::warningContent(t.type, velmora::WarningParams{});
        EXPECT_TRUE(c.known) << t.type;
        EXPECT_EQ(c.heading, t.heading) << t.type;
        EXPECT_EQ(controlsOf(c), t.controls) << t.type;
        EXPECT_EQ(c.callback, t.callback) << t.type;
        EXPECT_EQ(c.dimmed, t.dimmed) << t.type;
        // Only "mainmenu" goes on to the main menu after its callback; the quit types leave this
        // flag unset.
        EXPECT_EQ(c.thenMainMenu, std::string(t.type) == "mainmenu") << t.type;
        for (const auto& control : c.controls) {
            // Only the QUIT icon insists that the press began on it.
            EXPECT_EQ(control.flagged, control.image == "submenu_buttons_QUIT.png") << t.type;
            if (control.isIcon()) {
                // The pressed picture is named after the normal one: dropping the four characters
                // of ".png" and adding "_over.png" turns "submenu_buttons_QUIT.png" into
                // "submenu_buttons_QUIT_over.png". An icon with a longer or shorter extension
                // would break this check.
                EXPECT_EQ(control.pressedImage,
                          control.image.substr(0, control.image.size() - 4) + "_over.png");
            }
        }
    }
}

// All three lines are given in every case, with "" for an unused one. A line left out would be a
// null pointer, which must not be compared with a string.
struct LinesCase {
    const char* type;
    velmora::WarningParams params;
    const char* lines[3];
};

// The result array holds the two team names and then four numbers. The expected score adds them in
// pairs: 2, 1, 0, 1 gives 2 + 0 against 1 + 1, shown as "2  :  2".
velmora::WarningParams challenge(const char* mode) {
    velmora::WarningParams p;
    p.globalChallengeType = mode;
    p.global_quitMatchArray = {"Albania", "Belgium", 2, 1, 0, 1};
    return p;
}

// Fills the fields of several types at once, so one set serves the unlock, exchange and date
// cases. The exchange tables are left at their defaults, in which offer 3 is 450 silver for 300
// gold.
velmora::WarningParams withFields() {
    velmora::WarningParams p;
    p.global_unlockTeamName = "Brazil";
    p.global_coinExchangeSelectedID = 3;
    p.global_Errorcode = "Day is not valid for April.";
    p.day = "5";
    p.month = "March";
    p.year = "2001";
    return p;
}

// Each word of kWarningTypes appears at least once. Those whose text depends on the challenge type
// appear once per variant: "mainmenu" puts the mode in capitals, and "quitmatch" shows the score
// for a cup or league but leaves the first line empty for a friendly, even though the result array
// is filled.
TEST(WarningTexts, LinesWithTheirParametersFilledIn) {
    const LinesCase cases[] = {
        {"randomize", {}, {"All teams will be changed!", "Do you really want to randomize?", ""}},
        {"mainmenu",
         challenge("cup"),
         {"All unsaved CUP data will be lost!", "Do you really want to quit?", ""}},
        {"mainmenu",
         challenge("league"),
         {"All unsaved LEAGUE data will be lost!", "Do you really want to quit?", ""}},
        {"unlockteam_enoughmoney", withFields(), {"Do you really want to unlock", "Brazil?", ""}},
        {"unlockteam_notenoughmoney",
         {},
         {"Not enough gold coins!", "Play more CUP or LEAGUE matches", "to collect more gold coins..."}},
        {"unlockextra_enoughmoney",
         withFields(),
         {"Do you really want to buy", "450 silver coins", "for 300 gold coins?"}},
        {"unlockextra_notenoughmoney",
         {},
         {"Not enough gold coins!", "Play free CUP or LEAGUE matches",
          "or watch videos to collect gold coins..."}},
        {"playmatch_notenoughmoney",
         {},
         {"Not enough silver coins!", "Watch videos or exchange gold coins",
          "to earn or get more silver coins..."}},
        {"quitmatch",
         challenge("cup"),
         {"If you QUIT now, the result will be: ", "Albania   2  :  2   Belgium",
          "Do you really want to quit?"}},
        {"quitmatch",
         challenge("league"),
         {"If you QUIT now, the result will be: ", "Albania   2  :  2   Belgium",
          "Do you really want to quit?"}},
        {"quitmatch", challenge("friendly"), {"", "Do you really want to quit?", ""}},
        {"quitimproveskillsGK",
         {},
         {"If you QUIT now,", "your current results will be lost.", "Do you really want to quit?"}},
        {"googlePlayLogin", {}, {"Do you really want to", "LOG IN with Google Play?", ""}},
        {"googlePlayLoginNoConsent",
         {},
         {"You need to give your CONSENT", "to use Google Play functions", ""}},
        {"googlePlayNotConnected",
         {},
         {"You are NOT connected to Google Play", "Try to LOG IN first in the MAIN MENU!", ""}},
        {"googlePlayConnected", {}, {"Google Play is connected", "Consent can be changed under ABOUT", ""}},
        {"googlePlayTryingToInitialize", {}, {"Trying to start up", "Google Play services...", ""}},
        {"ageVerificationInvalidDate",
         withFields(),
         {"The set birthdate is invalid.",
          "Please, correct the following error:", "Day is not valid for April."}},
        {"ageVerificationDoubleCheckDate",
         withFields(),
         {"Please, double check the date.", "Is your birthday the following?", "5 March, 2001"}},
    };
    for (const auto& c : cases) {
        auto content = velmora::warningContent(c.type, c.params);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(content.lines[i].text, c.lines[i]) << c.type << " line " << i + 1;
        }
    }
}

// A line's colour is optional, and an unset one means no colour of its own. The named checks pin
// the exact colours, then the sweep over every type makes sure that no other line has one.
TEST(WarningTexts, OnlyTheCoinAndTeamLinesAreColoured) {
    auto team = velmora::warningContent("unlockteam_enoughmoney", withFields());
    EXPECT_EQ(team.lines[1].colour, velmora::kWarningDarkYellow);
    auto extra = velmora::warningContent("unlockextra_enoughmoney", withFields());
    EXPECT_EQ(extra.lines[1].colour, velmora::kWarningGrey);
    EXPECT_EQ(extra.lines[2].colour, velmora::kWarningDarkYellow);
    for (const char* type : velmora::kWarningTypes) {
        auto c = velmora::warningContent(type, withFields());
        const std::string t = type;
        for (int i = 0; i < 3; ++i) {
            bool coloured =
                (t == "unlockteam_enoughmoney" && i == 1) || (t == "unlockextra_enoughmoney" && i > 0);
            EXPECT_EQ(c.lines[i].colour.has_value(), coloured) << type << " line " << i + 1;
        }
    }
}

// Offer numbers start at 1. One beyond the table must give 0 for both amounts rather than read
// past its end, and the sentences around the numbers stay whole.
TEST(WarningTexts, OfferOutsideTheTableShowsNoCoins) {
    auto p = withFields();
    p.global_coinExchangeSelectedID = 9;
    auto c = velmora::warningContent("unlockextra_enoughmoney", p);
    EXPECT_EQ(c.lines[1].text, "0 silver coins");
    EXPECT_EQ(c.lines[2].text, "for 0 gold coins?");
}

// An unrecognised word, the empty one included, is reported as not known but still gets one OK
// button in the cancel role, so the overlay is never left without a way out.
TEST(WarningTexts, AnUnknownWordCanStillBeClosed) {
    for (const char* type : {"cancel", "", "somethingElse"}) {
        auto c = velmora::warningContent(type, {});
        EXPECT_FALSE(c.known) << type;
        EXPECT_EQ(controlsOf(c), "cancel:OK") << type;
        EXPECT_EQ(c.callback, "") << type;
    }
}

// Checks the path from Globals through warningParamsFrom to the finished lines. The date comes in
// as three separate strings, since it is not read from the Globals.
TEST(WarningTexts, ParametersComeFromTheGlobals) {
    Globals g;
    g.globalChallengeType = "league";
    g.global_unlockTeamName = "Chile";
    // Offer 5 picks the fifth entry of each table, at index 4, so the silver line must say 1000.
    // Reading it as a plain index would run past the end.
    g.global_coinExchangeSelectedID = 5;
    g.global_coinExchangeSilverValues = {100, 250, 450, 700, 1000};
    g.global_coinExchangeGoldValues = {100, 200, 300, 400, 500};
    g.global_quitMatchArray = {"Chile", "Peru", 0, 3, 0, 0};
    g.global_Errorcode = "Missing date field(s).";
    auto p = velmora::warningParamsFrom(g, "7", "March", "2005");
    EXPECT_EQ(velmora::warningContent("quitmatch", p).lines[1].text, "Chile   0  :  3   Peru");
    EXPECT_EQ(velmora::warningContent("unlockteam_enoughmoney", p).lines[1].text, "Chile?");
    EXPECT_EQ(velmora::warningContent("unlockextra_enoughmoney", p).lines[1].text, "1000 silver coins");
    EXPECT_EQ(velmora::warningContent("ageVerificationInvalidDate", p).lines[2].text,
              "Missing date field(s).");
    EXPECT_EQ(velmora::warningContent("ageVerificationDoubleCheckDate", p).lines[2].text, "7 March, 2005");
}

}  // namespace

// A change that could not be stored is told with a heading, two lines and the OK icon, which
// calls nothing.
TEST(WarningTexts, WhatCouldNotBeStored) {
    // Just two lines are listed per case; the third is checked to be empty in the loop.
    const struct {
        const char* type;
        const char* lines[2];
    } cases[] = {
        {"slotsave_notsaved", {"The slot could not be saved!", "It keeps what it held before."}},
        {"unlockteam_notsaved", {"The team could not be unlocked!", "No gold coins were taken."}},
        {"unlockextra_notsaved", {"The coins could not be exchanged!", "No gold coins were taken."}},
    };
    // These types have a list of their own, apart from kWarningTypes, so the table test above does
    // not reach them. The order must match here too.
    ASSERT_EQ(std::size(cases), velmora::kNotSavedWarningTypes.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& t = cases[i];
        EXPECT_EQ(std::string(velmora::kNotSavedWarningTypes[i]), t.type);
        // Filled parameters are passed on purpose: the expected texts hold no team name or amount,
        // so one slipping in would fail.
        auto c = velmora::warningContent(t.type, withFields());
        EXPECT_TRUE(c.known) << t.type;
        EXPECT_FALSE(c.dimmed) << t.type;
        EXPECT_EQ(c.heading, "W A R N I N G !") << t.type;
        EXPECT_EQ(c.lines[0].text, t.lines[0]) << t.type;
        EXPECT_EQ(c.lines[1].text, t.lines[1]) << t.type;
        EXPECT_EQ(c.lines[2].text, "") << t.type;
        for (const auto& line : c.lines) EXPECT_FALSE(line.colour.has_value()) << t.type;
        // This OK is an icon in the confirm role, unlike the OK text button of the Google Play
        // messages, which is a cancel. With the callback empty, pressing it changes nothing
        // further.
        EXPECT_EQ(controlsOf(c), "confirm:submenu_buttons_OK.png") << t.type;
        EXPECT_EQ(c.callback, "") << t.type;
        EXPECT_FALSE(c.thenMainMenu) << t.type;
    }
}
