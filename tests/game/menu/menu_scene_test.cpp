// Driven tests of the main menu: the carousel under taps, swipes and the quick slider, the
// resets of each showing, the coin line, and the games-service block and sign-in button
// against a scriptable service.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_rules.h"
#include "core/coin_file.h"
#include "core/game.h"
#include "core/gpgs_prefs.h"
#include "engine/audio/audio.h"
#include "engine/display/text.h"
#include "engine/gameservice/fake_game_service.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/game_harness.h"

using namespace velmora;

using engine::FakeGameService;
using engine::FakeReply;
using engine::GameServiceCall;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Height of the carousel entries on the 320 by 480 screen; taller screens add to it.
constexpr float kEntryY = 195;
// No control lies here: a touch lands on the swipe surface and the touch blocker.
constexpr float kEmptyX = 40, kEmptyY = 320;
constexpr float kSliderY = 480 - 42;
// The button's place on the 480-high screen, 53 right of the centre and 160 below the entries.
// Tests tap here by position when the button may be missing or when its label does not matter.
constexpr float kSignInX = 213, kSignInY = 355;

// In the order of the slider's icons, first to fifth. On the ring the last entry is also the left
// neighbour of the first.
const char* const kEntryNames[] = {"main_menu_friendly match_v2", "main_menu_cup of nations_v2",
                                   "main_menu_league of nations_v3", "main_menu_improve skills_v2",
                                   "main_menu_about_v2"};

class MenuTest : public ::testing::Test {
protected:
    // Opens the menu straight from the title screen, as the start button does.
    void openMenu(GameHarness& harness) {
        harness.game().changeScene("menu");
        // The extra time lets the menu settle but stays well short of the two seconds between
        // status checks, so tests can still see the state left by the first refresh. A failed
        // assertion here ends only this helper, not the test that called it.
        harness.waitForScene("menu", {.atLeastMs = 600});
        ASSERT_EQ(harness.scene(), "menu");
    }

    float entryX(GameHarness& harness, const std::string& name) {
        engine::DisplayObject* entry = harness.driver().findByLabel(name);
        // A helper that returns a value cannot use a fatal assertion, so a missing entry is
        // reported here and gets a position that no expectation matches.
        EXPECT_NE(entry, nullptr) << name;
        return entry ? entry->x : -9999;
    }

    std::string centredEntry(GameHarness& harness) {
        // Entries stand 215 apart, so at most one can be within the tolerance of the centre. An
        // empty result means that the carousel rests between two entries.
        for (const char* name : kEntryNames)
            if (std::abs(entryX(harness, name) - 160) < 1e-3) return name;
        return "";
    }

    bool fileExists(GameHarness& harness, const char* file) {
        return std::filesystem::exists(harness.saveDir() / file);
    }
};

TEST_F(MenuTest, FirstVisitPlacesTheEntriesOnTheRing) {
    GameHarness h;
    openMenu(h);
    // From the centred entry at 160 each neighbour is 215 further on: 160 - 215 = -55 and 160 +
    // 215 = 375. The next two would be at 590 and 805 and wrap round the 1075-wide ring to -485
    // and -270.
    const std::map<std::string, float> expected = {{"main_menu_friendly match_v2", 160},
                                                   {"main_menu_about_v2", -55},
                                                   {"main_menu_cup of nations_v2", 375},
                                                   {"main_menu_league of nations_v3", -485},
                                                   {"main_menu_improve skills_v2", -270}};
    for (const auto& [name, x] : expected) {
        EXPECT_FLOAT_EQ(entryX(h, name), x) << name;
        EXPECT_FLOAT_EQ(h.driver().findByLabel(name)->y, kEntryY) << name;
    }
    h.driver().wait(500);  // the title has scrolled in
    h.shot("menu_first_visit");
}

