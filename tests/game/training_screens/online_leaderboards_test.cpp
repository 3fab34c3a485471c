// The online high-scores card with the desktop's stand-in games service, as a player meets it:
// signed in from the main menu, the hub's card lays the service's leaderboard view over the
// game, listing each training board best first; a tap or the back key closes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/gameservice/local_game_service.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

constexpr const char* kOnlineCard = "improve_skills_highscores";
constexpr const char* kHeading = "L E A D E R B O A R D S";
constexpr const char* kEmpty = "NO SCORES YET";

// A player with consent whose stand-in already holds the scores of earlier runs, signed out.
class OnlineLeaderboards : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { dir_ = testing_support::makeTempDir("velmora_boards"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void storeBoards(const std::string& boards) {
        std::ofstream(dir_ / engine::LocalGameService::kFileName)
            << R"({"signedIn": false, "leaderboards": )" << boards << "}";
    }

    // Sign in through the menu, then the quick slider's fourth icon and the centred entry lead
    // to the hub, and its card opens the service's view.
    void signInAndOpenBoards() {
        HarnessOptions options;
        options.saveDir = dir_;
        options.windowHeight = GetParam();
        h_ = std::make_unique<GameHarness>(options);
        h_->g().global_isEligible = true;
        h_->g().gpgsData.consent = true;
        h_->game().changeScene("menu");
        h_->waitForScene("menu", {.atLeastMs = 600});
        ASSERT_EQ(h_->scene(), "menu");
        ASSERT_FALSE(service().isConnected());
        ASSERT_TRUE(h_->driver().tapLabel("games_controller_white_sign_in_out_v2"));
        h_->driver().frames(2);
        ASSERT_EQ(h_->g().global_WarningType, "googlePlayLogin");
        ASSERT_TRUE(h_->driver().tapLabel("LOG IN"));
        h_->waitUntil([&] { return service().isConnected(); }, {.atLeastMs = 600});
        ASSERT_TRUE(service().isConnected());

        h_->driver().tap(4 * h_->g().width / 6, h_->g().height - 42);
        h_->driver().tap(160, 195);
        h_->waitForScene("improveskills", {.atLeastMs = 600});
        ASSERT_EQ(h_->scene(), "improveskills");
        ASSERT_TRUE(h_->driver().tapLabel(kOnlineCard));
        h_->driver().frames(2);
        ASSERT_TRUE(service().leaderboardsOnScreen());
        ASSERT_NE(h_->driver().findByLabel(kHeading), nullptr);
    }

    engine::LocalGameService& service() {
        return dynamic_cast<engine::LocalGameService&>(h_->game().gameService());
    }
    engine::Group* view() {
        for (const auto& child : h_->runtime().stage()->children())
            if (child->myName == "leaderboardView" && !child->isDead())
                return dynamic_cast<engine::Group*>(child.get());
        return nullptr;
    }
    std::vector<engine::Text*> texts() {
        std::vector<engine::Text*> out;
        if (engine::Group* v = view())
            for (const auto& child : v->children())
                if (auto* t = dynamic_cast<engine::Text*>(child.get())) out.push_back(t);
        return out;
    }
    // The texts between a board's title and the next title, top to bottom.
    std::vector<std::string> boardLines(const std::string& title) {
        std::vector<std::string> lines;
        bool in = false;
        for (engine::Text* t : texts()) {
            if (t->text().find("GOALKEEPER") != std::string::npos || t->text() == "TAP TO CLOSE") {
                in = t->text() == title;
                continue;
            }
            if (in) lines.push_back(t->text());
        }
        return lines;
    }
    std::string shotName(const std::string& what) {
        return "leaderboards_" + what + "_" + std::to_string(static_cast<int>(h_->g().height));
    }
    // Every text stays on the panel and clear of every other.
    void expectTextsApartOnThePanel() {
        engine::Group* v = view();
        ASSERT_NE(v, nullptr);
        engine::Bounds panel{};
        for (const auto& child : v->children())
            if (dynamic_cast<engine::RoundedRect*>(child.get())) panel = child->contentBounds();
        const std::vector<engine::Text*> all = texts();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const engine::Bounds a = all[i]->contentBounds();
            EXPECT_TRUE(a.xMin >= panel.xMin && a.xMax <= panel.xMax && a.yMin >= panel.yMin &&
                        a.yMax <= panel.yMax)
                << all[i]->text();
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const engine::Bounds b = all[j]->contentBounds();
                const bool apart =
                    a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
                EXPECT_TRUE(apart) << all[i]->text() << " | " << all[j]->text();
            }
        }
    }

    std::filesystem::path dir_;
    std::unique_ptr<GameHarness> h_;
};

}  // namespace

