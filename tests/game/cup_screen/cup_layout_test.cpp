// The cup screen's tables, chart and lists with the widest names of the team table and the
// widest values the rules give, measured as drawn: every line from left to right with each
// piece clear of the next, every score clear of the flags, every "P" beside the team it marks;
// at both screen heights, with screenshots.

#include <gtest/gtest.h>

#include "tests/game/cup_screen/cup_driver.h"
#include "tests/support/layout_checks.h"

using namespace velmora;
using namespace cup_test;
using testing_support::distance;
using testing_support::expectLeftToRight;
using testing_support::framePiece;
using testing_support::inked;
using testing_support::overlaps;
using testing_support::Piece;
using testing_support::piece;

namespace {

// The whole cup played, then every team and record on the widest values: group counters of
// three matches with three-digit goals either way, six-digit manager totals, two-digit scores
// in every match, every knockout match level after extra time and won on penalties, by the
// home and the away side by turns.
void widestCup(Globals& g) {
    // The slots alternate, so odd ones get 999 goals for and 100 against, a difference of +899,
    // and even ones the reverse, -899. The other counters agree with each other: one win, one draw
    // and one loss make three matches and 4 points.
    for (const auto& [slot, id] : g.globalTeamArray) {
        teamRecord& t = g.globalTeamsData.at(id);
        const bool ahead = slot % 2 == 1;
        t.M = 3, t.W = 1, t.D = 1, t.L = 1, t.P = 4;
        t.Gf = ahead ? 999 : 100;
        t.Ga = ahead ? 100 : 999;
        t.Gd = t.Gf - t.Ga;
        t.managerPoint = 999999;
    }
    for (auto& [m, r] : g.globalMatchResults) {
        // Matches below 49 are group matches: they get 98 : 99 and skip the knockout fields.
        if (m < 49) {
            r.homeTeam90minScore = 98, r.awayTeam90minScore = 99;
            continue;
        }
        // Level after 90 minutes and again in extra time, so 98 + 1 gives 99 on both sides and
        // only `winner` decides the match. An odd match ID goes to the home side, so match 79, the
        // final, is won by side 1.
        r.homeTeam90minScore = r.awayTeam90minScore = 98;
        r.homeTeamExtraTimeScore = r.awayTeamExtraTimeScore = 1;
        r.winner = m % 2 == 1 ? 1 : 2;
    }
}

// The icon a display has placed at a content point.
const engine::Image* iconAt(CupPools& pools, engine::Vec2 at) {
    // Icons live in one shared pool, so the one a view is using is found by its position. Both
    // variants of each control number are tried, parked or hidden ones are passed over, and half a
    // unit of slack on each axis allows for rounding.
    for (int k = 1; k <= kControlIcons; ++k)
        for (bool cpu : {true, false}) {
            const engine::Image* icon = pools.icon(k, cpu);
            if (icon && icon->isVisible && !CupPools::isParked(*icon) && std::abs(icon->x - at.x) < 0.5f &&
                std::abs(icon->y - at.y) < 0.5f)
                return icon;
        }
    return nullptr;
}

// Every flag the pools show.
std::vector<engine::Bounds> shownFlags(const Globals& g, CupPools& pools) {
    std::vector<engine::Bounds> flags;
    // The set index runs from 0 up to and including `kKnockoutFlagSets`, since a team can have a
    // flag in each set. A set without an image for the team returns null and is skipped.
    for (const auto& [slot, id] : g.globalTeamArray)
        for (int set = 0; set <= kKnockoutFlagSets; ++set) {
            const engine::Image* f = pools.flag(id, set);
            if (f && f->isVisible && !CupPools::isParked(*f)) flags.push_back(f->contentBounds());
        }
    return flags;
}

// Checks both tables of the group page on view, so the caller has to turn the pages. A failed
// ASSERT here leaves only this function, and the caller goes on.
void expectGroupTablesClear(velmora::cup& cup, const std::string& where) {
    for (int which = 0; which < 2; ++which) {
        GroupTable& t = cup.groupTable(which);
        // Two groups to a page: page 1, second table gives 2 * 1 + 1 + 1 = group 4.
        const std::string table = where + " group " + std::to_string(2 * cup.groupPageOnView() + which + 1);
        std::vector<Piece> heading = {piece("heading", t.heading())};
        for (int c = 0; c < GroupTable::kColumns; ++c)
            heading.push_back(piece("title " + std::to_string(c), t.columnTitle(c)));
        expectLeftToRight(heading, table);
        for (int i = 1; i <= GroupTable::kRows; ++i) {
            std::vector<Piece> line = {piece("number", t.number(i)), piece("name", t.name(i)),
                                       framePiece("flag", t.frame(i))};
            for (int c = 0; c < GroupTable::kColumns; ++c)
                line.push_back(piece("column " + std::to_string(c), t.counter(i, c)));
            // A row may have no arrow, in which case the pieces on either side of its place are
            // compared directly.
            if (const engine::Image* arrow = t.arrowImage(i)) line.push_back(piece("arrow", *arrow));
            const engine::Image* icon = iconAt(cup.pools(), t.iconPoint(i));
            ASSERT_NE(icon, nullptr) << table << " row " << i;
            line.push_back(piece("icon", *icon));
            expectLeftToRight(line, table + " row " + std::to_string(i));
        }
    }
}

// The icons on show whose centre stands level with a line, by their side of the middle.
std::pair<const engine::Image*, const engine::Image*> iconsOnLine(CupPools& pools,
                                                                  const engine::Bounds& middle) {
    // Stays null on a side where no icon stands level with the line; the caller then leaves that
    // piece out.
    std::pair<const engine::Image*, const engine::Image*> found{nullptr, nullptr};
    const float x = (middle.xMin + middle.xMax) / 2, y = (middle.yMin + middle.yMax) / 2;
    for (int k = 1; k <= kControlIcons; ++k)
        for (bool cpu : {true, false}) {
            const engine::Image* icon = pools.icon(k, cpu);
            if (!icon || !icon->isVisible || CupPools::isParked(*icon)) continue;
            const engine::Bounds b = icon->contentBounds();
            // Icons of other rows are ruled out here by height: the centres may differ by at most
            // one unit. What is left goes to `first` when its centre is left of the middle,
            // otherwise to `second`.
            if (std::abs((b.yMin + b.yMax) / 2 - y) > 1) continue;
            ((b.xMin + b.xMax) / 2 < x ? found.first : found.second) = icon;
        }
    return found;
}

void expectFixturesPageClear(velmora::cup& cup, const std::string& where) {
    FixturesList& list = cup.fixtures();
    const std::string page = where + " page " + list.title().text();
    // Rows fill from the top, so the loop stops at the first one not shown.
    for (int i = 1; i <= list.rowCount() && list.rowShown(i); ++i) {
        const auto [homeIcon, awayIcon] = iconsOnLine(cup.pools(), list.colon(i).contentBounds());
        std::vector<Piece> line;
        if (homeIcon) line.push_back(piece("home icon", *homeIcon));
        for (int side = 1; side <= 2; ++side) {
            // Each half is collected from the outside in: name, flag, "P", score. The away half is
            // then reversed, so the full line reads home icon, name, flag, P, score, colon, score,
            // P, flag, name, away icon.
            std::vector<Piece> half;
            const std::string s = side == 1 ? "home " : "away ";
            half.push_back(piece(s + "name", list.name(i, side)));
            half.push_back(framePiece(s + "flag", list.frame(i, side)));
            // The "P" and the score join the line only when the match has them; an undecided match
            // has an empty score text.
            if (list.pen(i, side).isVisible) half.push_back(piece(s + "P", list.pen(i, side)));
            if (!list.score(i, side).text().empty()) half.push_back(piece(s + "score", list.score(i, side)));
            if (side == 2) std::reverse(half.begin(), half.end());
            line.insert(line.end(), half.begin(), half.end());
            if (side == 1) line.push_back(piece("colon", list.colon(i)));
        }
        if (awayIcon) line.push_back(piece("away icon", *awayIcon));
        expectLeftToRight(line, page + " row " + std::to_string(i));
    }
}

// Compares pieces by overlap instead of by order, because the chart's texts are spread over the
// screen and form no single line.
void expectChartClear(const Globals& g, velmora::cup& cup, const std::string& where) {
    KnockoutChart& chart = cup.chart();
    const std::vector<engine::Bounds> flags = shownFlags(g, cup.pools());
    // Every score, colon and "P", and the final's names, which stand level with its flags; the
    // other names stand above or below their boxes.
    std::vector<std::pair<std::string, engine::Bounds>> texts, names;
    for (int s = 1; s <= kChartSlots; ++s) {
        if (!chart.slotShown(s)) continue;
        const std::string slot = "slot " + std::to_string(s);
        (chartSlot(s).round == 5 ? texts : names).push_back({slot + " name", inked(chart.name(s))});
        if (chart.score(s).isVisible) texts.push_back({slot + " score", inked(chart.score(s))});
        if (chart.pen(s).isVisible) texts.push_back({slot + " P", inked(chart.pen(s))});
        const ChartSlot at = chartSlot(s);
        // The two slots of a match share one colon, so it is added from side 1 only; adding it
        // twice would make it overlap itself.
        if (at.side == 1 && chart.colon(at.matchID).isVisible)
            texts.push_back({slot + " colon", inked(chart.colon(at.matchID))});
    }
    // Starting `b` at `a + 1` tests each pair of texts once and never a text with itself. The
    // names in `names` are held against the texts only, not against flags or each other.
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (const engine::Bounds& f : flags)
            EXPECT_FALSE(overlaps(texts[a].second, f)) << where << ": " << texts[a].first << " under a flag";
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            EXPECT_FALSE(overlaps(texts[a].second, texts[b].second))
                << where << ": " << texts[a].first << " runs into " << texts[b].first;
        for (const auto& [name, box] : names)
            EXPECT_FALSE(overlaps(texts[a].second, box))
                << where << ": " << texts[a].first << " runs into " << name;
    }
    // Each "P" stands beside its own team's box, nearer it than the other team's.
    for (int s = 1; s <= kChartSlots; ++s) {
        if (!chart.slotShown(s) || !chart.pen(s).isVisible) continue;
        // The two slots of a match are neighbours with side 1 first, so slot 61 is paired with 62
        // and 62 with 61.
        const int other = chartSlot(s).side == 1 ? s + 1 : s - 1;
        const engine::Bounds pen = inked(chart.pen(s));
        const float own = distance(pen, chart.box(s).contentBounds());
        // Two conditions together: the "P" is within 3 units of its own box, and strictly closer
        // to it than to the opponent's, so a "P" midway between the boxes fails.
        EXPECT_LE(own, 3) << where << ": slot " << s << "'s P";
        EXPECT_LT(own, distance(pen, chart.box(other).contentBounds())) << where << ": slot " << s << "'s P";
    }
    // The winner's trophy beside the final, clear of its name and flags.
    const engine::Image& trophy = cup.winner().trophy();
    if (trophy.isVisible) {
        // Slots 61 and 62 are the two sides of the final.
        for (int s : {61, 62}) EXPECT_FALSE(overlaps(trophy.contentBounds(), inked(chart.name(s)))) << where;
        for (const engine::Bounds& f : flags) EXPECT_FALSE(overlaps(trophy.contentBounds(), f)) << where;
    }
}

