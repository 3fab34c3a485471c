// The top info area against the computer: the computer's panel with the LED score ticker
// resting over it. Every item of the panel is measured by what it draws against the ticker,
// against its neighbours and against the area, at both screen heights.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "core/led_text.h"
#include "core/timerblock.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "tests/game/match/match_fixture.h"
#include "tests/support/drawn_bounds.h"

using namespace testing_support;
using namespace velmora;

namespace {

struct TopPanelCase {
    const char* name;
    const char* challenge;  // the longest title is the league's
    int home, away;         // 37 and 8 carry the longest names of the team table
};

const TopPanelCase kTopPanelCases[] = {
    {"friendly", "friendly", 4, 11},
    {"league_long_names", "league", 37, 8},
    {"cup", "cup", 8, 37},
};

class TopPanel : public ScreenCase<TopPanelCase> {
protected:
    std::string shotName() const {
        return std::string("match_computer_top_panel_") + which().name + "_" + std::get<0>(GetParam()).name;
    }
};

std::string nameOf(const engine::DisplayObject& o) {
    if (dynamic_cast<const TimerBlock*>(&o)) return "clock";
    if (dynamic_cast<const Stick*>(&o)) return "mini stick";
    if (const auto* text = dynamic_cast<const engine::Text*>(&o)) return '"' + text->text() + '"';
    if (const auto* image = dynamic_cast<const engine::Image*>(&o)) return image->file();
    return "box";
}

// The panel's items as the player reads them. Its plain rectangles (ground, title band and
// rules) lie under everything by design, as does the clock's field of unlit cells: the clock
// counts by its lit digits. Objects placed on one spot (a stick and its glow, the stoppage
// box and its text) make one item.
std::vector<LaidOut> panelItems(const CpuPanel& panel) {
    std::vector<LaidOut> items;
    std::vector<std::pair<float, float>> spots;
    const std::string unlit = ledLetterFile(' ', true);
    for (const auto& child : panel.children()) {
        if (dynamic_cast<const engine::Rect*>(child.get())) continue;
        engine::Bounds box = drawnBounds(*child);
        if (const auto* clock = dynamic_cast<const TimerBlock*>(child.get())) {
            box = engine::kNoBounds;
            for (const auto& cell : clock->children())
                if (const auto* image = dynamic_cast<const engine::Image*>(cell.get()))
                    if (image->file() != unlit) box = engine::unite(box, drawnBounds(*image));
        }
        if (box.empty()) continue;
        const std::pair<float, float> spot{child->x, child->y};
        auto same = std::find(spots.begin(), spots.end(), spot);
        if (same != spots.end()) {
            LaidOut& item = items[static_cast<size_t>(same - spots.begin())];
            item.box = engine::unite(item.box, box);
            item.name += " + " + nameOf(*child);
            continue;
        }
        spots.push_back(spot);
        items.push_back({nameOf(*child), box});
    }
    return items;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, TopPanel,
                         ::testing::Combine(screens(), ::testing::ValuesIn(kTopPanelCases)),
                         caseOnScreenName<TopPanelCase>);

// With the ticker at rest and showing a two-digit score, and the clock and stoppage box at
// their widest (extra time, "+9"), every item of the computer's panel lies within the top
// area, clear of the ticker's LED rows and of every other item.
TEST_P(TopPanel, EveryItemOfTheComputersPanelStaysInSightUnderTheTicker) {
    MatchSetup setup;
    setup.againstCPU = true;
    setup.challenge = which().challenge;
    setup.home = which().home;
    setup.away = which().away;
    velmora::play* play = openMatch(h, setup);
    ASSERT_NE(play, nullptr);
    play->hooks.computerStep = [](double) {};
    kickOff(h, *play);
    ASSERT_TRUE(h.waitUntil([&] { return play->ticker().atRest(); }, 3000));
    play->ticker().refreshTickerScore(10, 10);
    CpuPanel& panel = play->cpuPanel();
    panel.setTimer(120, 0);
    panel.showStoppageTime(9);
    h.driver().frames(1);

    const ScoreTicker& ticker = play->ticker();
    engine::Bounds rows = engine::kNoBounds;
    for (const auto& row : {ticker.blankUpper, ticker.blankLower, ticker.scrolling, ticker.digits})
        rows = engine::unite(rows, drawnBounds(*row));
    ASSERT_FALSE(rows.empty());

    const float W = h.g().width, area = play->state().infoAreaHeight;
    const std::vector<LaidOut> items = panelItems(panel);
    // Title, clock, stoppage box, and per side a name, a stick, an icon and an arrow.
    EXPECT_EQ(items.size(), 11u);
    for (const LaidOut& item : items) {
        EXPECT_TRUE(inside(item.box, {0, 0, W, area})) << item.name << " " << describe(item.box);
        EXPECT_FALSE(overlap(item.box, rows))
            << item.name << " " << describe(item.box) << " under the ticker " << describe(rows);
    }
    for (const std::string& pair : overlaps(items)) ADD_FAILURE() << "overlap: " << pair;
    h.shot(shotName());
}
