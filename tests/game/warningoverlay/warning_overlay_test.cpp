// Driven tests of the message and question overlay `warning`, opened over a small scene that
// offers every call-back the overlay may ask for and counts the calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/scene_registry.h"
#include "core/warning_texts.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"
#include "tests/support/game_harness.h"

namespace {

// Methods BeneathScene defines on itself. Calls are tallied under these exact strings, and the
// tests look them up by the same spelling, so a call-back the overlay starts to use has to be
// added here before a test can count it.
const char* kCallBacks[] = {"randomizeTeams",         "stopAnimationTimer",
                            "newTeamUnlocked",        "newExtraUnlocked",
                            "quitMatchButtonPressed", "googlePlayLogin",
                            "googlePlayConsent",      "enteredDateIsValidAndDoubleChecked"};

// A striped, labelled screen so the screenshots show what the backdrop covers, and a
// full-screen listener that counts every touch that reaches it.
class BeneathScene : public velmora::GameScene {
public:
    explicit BeneathScene(engine::SceneEnv& env, velmora::Game& owner) : GameScene(env, owner) {
        // Each closure keeps its own copy of the name as its key into calls, so one lambda body
        // serves all eight methods. The parameters passed by the caller are ignored.
        for (const char* name : kCallBacks)
            defineMethod(name, [this, n = std::string(name)](const engine::SceneParams&) { ++calls[n]; });
    }

    void create(const engine::SceneParams&) override {
        const engine::Color stripes[] = {{0.1f, 0.4f, 0.1f}, {0.15f, 0.5f, 0.15f}};
        for (int i = 0; i < 12; ++i) {
            auto stripe = view().insert(std::make_shared<engine::Rect>(g.width, g.height / 12));
            stripe->x = g.centreX;
            // The half step places a stripe by its centre. On a screen 480 high a stripe is 40
            // tall, the first centre lies at 20 and the last at 460, so the twelve tile the screen
            // without a gap.
            stripe->y = g.height / 12 * (i + 0.5);
            stripe->setFillColor(stripes[i % 2]);
        }
        auto title =
            view().insert(std::make_shared<engine::Text>("SCREEN BENEATH", g.myFont2, 20, g.Colour12));
        title->x = g.centreX;
        title->y = 30;
        auto footer =
            view().insert(std::make_shared<engine::Text>("footer beneath", g.myFont2, 10, g.Colour12));
        footer->x = g.centreX;
        footer->y = g.height - 6;
        auto catcher = view().insert(std::make_shared<engine::Rect>(g.width, g.height));
        catcher->x = g.centreX;
        catcher->y = g.centreY;
        // Not drawn, so the stripes stay visible, yet still hit-testable, so a touch that gets
        // past the overlay raises touches.
        catcher->isVisible = false;
        catcher->isHitTestable = true;
        catcher->addTouchListener([this](const engine::TouchEvent&) {
            ++touches;
            return true;
        });
    }

    // A name has no entry until its method is called or a test reads it with []. Such a read adds
    // a zero, which leaves totalCalls unchanged.
    std::map<std::string, int> calls;
    int touches = 0;
};

// Runs during static initialisation, so the scene name is known before the first SetUp asks for
// it.
static velmora::RegisterScene<BeneathScene> registered("warningbeneath");

// Depth-first walk that puts a parent before its children. A dead or hidden object drops its whole
// subtree, so a visible text inside a hidden group is not reported. The pointers are borrowed from
// the live tree.
void collect(const engine::DisplayObject& object, std::vector<const engine::DisplayObject*>& out) {
    if (object.isDead() || !object.isVisible) return;
    out.push_back(&object);
    if (auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children()) collect(*child, out);
}

// GoogleTest builds a new fixture for each test, so the harness and the scene's counters start
// afresh between tests but carry over between the rows or openings inside one test.
class WarningOverlay : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the scene
    // beneath being current.
    void SetUp() override {
        h.game().changeScene("warningbeneath");
        h.waitForScene("warningbeneath");
        ASSERT_EQ(h.scene(), "warningbeneath");
    }

