#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/about.h"
#include "engine/display/image.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Start-up asks for the title screen at once; the shared transition takes 300 ms and the
// screen counts as appeared from the first frame after it.
constexpr double kAppearsAfter = 300 + 1000.0 / 60;
// The button arrives 1.3 s after the screen appears; the intro's last movement ends 6.56 s
// after that.
constexpr double kIntroEnds = 7860;

velmora::about& about(GameHarness& h) {
    return *dynamic_cast<velmora::about*>(h.game().scenes().find("about"));
}

engine::DisplayObject& named(GameHarness& h, const std::string& name) {
    engine::DisplayObject* object = h.driver().findByLabel(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

engine::Image& background(GameHarness& h) {
    return dynamic_cast<engine::Image&>(named(h, "background"));
}

// Taps the start button where it is on screen, even while it slides in from the right.
void pressStart(GameHarness& h) {
    engine::DisplayObject& button = named(h, "startButton");
    const float x = std::min(button.x, static_cast<float>(h.g().width) - 10);
    h.driver().tap(x, button.y);
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

}  // namespace

TEST(TitleScreen, FirstStartLoadsTheSavesAndPlaysTheIntroToItsFinalPlaces) {
    GameHarness h;
    EXPECT_EQ(h.game().saveLoad().written,
              (std::vector<std::string>{"data_base.json", "data_teams.json", "myTableTemp.json",
                                        "data_cups.json", "data_worldcups.json", "data_leagues.json",
                                        "data_improveskills.json", "data_base.json", "gpgsData.json"}));
    EXPECT_FALSE(h.game().saveLoad().termsAccepted);

    h.driver().wait(3000);
    EXPECT_EQ(h.scene(), "about");
    h.shot("title_mid_intro");

    engine::DisplayObject& logo = named(h, "logo");
    engine::DisplayObject& ball = named(h, "ball");
    engine::DisplayObject& button = named(h, "startButton");
    engine::DisplayObject& stick = named(h, "player1");

    // A little short of the end everything is still on its way.
    h.driver().wait(kAppearsAfter + kIntroEnds - 150 - 3000);
    EXPECT_LT(logo.y, 145);
    EXPECT_LT(ball.y, 98);
    EXPECT_GT(button.y, 376);

    h.driver().wait(150 + 1000.0 / 60);
    EXPECT_FLOAT_EQ(logo.x, 160);
    EXPECT_FLOAT_EQ(logo.y, 145);
    EXPECT_FLOAT_EQ(logo.width(), 300);
    EXPECT_FLOAT_EQ(logo.height(), 155);
    EXPECT_FLOAT_EQ(ball.x, 100);
    EXPECT_FLOAT_EQ(ball.y, 98);
    EXPECT_FLOAT_EQ(ball.width(), 26);
    EXPECT_FLOAT_EQ(ball.alpha, 1);
    EXPECT_FLOAT_EQ(ball.rotation, 360);
    EXPECT_FLOAT_EQ(button.x, 160);
    EXPECT_FLOAT_EQ(button.y, 376);
    EXPECT_FLOAT_EQ(stick.alpha, 0);

    h.driver().wait(200);
    h.shot("title_final");

    // The background and the button go on pulsing while the screen is shown.
    const float radius = *background(h).vignette;
    const float scale = button.xScale;
    h.driver().wait(700);
    EXPECT_NE(*background(h).vignette, radius);
    EXPECT_NE(button.xScale, scale);
    EXPECT_TRUE(about(h).isPulsing());

    ASSERT_TRUE(h.driver().tapLabel("Press to start"));
    h.waitForScene("acceptterms");
    EXPECT_EQ(h.scene(), "acceptterms");
}

// Leaving before the intro has ended must not leave the pulse ticking on the hidden screen:
// pressed while the button slides in, the intro starts only once the screen is hidden.
struct EarlyPress {
    const char* when;
    double atMs;
};

void PrintTo(const EarlyPress& p, std::ostream* os) {
    *os << p.when;
}

class TitleLeftEarly : public ::testing::TestWithParam<EarlyPress> {};

TEST_P(TitleLeftEarly, StopsThePulseAndNeverStartsItAgain) {
    GameHarness h;
    h.driver().wait(GetParam().atMs);
    engine::Image& back = background(h);
    engine::DisplayObject& button = named(h, "startButton");
    pressStart(h);
    h.waitForScene("acceptterms");
    ASSERT_EQ(h.scene(), "acceptterms");

    EXPECT_FALSE(about(h).isPulsing());
    const float radius = *back.vignette, scale = button.xScale;
    h.driver().wait(2000);
    EXPECT_FALSE(about(h).isPulsing());
    EXPECT_EQ(*back.vignette, radius);
    EXPECT_EQ(button.xScale, scale);

    // The terms refused: back on the title, nothing pulses, and the button asks for the terms
    // again, since the terms flag was fixed at start-up.
    h.game().changeScene("about");
    h.driver().wait(8000);  // long enough for a second intro that must not come
    EXPECT_EQ(h.scene(), "about");
    EXPECT_FALSE(about(h).isPulsing());
    EXPECT_EQ(*back.vignette, radius);
    EXPECT_FLOAT_EQ(named(h, "logo").y, 145);  // what the intro left, not a second intro
    ASSERT_TRUE(h.driver().tapLabel("Press to start"));
    h.waitForScene("acceptterms");
    EXPECT_EQ(h.scene(), "acceptterms");
}

INSTANTIATE_TEST_SUITE_P(Moments, TitleLeftEarly,
                         ::testing::Values(EarlyPress{"ButtonSliding", 1400},
                                           EarlyPress{"DuringRally", 3000}),
                         [](const auto& info) { return std::string(info.param.when); });

// The routing of the start button once the terms were accepted, by what "BD.json" holds,
// on the harness's date 2026-12-27.
struct Route {
    const char* name;
    bool terms;
    std::optional<std::string> birthDate;
    const char* scene;
    bool eligible;
};

void PrintTo(const Route& r, std::ostream* os) {
    *os << r.name;
}

class TitleRouting : public ::testing::TestWithParam<Route> {};

TEST_P(TitleRouting, LeadsThroughTheGates) {
    const Route& r = GetParam();
    const auto dir = testing_support::makeTempDir("velmora_title");
    if (r.terms) writeFile(dir / "termsV5_March21_2021.json", R"(["Terms Accepted"])");
    if (r.birthDate) writeFile(dir / "BD.json", *r.birthDate);
    {
        HarnessOptions options;
        options.saveDir = dir;
        GameHarness h(options);
        EXPECT_EQ(h.game().saveLoad().termsAccepted, r.terms);
        h.driver().wait(2000);
        pressStart(h);
        h.waitForScene(r.scene);
        EXPECT_EQ(h.scene(), r.scene);
        EXPECT_EQ(h.g().global_isEligible, r.eligible);
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, TitleRouting,
    ::testing::Values(Route{"NoTerms", false, R"({"day":1,"month":1,"year":1990})", "acceptterms", false},
                      Route{"NoBirthDate", true, std::nullopt, "ageverification", false},
                      Route{"DamagedBirthDate", true, R"({"day":1,"mon)", "ageverification", false},
                      Route{"ThirteenToday", true, R"({"day":27,"month":12,"year":2013})", "menu", true},
                      Route{"ThirteenTomorrow", true, R"({"day":28,"month":12,"year":2013})", "menu", false},
                      Route{"ThirteenNextMonth", true, R"({"day":1,"month":1,"year":2014})", "menu", false},
                      Route{"Grown", true, R"({"day":31,"month":5,"year":1990})", "menu", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleScreen, TallScreenSpreadsThePitchAndLowersTheButton) {
    HarnessOptions options;
    options.windowHeight = 1136;
    GameHarness h(options);
    ASSERT_EQ(h.g().height, 568);
    h.driver().wait(2000);
    engine::DisplayObject& pitch = named(h, "pitch");  // found while it shows, before it fades out
    h.driver().wait(kAppearsAfter + kIntroEnds + 100 - 2000);
    EXPECT_FLOAT_EQ(pitch.y, 334);
    EXPECT_FLOAT_EQ(pitch.height(), 234);
    EXPECT_FLOAT_EQ(named(h, "startButton").y, 464);
    h.shot("title_tall_final");
}
