/*
 * Checks the pieces around a screen: LED lettering, the scrolling title, buttons and the touch
 * blocker, the bars, the letterbox covers and text fitting. The lettering tests need no scene. The
 * others take BlocksTest's open scene, let the driver send touches or pass time where that
 * matters, and then read the piece's public state. In the button tests the fixture's counter shows
 * how often a button acted.
 */
#include "core/chrome.h"
#include "core/fit_text.h"
#include "core/led_text.h"
#include "core/led_title_strip.h"
#include "core/letterbox.h"
#include "core/press_button.h"
#include "core/touch_blocker.h"

#include <gtest/gtest.h>

#include "blocks_scene.h"

using namespace velmora;

TEST(LedText, EmptyTextGivesAnEmptyGroup) {
    EXPECT_EQ(velmora::createLedText("")->numChildren(), 0);
}

TEST(LedText, OneLetterImagePerCharacter18Apart) {
    auto row = velmora::createLedText("MAIN MENU");
    ASSERT_EQ(row->numChildren(), 9);
    // Nine characters at 18 units each make 162; the space has an image of its own and takes a
    // full cell.
    EXPECT_FLOAT_EQ(row->width(), 162);
    const std::vector<std::string> files = {
        "scoreboard_v2_M.png", "scoreboard_v2_A.png",     "scoreboard_v2_I.png",
        "scoreboard_v2_N.png", "scoreboard_v2_SPACE.png", "scoreboard_v2_M.png",
        "scoreboard_v2_E.png", "scoreboard_v2_N.png",     "scoreboard_v2_U.png"};
    for (int i = 0; i < 9; ++i) {
        auto* letter = dynamic_cast<engine::Image*>(row->child(i + 1));
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->file(), files[i]);
        EXPECT_FLOAT_EQ(letter->x - row->child(1)->x, 18.0f * i);
    }
    // Placing the group places the row's centre.
    row->x = 100;
    // Half of 162 is 81, so the row centred on 100 starts at 19.
    EXPECT_FLOAT_EQ(row->contentBounds().xMin, 100 - 81);
}

TEST(LedText, PunctuationUsesItsWord) {
    const std::vector<std::pair<char, std::string>> cases = {
        {' ', "scoreboard_v2_SPACE.png"},    {'/', "scoreboard_v2_SLASH.png"},
        {':', "scoreboard_v2_COLON.png"},    {'-', "scoreboard_v2_HYPHEN.png"},
        {'.', "scoreboard_v2_FULLSTOP.png"}, {'\'', "scoreboard_v2_APOSTROPHE.png"},
        {'7', "scoreboard_v2_7.png"}};
    for (const auto& [c, file] : cases) EXPECT_EQ(velmora::ledLetterFile(c), file) << c;
    EXPECT_EQ(velmora::ledLetterFile(':', true), "scoreboard_v2_COLON_lowres.png");
}

using TitleStrip = BlocksTest;

TEST_F(TitleStrip, MainMenuScrollsInFrom404To158) {
    velmora::LedTitleStrip strip(*scene, g(), view(), "MAIN MENU");
    strip.start();
    EXPECT_FLOAT_EQ(strip.title().x, 404);
    h.driver().wait(1500);
    EXPECT_FLOAT_EQ(strip.title().x, 158);
}

// Restarting puts the title back at 404 at once, and what is left of the first scroll must not
// pull it away from 158 at the end. The two ASSERTs make sure that the wait ended in mid-scroll,
// as otherwise the restart would prove nothing.
TEST_F(TitleStrip, RestartMidScrollStillEndsCentred) {
    velmora::LedTitleStrip strip(*scene, g(), view(), "MAIN MENU");
    strip.start();
    h.driver().wait(400);
    ASSERT_LT(strip.title().x, 404);
    ASSERT_GT(strip.title().x, 158);
    strip.start();
    EXPECT_FLOAT_EQ(strip.title().x, 404);
    h.driver().wait(1500);
    EXPECT_FLOAT_EQ(strip.title().x, 158);
}

TEST_F(TitleStrip, PauseHoldsTheTitle) {
    velmora::LedTitleStrip strip(*scene, g(), view(), "MAIN MENU");
    strip.start();
    // The restart test shows the title still moving after 400, so at 200 it is the pause, not the
    // end of the scroll, that holds it.
    h.driver().wait(200);
    strip.pause();
    const float held = strip.title().x;
    h.driver().wait(1000);
    EXPECT_FLOAT_EQ(strip.title().x, held);
}

class Buttons : public BlocksTest {
protected:
    // The button is centred on (160, 200), where the tests aim. Its action captures the fixture
    // and raises acted, so a test that runs several cases has to reset the count itself.
    std::shared_ptr<velmora::PressButton> button(velmora::PressButtonSpec spec) {
        auto b = view().insert(velmora::PressButton::create(game(), g(), spec, [this] { ++acted; }));
        b->x = 160;
        b->y = 200;
        return b;
    }
    void cancelTouch(float x, float y) {
        // Uses the mouse touch's ID so that the cancel belongs to the touch the driver pressed,
        // then runs one frame for the runtime to handle it.
        h.runtime().input().pushTouch(engine::TouchPhase::Cancelled, engine::Input::kMouseTouch, x, y);
        h.driver().frames(1);
    }
    int acted = 0;
};