    // The type goes into the global before the overlay is opened, because the overlay picks its
    // contents from it. The assertion can only return from this helper, so it ends the opening and
    // not the calling test.
    void openWarning(const std::string& type, engine::SceneParams params = engine::SceneParams::object()) {
        h.g().global_WarningType = type;
        h.game().openOverlay("warning", h.g().global_overlay_timer, std::move(params));
        h.waitForOverlay("warning");
        ASSERT_EQ(h.overlay(), "warning");
    }

    // Needs the registry to hold the scene. It is also used after a change to the menu, when the
    // counters of the scene that was left are still read.
    BeneathScene& beneath() { return *dynamic_cast<BeneathScene*>(h.game().scenes().find("warningbeneath")); }

    // Summing over all names is what exposes a call to the wrong method, which a look at the
    // expected name alone would miss.
    int totalCalls() {
        int sum = 0;
        for (const auto& [name, count] : beneath().calls) sum += count;
        return sum;
    }

    // Empty when no overlay is open. Use the pointers before the overlay is closed, since they
    // point into its view.
    std::vector<const engine::DisplayObject*> shown() {
        std::vector<const engine::DisplayObject*> out;
        if (auto* overlay = h.game().scenes().overlay()) collect(overlay->view(), out);
        return out;
    }

    // The overlay's visible texts that are not button labels, top to bottom.
    std::vector<std::string> shownTexts() {
        // The order is that of the tree walk and nothing sorts by y, so the expected lists in the
        // tests follow the order in which the overlay inserts its texts.
        std::vector<std::string> out;
        for (const auto* object : shown()) {
            auto* text = dynamic_cast<const engine::Text*>(object);
            if (!text || dynamic_cast<const engine::Button*>(text->parent()) || text->text().empty())
                continue;
            out.push_back(text->text());
        }
        return out;
    }

    // Compares the whole string and, unlike shownTexts, also finds button labels. The first match
    // in tree order wins, and null means that no visible text reads so.
    const engine::Text* shownText(const std::string& s) {
        for (const auto* object : shown())
            if (auto* text = dynamic_cast<const engine::Text*>(object); text && text->text() == s)
                return text;
        return nullptr;
    }

    // The names (image or label) of the overlay's visible controls.
    std::vector<std::string> shownControls() {
        std::vector<std::string> out;
        for (const auto* object : shown())
            if (dynamic_cast<const engine::Button*>(object)) out.push_back(object->myName);
        // Sorting frees the tests from insertion order, but expected lists must be in byte order,
        // with capitals before small letters: submenu_buttons_QUIT comes before
        // submenu_buttons_cancel.
        std::sort(out.begin(), out.end());
        return out;
    }

    engine::Vec2 centreOf(const std::string& control) {
        // The control has to be on screen, as the result of the lookup is dereferenced at once.
        const engine::Bounds b = h.driver().findByLabel(control)->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }

    testing_support::GameHarness h;
};

// One row opens a type, presses one control and states what must be left behind. In the table
// typeAfter is either the row's own type or "cancel", which is how the game can tell the answer
// after the overlay has gone.
struct PressCase {
    const char* type;
    const char* control;    // myName of an icon, label of a text button
    const char* typeAfter;  // global_WarningType once closed
    const char* callBack;   // "" calls nothing
};