// A tall phone spreads the rows: the carousel and the sign-in row move down by a share of the
// extra height, the slider keeps to the bottom edge, and the coin line stays in one piece.
TEST_F(MenuTest, TallScreenSpreadsTheRows) {
    HarnessOptions options;
    options.windowWidth = 640, options.windowHeight = 1136;  // content 320 by 568
    GameHarness h(options);
    h.g().global_isEligible = true;
    std::filesystem::remove(h.saveDir() / kCoinFile);
    // 512 matches give the longest title, which makes the coin line as wide as this test needs.
    // The file has to be in place before the menu opens and reads it.
    ASSERT_TRUE(h.game().storage().save(kCoinFile, encodeCoinFile({512, 40}, h.game().rng())));
    openMenu(h);
    // The content is 568 high, 88 more than 480, and the carousel takes 0.3 of that: 195 + 26.4 =
    // 221.4.
    const float entryY = 195 + 0.3f * 88;
    for (const char* name : kEntryNames) EXPECT_FLOAT_EQ(h.driver().findByLabel(name)->y, entryY) << name;
    engine::DisplayObject* signIn = h.driver().findByLabel("games_controller_white_sign_in_out_v2");
    ASSERT_NE(signIn, nullptr);
    EXPECT_FLOAT_EQ(signIn->x, 160 + 53);
    // The sign-in row keeps its distance of 160 from the entries, so it moves down by the same
    // 26.4.
    EXPECT_FLOAT_EQ(signIn->y, entryY + 160);
    engine::DisplayObject* slider = h.driver().findByLabel("quickSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->y, 568 - 42);

    // The line is looked up by its full wording, so finding it as a single text object also shows
    // that it was not split.
    auto* line =
        dynamic_cast<engine::Text*>(h.driver().findByLabel("Matches: 512  /  Routine: SUPER GRAND MASTER"));
    ASSERT_NE(line, nullptr);
    const engine::Bounds box = line->contentBounds();
    EXPECT_GE(box.xMin, 0);
    EXPECT_LE(box.xMax, 320);
    h.driver().wait(500);
    h.shot("menu_tall_screen");
}

TEST_F(MenuTest, TapOrSidewaysMoveOnTheFriendlyEntry) {
    const struct {
        float sideways;
        bool opens;
    } cases[] = {{0, true}, {10, true}, {-10, true}, {11, false}, {-11, false}, {40, false}};
    // The limit is inclusive: up to 10 units sideways still counts as a tap, and 11 is a swipe.
    // Each row needs its own game, because an opened entry leaves the menu and a swipe moves the
    // carousel.
    for (const auto& c : cases) {
        GameHarness h;
        openMenu(h);
        h.driver().press(160, kEntryY);
        // The first row sends no move at all, so it covers a plain tap.
        if (c.sideways != 0) h.driver().move(160 + c.sideways, kEntryY);
        h.driver().release(160 + c.sideways, kEntryY);
        h.driver().wait(600);  // long enough for the change, or for one that must not come
        if (c.opens) {
            EXPECT_EQ(h.scene(), "leagueandcupsetup") << c.sideways;
            EXPECT_EQ(h.g().globalChallengeType, "friendly") << c.sideways;
        } else {
            EXPECT_EQ(h.scene(), "menu") << c.sideways;
            EXPECT_EQ(h.g().globalChallengeType, "") << c.sideways;
            // The swipe glided the carousel the way the finger went.
            const double moved = h.g().global_MenuPosition - 537.5;
            EXPECT_NE(moved, 0) << c.sideways;
            // Only the direction is compared, since the glide may still be running: the 40-unit
            // move sets the full count of 46 frames.
            EXPECT_EQ(moved > 0, c.sideways > 0) << c.sideways;
        }
    }
}

TEST_F(MenuTest, EachEntryOpensItsScreen) {
    const struct {
        int icon;  // slider icon that centres the entry
        const char* scene;
        const char* challenge;
    } cases[] = {{1, "leagueandcupsetup", "friendly"},
                 {2, "cuptype", "cup"},
                 {3, "leagueandcupsetup", "league"},
                 {4, "improveskills", ""},
                 {5, "aboutthegame", ""}};
    // The slider brings the entry to the centre first, and the tap at x = 160 then lands on it.
    // The last two entries leave the challenge type unset.
    for (const auto& c : cases) {
        GameHarness h;
        openMenu(h);
        h.driver().tap(static_cast<float>(c.icon * h.g().width / 6), kSliderY);
        h.driver().tap(160, kEntryY);
        h.waitForScene(c.scene);
        EXPECT_EQ(h.scene(), c.scene) << c.icon;
        EXPECT_EQ(h.g().globalChallengeType, c.challenge) << c.icon;
        EXPECT_FALSE(h.g().global_worldCup) << c.icon;
    }
}

TEST_F(MenuTest, FlickGlidesFromItsLastSample) {
    const struct {
        std::vector<float> samples;  // finger positions after the press at kEmptyX + 100
        double travel;               // of the carousel position, from the press on
    } cases[] = {
        {{120}, -1035},            // the largest sample, to the left
        {{80}, -1035},             // a longer move counts as 20
        {{160}, 1035},             // to the right
        {{120, 119}, -45 - 1},     // the second sample replaces the count of the first
        {{130, 110}, -22 - 1035},  // 10 units (count 23, one frame of it), then 20 units
    };
    for (const auto& c : cases) {
        GameHarness h;
        openMenu(h);
        h.driver().press(kEmptyX + 100, kEmptyY);
        for (float x : c.samples) h.driver().move(x, kEmptyY);
        h.driver().release(c.samples.back(), kEmptyY);
        // Long enough for the longest glide, 46 frames, to run out, so the totals can be compared
        // exactly.
        h.driver().wait(1000);
        EXPECT_DOUBLE_EQ(h.g().global_MenuPosition - 537.5, c.travel) << c.samples.size();
        // The entry on screen must stand where the placement rule puts it for the stored position,
        // so the drawing cannot lag behind the global.
        EXPECT_FLOAT_EQ(entryX(h, "main_menu_friendly match_v2"),
                        static_cast<float>(velmora::carouselX(0, h.g().global_MenuPosition, 160)));
        if (c.samples.size() == 1 && c.travel < 0) h.shot("menu_after_swipe");
    }
}

TEST_F(MenuTest, TouchDuringTheGlideStopsIt) {
    GameHarness h;
    openMenu(h);
    h.driver().press(kEmptyX + 100, kEmptyY);
    h.driver().move(kEmptyX + 80, kEmptyY);
    h.driver().release(kEmptyX + 80, kEmptyY);
    // A few frames into a 46-frame glide. The two assertions below make sure that the glide has
    // begun and has not ended, as otherwise the touch would have nothing to stop.
    h.driver().frames(5);
    const double gliding = h.g().global_MenuPosition;
    ASSERT_LT(gliding, 537.5);
    ASSERT_GT(gliding, 537.5 - 1035);

    h.driver().press(kEmptyX + 150, kEmptyY);
    // The press takes effect at once: not even one more step of the glide may follow it.
    EXPECT_DOUBLE_EQ(h.g().global_MenuPosition, gliding);
    h.driver().wait(500);
    h.driver().release(kEmptyX + 150, kEmptyY);
    // Waiting both with the finger down and after its release shows that the glide is dropped for
    // good and not merely held.
    h.driver().wait(500);
    EXPECT_DOUBLE_EQ(h.g().global_MenuPosition, gliding);
    EXPECT_EQ(h.scene(), "menu");
}

TEST_F(MenuTest, GlideHaltsWhileHiddenAndGoesOnWhenShown) {
    GameHarness h;
    openMenu(h);
    h.driver().press(kEmptyX + 100, kEmptyY);
    h.driver().move(kEmptyX + 80, kEmptyY);
    h.driver().release(kEmptyX + 80, kEmptyY);
    h.driver().frames(3);
    h.game().changeScene("aboutthegame");
    h.waitForScene("aboutthegame");
    // Read once the other scene is showing. It must still be short of the full travel, or the
    // later checks would pass without a halted glide.
    const double halted = h.g().global_MenuPosition;
    ASSERT_GT(halted, 537.5 - 1035);
    h.driver().wait(1000);
    EXPECT_DOUBLE_EQ(h.g().global_MenuPosition, halted);

    h.game().changeScene("menu");
    // The change, and the glide going on to its end once the menu shows.
    h.waitForScene("menu", {.atLeastMs = 1000});
    // The full travel from the first position, 537.5 - 1035 = -497.5: the rest of the count was
    // kept while the menu was hidden, neither lost nor started over.
    EXPECT_DOUBLE_EQ(h.g().global_MenuPosition, 537.5 - 1035);
}

TEST_F(MenuTest, SliderCentresTheEntriesInOrder) {
    GameHarness h;
    openMenu(h);
    const float w = static_cast<float>(h.g().width);
    // Five icons stand at sixths of the width. The rows at 1 and w - 1 lie outside the outer icons
    // and must give the first and last entry, not a place beyond them.
    const struct {
        float x;
        const char* centred;
    } cases[] = {{1, "main_menu_friendly match_v2"},
                 {w / 6, "main_menu_friendly match_v2"},
                 {2 * w / 6, "main_menu_cup of nations_v2"},
                 {3 * w / 6, "main_menu_league of nations_v3"},
                 {4 * w / 6, "main_menu_improve skills_v2"},
                 {5 * w / 6, "main_menu_about_v2"},
                 {w - 1, "main_menu_about_v2"}};
    for (const auto& c : cases) {
        h.driver().tap(c.x, kSliderY);
        EXPECT_EQ(centredEntry(h), c.centred) << c.x;
    }
    // A drag along the strip scrolls with the finger and stops any glide.
    h.driver().drag(w / 6, kSliderY, 2 * w / 6, kSliderY, 200);
    h.driver().wait(500);
    EXPECT_EQ(centredEntry(h), "main_menu_cup of nations_v2");
    EXPECT_EQ(h.scene(), "menu");
}

TEST_F(MenuTest, ReturningKeepsThePositionAndClearsTheEvent) {
    GameHarness h;
    openMenu(h);
    Globals& g = h.g();
    // The third icon centres the third entry, two pitches from the first, so the position becomes
    // 537.5 - 2 * 215 = 107.5. That is the value expected again after the return.
    h.driver().tap(static_cast<float>(3 * g.width / 6), kSliderY);
    h.driver().tap(160, kEntryY);
    h.waitForScene("leagueandcupsetup");
    ASSERT_EQ(h.scene(), "leagueandcupsetup");

    // What a league or cup leaves behind.
    for (auto& [id, team] : g.globalTeamsData) {
        // Each field gets a value other than its reset value, so one that the menu forgets to
        // clear shows up below.
        team.M = team.W = team.D = team.L = team.Gf = team.Ga = team.Gd = team.P = 3;
        team.managerPoint = team.managerPointPerformance = team.managerPointPosition = 4;
        team.position = team.managerPosition = team.prevPosition = team.prevManagerPosition = 5;
        team.aimedPosition = 6;
        // Only odd ids are turned to human players, so the check below covers both teams that must
        // change back and teams that must stay.
        team.computer = id % 2 == 0;
    }
    g.global_worldCup = true;
    g.globalMatchesPlayedInTheRound = 7;
    g.globalMatchesPlayedInTheGroupArray = {1, 2, 3, 4, 5, 6, 7, 8};
    g.globalLeagueRound = 9;
    g.globalCupRound = 4;

    // Silenced here to show that the menu's next showing sets the volume back to full.
    h.game().audio().setMasterVolume(0);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    ASSERT_EQ(h.scene(), "menu");
    EXPECT_NEAR(g.global_MenuPosition, 107.5, 1e-9);
    EXPECT_EQ(centredEntry(h), "main_menu_league of nations_v3");

    ASSERT_EQ(g.globalTeamsData.size(), 83u);
    for (const auto& [id, t] : g.globalTeamsData) {
        // Gathered into one list so that a single comparison covers all sixteen counters and a
        // failure prints them together.
        const std::vector<int> cleared = {t.M,
                                          t.W,
                                          t.D,
                                          t.L,
                                          t.Gf,
                                          t.Ga,
                                          t.Gd,
                                          t.P,
                                          t.managerPoint,
                                          t.managerPointPerformance,
                                          t.managerPointPosition,
                                          t.position,
                                          t.managerPosition,
                                          t.prevPosition,
                                          t.prevManagerPosition,
                                          t.aimedPosition};
        EXPECT_EQ(cleared, std::vector<int>(16, 0)) << "team " << id;
        EXPECT_TRUE(t.computer) << "team " << id;
    }
    EXPECT_FALSE(g.global_worldCup);
    EXPECT_EQ(g.globalMatchesPlayedInTheRound, 0);
    EXPECT_EQ(g.globalMatchesPlayedInTheGroupArray, (std::array<int, 8>{}));
    // Rounds count from 1, so a reset puts them at 1, while the counts of matches played go to 0.
    EXPECT_EQ(g.globalLeagueRound, 1);
    EXPECT_EQ(g.globalCupRound, 1);
    EXPECT_FLOAT_EQ(h.game().audio().masterVolume(), 1);
}

// A scene that counts how often it has been built, standing in for an event or match scene.
class CountingScene : public velmora::GameScene {
public:
    // The counter belongs to the test and is held outside the scene, so it goes on counting after
    // the scene has been discarded.
    CountingScene(engine::SceneEnv& env, velmora::Game& owner, int& builds) : GameScene(env, owner) {
        ++builds;
    }
};

TEST_F(MenuTest, ShowingDiscardsTheEventAndMatchScenes) {
    GameHarness h;
    std::map<std::string, int> builds;
    // These definitions take the place of the game's own scenes under the same names, so visiting
    // them needs no event or match to be set up.
    for (const char* name : {"play", "playimproveskills", "league", "cup"})
        h.game().defineScene(name,
                             [&builds, n = std::string(name)](engine::SceneEnv& env, velmora::Game& owner) {
                                 return std::make_unique<CountingScene>(env, owner, builds[n]);
                             });
    openMenu(h);
    for (const char* name : {"play", "playimproveskills", "league", "cup"}) {
        for (int visit = 1; visit <= 2; ++visit) {
            h.game().changeScene(name);
            h.waitForScene(name);
            ASSERT_EQ(h.scene(), name);
            // The second visit must build the scene again. Had the menu merely hidden it, the
            // count would still be 1.
            EXPECT_EQ(builds[name], visit) << name;
            h.game().changeScene("menu");
            h.waitForScene("menu");
            ASSERT_EQ(h.scene(), "menu");
            // Gone as soon as the menu shows, not only when the scene is next asked for.
            EXPECT_EQ(h.game().scenes().find(name), nullptr) << name;
        }
    }
    // The menu itself is built once and kept.
    EXPECT_NE(h.game().scenes().find("menu"), nullptr);
}

TEST_F(MenuTest, CoinLineReadsTheCoinFile) {
    const struct {
        std::optional<CoinCounts> stored;
        const char* line;
        // Without a file the player starts with 200 gold coins and no matches. With one, the
        // stored gold is taken as it is, even when it is 0.
        int gold;
    } cases[] = {
        {std::nullopt, "Matches: 0  /  Routine: NOVICE  /  Next level at 20", 200},
        {CoinCounts{19, 7}, "Matches: 19  /  Routine: NOVICE  /  Next level at 20", 7},
        {CoinCounts{500, 0}, "Matches: 500  /  Routine: SUPER GRAND MASTER", 0},
    };
    for (const auto& c : cases) {
        GameHarness h;
        // Clears any coin file already in the save directory, so that the row without stored
        // counts really opens the menu without one.
        std::filesystem::remove(h.saveDir() / kCoinFile);
        if (c.stored) {
            ASSERT_TRUE(h.game().storage().save(kCoinFile, encodeCoinFile(*c.stored, h.game().rng())));
        }
        openMenu(h);
        EXPECT_NE(h.driver().findByLabel(c.line), nullptr) << c.line;
        EXPECT_EQ(h.g().global_GoldCoins, c.gold);
        // Opening the menu writes the file in every row, also where there was none to read. The
        // counts read back must match those on screen.
        ASSERT_TRUE(fileExists(h, kCoinFile));
        auto written = h.game().storage().load(kCoinFile);
        ASSERT_TRUE(written.has_value());
        const auto counts = decodeCoinFile(*written);
        ASSERT_TRUE(counts.has_value());
        EXPECT_EQ(counts->silver, c.stored ? c.stored->silver : 0);
        EXPECT_EQ(counts->gold, c.gold);
    }
}

// The desktop's own stand-in, not the fake: a new player signs in from the menu, and the next
// start connects without asking.
TEST_F(MenuTest, SignInThroughTheDesktopStandInIsRememberedAcrossARestart) {
    // Both games below use this directory as their save directory; it is all that the second one
    // has from the first.
    const auto dir = testing_support::makeTempDir("menu_sign_in");
    auto status = [](GameHarness& harness) -> std::string {
        for (const char* word : {"CONNECTED", "NOT CONNECTED"}) {
            auto* text = dynamic_cast<engine::Text*>(harness.driver().findByLabel(word));
            // Both words can be on screen together, and the one not in force is drawn in near
            // white, whose three parts add up to almost 3. Only a darker word counts as the
            // status, and an empty result means that neither is lit.
            if (text && text->color.r + text->color.g + text->color.b < 2.9f) return word;
        }
        return "";
    };
    {
        HarnessOptions options;
        options.saveDir = dir;
        GameHarness h(options);
        // Eligibility and consent have to be set before the menu opens, because opening it decides
        // whether to start the client.
        h.g().global_isEligible = true;
        h.g().gpgsData.consent = true;
        openMenu(h);
        EXPECT_TRUE(h.g().global_gpgsInitHasBeenDone);
        // Just over one status interval, so the answer comes from a later check as well as from
        // the first refresh.
        h.driver().wait(2100);
        EXPECT_EQ(status(h), "NOT CONNECTED");

        ASSERT_TRUE(h.driver().tapLabel("games_controller_white_sign_in_out_v2"));
        h.driver().frames(2);
        ASSERT_EQ(h.overlay(), "warning");
        ASSERT_EQ(h.g().global_WarningType, "googlePlayLogin");
        ASSERT_TRUE(h.driver().tapLabel("LOG IN"));
        h.driver().frames(2);
        // The answer must be in the file and not only in memory, since the second game can read
        // nothing else.
        auto stored = readGpgsData(h.game().storage());
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->userPref, "logged in");
        EXPECT_TRUE(stored->consent);
        h.driver().wait(2000);  // one status check
        EXPECT_EQ(status(h), "CONNECTED");
        h.shot("menu_signed_in");
    }
    {
        HarnessOptions options;
        options.saveDir = dir;
        GameHarness next(options);
        EXPECT_TRUE(next.g().gpgsData.consent) << "read back from the preference file";
        // Eligibility is set by hand again for this game, whereas consent was read from the file.
        next.g().global_isEligible = true;
        openMenu(next);
        // Already connected within the short wait of openMenu, before any two-second check and
        // without a tap on the button.
        EXPECT_EQ(status(next), "CONNECTED");
        next.driver().tap(kSignInX, kSignInY);
        next.driver().frames(2);
        EXPECT_EQ(next.g().global_WarningType, "googlePlayConnected");
    }
    // Removed only after both games have closed, as each inner block ends its harness first.
    std::filesystem::remove_all(dir);
}