// A touch stays with the object it began on. The press at y 400 misses the button, so the blocker
// gets all four phases even while the touch is over the button, and only the later tap, which
// begins on the button, acts.
TEST_F(Buttons, TouchBeganOnTheBlockerNeverPressesAButton) {
    velmora::TouchBlocker blocker(g(), view());
    blocker.setActive(true);
    std::vector<engine::TouchPhase> passed;
    blocker.passOn = [&](const engine::TouchEvent& e) { passed.push_back(e.phase); };
    button({.label = "PLAY"});

    h.driver().press(160, 400);
    h.driver().move(160, 300);
    h.driver().move(160, 200);
    h.driver().release(160, 200);
    EXPECT_EQ(acted, 0);
    EXPECT_EQ(passed,
              (std::vector<engine::TouchPhase>{engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                               engine::TouchPhase::Moved, engine::TouchPhase::Ended}));

    h.driver().tap(160, 200);
    EXPECT_EQ(acted, 1);
}

// A new blocker starts inactive: setActive isn't called here, and the tap still reaches the stage.
TEST_F(Buttons, InactiveBlockerLetsTouchesThrough) {
    velmora::TouchBlocker blocker(g(), view());
    bool reachedStage = false;
    scene->onStageTouch([&](const engine::TouchEvent&) { return reachedStage = true; });
    h.driver().tap(160, 400);
    EXPECT_TRUE(reachedStage);
}

TEST_F(Buttons, FlaggedButtonCancelledDoesNothingPressedAndReleasedActsOnce) {
    auto b = button({.label = "QUIT", .form = velmora::PressForm::Flagged});
    h.driver().press(160, 200);
    EXPECT_TRUE(b->started_on_the_button);
    // The cancel clears the flag set by the press, so the release that follows finds no started
    // press and does nothing, although it is over the button.
    cancelTouch(160, 200);
    EXPECT_FALSE(b->started_on_the_button);
    h.driver().release(160, 200);
    EXPECT_EQ(acted, 0);

    h.driver().tap(160, 200);
    EXPECT_EQ(acted, 1);
}

TEST_F(Buttons, CarouselEntryOpensOnlyWithin10UnitsSideways) {
    struct Case {
        std::vector<float> moves;  // x offsets from the press point, in order
        int acts;
    };
    // The limit includes 10 itself: 10 acts and 11 doesn't. {11, 0} shows that returning to the
    // press point doesn't undo the cancel, and {5, 10, 3} that each offset counts from the press
    // point, as the steps added up would come to 18.
    const std::vector<Case> cases = {{{10}, 1},  {{-10}, 1},   {{11}, 0},
                                     {{-11}, 0}, {{11, 0}, 0}, {{5, 10, 3}, 1}};
    for (const Case& c : cases) {
        acted = 0;
        auto b = button({.label = "CUP", .form = velmora::PressForm::Flagged, .cancelOnHorizontalMove = 10});
        int phases = 0;
        b->onPhase = [&](const engine::ButtonEvent&) { ++phases; };
        h.driver().press(160, 200);
        for (float dx : c.moves) h.driver().move(160 + dx, 203);
        h.driver().release(160 + c.moves.back(), 203);
        EXPECT_EQ(acted, c.acts) << "last move " << c.moves.back();
        // One phase for the press, one for the release and one for each move, reported even when
        // the sideways move has cancelled the action: {11, 0} gives 4.
        EXPECT_EQ(phases, static_cast<int>(c.moves.size()) + 2);
        b->removeSelf();
    }
}

TEST_F(Buttons, BothFormsActOnlyOnAReleaseOverTheButton) {
    // The button covers 60..260 x 180..220; the blocker catches every press that misses it.
    velmora::TouchBlocker blocker(g(), view());
    blocker.setActive(true);
    struct Point {
        float x, y;
    };
    struct Case {
        const char* name;
        std::vector<Point> path;  // press, moves..., release
        int acts;
    };
    // For both forms the places of the press and the release decide, not the path between them.
    // 261 lies one unit past the right edge at 260.
    const std::vector<Case> cases = {
        {"pressed and released on it", {{160, 200}, {170, 205}}, 1},
        {"slid off and lifted", {{160, 200}, {160, 300}, {160, 300}}, 0},
        {"lifted just past its edge", {{160, 200}, {261, 200}}, 0},
        {"moved out and back", {{160, 200}, {300, 200}, {160, 260}, {200, 210}, {200, 210}}, 1},
        {"began off, slid on and lifted", {{160, 400}, {160, 200}, {160, 200}}, 0},
        {"began off, lifted on it", {{160, 400}, {160, 200}}, 0},
    };
    for (const velmora::PressForm form : {velmora::PressForm::Plain, velmora::PressForm::Flagged}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (form == velmora::PressForm::Plain ? " (plain)" : " (flagged)"));
            acted = 0;
            auto b = button({.label = "YES, I ACCEPT", .form = form});
            h.driver().press(c.path.front().x, c.path.front().y);
            // The first point is the press and the last the release, so just those between are
            // moves; a path of two points has none.
            for (std::size_t i = 1; i + 1 < c.path.size(); ++i) h.driver().move(c.path[i].x, c.path[i].y);
            h.driver().release(c.path.back().x, c.path.back().y);
            EXPECT_EQ(acted, c.acts);
            EXPECT_FALSE(b->started_on_the_button);
            b->removeSelf();
        }
    }
}