// The text button OK leaves "cancel", while the icon submenu_buttons_OK leaves the type as it was.
// The type mainmenu is absent because confirming it leaves the scene, which the loop below
// forbids; it has two tests of its own.
const PressCase kPresses[] = {
    {"randomize", "submenu_buttons_cancel", "cancel", ""},
    {"randomize", "submenu_buttons_random teams", "randomize", "randomizeTeams"},
    {"googlePlayConnected", "OK", "cancel", ""},
    {"ageVerificationInvalidDate", "OK", "cancel", ""},
    {"unlockteam_notenoughmoney", "submenu_buttons_OK", "unlockteam_notenoughmoney", ""},
    {"unlockextra_notenoughmoney", "submenu_buttons_OK", "unlockextra_notenoughmoney", ""},
    {"playmatch_notenoughmoney", "submenu_buttons_OK", "playmatch_notenoughmoney", ""},
    {"slotsave_notsaved", "submenu_buttons_OK", "slotsave_notsaved", ""},
    {"unlockteam_notsaved", "submenu_buttons_OK", "unlockteam_notsaved", ""},
    {"unlockextra_notsaved", "submenu_buttons_OK", "unlockextra_notsaved", ""},
    {"unlockteam_enoughmoney", "submenu_buttons_unlock_team", "unlockteam_enoughmoney", "newTeamUnlocked"},
    {"unlockextra_enoughmoney", "submenu_buttons_buy_coins", "unlockextra_enoughmoney", "newExtraUnlocked"},
    {"unlockextra_enoughmoney", "submenu_buttons_cancel", "cancel", ""},
    {"quitmatch", "submenu_buttons_QUIT", "quitmatch", "quitMatchButtonPressed"},
    {"quitimproveskillsGK", "submenu_buttons_QUIT", "quitimproveskillsGK", "quitMatchButtonPressed"},
    {"quitimproveskillsGK", "submenu_buttons_cancel", "cancel", ""},
    {"googlePlayLogin", "LOG IN", "googlePlayLogin", "googlePlayLogin"},
    {"googlePlayLogin", "CANCEL", "cancel", ""},
    {"googlePlayLoginNoConsent", "SHOW CONSENT SCREEN", "googlePlayLoginNoConsent", "googlePlayConsent"},
    {"ageVerificationDoubleCheckDate", "YES, IT IS OK", "ageVerificationDoubleCheckDate",
     "enteredDateIsValidAndDoubleChecked"},
    {"ageVerificationDoubleCheckDate", "NO, GO BACK TO MODIFY", "cancel", ""},
};

TEST_F(WarningOverlay, EachControlClosesLeavesItsTypeAndCallsAtMostItsCallBack) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.control);
        // The rows share one scene, so old counts must go. Without this the QUIT row of
        // quitimproveskillsGK would find two calls of quitMatchButtonPressed, one of them from the
        // quitmatch row.
        beneath().calls.clear();
        openWarning(c.type);
        ASSERT_TRUE(h.driver().tapLabel(c.control));
        h.waitForOverlay("");
        EXPECT_EQ(h.overlay(), "");
        EXPECT_EQ(h.g().global_WarningType, c.typeAfter);
        EXPECT_EQ(h.scene(), "warningbeneath");
        // The empty string stands for no call and must not be replaced by null, from which
        // std::string cannot be built.
        const int expected = std::string(c.callBack).empty() ? 0 : 1;
        EXPECT_EQ(totalCalls(), expected);
        if (expected) {
            // The total alone would accept one call of the wrong method. For
            // "submenu_buttons_random teams" both the total and randomizeTeams must be 1.
            EXPECT_EQ(beneath().calls[c.callBack], 1);
        }
    }
}

TEST_F(WarningOverlay, MainMenuConfirmedStopsTheTitleThenGoesToTheMenu) {
    // The mode is stored in small letters and shown in capitals, so "cup" must come out as CUP in
    // the message.
    h.g().globalChallengeType = "cup";
    openWarning("mainmenu");
    EXPECT_NE(shownText("All unsaved CUP data will be lost!"), nullptr);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    // Read after the scene change, so it covers a call made at any point on the way to the menu;
    // the total then rules out a second call-back.
    EXPECT_EQ(beneath().calls["stopAnimationTimer"], 1);
    EXPECT_EQ(totalCalls(), 1);
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(h.g().global_WarningType, "mainmenu");
}

TEST_F(WarningOverlay, MainMenuRefusedStaysWhereItWas) {
    h.g().globalChallengeType = "league";
    openWarning("mainmenu");
    EXPECT_NE(shownText("All unsaved LEAGUE data will be lost!"), nullptr);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_cancel"));
    h.driver().wait(600);  // as long as the confirmed way takes to reach the menu
    EXPECT_EQ(totalCalls(), 0);
    EXPECT_EQ(h.scene(), "warningbeneath");
    EXPECT_EQ(h.g().global_WarningType, "cancel");
}