// A game whose games service is a scriptable fake, started as a player reaches the menu.
class MenuServiceTest : public MenuTest {
protected:
    void SetUp() override {
        HarnessOptions options;
        // The game must not start before the fake is in place, or its start would run against the
        // default service.
        options.start = false;
        h = std::make_unique<GameHarness>(options);
        auto service = std::make_unique<FakeGameService>();
        // The pointer is taken before ownership moves to the runtime. It stays valid only as long
        // as that runtime keeps the service, so running SetUp again replaces it together with the
        // harness.
        fake = service.get();
        h->runtime().setGameService(std::move(service));
        h->game().start();
        h->driver().frames(1);
        // The menu alone decides what lands in the preference file from here on.
        std::filesystem::remove(h->saveDir() / kGpgsFile);
    }

    // Replies of the fake must be set before this call, because an eligible player with consent
    // has the client started while the menu loads.
    void reach(bool eligible, bool consent) {
        h->g().global_isEligible = eligible;
        h->g().gpgsData.consent = consent;
        openMenu(*h);
    }

    std::string status() {
        for (const char* word : {"CONNECTED", "NOT CONNECTED"}) {
            auto* text = dynamic_cast<engine::Text*>(h->driver().findByLabel(word));
            if (text && text->color.r + text->color.g + text->color.b < 2.9f) return word;
        }
        return "";
    }

