// The displays the cup and league screens share: the striped table panel of every table and
// list, and the last-match result block in its cup and league forms (texts, visibility, slides
// on the virtual clock, a discard while a fill is pending).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/chrome.h"
#include "engine/display/text.h"
#include "tests/game/blocks/blocks_scene.h"
#include "tournament/result_block.h"
#include "tournament/striped_panel.h"

using namespace velmora;

namespace {

// Checks the striped table panel and the last-match result block, from bare geometry and texts up
// to slides played in a scene. The plain tests need only a Globals: they create panels, turn match
// values into texts and ask the visibility rules directly. The fixture tests put objects into a
// scene's view and let the virtual clock run in frames, because fills and slides happen only as
// that clock moves. An object counts as shown only if its flag is set and its alpha is above
// almost zero, so a faded-out part counts as hidden.
bool shown(const engine::DisplayObject& o) {
    return o.isVisible && o.alpha > 0.001f;
}

}  // namespace

// Every panel the two screens use, and the edge cases of one and five rows.
TEST(TablePanel, GeometryOfEveryPanelInUse) {
    Globals g;
    const struct {
        const char* owner;
        int rows;
        float h, w, e;
    } cases[] = {
        {"cup group table", 4, 17, 308, 0},
        {"cup fixtures, 8 rows", 8, 18, 308, 20},
        {"cup fixtures, 4 rows", 4, 18, 308, 20},
        {"cup fixtures, 2 rows", 2, 18, 308, 20},
        {"cup fixtures, 1 row", 1, 18, 308, 20},
        {"cup managers, 8 teams", 8, 17, 288, 0},
        {"cup managers, 16+", 16, 14, 288, 0},
        {"league table, 8", 8, 17, 308, 0},
        {"league table, 16", 16, 14, 308, 0},
        {"league fixtures, 16", 8, 18, 308, 20},
        {"five rows", 5, 17, 308, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        auto panel = createTablePanel(g, c.rows, c.h, c.w, c.e);
        const float l = static_cast<float>(c.rows);
        // Four rows of 17 give 17 * 6 / 2 = 51. Five rows give 59.5, rounded up to 60: the one
        // case here where the ceiling acts, which moves the body half a unit down and uses up the
        // whole tolerance below.
        const float centre = std::ceil(c.h * (l + 2) / 2 - c.e / 2);
        EXPECT_FLOAT_EQ(panel->frame().width(), c.w);
        // Frame and body share a centre and the frame is 2 higher, so it reaches 1 beyond the body
        // at top and bottom: 87 against 85 for four rows of 17.
        EXPECT_FLOAT_EQ(panel->frame().height(), c.h * (l + 1) + 2 + c.e);
        EXPECT_FLOAT_EQ(panel->frame().y, centre);
        EXPECT_FLOAT_EQ(panel->body().height(), c.h * (l + 1) + c.e);
        EXPECT_FLOAT_EQ(panel->body().y, centre);
        // The extra height lies above the heading line, which is centred at h; the body ends
        // under row L (a ceiling of half a unit at most).
        EXPECT_NEAR(panel->body().y - panel->body().height() / 2, c.h / 2 - c.e, 0.5f);
        EXPECT_NEAR(panel->body().y + panel->body().height() / 2, panel->rowY(c.rows) + c.h / 2, 0.5f);
        // The odd rows carry the stripes, so the division rounds up: four rows have 2, five have 3
        // and a single row has 1. The loop indexes by this count, hence the assertion.
        ASSERT_EQ(panel->stripes().size(), static_cast<std::size_t>((c.rows + 1) / 2));
        for (std::size_t k = 0; k < panel->stripes().size(); ++k) {
            const engine::Rect& stripe = *panel->stripes()[k];
            EXPECT_FLOAT_EQ(stripe.y, panel->rowY(static_cast<int>(2 * k + 1)));  // rows 1, 3, 5, ...
            EXPECT_FLOAT_EQ(stripe.width(), c.w - 2);
            EXPECT_FLOAT_EQ(stripe.height(), c.h);
        }
    }
}

TEST(TablePanel, FrameOutlinesAndBodyDarkensByMultiplying) {
    Globals g;
    // Two colours without a common component, so a part painted with the wrong one fails. Both
    // have alpha 1, which shows that the body's 0.5 and the stripes' 0.25 are set by the panel.
    g.Colour6 = {0.2f, 0.3f, 0.4f, 1};
    g.Colour7 = {0.5f, 0.6f, 0.7f, 1};
    auto panel = createTablePanel(g, 4, 17, 308);
    EXPECT_EQ(panel->frame().fill.kind, engine::Paint::Kind::None);
    EXPECT_FLOAT_EQ(panel->frame().strokeWidth, 2);
    EXPECT_EQ(panel->frame().strokeColor, g.Colour6);
    EXPECT_EQ(panel->frame().blendMode, engine::BlendMode::Multiply);
    EXPECT_EQ(panel->body().fill.color, (engine::Color{0.2f, 0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(panel->body().blendMode, engine::BlendMode::Multiply);
    EXPECT_FLOAT_EQ(panel->frame().cornerRadius, 5);
    EXPECT_EQ(panel->stripes()[0]->fill.color, (engine::Color{0.5f, 0.6f, 0.7f, 0.25f}));
}

TEST(ResultBlockTexts, CupFormByHowTheMatchWasDecided) {
    // The home team has ID 10 and the away team 20, so the winner argument picks the side by ID.
    // The penalty goals come last in the values, after the winner.
    auto knockout = [](int h, int a, int eh, int ea, int ph, int pa, int winner) {
        return CupLastMatch{"Home", "Away", h, a, "Knockout", eh, ea, 10, 20, winner, ph, pa};
    };
    // The texts: names, scores, then the lines under them.
    auto texts = [](std::string home, std::string away, bool raised = false, bool afterExtraTime = false,
                    std::string homePenalties = "", std::string awayPenalties = "", int penWinner = 0) {
        ResultBlockTexts t;
        t.homeName = "Home";
        t.awayName = "Away";
        t.homeScore = std::move(home);
        t.awayScore = std::move(away);
        t.raised = raised;
        t.afterExtraTime = afterExtraTime;
        // There is no argument for the penalties flag: it follows from a home penalty text being
        // given.
        t.penalties = !homePenalties.empty();
        t.homePenalties = std::move(homePenalties);
        t.awayPenalties = std::move(awayPenalties);
        t.homePen = penWinner == 1;
        t.awayPen = penWinner == 2;
        return t;
    };
    // With extra time the large figure is the total and the bracket holds regular time on the
    // outer side: 1:1 and then 1:0 reads "(1)  2" and "1  (1)". After a shoot-out the extra-time
    // line gives way to the penalties, and the side that won is marked.
    const struct {
        const char* name;
        CupLastMatch values;
        ResultBlockTexts texts;
    } cases[] = {
        {"group draw", {"Home", "Away", 2, 2, "Group"}, texts("2", "2")},
        // A simulated group match draws extra time too; only the regular time is shown.
        {"group draw with extra goals",
         {"Home", "Away", 1, 1, "Group", 2, 0, 10, 20, 10, 5, 4},
         texts("1", "1")},
        {"knockout in regular time", knockout(2, 0, 0, 0, 0, 0, 10), texts("2", "0")},
        {"after extra time", knockout(1, 1, 1, 0, 0, 0, 10), texts("(1)  2", "1  (1)", true, true)},
        {"shoot-out won away", knockout(1, 1, 1, 1, 4, 5, 20),
         texts("(1)  2", "2  (1)", true, false, "4", "5", 2)},
        {"shoot-out won at home", knockout(0, 0, 0, 0, 3, 2, 10),
         texts("(0)  0", "0  (0)", true, false, "3", "2", 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(cupResultBlockTexts(c.values), c.texts) << c.name;
}

TEST(ResultBlockVisibility, ByFormatMatchAndView) {
    Globals g;
    // The match ID names the match to come, so on a format's first match there is no result to
    // show. That is 1 with groups, and without them 73 for 8 teams, 65 for 16 and 49 for 32. Match
    // 49 of a 32-team cup with groups is not the first and shows the block.
    const struct {
        int teams;
        bool groups;
        int matchID;
        const char* view;
        bool shown;
    } cases[] = {
        {8, true, 1, "groups", false},      {8, true, 2, "groups", true},
        {32, true, 49, "knockout", true},   {32, true, 1, "managers", false},
        {8, false, 73, "knockout", false},  {8, false, 74, "knockout", true},
        {16, false, 65, "fixtures", false}, {16, false, 66, "knockout", true},
        {32, false, 49, "managers", false}, {32, false, 50, "managers", true},
        {32, false, 50, "fixtures", true},  {32, false, 79, "knockout", false},
        {32, false, 60, "groups", false},
    };
    for (const auto& c : cases) {
        g.globalNumberOfTeams = c.teams;
        g.globalGroupStage = c.groups;
        g.globalMatchID = c.matchID;
        EXPECT_EQ(resultBlockShown(g, ResultBlockForm::cup, c.view), c.shown)
            << c.teams << (c.groups ? " groups " : " knockout ") << c.matchID << " " << c.view;
        // This rule ignores the match ID: only 32 teams without groups in the knockout view
        // qualify. The view becomes a std::string because comparing two char pointers would
        // compare addresses.
        EXPECT_EQ(resultBlockKeptHidden(g, ResultBlockForm::cup, c.view),
                  c.teams == 32 && !c.groups && std::string(c.view) == "knockout");
    }
    g.globalMatchID = 1;
    EXPECT_FALSE(resultBlockShown(g, ResultBlockForm::league, ""));
    g.globalMatchID = 2;
    EXPECT_TRUE(resultBlockShown(g, ResultBlockForm::league, ""));
    // The same settings that hide the cup block leave the league form alone, since the form is
    // part of the rule.
    g.globalNumberOfTeams = 32;
    g.globalGroupStage = false;
    EXPECT_FALSE(resultBlockKeptHidden(g, ResultBlockForm::league, "knockout"));
}

// Panels over the screen's background, with a heading and rows written on them, to look at.
TEST_F(BlocksTest, TablePanelsOnTheBackground) {
    velmora::buildChrome(*scene, game(), view(), {.title = "EUROPEAN CUP"});
    const struct {
        int rows;
        float h, y, e;
        const char* heading;
    } panels[] = {{4, 17, 70, 0, "GROUP A"}, {4, 17, 170, 0, "GROUP B"}, {2, 18, 300, 20, "Semi Finals"}};
    for (const auto& p : panels) {
        // Heading and rows become children of the panel, so rowY() fits them directly and moving
        // the panel moves them all.
        auto panel = view().insert(createTablePanel(g(), p.rows, p.h, 308, p.e));
        panel->x = g().centreX;
        panel->y = p.y;
        auto heading =
            panel->insert(std::make_shared<engine::Text>(p.heading, g().myFont2, 12, g().Colour16));
        // With extra height the heading moves up by half of it, 10 units for 20, into the middle
        // of the taller strip.
        heading->y = p.e > 0 ? panel->rowY(0) - p.e / 2 : panel->rowY(0);
        for (int i = 1; i <= p.rows; ++i) {
            auto row = panel->insert(
                std::make_shared<engine::Text>("row " + std::to_string(i), g().myFont2, 12, g().Colour12));
            row->y = panel->rowY(i);
        }
    }
    h.driver().wait(600);
    EXPECT_TRUE(h.shot("table_panels"));
}

class ResultBlockTest : public BlocksTest {
protected:
    std::shared_ptr<ResultBlock> makeBlock(ResultBlockForm form) {
        auto block = view().insert(createResultBlock(*scene, g(), form));
        block->place(g().centreX, 400);
        // A starting view for every test; those that need another one set it afterwards.
        block->setViewOnDisplay("groups");
        return block;
    }
    void waitMs(double ms) {
        // Time passes in whole frames, so a wait can overshoot by part of one. The 0.01 ms keeps a
        // rounding error from costing another frame. The tests look at moments well away from the
        // 300 ms mark for the same reason.
        const double until = h.runtime().now() + ms;
        while (h.runtime().now() < until - 0.01) h.driver().frames(1);
    }
};

// The first result stays hidden, is filled at once and slides in after 300 ms; the second
// slides the first out, and 300 ms later is filled and slides in.
TEST_F(ResultBlockTest, CupResultsSlideOutAndIn) {
    g().globalNumberOfTeams = 8;
    g().globalGroupStage = true;
    auto block = makeBlock(ResultBlockForm::cup);
    EXPECT_FALSE(block->isVisible);

    block->refreshLastMatchPlayedResult(CupLastMatch{"Albania", "Austria", 2, 1, "Group"});
    EXPECT_FALSE(block->isVisible);
    // With no old result to slide out, the texts are there at once although the block is still
    // hidden.
    EXPECT_EQ(block->homeName().text(), "Albania");
    EXPECT_EQ(block->homeScore().text(), "2");
    waitMs(150);
    EXPECT_FALSE(block->isVisible);
    waitMs(200);  // 350 ms: sliding in from the right
    EXPECT_TRUE(block->isVisible);
    EXPECT_GT(block->x, block->placeX());
    waitMs(350);
    EXPECT_FLOAT_EQ(block->x, block->placeX());
    h.shot("result_block_cup_group");

    block->refreshLastMatchPlayedResult(
        CupLastMatch{"Belgium", "Croatia", 1, 1, "Knockout", 1, 1, 5, 12, 12, 4, 5});
    // At 150 ms the old texts are left of the place; at 350 ms the new ones come from the right. A
    // fill that came too early would change the names in plain sight.
    waitMs(150);
    EXPECT_TRUE(shown(*block));
    EXPECT_LT(block->x, block->placeX());
    EXPECT_EQ(block->homeName().text(), "Albania");  // the old result slides out
    waitMs(200);
    EXPECT_EQ(block->homeName().text(), "Belgium");
    EXPECT_GT(block->x, block->placeX());
    waitMs(350);
    EXPECT_FLOAT_EQ(block->x, block->placeX());
    // One goal in regular time and one in extra time make 2. The winner's ID 12 is the away
    // team's, so the mark belongs on the away side.
    EXPECT_EQ(block->homeScore().text(), "(1)  2");
    EXPECT_EQ(block->awayScore().text(), "2  (1)");
    EXPECT_FLOAT_EQ(block->colon().y, -ResultBlock::kRaise);
    EXPECT_TRUE(shown(block->penalties()));
    EXPECT_EQ(block->homePenalties().text(), "4");
    EXPECT_EQ(block->awayPenalties().text(), "5");
    EXPECT_TRUE(shown(block->awayPen()));
    EXPECT_FALSE(shown(block->homePen()));
    EXPECT_FALSE(shown(block->afterExtraTime()));
    h.shot("result_block_cup_penalties");

    // Extra time decides this one, 1 + 2 = 3 for the home side, right after a shoot-out. It shows
    // that the penalty parts of the previous result are taken away again.
    block->refreshLastMatchPlayedResult(
        CupLastMatch{"Bosnia-Herz.", "N. Macedonia", 1, 1, "Knockout", 2, 1, 8, 37, 8, 0, 0});
    waitMs(700);
    EXPECT_TRUE(shown(block->afterExtraTime()));
    EXPECT_FALSE(shown(block->penalties()));
    EXPECT_FALSE(shown(block->homePen()));
    EXPECT_EQ(block->homeScore().text(), "(1)  3");
    // Long names keep clear of the scores and of the ends.
    EXPECT_LT(block->homeName().contentBounds().xMax, block->homeScore().contentBounds().xMin);
    EXPECT_GT(block->homeName().contentBounds().xMin, block->contentBounds().xMin);
    h.shot("result_block_cup_extra_time");
}

// A result that comes while an earlier fill is pending: the block ends with the newer one, once.
TEST_F(ResultBlockTest, ANewerResultReplacesAPendingOne) {
    g().globalNumberOfTeams = 16;
    g().globalGroupStage = false;
    auto block = makeBlock(ResultBlockForm::cup);
    block->refreshLastMatchPlayedResult(CupLastMatch{"A", "B", 1, 0, "Knockout"});
    waitMs(700);
    // The third result comes 100 ms after the second. 100 ms later neither fill has reached its
    // 300 ms, so the block still reads "A".
    block->refreshLastMatchPlayedResult(CupLastMatch{"C", "D", 2, 0, "Knockout"});
    waitMs(100);
    block->refreshLastMatchPlayedResult(CupLastMatch{"E", "F", 3, 0, "Knockout"});
    waitMs(100);
    EXPECT_EQ(block->homeName().text(), "A");
    waitMs(800);
    EXPECT_EQ(block->homeName().text(), "E");
    EXPECT_FLOAT_EQ(block->x, block->placeX());
    EXPECT_TRUE(shown(*block));
}

// A 32-team cup without groups fills the block in the knockout view but never slides it in
// there; the managers view then shows it at its place.
TEST_F(ResultBlockTest, KnockoutViewOfA32TeamCupWithoutGroupsKeepsItHidden) {
    g().globalNumberOfTeams = 32;
    g().globalGroupStage = false;
    // Match 50 is the second of this format, so the rule for a first match is not what hides the
    // block here.
    g().globalMatchID = 50;
    auto block = makeBlock(ResultBlockForm::cup);
    block->setViewOnDisplay("knockout");
    block->refreshLastMatchPlayedResult(CupLastMatch{"A", "B", 1, 0, "Knockout"});
    waitMs(700);
    EXPECT_FALSE(block->isVisible);
    EXPECT_EQ(block->homeName().text(), "A");
    block->setViewOnDisplay("managers");
    // The refresh works at once, without a slide: the block stands at its place with no time
    // passed.
    block->refreshResultBlockVisibility();
    EXPECT_TRUE(block->isVisible);
    EXPECT_FLOAT_EQ(block->x, block->placeX());
    block->setViewOnDisplay("knockout");
    block->refreshResultBlockVisibility();
    EXPECT_FALSE(block->isVisible);
}

TEST_F(ResultBlockTest, LeagueFormShowsNamesAndGoalsOnly) {
    auto block = makeBlock(ResultBlockForm::league);
    EXPECT_FLOAT_EQ(block->panel().height(), 18);
    // Moved on before the refresh, as a booking would do; on match 1 the league block stays
    // hidden.
    g().globalMatchID = 2;  // after the league's first booking
    block->refreshLastMatchPlayedResult("Switzerland", "Albania", 3, 3);
    EXPECT_FALSE(block->isVisible);
    waitMs(700);
    EXPECT_TRUE(shown(*block));
    EXPECT_EQ(block->homeScore().text(), "3");
    EXPECT_EQ(block->awayName().text(), "Albania");
    // The league form has no extra time or penalties, so the colon keeps its height and is not
    // raised.
    EXPECT_FALSE(shown(block->penalties()));
    EXPECT_FALSE(shown(block->afterExtraTime()));
    EXPECT_FLOAT_EQ(block->colon().y, 0);
    h.shot("result_block_league");
    g().globalMatchID = 3;
    block->refreshLastMatchPlayedResult("Austria", "Belgium", 0, 1);
    waitMs(150);
    EXPECT_LT(block->x, block->placeX());
    waitMs(550);
    EXPECT_EQ(block->homeName().text(), "Austria");
    // Back on the first match, a refresh hides the block at once, even with a result filled in.
    g().globalMatchID = 1;
    block->refreshResultBlockVisibility();
    EXPECT_FALSE(block->isVisible);
}

// The block's fill and slides belong to its scene: discarding the scene while a fill is pending
// cancels them, and nothing touches the block afterwards (the sanitizer run would see it).
TEST_F(ResultBlockTest, ADiscardWhileAFillIsPendingStopsEverything) {
    auto block = makeBlock(ResultBlockForm::cup);
    g().globalNumberOfTeams = 8;
    g().globalGroupStage = true;
    block->refreshLastMatchPlayedResult(CupLastMatch{"A", "B", 1, 0, "Group"});
    // After 400 ms the first result is filled and still sliding in. The second then starts a new
    // fill, so 100 ms later both a pending fill and running tweens exist.
    waitMs(400);
    block->refreshLastMatchPlayedResult(CupLastMatch{"C", "D", 2, 0, "Group"});
    waitMs(100);
    EXPECT_TRUE(block->fillPending());
    EXPECT_GT(h.runtime().tweens().size(), 0u);
    // The weak pointer watches without owning. The test's own pointer has to go as well, or the
    // block would live on whatever the scene does.
    std::weak_ptr<ResultBlock> watched = block;
    block.reset();
    // The menu becomes the current scene first, so that the discarded one is no longer on view.
    // The discard is then waited for, as it need not be done when the call returns.
    h.game().changeScene("menu");
    h.waitForScene("menu");
    h.game().discardScene("blocks_test");
    h.waitUntil([&] { return h.game().scenes().find("blocks_test") == nullptr; });
    // Expired means that no timer, tween or display group still holds the block.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(h.game().scenes().find("blocks_test"), nullptr);
}