TEST_F(WarningOverlay, QuitMatchShowsTheResultWithExtraTimeGoalsOutsideFriendlies) {
    // A reference into the globals, so the same result stays set for all three openings, the
    // friendly one included.
    auto& q = h.g().global_quitMatchArray;
    q.homeTeamName = "LIONS";
    q.awayTeamName = "HAWKS";
    q.homeTeamScore = 2;
    q.homeTeamExtraTimeScore = 0;
    q.awayTeamScore = 1;
    // Extra-time goals are added to the score: home 2 + 0 = 2 and away 1 + 1 = 2, shown as 2 : 2.
    // Leaving them out would give 2 : 1 and fail the comparison.
    q.awayTeamExtraTimeScore = 1;
    const std::vector<std::string> icons = {"submenu_buttons_QUIT", "submenu_buttons_cancel"};

    for (const char* mode : {"cup", "league"}) {
        SCOPED_TRACE(mode);
        h.g().globalChallengeType = mode;
        openWarning("quitmatch");
        EXPECT_EQ(shownTexts(),
                  (std::vector<std::string>{"W A R N I N G !", "If you QUIT now, the result will be: ",
                                            "LIONS   2  :  2   HAWKS", "Do you really want to quit?"}));
        EXPECT_EQ(shownControls(), icons);
        // Closed from outside so that no control answers. The overlay has the same name at each
        // opening, so it must be gone before the next one, or the name check in openWarning could
        // pass on the old overlay.
        h.game().closeOverlay();
        h.waitForOverlay("");
    }

    h.g().globalChallengeType = "friendly";
    openWarning("quitmatch");
    // The score is still in the globals here, so its absence comes from the mode and not from
    // missing data.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"W A R N I N G !", "Do you really want to quit?"}));
    EXPECT_EQ(shownControls(), icons);
}

TEST_F(WarningOverlay, CoinOfferShowsItsSilverAndGoldInTheirColours) {
    // The selected id chooses the offer: 3 must read as 450 silver coins for 300 gold.
    h.g().global_coinExchangeSelectedID = 3;
    openWarning("unlockextra_enoughmoney");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"C O N F I R M A T I O N", "Do you really want to buy",
                                                      "450 silver coins", "for 300 gold coins?"}));
    EXPECT_EQ(shownText("Do you really want to buy")->color, h.g().Colour12);
    EXPECT_EQ(shownText("450 silver coins")->color, velmora::kWarningGrey);
    EXPECT_EQ(shownText("for 300 gold coins?")->color, velmora::kWarningDarkYellow);
    EXPECT_EQ(shownText("C O N F I R M A T I O N")->color, (engine::Color{1, 0, 0}));
}

// Day and year may arrive as strings or as numbers. The first two cases differ only in that and
// must give the same line, so a string must not bring its quotes into the text.
TEST_F(WarningOverlay, DateLineReadsTheOpeningParameters) {
    struct DateCase {
        engine::SceneParams params;
        const char* line;
    };
    const DateCase cases[] = {
        {{{"day", "5"}, {"month", "March"}, {"year", "2001"}}, "5 March, 2001"},
        {{{"day", 5}, {"month", "March"}, {"year", 2001}}, "5 March, 2001"},
        {{{"day", "31"}, {"month", "December"}, {"year", "1999"}}, "31 December, 1999"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.params.dump());
        openWarning("ageVerificationDoubleCheckDate", c.params);
        EXPECT_EQ(shownTexts(),
                  (std::vector<std::string>{"C O N F I R M A T I O N", "Please, double check the date.",
                                            "Is your birthday the following?", c.line}));
        EXPECT_EQ(shownControls(), (std::vector<std::string>{"NO, GO BACK TO MODIFY", "YES, IT IS OK"}));
        h.game().closeOverlay();
        h.waitForOverlay("");
    }
}