    void tapSignIn() {
        // Tapped by position and not by label, so the same helper also serves where the button
        // must not exist.
        h->driver().tap(kSignInX, kSignInY);
        h->driver().frames(2);
    }

    std::unique_ptr<GameHarness> h;
    FakeGameService* fake = nullptr;
};

TEST_F(MenuServiceTest, UnderThirteenNeverSeesOrCallsTheService) {
    reach(false, true);
    EXPECT_EQ(h->driver().findByLabel("games_controller_white_sign_in_out_v2"), nullptr);
    EXPECT_EQ(h->driver().findByLabel("GOOGLE PLAY"), nullptr);
    tapSignIn();
    EXPECT_EQ(h->overlay(), "");
    // Covers two rounds of the two-second status check, so a check that ignored the player's age
    // would leave a call behind.
    h->driver().wait(4500);
    EXPECT_TRUE(fake->calls().empty());
    EXPECT_EQ(h->scene(), "menu");
    // SetUp removed the preference file, so its absence shows that the menu wrote nothing for this
    // player.
    EXPECT_FALSE(fileExists(*h, kGpgsFile));
    h->shot("menu_not_eligible");
}

TEST_F(MenuServiceTest, StatusFollowsTheConnectionWithinTwoSeconds) {
    // A failed start leaves the client unconnected, so the test itself decides when the connection
    // comes.
    fake->setReply(GameServiceCall::Initialise, {FakeReply::Outcome::Fail});
    reach(true, true);
    EXPECT_EQ(fake->count(GameServiceCall::Initialise), 1);
    EXPECT_TRUE(h->g().global_gpgsInitHasBeenDone);
    h->driver().wait(500);
    EXPECT_EQ(status(), "NOT CONNECTED");
    h->shot("menu_eligible_not_connected");

    fake->setConnected(true);
    h->driver().frames(1);
    // The menu asks at intervals and is not told of changes, so one frame after the connection the
    // old word still stands.
    EXPECT_EQ(status(), "NOT CONNECTED");
    h->driver().wait(2000);
    EXPECT_EQ(status(), "CONNECTED");
    h->shot("menu_eligible_connected");

    // The check stops while the menu is hidden and starts again at the next showing.
    h->game().changeScene("aboutthegame");
    h->waitForScene("aboutthegame");
    const int tests = fake->count(GameServiceCall::IsConnected);
    // Three intervals long: a check still running behind the other scene would raise the count.
    h->driver().wait(6000);
    EXPECT_EQ(fake->count(GameServiceCall::IsConnected), tests);
    EXPECT_EQ(fake->count(GameServiceCall::Initialise), 1);
}

