/*
 * Follows a consent choice through three places: the marking on the screen, gpgsData in the
 * globals and the record in storage. Tapping YES or NO changes the first two, and leaving by MAIN
 * MENU writes the third. The tests compare these through expectMarked, stored and saveFiles, some
 * of them before the change of scene has finished.
 */
#include <gtest/gtest.h>

#include "core/gpgs_prefs.h"
#include "screen_probe.h"

using namespace velmora;

using namespace gates_probe;
using testing_support::GameHarness;

namespace {

// The chosen button at full opacity with its frame, the other dimmed without one.
void expectMarked(GameHarness& h, bool yes) {
    const auto& yesButton = named(h, "consent", "consentYes");
    const auto& noButton = named(h, "consent", "consentNo");
    EXPECT_FLOAT_EQ(yesButton.alpha, yes ? 1.0f : 0.4f);
    EXPECT_FLOAT_EQ(noButton.alpha, yes ? 0.4f : 1.0f);
    EXPECT_EQ(named(h, "consent", "consentYesFrame").isVisible, yes);
    EXPECT_EQ(named(h, "consent", "consentNoFrame").isVisible, !yes);
}

// Goes through the game's storage on each call and not to the globals, so a test can tell what was
// saved from what is merely chosen.
std::optional<GpgsData> stored(GameHarness& h) {
    return readGpgsData(h.game().storage());
}

}  // namespace

TEST(ConsentScreen, ShowsTheStoredChoiceAndLeavingAtOnceRewritesItUnchanged) {
    for (bool consent : {false, true}) {
        GameHarness h;
        h.g().gpgsData.consent = consent;
        ASSERT_TRUE(saveGpgsData(h.g().gpgsData, h.game().storage()));
        ASSERT_TRUE(h.open("consent"));
        expectMarked(h, consent);
        if (consent) {
            h.driver().wait(kTitleAtRest);
            h.shot("consent");
        }

        // With the file gone, finding it again after the tap can only mean that leaving wrote it.
        // Otherwise a record rewritten unchanged would look the same as one left alone.
        ASSERT_TRUE(h.game().storage().remove(kGpgsFile));
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
        ASSERT_TRUE(stored(h).has_value());
        EXPECT_EQ(*stored(h), h.g().gpgsData);
        EXPECT_EQ(stored(h)->consent, consent);
        h.waitForScene("menu");
        EXPECT_EQ(h.scene(), "menu");
    }
}

TEST(ConsentScreen, SwitchingWritesNothingUntilMainMenuStoresTheChoiceShown) {
    GameHarness h;
    ASSERT_TRUE(h.open("consent"));
    expectMarked(h, false);
    // Taken after the screen has opened, so that only writes caused by the taps can make a
    // difference.
    const auto before = saveFiles(h.saveDir());

    // The screen starts on NO, and the odd number of alternating taps ends on YES, so the choice
    // finally stored differs from the first one.
    const char* taps[] = {"YES, I ACCEPT", "NO, DO NOT ALLOW", "YES, I ACCEPT", "NO, DO NOT ALLOW",
                          "YES, I ACCEPT"};
    for (const char* label : taps) ASSERT_TRUE(h.driver().tapLabel(label));
    expectMarked(h, true);
    EXPECT_TRUE(h.g().gpgsData.consent);
    EXPECT_EQ(saveFiles(h.saveDir()), before);

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    EXPECT_TRUE(stored(h)->consent);
    EXPECT_EQ(stored(h)->userPref, "logged out");
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");
}

TEST(ConsentScreen, ASecondQuickMainMenuDoesNothingAndTheNextVisitLeavesAgain) {
    GameHarness h;
    ASSERT_TRUE(h.open("consent"));
    const auto& mainMenu = named(h, "consent", "submenu_buttons_main menu");
    const auto& yes = named(h, "consent", "consentYes");
    // Three taps within one frame, before the change of scene lands: MAIN MENU, YES, MAIN MENU. A
    // second write would store the YES.
    engine::Input& input = h.runtime().input();
    for (const engine::DisplayObject* target : {&mainMenu, &yes, &mainMenu}) {
        // Pushed straight into the input, so that all six events are waiting when the single frame
        // runs. An object's own x and y serve as the screen position here, which needs its parent
        // groups to be unshifted.
        input.pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, target->x, target->y);
        input.pushTouch(engine::TouchPhase::Ended, engine::Input::kMouseTouch, target->x, target->y);
    }
    h.driver().frames(1);
    ASSERT_TRUE(stored(h).has_value());
    // The first MAIN MENU stored the NO that was chosen at that moment.
    EXPECT_FALSE(stored(h)->consent);
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");

    ASSERT_TRUE(h.open("consent"));
    // The YES tapped in between did change the choice in memory, so this visit shows it. Its MAIN
    // MENU has to work again and store it, so whatever blocked the second tap must not outlast a
    // visit.
    expectMarked(h, true);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    EXPECT_TRUE(stored(h)->consent);
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");
}

TEST(ConsentScreen, APressThatBeganOffAChoiceChangesNothing) {
    GameHarness h;
    ASSERT_TRUE(h.open("consent"));
    const auto& yes = named(h, "consent", "consentYes");
    // Begun on the panel beside the buttons, slid onto YES and released there.
    h.driver().press(yes.x, yes.y - 60);
    h.driver().move(yes.x, yes.y - 20);
    h.driver().move(yes.x, yes.y);
    h.driver().release(yes.x, yes.y);
    // Releasing on YES is not enough; the touch must also have begun there.
    expectMarked(h, false);
    EXPECT_FALSE(h.g().gpgsData.consent);
}

TEST(ConsentScreen, TheQuestionEndsWellAboveTheChoicesOnTheSmallestScreen) {
    GameHarness h;  // 640 x 960 pixels: the 320 x 480 reference
    ASSERT_DOUBLE_EQ(h.g().global_extraVerticalPixels, 0);
    ASSERT_TRUE(h.open("consent"));
    const engine::Bounds question = named(h, "consent", "consentQuestion").contentBounds();
    // The YES frame is hidden while NO is chosen, but named finds hidden objects too, so it can be
    // measured without a tap.
    const engine::Bounds frame = named(h, "consent", "consentYesFrame").contentBounds();
    // y grows downwards, so this is the gap from the question's foot to the frame's upper edge: a
    // foot at 300 needs the frame to start at 308 or lower.
    EXPECT_GE(frame.yMin - question.yMax, 8);
}