// Opens the same type twice with another type between and a changed team name, so a view kept from
// the first opening would still show ALPHA? and fail.
TEST_F(WarningOverlay, EveryOpeningIsBuiltFromTheGlobalsOfThatMoment) {
    h.g().global_unlockTeamName = "ALPHA";
    openWarning("unlockteam_enoughmoney");
    EXPECT_NE(shownText("ALPHA?"), nullptr);
    EXPECT_EQ(shownText("ALPHA?")->color, velmora::kWarningDarkYellow);
    h.driver().tapLabel("submenu_buttons_cancel");
    h.waitForOverlay("");

    openWarning("googlePlayLogin");
    h.driver().tapLabel("CANCEL");
    h.waitForOverlay("");

    h.g().global_unlockTeamName = "BETA";
    openWarning("unlockteam_enoughmoney");
    EXPECT_NE(shownText("BETA?"), nullptr);
    EXPECT_EQ(shownText("ALPHA?"), nullptr);
    EXPECT_EQ(shownControls(),
              (std::vector<std::string>{"submenu_buttons_cancel", "submenu_buttons_unlock_team"}));
}

// Offsets follow from the panel: the heading is 38 below the top edge (82 + 38 = 120) and icons
// are 70 above the bottom (358 - 70 = 288). Two icons sit 50 either side of the middle, 160, and a
// single one sits on it. Stacked text buttons lie 95 and 40 above the bottom, at 263 and 318.
TEST_F(WarningOverlay, LaysOutThePanelTextsAndControls) {
    // Panel 300 x 276 centred 20 above the screen's centre: top edge 82, bottom edge 358.
    openWarning("randomize");
    const auto cancel = centreOf("submenu_buttons_cancel");
    const auto random = centreOf("submenu_buttons_random teams");
    EXPECT_FLOAT_EQ(cancel.x, 210);
    EXPECT_FLOAT_EQ(random.x, 110);
    EXPECT_FLOAT_EQ(cancel.y, 288);
    EXPECT_FLOAT_EQ(random.y, 288);
    EXPECT_FLOAT_EQ(shownText("W A R N I N G !")->y, 120);
    EXPECT_FLOAT_EQ(shownText("All teams will be changed!")->y, 170);
    EXPECT_FLOAT_EQ(shownText("Do you really want to randomize?")->y, 195);
    h.driver().tapLabel("submenu_buttons_cancel");
    h.waitForOverlay("");

    openWarning("googlePlayLogin");
    EXPECT_FLOAT_EQ(centreOf("CANCEL").y, 263);
    EXPECT_FLOAT_EQ(centreOf("LOG IN").y, 318);
    EXPECT_FLOAT_EQ(centreOf("LOG IN").x, 160);
    h.driver().tapLabel("CANCEL");
    h.waitForOverlay("");

    openWarning("playmatch_notenoughmoney");
    EXPECT_FLOAT_EQ(centreOf("submenu_buttons_OK").x, 160);
    EXPECT_EQ(shownControls(), std::vector<std::string>{"submenu_buttons_OK"});
}

// The points depend on the layout checked above: (160, 230) lies between the last line at 195 and
// the icons at 288, and (210, 288) is the centre of the cancel icon. If the layout moves, these
// must move too.
TEST_F(WarningOverlay, TouchesOffTheControlsNeitherCloseItNorReachTheSceneBeneath) {
    openWarning("randomize");
    h.driver().tap(160, 140);  // on the panel, between the heading and the first line
    h.driver().tap(20, 440);   // on the body band
    // Pressed off the controls, slid onto the cancel icon and lifted there.
    h.driver().press(160, 230);
    h.driver().move(210, 288);
    h.driver().release(210, 288);
    h.driver().frames(2);  // time for a close that must not come
    EXPECT_EQ(h.overlay(), "warning");
    // A press taken by the cancel icon would have left "cancel" here.
    EXPECT_EQ(h.g().global_WarningType, "randomize");
    EXPECT_EQ(beneath().touches, 0);
    EXPECT_EQ(totalCalls(), 0);
}