TEST_F(MenuServiceTest, StatusLinesReadWholeInsideTheFrameBesideTheCircle) {
    fake->setReply(GameServiceCall::Initialise, {FakeReply::Outcome::Fail});
    reach(true, true);
    h->driver().wait(100);
    // The frame spans 85..205 around the block's centre at 145; the circle reaches left to 181.
    for (const char* word : {"GOOGLE PLAY", "NOT CONNECTED"}) {
        auto* text = dynamic_cast<engine::Text*>(h->driver().findByLabel(word));
        ASSERT_NE(text, nullptr) << word;
        // Text narrowed to fit would have a horizontal scale below 1, so this rules out passing
        // the limits below by squeezing.
        EXPECT_FLOAT_EQ(text->xScale, 1) << word << " is squeezed";
        const engine::Bounds b = text->contentBounds();
        EXPECT_GT(b.xMin, 85 + 2) << word;
        EXPECT_LT(b.xMax, kSignInX - 32) << word;
    }
}

TEST_F(MenuServiceTest, WithoutConsentTheStatusStaysNotConnected) {
    // The service reports a connection from the start, so only the missing consent can keep the
    // status at not connected.
    fake->setConnected(true);
    reach(true, false);
    EXPECT_EQ(fake->count(GameServiceCall::Initialise), 0);
    h->driver().wait(2100);
    EXPECT_EQ(status(), "NOT CONNECTED");
    // The open question is recorded when the menu first loads.
    auto stored = readGpgsData(h->game().storage());
    ASSERT_TRUE(stored.has_value());
    // A question not yet answered is stored as first time with no consent.
    EXPECT_TRUE(stored->firstTime);
    EXPECT_FALSE(stored->consent);
}

