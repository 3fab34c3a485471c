/*
 * Opens the aboutthegame scene in a GameHarness and checks which of its two faces is up, the
 * credits or the terms viewer. The tests switch faces by tapping the icons, then let
 * expectCreditsShown and viewerState read the result from the display tree. Globals such as
 * global_isEligible and global_SilverCoins are set before the scene is entered, because the checks
 * are about what an entry puts on the screen.
 */
#include <gtest/gtest.h>

#include "core/coinblock.h"
#include "gates/credits.h"
#include "screen_probe.h"

using namespace gates_probe;
using testing_support::GameHarness;

namespace {

// Holds the two faces to be exclusive: with credits true, each line and the heading must be found
// and the viewer hidden; with false, the reverse. A screen that switched only half way fails in
// both directions.
void expectCreditsShown(GameHarness& h, bool credits) {
    for (const char* line : velmora::kCreditLines) {
        engine::DisplayObject* text = h.driver().findByLabel(line);
        EXPECT_EQ(text != nullptr, credits) << line;
    }
    EXPECT_EQ(h.driver().findByLabel(velmora::kCreditsHeading) != nullptr, credits);
    EXPECT_EQ(viewerState(h, "aboutthegame").visible, !credits);
}

// Searches depth first and returns the first block of the wanted kind. A block of another kind
// fails the first test but is still searched if it is a group. The result is null when nothing
// matches, so callers must check it.
velmora::CoinBlock* coinBlock(engine::Group& group, const std::string& kind) {
    for (const auto& child : group.children()) {
        if (auto* block = dynamic_cast<velmora::CoinBlock*>(child.get()); block && block->kind() == kind)
            return block;
        if (auto* sub = dynamic_cast<engine::Group*>(child.get()))
            if (auto* found = coinBlock(*sub, kind)) return found;
    }
    return nullptr;
}

}  // namespace

TEST(AboutScreen, ShowsTheCreditsAndSwitchesToTheTermsViewerAndBack) {
    GameHarness h;
    h.g().global_isEligible = true;
    ASSERT_TRUE(h.open("aboutthegame"));
    expectCreditsShown(h, true);
    h.driver().wait(kTitleAtRest);
    h.shot("about");

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_terms of use"));
    expectCreditsShown(h, false);
    const ViewerState v = viewerState(h, "aboutthegame");
    EXPECT_EQ(v.pages, 6);
    EXPECT_FLOAT_EQ(v.scroll, 0);
    // The viewer lies over the touch blocker, so it scrolls here too.
    dragAndRest(h, 160, 360, 160);
    // The finger travels 360 - 160 = 200 units and the pages follow one to one. dragAndRest lets
    // it rest before lifting, so no coasting is added.
    EXPECT_FLOAT_EQ(viewerState(h, "aboutthegame").scroll, 200);
    h.shot("about_terms_viewer");

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_credits"));
    expectCreditsShown(h, true);
    EXPECT_EQ(h.scene(), "aboutthegame");
}

TEST(AboutScreen, EveryShowingStartsOnTheCreditsWithPageOneAtTheTopAndTheCurrentCoins) {
    GameHarness h;
    ASSERT_TRUE(h.open("aboutthegame"));
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_terms of use"));
    // Leaves while a flick is still coasting.
    h.driver().drag(160, 360, 160, 110, 100);
    const float released = viewerState(h, "aboutthegame").scroll;
    h.driver().frames(1);
    // Proves that the flick really is coasting when the screen is left; without this the last
    // check of the test, that the flick did not run on, would show nothing.
    ASSERT_GT(viewerState(h, "aboutthegame").scroll, released);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");
    // The pages are held only while the screen is shown.
    EXPECT_EQ(viewerState(h, "aboutthegame").pages, 0);

    h.g().global_SilverCoins = 123;
    // Calls changeScene directly and runs one frame, to look at the screen before waitForScene
    // lets the change finish.
    h.game().changeScene("aboutthegame");
    h.driver().frames(1);
    // Page 1 is in place before the screen comes into view; the rest follow once it is there.
    EXPECT_EQ(viewerState(h, "aboutthegame").pages, 1);
    h.waitForScene("aboutthegame");
    EXPECT_EQ(viewerState(h, "aboutthegame").pages, 6);
    expectCreditsShown(h, true);
    velmora::CoinBlock* silver = coinBlock(sceneView(h, "aboutthegame"), "silver");
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->text().text(), velmora::silverCoinText(123));

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_terms of use"));
    EXPECT_FLOAT_EQ(viewerState(h, "aboutthegame").scroll, 0);
    h.driver().wait(500);  // long enough for the old flick to run on if it were to
    EXPECT_FLOAT_EQ(viewerState(h, "aboutthegame").scroll, 0);  // the old flick did not run on
}

TEST(AboutScreen, TheConsentEntryShowsOnlyForAnEligiblePlayer) {
    struct Case {
        bool eligible;
        float size;
        float termsDx, creditsDx, mainMenuDx;
    };
    // Offsets are from the screen's centre. With consent, four 70-wide icons stand 76 apart at
    // -114, -38, 38 and 114; without it, three 80-wide icons stand 86 apart at -86, 0 and 86. The
    // gap is 6 either way.
    const Case cases[] = {{true, 70, -114, 38, 114}, {false, 80, -86, 0, 86}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eligible ? "eligible" : "under 13");
        GameHarness h;
        h.g().global_isEligible = c.eligible;
        ASSERT_TRUE(h.open("aboutthegame"));
        const float cx = static_cast<float>(h.g().centreX);
        struct Icon {
            const char* name;
            float dx;
        };
        for (const Icon& icon :
             {Icon{"submenu_buttons_terms of use", c.termsDx}, Icon{"submenu_buttons_credits", c.creditsDx},
              Icon{"submenu_buttons_main menu", c.mainMenuDx}}) {
            auto& button = named(h, "aboutthegame", icon.name);
            EXPECT_TRUE(shown(button)) << icon.name;
            EXPECT_FLOAT_EQ(button.x, cx + icon.dx) << icon.name;
            EXPECT_FLOAT_EQ(button.y, 420) << icon.name;
            const engine::Bounds b = button.contentBounds();
            EXPECT_FLOAT_EQ(b.xMax - b.xMin, c.size) << icon.name;
        }
        // The icon must be in the tree in both cases, merely hidden for the younger player,
        // because named dereferences what it finds.
        auto& consent = named(h, "aboutthegame", "submenu_buttons_consent");
        EXPECT_EQ(shown(consent), c.eligible);
        // Where an eligible player finds CONSENT, a younger one finds CREDITS or nothing.
        h.driver().tap(cx - 38, 420);
        h.driver().wait(600);  // long enough for the change, or for one that must not come
        if (c.eligible) {
            EXPECT_EQ(h.scene(), "consent");
            ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
            h.waitForScene("menu");
            EXPECT_EQ(h.scene(), "menu");
        } else {
            // The 80-wide credits icon spans -40 to 40 here, so the tap at -38 lands on it and
            // must not change the scene.
            EXPECT_EQ(h.scene(), "aboutthegame");
            h.driver().wait(kTitleAtRest);
            h.shot("about_under_13");
        }
    }
}