// Changing the scene takes the overlay down without a control being pressed, so no call-back may
// run.
TEST_F(WarningOverlay, ClosedByAChangeBeneathItAnswersNothing) {
    openWarning("randomize");
    h.game().changeScene("menu");
    h.waitForScene("menu");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(totalCalls(), 0);
}

TEST_F(WarningOverlay, PlaysTheWarningSoundOnChannelTwoOnceFullyShown) {
    // The checks on channel 2 mean something only with audio open, so the test stops here
    // otherwise.
    ASSERT_TRUE(h.game().audio().isOpen());
    h.g().global_overlay_timer = 300;
    h.g().global_WarningType = "randomize";
    h.game().openOverlay("warning", h.g().global_overlay_timer);
    // Opened without openWarning to keep the timing in the test's hands. The first look comes at
    // 150, halfway through the opening time of 300, and the second at 150 + 200 = 350, just past
    // its end.
    h.driver().wait(150);
    EXPECT_EQ(h.overlay(), "warning");
    EXPECT_FALSE(h.game().audio().isPlaying(2));
    h.driver().wait(200);
    EXPECT_TRUE(h.game().audio().isPlaying(2));
    // Stopped by hand, it does not start again while the overlay stays open.
    h.game().audio().stop(2);
    h.driver().wait(500);
    EXPECT_FALSE(h.game().audio().isPlaying(2));
}

TEST_F(WarningOverlay, ScreenshotOfEveryType) {
    // Fills the globals that the messages read, so the types that quote a team, a score, an offer
    // or an error have text to lay out.
    h.g().globalChallengeType = "cup";
    h.g().global_unlockTeamName = "LIONS";
    h.g().global_coinExchangeSelectedID = 2;
    h.g().global_quitMatchArray = {"LIONS", "HAWKS", 2, 1, 0, 1};
    h.g().global_Errorcode = "The day is missing.";
    const engine::SceneParams date = {{"day", "5"}, {"month", "March"}, {"year", "2001"}};
    std::vector<const char*> types(velmora::kWarningTypes.begin(), velmora::kWarningTypes.end());
    // Both lists come from the game's own headers, so a type added to either is checked here
    // without a change to this test.
    types.insert(types.end(), velmora::kNotSavedWarningTypes.begin(), velmora::kNotSavedWarningTypes.end());
    for (const char* type : types) {
        SCOPED_TRACE(type);
        openWarning(type, std::string(type) == "ageVerificationDoubleCheckDate"
                              ? date
                              : engine::SceneParams::object());
        EXPECT_FALSE(shownTexts().empty());
        EXPECT_FALSE(shownControls().empty());
        // Every text stays inside the panel's border (x 10 to 310), every label on its button.
        for (const auto* object : shown()) {
            auto* text = dynamic_cast<const engine::Text*>(object);
            if (!text) continue;
            const engine::Bounds b = text->contentBounds();
            const auto* button = dynamic_cast<const engine::Button*>(text->parent());
            // A label must fit its button; other texts get the panel's 10 to 310 less 3 on either
            // side. Only x is compared below, so the 0 and 480 have no effect.
            const engine::Bounds room = button ? button->contentBounds() : engine::Bounds{13, 0, 307, 480};
            EXPECT_GE(b.xMin, room.xMin) << text->text();
            EXPECT_LE(b.xMax, room.xMax) << text->text();
        }
        // The message lines are one block at one size, and the buttons' labels another.
        std::set<float> lineScales, labelScales;
        for (const auto* object : shown()) {
            auto* text = dynamic_cast<const engine::Text*>(object);
            if (!text || text->text().empty()) continue;
            if (dynamic_cast<const engine::Button*>(text->parent()))
                labelScales.insert(text->yScale);
            else if (text->size() < 20)  // not the heading
                lineScales.insert(text->yScale);
        }
        EXPECT_LE(lineScales.size(), 1u);
        EXPECT_LE(labelScales.size(), 1u);
        EXPECT_TRUE(h.shot(std::string("warning_") + type));
        h.game().closeOverlay();
        h.waitForOverlay("");
        EXPECT_EQ(h.overlay(), "");
    }
}

}  // namespace