TEST_F(MenuServiceTest, WithdrawnConsentShowsNotConnectedWhileTheClientIsConnected) {
    reach(true, true);
    // Started as the menu loaded, before its first status refresh asked the connection.
    ASSERT_FALSE(fake->calls().empty());
    EXPECT_EQ(fake->calls().front().call, GameServiceCall::Initialise);
    EXPECT_EQ(status(), "CONNECTED");

    // Withdrawn on the consent screen, reached from the about screen.
    h->game().changeScene("aboutthegame");
    h->waitForScene("aboutthegame");
    // The consent screen's effect is set directly, since only the menu's response to it is tested
    // here.
    h->g().gpgsData.consent = false;
    h->game().changeScene("menu");
    h->waitForScene("menu", {.atLeastMs = 600});  // the status checks count from here
    // This first refresh after the return already follows the withdrawn consent, and the wait
    // below adds a timed check with the same outcome.
    EXPECT_EQ(status(), "NOT CONNECTED");
    h->driver().wait(2100);
    EXPECT_EQ(status(), "NOT CONNECTED");
    EXPECT_GT(fake->count(GameServiceCall::IsConnected), 0);
    // Still the single start from the first load: coming back to the menu does not start the
    // client again.
    EXPECT_EQ(fake->count(GameServiceCall::Initialise), 1);

    tapSignIn();
    EXPECT_EQ(h->overlay(), "warning");
    EXPECT_EQ(h->g().global_WarningType, "googlePlayLoginNoConsent");
}