TEST_P(OnlineLeaderboards, TheHubCardListsEachBoardBestFirstAndATapClosesIt) {
    // Written out of order, as a damaged or hand-edited file might be.
    storeBoards(R"({"goalkeeper_easy": [3, 12, 7, 12], "goalkeeper_hard": [41]})");
    signInAndOpenBoards();
    if (HasFatalFailure()) return;

    EXPECT_EQ(boardLines("EASY GOALKEEPER"),
              (std::vector<std::string>{"1.", "12", "1.", "12", "3.", "7", "4.", "3"}));
    EXPECT_EQ(boardLines("MEDIUM GOALKEEPER"), (std::vector<std::string>{kEmpty}));
    EXPECT_EQ(boardLines("HARD GOALKEEPER"), (std::vector<std::string>{"1.", "41"}));
    // Rows run down the panel best first.
    engine::DisplayObject* best = h_->driver().findByLabel("12");
    engine::DisplayObject* worst = h_->driver().findByLabel("3");
    ASSERT_TRUE(best && worst);
    EXPECT_LT(best->y, worst->y);
    expectTextsApartOnThePanel();
    h_->shot(shotName("hub"));

    // The tap is the view's alone: the card beneath it is not pressed again.
    const int shown = service().timesShown();
    h_->driver().tap(h_->g().centreX, h_->g().centreY + 60);
    h_->driver().frames(2);
    EXPECT_FALSE(service().leaderboardsOnScreen());
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(h_->driver().findByLabel(kHeading), nullptr);
    EXPECT_EQ(service().timesShown(), shown);
    EXPECT_EQ(h_->scene(), "improveskills");
    EXPECT_EQ(h_->overlay(), "");
}

TEST_P(OnlineLeaderboards, TheBackKeyClosesItBeforeTheGameHearsIt) {
    storeBoards(R"({"goalkeeper_medium": [5, 9]})");
    signInAndOpenBoards();
    if (HasFatalFailure()) return;
    EXPECT_EQ(boardLines("MEDIUM GOALKEEPER"), (std::vector<std::string>{"1.", "9", "2.", "5"}));

    // On a phone the game eats the back key; the service's own screen still hears it first.
    h_->game().device().setPlatformName("Android");
    h_->driver().back();
    h_->driver().frames(2);
    EXPECT_FALSE(service().leaderboardsOnScreen());
    EXPECT_EQ(h_->scene(), "improveskills");

    // Once it is closed the card opens it again, and the hub's controls answer as before.
    ASSERT_TRUE(h_->driver().tapLabel(kOnlineCard));
    h_->driver().frames(2);
    EXPECT_TRUE(service().leaderboardsOnScreen());
    h_->driver().back();
    h_->driver().frames(2);
    EXPECT_FALSE(service().leaderboardsOnScreen());
    ASSERT_TRUE(h_->driver().tapLabel("submenu_buttons_main menu"));
    h_->waitForScene("menu");
    EXPECT_EQ(h_->scene(), "menu");
}

TEST_P(OnlineLeaderboards, BoardsNobodyHasPlayedSaySo) {
    signInAndOpenBoards();
    if (HasFatalFailure()) return;
    for (const char* title : {"EASY GOALKEEPER", "MEDIUM GOALKEEPER", "HARD GOALKEEPER"})
        EXPECT_EQ(boardLines(title), (std::vector<std::string>{kEmpty})) << title;
    expectTextsApartOnThePanel();
    h_->shot(shotName("empty"));
}

TEST_P(OnlineLeaderboards, AFullBoardListsAsManyRowsAsTheScreenHolds) {
    std::string easy = "[";
    for (int i = 1; i <= 30; ++i) easy += std::to_string(i) + (i < 30 ? "," : "]");
    storeBoards(R"({"goalkeeper_easy": )" + easy +
                R"(, "goalkeeper_medium": [8, 8, 2], "goalkeeper_hard": [1000000000]})");
    signInAndOpenBoards();
    if (HasFatalFailure()) return;
    const std::vector<std::string> lines = boardLines("EASY GOALKEEPER");
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "1.");
    EXPECT_EQ(lines[1], "30");
    EXPECT_EQ(lines.back(), std::to_string(30 - static_cast<int>(lines.size()) / 2 + 1));
    expectTextsApartOnThePanel();
    h_->shot(shotName("full"));
}

INSTANTIATE_TEST_SUITE_P(Heights, OnlineLeaderboards, ::testing::Values(960, 1136),
                         [](const auto& info) { return std::to_string(info.param / 2); });