void expectManagersClear(velmora::cup& cup, int teams, const std::string& where) {
    ManagerPointsList& list = cup.managers();
    for (int row = 1; row <= teams; ++row) {
        // Rows out of view are skipped without ending the loop, since a scrolled list can start
        // below row 1.
        if (!list.rowShown(row)) continue;
        std::vector<Piece> line = {piece("rank", list.rank(row)),           piece("name", list.name(row)),
                                   framePiece("flag", list.flagFrame(row)), piece("stars", list.stars(row)),
                                   piece("aim", list.aimShown(row)),        piece("points", list.points(row)),
                                   piece("icon", list.iconShown(row))};
        // When the slider is shown its track is the rightmost piece, so the icons must end before
        // it.
        if (cup.slider().isVisible) line.push_back(piece("slider", cup.slider().track()));
        expectLeftToRight(line, where + " managers row " + std::to_string(row));
    }
}

// One run of the test: the cup's format, the window it is shown in and whether it leaves
// screenshots.
struct LayoutCase {
    int teams;
    bool groups;
    // The screenshot names carry half this value: 960 goes with `_480` and 1136 with `_568`.
    int windowHeight;
    const char* shots;  // screenshots under this name, none when empty
};

class CupLayout : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

// The order matters: the undecided final is checked before any match, then the whole cup is
// simulated, and only then are the records overwritten, as booking a match afterwards would change
// them again. Each view is opened after that and measured.
TEST_P(CupLayout, WidestValuesAndNamesStayClearOfTheirNeighbours) {
    const LayoutCase c = GetParam();
    const std::string where = std::to_string(c.teams) + (c.groups ? " with groups" : " knockout") +
                              ", window " + std::to_string(c.windowHeight);
    testing_support::HarnessOptions options;
    options.windowHeight = c.windowHeight;
    GameHarness h(options);
    // One team ID per place in the cup, handed to `enterCup` so that the widest names are the ones
    // on show.
    const std::vector<int> ids = testing_support::widestNames(h.g(), testing_support::offeredTeams(),
                                                              static_cast<std::size_t>(c.teams), 13);
    velmora::cup* cup = enterCup(h, c.teams, c.groups, {}, ids);
    ASSERT_NE(cup, nullptr);
    Globals& g = h.g();
    auto shot = [&](const std::string& view) {
        if (*c.shots) h.shot(std::string(c.shots) + "_" + view);
    };

    // Before any match the final's page has the placeholder's long name on both sides.
    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    while (cup->fixtures().title().text() != "Final") ASSERT_TRUE(press(h, "penalty_buttons_right"));
    EXPECT_EQ(cup->fixtures().name(1, 1).text(), g.globalTeamsData.at(75).shortName2);
    expectFixturesPageClear(*cup, where + " undecided");

    playSimulated(h, g.globalTotalNumberOfCupMatches);
    ASSERT_EQ(g.globalMatchesPlayedInTheCup, g.globalTotalNumberOfCupMatches);
    widestCup(g);
    // The records were changed without the screen being told, so the manager list is refreshed by
    // hand; the expected "999999" further down depends on it.
    cup->managers().refreshManagerPoints();
    h.driver().wait(700);

    if (c.groups) {
        ASSERT_TRUE(press(h, "submenu_buttons_group tables"));
        // Column 6 is the goal difference. Which team leads the first table depends on the slots,
        // so either sign is accepted.
        const std::string gd = cup->groupTable(0).counter(1, 6).text();
        EXPECT_TRUE(gd == "+899" || gd == "-899") << gd;
        // Eight teams fill a page: 8 teams give one page, 16 give two and 32 give four.
        for (int page = 0; page < std::max(1, c.teams / 8); ++page) {
            expectGroupTablesClear(*cup, where);
            if (page == 0) shot("groups");
            // With one page there is nothing to turn. With more, the button is pressed after the
            // last page too, and that press has to succeed as well.
            if (c.teams > 8) {
                ASSERT_TRUE(press(h, "penalty_buttons_right"));
            }
        }
    }
    ASSERT_TRUE(press(h, "submenu_buttons_knockout chart"));
    h.driver().wait(100);
    EXPECT_TRUE(cup->chart().pen(61).isVisible);  // the final won on penalties by the home side
    // The chart shows the sum of 90 minutes and extra time, 98 + 1.
    EXPECT_EQ(cup->chart().score(61).text(), "99");
    expectChartClear(g, *cup, where);
    shot("knockout");

    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    const int pages = g.globalNumberOfEventRounds;
    bool listShot = false;
    for (int p = 0; p < pages; ++p) {
        expectFixturesPageClear(*cup, where);
        const bool final = cup->fixtures().title().text() == "Final";
        if (final) shot("fixtures_final");
        // Only the first page other than the final's is photographed, while every page visited is
        // measured.
        if (!final && !listShot) {
            shot("fixtures");
            listShot = true;
        }
        ASSERT_TRUE(press(h, "penalty_buttons_right"));
    }

    ASSERT_TRUE(press(h, "submenu_buttons_manager points"));
    EXPECT_EQ(cup->managers().pointsText(1), "999999");
    expectManagersClear(*cup, c.teams, where);
    shot("managers");
}

// The smallest cup with groups and the largest knockout run at both heights with screenshots; the
// last two cases are measured only.
INSTANTIATE_TEST_SUITE_P(Formats, CupLayout,
                         ::testing::Values(LayoutCase{8, true, 960, "cup_widest_8_groups_480"},
                                           LayoutCase{8, true, 1136, "cup_widest_8_groups_568"},
                                           LayoutCase{32, false, 960, "cup_widest_32_knockout_480"},
                                           LayoutCase{32, false, 1136, "cup_widest_32_knockout_568"},
                                           LayoutCase{16, true, 1136, ""}, LayoutCase{8, false, 960, ""}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so the first case becomes `8Groups960`, without the spaces
                             // and comma of `where`.
                             const LayoutCase& c = info.param;
                             return std::to_string(c.teams) + (c.groups ? "Groups" : "Knockout") +
                                    std::to_string(c.windowHeight);
                         });