TEST_F(MenuServiceTest, SignInButtonTable) {
    const struct {
        bool consentAtLoad;
        // Consent at the tap can differ from consent at load, because the button decides from the
        // present value. The tap follows before the next timed check, so no refresh can act on the
        // change first.
        bool consentAtTap;
        bool connects;
        const char* warning;
        // Rows with consent at load count the start made then. In the last row nothing was started
        // at load, and the one start comes from the tap itself.
        int initialisations;  // after the tap
    } cases[] = {
        {true, true, true, "googlePlayConnected", 1},
        {true, true, false, "googlePlayLogin", 1},
        {true, false, true, "googlePlayLoginNoConsent", 1},  // consent withdrawn later
        {false, false, false, "googlePlayLoginNoConsent", 0},
        {false, true, false, "googlePlayTryingToInitialize", 1},  // consent given, not yet refreshed
    };
    for (const auto& c : cases) {
        // A new game and a new fake for each row, so the call counts start at zero. Replies have
        // to be set after this, as it replaces the service.
        SetUp();
        if (!c.connects) fake->setReply(GameServiceCall::Initialise, {FakeReply::Outcome::Fail});
        reach(true, c.consentAtLoad);
        h->g().gpgsData.consent = c.consentAtTap;
        tapSignIn();
        EXPECT_EQ(h->overlay(), "warning") << c.warning;
        EXPECT_EQ(h->g().global_WarningType, c.warning);
        EXPECT_EQ(fake->count(GameServiceCall::Initialise), c.initialisations) << c.warning;
        EXPECT_TRUE(h->g().global_gpgsInitHasBeenDone == (c.initialisations > 0)) << c.warning;
        // The button only opens the question; signing in waits for the player's confirmation.
        EXPECT_EQ(fake->count(GameServiceCall::SignIn), 0) << c.warning;
    }
}

