/*
 * Checks the arithmetic of cups and leagues: which matches are played in which order, the page
 * that shows each, its group and its round. A cup plan is looked up by team count and by whether
 * there are groups, and its match IDs come from one numbering that the cups share. The league
 * functions work from the team count and the kind of round robin.
 */
#include "core/event_formats.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace velmora;

namespace {

// Both ends are included, so range(73, 79) has seven numbers; last must not be below first - 1, as
// the size would then wrap round to a huge value.
std::vector<int> range(int first, int last) {
    std::vector<int> v(static_cast<std::size_t>(last - first + 1));
    std::iota(v.begin(), v.end(), first);
    return v;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The plan expected for one pair of teams and groups: total is the number of matches, first the
// lowest match ID.
struct FormatCase {
    const char* name;
    int teams;
    bool groups;
    int total, first;
    std::vector<CupPage> pages;
    std::vector<int> playOrder;
};

const std::string dash = "\u2013";

}  // namespace

class CupFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CupFormats, TotalsPagesAndPlayOrder) {
    const FormatCase& c = GetParam();
    const CupPlan& plan = cupPlan(c.teams, c.groups);
    EXPECT_EQ(plan.total, c.total);
    EXPECT_EQ(plan.firstMatchID, c.first);
    // The loop indexes both page lists, so a different length has to end the test here.
    ASSERT_EQ(plan.pages.size(), c.pages.size());
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
        EXPECT_EQ(plan.pages[p].name, c.pages[p].name);
        EXPECT_EQ(plan.pages[p].firstMatchID, c.pages[p].firstMatchID) << c.pages[p].name;
        EXPECT_EQ(plan.pages[p].count, c.pages[p].count) << c.pages[p].name;
    }
    EXPECT_EQ(plan.playOrder, c.playOrder);
    // Each played match's page holds it; group matches know their group.
    ASSERT_EQ(plan.pageOfMatch.size(), plan.playOrder.size());
    for (std::size_t i = 0; i < plan.playOrder.size(); ++i) {
        // Page numbers start at 1, hence the - 1. In Groups8 the fifth match played has ID 17 and
        // belongs to page 2, which holds 17 to 20.
        const CupPage& page = plan.pages[static_cast<std::size_t>(plan.pageOfMatch[i] - 1)];
        EXPECT_GE(plan.playOrder[i], page.firstMatchID);
        EXPECT_LT(plan.playOrder[i], page.firstMatchID + page.count);
    }
    // Four teams make a group with six matches: 8 teams give 12 entries, 32 give 48. A knockout
    // cup has none.
    EXPECT_EQ(plan.groupOfMatch.size(), c.groups ? static_cast<std::size_t>(c.teams / 4 * 6) : 0u);
}

