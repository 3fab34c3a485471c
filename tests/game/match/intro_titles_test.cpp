// The match's titles at 320 x 480 and 320 x 568: the intro screen's heading for every kind of
// match and every round or cup stage, and the statistics block's title, each measured by what
// it draws against the screen's width and its neighbours.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/display/text.h"
#include "match/intro_screen.h"
#include "match/statistics_block.h"
#include "tests/game/match/match_fixture.h"
#include "tests/support/drawn_bounds.h"

using namespace testing_support;
using namespace velmora;

namespace {

struct Heading {
    const char* challenge;
    int leagueRound, cupRound;
};

// Every title, and every stage line under it: league rounds of one and two digits, each cup
// stage, the friendly's empty line.
const Heading kHeadings[] = {
    {"league", 7, 1}, {"league", 12, 1}, {"cup", 1, 1}, {"cup", 1, 2}, {"cup", 1, 3},      {"cup", 1, 4},
    {"cup", 1, 5},    {"cup", 1, 6},     {"cup", 1, 7}, {"cup", 1, 8}, {"friendly", 1, 1},
};

const engine::Text* namedText(const engine::Group& group, const std::string& name) {
    for (const auto& child : group.children())
        if (child->myName == name) return dynamic_cast<const engine::Text*>(child.get());
    return nullptr;
}

class IntroTitles : public ::testing::TestWithParam<Screen> {
protected:
    IntroTitles() : h(options()) {}
    static HarnessOptions options() {
        HarnessOptions o;
        o.windowHeight = GetParam().windowHeight;
        return o;
    }
    GameHarness h;
};

struct IntroShot {
    const char* name;
    Heading heading;
};

// The longest title, the longest stage line, and the friendly.
const IntroShot kIntroShots[] = {
    {"league", {"league", 12, 1}},
    {"cup", {"cup", 1, 1}},
    {"friendly", {"friendly", 1, 1}},
};

class IntroScreens : public ScreenCase<IntroShot> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, IntroTitles, screens(), screenName);
INSTANTIATE_TEST_SUITE_P(Screens, IntroScreens,
                         ::testing::Combine(screens(), ::testing::ValuesIn(kIntroShots)),
                         caseOnScreenName<IntroShot>);

// Each heading's title and stage line lie within the screen's width on the top band, apart
// from each other, and every title is drawn at one size.
TEST_P(IntroTitles, EveryHeadingFitsTheWidthAtOneSize) {
    const Globals& g = h.g();
    const teamRecord& home = g.globalTeamsData.at(4);
    const teamRecord& away = g.globalTeamsData.at(11);
    const engine::Bounds band{0, 0, g.width, 80};
    std::set<float> titleSizes, stageSizes;
    for (const Heading& heading : kHeadings) {
        SCOPED_TRACE(std::string(heading.challenge) + " league round " + std::to_string(heading.leagueRound) +
                     " cup round " + std::to_string(heading.cupRound));
        const engine::GroupRef intro =
            createIntroScreen(g, {home, away, false, "MEDIUM", "MEDIUM", heading.challenge,
                                  heading.leagueRound, heading.cupRound});
        const engine::Text* title = namedText(*intro, "introTitle");
        const engine::Text* stage = namedText(*intro, "introStageLine");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(stage, nullptr);
        const engine::Bounds titleBox = drawnBounds(*title), stageBox = drawnBounds(*stage);
        EXPECT_TRUE(inside(titleBox, band)) << title->text() << " " << describe(titleBox);
        titleSizes.insert(title->size());
        if (!stage->text().empty()) {
            EXPECT_TRUE(inside(stageBox, band)) << stage->text() << " " << describe(stageBox);
            EXPECT_FALSE(overlap(titleBox, stageBox)) << describe(titleBox) << " / " << describe(stageBox);
            stageSizes.insert(stage->size());
        }
    }
    EXPECT_EQ(titleSizes.size(), 1u);
    EXPECT_EQ(stageSizes.size(), 1u);
}

// "M A T C H   S T A T I S T I C S" stays within its panel, whose edges stay on the screen.
TEST_P(IntroTitles, TheStatisticsTitleFitsItsPanel) {
    const Globals& g = h.g();
    StatisticsBlock block(g, g.globalTeamsData.at(4), g.globalTeamsData.at(11), true);
    const engine::DisplayObject& panel = *block.child(1);
    const engine::Bounds panelBox = drawnBounds(panel);
    EXPECT_TRUE(inside(panelBox, {0, 0, g.width, g.height})) << describe(panelBox);
    bool seen = false;
    for (const auto& child : block.children())
        if (const auto* text = dynamic_cast<const engine::Text*>(child.get());
            text && text->text() == "M A T C H   S T A T I S T I C S") {
            seen = true;
            EXPECT_TRUE(inside(drawnBounds(*text), panelBox)) << describe(drawnBounds(*text));
        }
    EXPECT_TRUE(seen);
}

// The intro as the match scene shows it, for each kind of match.
TEST_P(IntroScreens, TheHeadingStandsWithinTheScreen) {
    const auto& [screen, shot] = GetParam();
    h.g().globalLeagueRound = shot.heading.leagueRound;
    h.g().globalCupRound = shot.heading.cupRound;
    MatchSetup setup;
    setup.challenge = shot.heading.challenge;
    velmora::play* play = openMatch(h, setup);
    ASSERT_NE(play, nullptr);
    const engine::Text* title = namedText(play->intro(), "introTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), introTitle(shot.heading.challenge));
    EXPECT_TRUE(inside(drawnBounds(*title), {0, 0, h.g().width, h.g().height}))
        << describe(drawnBounds(*title));
    h.shot(std::string("match_intro_") + shot.name + "_" + screen.name);
}