using ChromeBlock = BlocksTest;

TEST_F(ChromeBlock, BarsAndFooterStandWhereTheScreenExpects) {
    velmora::Chrome chrome = velmora::buildChrome(*scene, game(), view(), {.title = "MAIN MENU"});
    EXPECT_FLOAT_EQ(chrome.coinBand->width(), 340);
    EXPECT_FLOAT_EQ(chrome.coinBand->height(), 14);
    EXPECT_FLOAT_EQ(chrome.coinBand->y, 53);
    EXPECT_FLOAT_EQ(chrome.topBar->y, 3);
    EXPECT_FLOAT_EQ(chrome.footerBar->y, 474);
    EXPECT_FLOAT_EQ(chrome.footerText->x, 182);
    EXPECT_EQ(chrome.footerText->text(), g().global_footer_text);
    EXPECT_FLOAT_EQ(chrome.logo->y, 479);
    EXPECT_GT(chrome.footerText->contentBounds().xMin, chrome.logo->contentBounds().xMax) << "logo covered";
    ASSERT_TRUE(chrome.title);
    ASSERT_TRUE(chrome.silver && chrome.gold);
    EXPECT_EQ(chrome.background->vignette, 0.4f);

    // An empty title and coinBlocks = false leave their pointers null, and the coin band shrinks
    // from 14 to 8 units and moves up from 53 to 50.
    velmora::Chrome bare =
        velmora::buildChrome(*scene, game(), view(), {.title = "", .coinBlocks = false, .aboutFooter = true});
    EXPECT_FLOAT_EQ(bare.coinBand->height(), 8);
    EXPECT_FLOAT_EQ(bare.coinBand->y, 50);
    EXPECT_FALSE(bare.title || bare.silver || bare.gold);
    EXPECT_EQ(bare.footerText->text(), g().global_footer_text_about);
}

TEST_F(ChromeBlock, LetterboxCoversAreLaidOnceAboveEveryScene) {
    auto covers = [&] {
        int n = 0;
        for (const auto& c : h.runtime().stage()->children()) n += c->myName == "letterboxCover";
        return n;
    };
    const int before = covers();
    velmora::layLetterboxCovers(game());
    velmora::layLetterboxCovers(game());
    // If the covers were laid before this test began, both calls must add none; otherwise the
    // first lays four and the second none.
    EXPECT_EQ(covers(), before == 0 ? 4 : before);
    EXPECT_EQ(h.runtime().stage()->children().back()->myName, "letterboxCover");
}

using FitText = BlocksTest;

TEST_F(FitText, ABlockTakesTheLargestSizeAtWhichEveryLineFits) {
    const std::vector<std::string> texts = {"OK", "Watch videos or exchange gold coins", "to earn more"};
    for (const velmora::FitBy how : {velmora::FitBy::Scaling, velmora::FitBy::FontSize}) {
        SCOPED_TRACE(how == velmora::FitBy::Scaling ? "scaling" : "font size");
        std::vector<std::shared_ptr<engine::Text>> owned;
        std::vector<engine::Text*> lines;
        for (const std::string& t : texts) {
            owned.push_back(view().insert(std::make_shared<engine::Text>(t, g().myFont2, 18.0f)));
            lines.push_back(owned.back().get());
        }
        constexpr float kRoom = 150;
        velmora::fitBlock(lines, kRoom, how);
        float widest = 0;
        for (engine::Text* line : lines) {
            EXPECT_FLOAT_EQ(line->size(), lines[0]->size());
            EXPECT_FLOAT_EQ(line->yScale, lines[0]->yScale);
            // width() leaves out xScale, so the product is the drawn width for both ways of
            // fitting; the 0.01 allows for rounding.
            EXPECT_LE(line->width() * line->xScale, kRoom + 0.01f);
            widest = std::max(widest, line->width() * line->xScale);
        }
        if (how == velmora::FitBy::Scaling) {
            // Scaling can hit the room exactly, so the longest line fills all 150 units.
            EXPECT_FLOAT_EQ(widest, kRoom);
        } else {
            // Half a size more and the longest line would overrun.
            lines[1]->setFontSize(lines[1]->size() + 0.5f);
            EXPECT_GT(lines[1]->width(), kRoom);
        }
    }
    // A block whose lines all fit is left as it is.
    auto fits = view().insert(std::make_shared<engine::Text>("OK", g().myFont2, 18.0f));
    velmora::fitBlock({fits.get()}, 150, velmora::FitBy::FontSize);
    EXPECT_FLOAT_EQ(fits->size(), 18);
}