// Each stage has a fixed range of match IDs, and a cup uses the part it needs. Matchdays start at
// 1, 17 and 33, and the knockout stages at 49, 65, 73, 77 and 79, so Groups8 jumps from 4 to 17
// and from 36 to 77. Its total is 12 group matches plus 3, that is 15.
INSTANTIATE_TEST_SUITE_P(
    AllSix, CupFormats,
    ::testing::Values(
        FormatCase{"Groups8",
                   8,
                   true,
                   15,
                   1,
                   {{"Group Round 1", 1, 4},
                    {"Group Round 2", 17, 4},
                    {"Group Round 3", 33, 4},
                    {"Semi Finals", 77, 2},
                    {"Final", 79, 1}},
                   {1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 77, 78, 79}},
        FormatCase{"Groups16",
                   16,
                   true,
                   31,
                   1,
                   {{"Group Round 1", 1, 8},
                    {"Group Round 2", 17, 8},
                    {"Group Round 3", 33, 8},
                    {"Quarter Finals", 73, 4},
                    {"Semi Finals", 77, 2},
                    {"Final", 79, 1}},
                   concat({range(1, 8), range(17, 24), range(33, 40), range(73, 79)})},
        FormatCase{"Groups32",
                   32,
                   true,
                   63,
                   1,
                   {{"Group Round 1  (A " + dash + " D)", 1, 8},
                    {"Group Round 1  (E " + dash + " H)", 9, 8},
                    {"Group Round 2  (A " + dash + " D)", 17, 8},
                    {"Group Round 2  (E " + dash + " H)", 25, 8},
                    {"Group Round 3  (A " + dash + " D)", 33, 8},
                    {"Group Round 3  (E " + dash + " H)", 41, 8},
                    {"Round of 16", 65, 8},
                    {"Quarter Finals", 73, 4},
                    {"Semi Finals", 77, 2},
                    {"Final", 79, 1}},
                   concat({range(1, 48), range(65, 79)})},
        FormatCase{"Knockout8",
                   8,
                   false,
                   7,
                   73,
                   {{"Quarter Finals", 73, 4}, {"Semi Finals", 77, 2}, {"Final", 79, 1}},
                   range(73, 79)},
        FormatCase{
            "Knockout16",
            16,
            false,
            15,
            65,
            {{"Round of 16", 65, 8}, {"Quarter Finals", 73, 4}, {"Semi Finals", 77, 2}, {"Final", 79, 1}},
            range(65, 79)},
        FormatCase{"Knockout32",
                   32,
                   false,
                   31,
                   49,
                   {{"Round of 32  (1 " + dash + " 16)", 49, 8},
                    {"Round of 32  (17 " + dash + " 32)", 57, 8},
                    {"Round of 16", 65, 8},
                    {"Quarter Finals", 73, 4},
                    {"Semi Finals", 77, 2},
                    {"Final", 79, 1}},
                   range(49, 79)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CupFormats, GroupOfMatchRunsThroughTheGroupsEachMatchday) {
    const CupPlan& eight = cupPlan(8, true);
    EXPECT_EQ(std::vector<int>(eight.groupOfMatch.begin(), eight.groupOfMatch.begin() + 4),
              (std::vector<int>{1, 1, 2, 2}));
    const CupPlan& big = cupPlan(32, true);
    // A matchday has 16 matches, two for each of the 8 groups: index 21 is i = 5 on the second day
    // and gives group 3.
    for (int d = 0; d < 3; ++d) {
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(big.groupOfMatch[static_cast<std::size_t>(16 * d + i)], i / 2 + 1);
    }
}

// A total of 0 marks a format that has no plan.
TEST(CupFormats, UnknownFormatsHaveNoPlan) {
    EXPECT_EQ(cupPlan(4, true).total, 0);
    EXPECT_EQ(cupPlan(0, false).total, 0);
    EXPECT_FALSE(isCupFormat(12, true));
    EXPECT_TRUE(isCupFormat(8, false));
}

TEST(CupFormats, StageOfAMatchID) {
    // The first and last ID of each round are tried, and 0 and 80 just outside, which give round
    // 0.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {16, 1}, {17, 2}, {32, 2}, {33, 3},
                                         {48, 3}, {49, 4}, {64, 4}, {65, 5}, {72, 5}, {73, 6},
                                         {76, 6}, {77, 7}, {78, 7}, {79, 8}, {80, 0}};
    for (auto [id, round] : cases) EXPECT_EQ(cupRoundOfMatch(id), round) << id;
    // Group of a group match: ceil(m / 2) within each matchday.
    const std::pair<int, int> groups[] = {{1, 1},  {2, 1},  {3, 2},  {16, 8},
                                          {17, 1}, {35, 2}, {48, 8}, {49, 0}};
    // 35 is the third match of its matchday, and ceil(3 / 2) gives group 2; 49 is a knockout match
    // and gets 0.
    for (auto [id, group] : groups) EXPECT_EQ(groupOfGroupMatch(id), group) << id;
}

TEST(LeagueFormats, RoundsAndMatches) {
    struct Case {
        int teams;
        const char* roundRobin;
        int rounds, matches;
    };
    // Single play gives teams - 1 rounds of teams / 2 matches: 8 teams play 7 rounds of 4, which
    // is 28, and double play twice that. An unknown team count or kind gives 0.
    const Case cases[] = {{4, "single", 3, 6},   {4, "double", 6, 12},    {8, "single", 7, 28},
                          {8, "double", 14, 56}, {16, "single", 15, 120}, {16, "double", 30, 240},
                          {6, "single", 0, 0},   {8, "triple", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(leagueRoundCount(c.teams, c.roundRobin), c.rounds) << c.teams << c.roundRobin;
        EXPECT_EQ(leagueMatchCount(c.teams, c.roundRobin), c.matches) << c.teams << c.roundRobin;
    }
    // Sixteen teams play 8 matches a round, so round 14 ends with match 112 and 113 opens round
    // 15.
    EXPECT_EQ(leagueRoundOfMatch(16, 113), 15);
    EXPECT_EQ(leagueRoundOfMatch(16, 240), 30);
    EXPECT_EQ(leagueRoundOfMatch(4, 3), 2);
}