TEST_F(MenuServiceTest, ConfirmedLogInStoresTheResult) {
    const struct {
        FakeReply::Outcome outcome;
        const char* word;
    } cases[] = {{FakeReply::Outcome::Succeed, "logged in"}, {FakeReply::Outcome::Fail, "logged out"}};
    for (const auto& c : cases) {
        SetUp();
        // With the start failing, the client runs unconnected, which is the state in which the
        // button offers to log in.
        fake->setReply(GameServiceCall::Initialise, {FakeReply::Outcome::Fail});
        // The answer comes a few frames after the question has closed.
        fake->setReply(GameServiceCall::SignIn, {c.outcome, 5});
        reach(true, true);
        tapSignIn();
        ASSERT_EQ(h->g().global_WarningType, "googlePlayLogin");
        h->shot("menu_sign_in_question");
        ASSERT_TRUE(h->driver().tapLabel("LOG IN"));
        h->driver().wait(500);
        EXPECT_EQ(fake->count(GameServiceCall::SignIn), 1);
        // A refused sign-in is stored too, as logged out. The word must agree in memory and in the
        // file, and consent must survive either outcome.
        EXPECT_EQ(h->g().gpgsData.userPref, c.word);
        auto stored = readGpgsData(h->game().storage());
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->userPref, c.word);
        EXPECT_TRUE(stored->consent);
        EXPECT_EQ(h->scene(), "menu");
    }
}

TEST_F(MenuServiceTest, NoConsentQuestionLeadsToTheConsentScreen) {
    // No consent means that no client is started at load, so the single start counted below can
    // only come from the return to the menu.
    reach(true, false);
    tapSignIn();
    ASSERT_EQ(h->g().global_WarningType, "googlePlayLoginNoConsent");
    ASSERT_TRUE(h->driver().tapLabel("SHOW CONSENT SCREEN"));
    h->waitForScene("consent");
    EXPECT_EQ(h->scene(), "consent");

    // Consent given there: back in the menu, the first refresh starts the client.
    h->g().gpgsData.consent = true;
    h->game().changeScene("menu");
    h->waitForScene("menu", {.atLeastMs = 600});  // the status checks count from here
    EXPECT_EQ(fake->count(GameServiceCall::Initialise), 1);
    // The refresh that starts the client still shows it as not connected; the next check, two
    // seconds later, finds the connection.
    h->driver().wait(2000);
    EXPECT_EQ(status(), "CONNECTED");
}

}  // namespace
