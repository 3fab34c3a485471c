// Driven tests of the training hub and the training setup: the way in from the main menu, the
// hand-over the goalkeeper card writes, the online high-scores card by eligibility, consent and
// connection, and the setup's level choice with its keeper preview and plates.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/save_loader.h"
#include "core/stick_class.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/gameservice/fake_game_service.h"
#include "tests/support/game_harness.h"
#include "tests/support/icon_caption.h"
#include "training/high_scores.h"

using namespace velmora;
using engine::FakeGameService;
using engine::GameServiceCall;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

constexpr const char* kKeeperCard = "improve_skills_goalkeeper";
constexpr const char* kOnlineCard = "improve_skills_highscores";

// The game with a scripted games service, the player's gates already passed.
struct TrainingHarness {
    explicit TrainingHarness(HarnessOptions options = {}, bool eligible = true) : h(options) {
        auto service = std::make_unique<FakeGameService>();
        fake = service.get();
        h.runtime().setGameService(std::move(service));
        h.g().global_isEligible = eligible;
    }
    bool tap(const std::string& label) {
        const bool found = h.driver().tapLabel(label);
        // Whatever the tap leads to, a screen, an overlay or nothing, has settled.
        h.waitUntil([&] { return !h.game().scenes().busy(); }, {.atLeastMs = 600});
        return found;
    }
    engine::DisplayObject* find(const std::string& label) { return h.driver().findByLabel(label); }
    Stick* preview() {
        for (const auto& child : h.game().scenes().find("improveskillssetup")->view().children())
            if (auto* stick = dynamic_cast<Stick*>(child.get()); stick && !stick->isDead()) return stick;
        return nullptr;
    }
    int previews() {
        int n = 0;
        for (const auto& child : h.game().scenes().find("improveskillssetup")->view().children())
            if (dynamic_cast<Stick*>(child.get()) && !child->isDead()) ++n;
        return n;
    }

    GameHarness h;
    FakeGameService* fake = nullptr;
};

}  // namespace

TEST(TrainingHub, TheMenuEntryLeadsToTheHubAndTheCardToTheSetup) {
    TrainingHarness t;
    ASSERT_TRUE(t.h.open("menu"));
    // The quick slider's fourth icon turns the improve-skills entry to the front.
    t.h.driver().tap(4 * t.h.g().width / 6, t.h.g().height - 42);
    t.h.driver().tap(160, 195);
    t.h.waitForScene("improveskills", {.atLeastMs = 600});
    ASSERT_EQ(t.h.scene(), "improveskills");
    t.h.driver().wait(500);
    t.h.shot("training_hub");

    // Whatever the last event left, the card writes the whole hand-over again.
    Globals& g = t.h.g();
    g.globalChallengeType = "league";
    g.globalNumberOfTeams = 16;
    g.globalTeamArray[1] = 40;
    g.globalPlayerDifficulty[2] = "EXPERT";
    g.globalIsAgainstCPU = false;
    g.globalExtras = true;
    ASSERT_TRUE(t.tap(kKeeperCard));
    EXPECT_EQ(t.h.scene(), "improveskillssetup");
    EXPECT_EQ(g.globalChallengeType, "improveskillsGK");
    EXPECT_EQ(g.globalNumberOfTeams, 2);
    EXPECT_EQ(g.globalAwayTeam, 6);
    EXPECT_EQ(g.globalTeamArray[2], 6);
    EXPECT_EQ(g.globalPlayerDifficulty[1], "EASY");
    EXPECT_EQ(g.globalPlayerDifficulty[2], "EASY");
    EXPECT_TRUE(g.globalIsAgainstCPU);
    EXPECT_FALSE(g.globalExtras);
    // The setup puts the keeper of the level in place of the hub's team 3.
    EXPECT_EQ(g.globalHomeTeam, 7);
    EXPECT_EQ(g.globalTeamArray[1], 7);

    ASSERT_TRUE(t.tap("submenu_buttons_main menu"));
    EXPECT_EQ(t.h.scene(), "menu");
}

TEST(TrainingHub, OnlineHighScoresByEligibilityConsentAndConnection) {
    const struct {
        bool eligible, consent, connected;
        const char* warning;  // nullptr: no overlay
        int shown;
    } cases[] = {
        {true, true, true, nullptr, 1},
        {true, true, false, "googlePlayNotConnected", 0},
        {true, false, true, "googlePlayLoginNoConsent", 0},
    };
    for (const auto& c : cases) {
        TrainingHarness t({}, c.eligible);
        t.h.g().gpgsData.consent = c.consent;
        t.h.g().global_gpgsInitHasBeenDone = true;
        t.fake->initialise();
        t.fake->setConnected(c.connected);
        ASSERT_TRUE(t.h.open("improveskills"));
        ASSERT_TRUE(t.tap(kOnlineCard));
        EXPECT_EQ(t.fake->leaderboardsShown(), c.shown);
        EXPECT_EQ(t.h.overlay(), c.warning ? "warning" : "");
        if (c.warning) {
            EXPECT_EQ(t.h.g().global_WarningType, c.warning);
        }
        EXPECT_EQ(t.h.scene(), "improveskills");
    }
}

TEST(TrainingHub, ConsentQuestionLeadsToTheConsentScreen) {
    TrainingHarness t;
    ASSERT_TRUE(t.h.open("improveskills"));
    ASSERT_TRUE(t.tap(kOnlineCard));
    ASSERT_EQ(t.h.overlay(), "warning");
    ASSERT_TRUE(t.tap("SHOW CONSENT SCREEN"));
    EXPECT_EQ(t.h.scene(), "consent");
    EXPECT_EQ(t.h.g().global_previousScreen, "menu");
}

TEST(TrainingHub, APlayerUnderThirteenSeesNoOnlineCard) {
    TrainingHarness t({}, false);
    ASSERT_TRUE(t.h.open("improveskills"));
    EXPECT_EQ(t.find(kOnlineCard), nullptr);
    // Where it would be, below the lone goalkeeper card, a tap reaches nothing of the games
    // service.
    t.h.driver().tap(160, 320);
    t.h.driver().wait(600);  // long enough for a question that must not come
    EXPECT_EQ(t.h.overlay(), "");
    EXPECT_TRUE(t.fake->calls().empty());
    EXPECT_NE(t.find(kKeeperCard), nullptr);
}

TEST(TrainingSetup, EachLevelChoosesItsKeeperPlatesAndHighlight) {
    const struct {
        const char* button;
        const char* level;
        int team;
        float x;
        const char* caption;
        const char* best;
    } cases[] = {
        {"EASY", "easy", 7, 70, "Personal \"EASY\" Level Highscores", "31"},
        {"MEDIUM", "medium", 13, 160, "Personal \"MEDIUM\" Level Highscores", "\u2013"},
        {"HARD", "hard", 16, 250, "Personal \"HARD\" Level Highscores", "5"},
    };
    for (const bool tall : {false, true}) {
        HarnessOptions options;
        if (tall) options.windowHeight = 1136;
        TrainingHarness t(options);
        training::putTopThree(t.h.g().global_SavedDataImproveSkills, 1, {31, 20, 0});
        training::putTopThree(t.h.g().global_SavedDataImproveSkills, 3, {5, 0, 0});
        ASSERT_TRUE(t.h.open("improveskills"));
        ASSERT_TRUE(t.tap(kKeeperCard));
        ASSERT_EQ(t.h.scene(), "improveskillssetup");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            ASSERT_TRUE(t.tap(c.button));
            Globals& g = t.h.g();
            EXPECT_EQ(g.globalImproveSkillsLevel, c.level);
            EXPECT_EQ(g.globalHomeTeam, c.team);
            EXPECT_EQ(g.globalTeamArray[1], c.team);
            EXPECT_NE(t.find(c.caption), nullptr);
            // Plates read the chosen level.
            EXPECT_NE(t.find(c.best), nullptr);
            ASSERT_EQ(t.previews(), 1);
            const teamRecord& keeper = g.globalTeamsData.at(c.team);
            EXPECT_FLOAT_EQ(t.preview()->stickWidth, stickSize(keeper.level).w);
            EXPECT_EQ(t.preview()->body, nullptr) << "the preview only shows";
            EXPECT_FLOAT_EQ(t.preview()->x, 160);
            for (const char* label : {"EASY", "MEDIUM", "HARD"}) {
                auto* text = t.find(label);
                ASSERT_NE(text, nullptr);
                engine::DisplayObject* button = text->parent();
                EXPECT_FLOAT_EQ(button->alpha, std::string(label) == c.button ? 1.0f : 0.3f) << label;
            }
            t.h.shot(std::string("training_setup_") + c.level + (tall ? "_568" : "_480"));
        }
        // Dimmed buttons stay pressable, and the same level twice only rebuilds the preview.
        ASSERT_TRUE(t.tap("EASY"));
        ASSERT_TRUE(t.tap("EASY"));
        EXPECT_EQ(t.h.g().globalImproveSkillsLevel, "easy");
        EXPECT_EQ(t.previews(), 1);
        ASSERT_TRUE(t.tap("submenu_buttons_main menu"));
        EXPECT_EQ(t.h.scene(), "menu");
        EXPECT_EQ(t.previews(), 0) << "no preview once the screen is hidden";
    }
}

TEST(TrainingSetup, TheChosenLevelComesBackThroughTheHub) {
    TrainingHarness t;
    ASSERT_TRUE(t.h.open("improveskills"));
    ASSERT_TRUE(t.tap(kKeeperCard));
    ASSERT_TRUE(t.tap("HARD"));
    ASSERT_TRUE(t.tap("submenu_buttons_main menu"));
    ASSERT_TRUE(t.h.open("improveskills"));
    ASSERT_TRUE(t.tap(kKeeperCard));
    // The hub wrote team 3; the show puts the hard keeper back.
    EXPECT_EQ(t.h.g().globalImproveSkillsLevel, "hard");
    EXPECT_EQ(t.h.g().globalHomeTeam, 16);
    EXPECT_FLOAT_EQ(t.find("HARD")->parent()->alpha, 1);
    EXPECT_FLOAT_EQ(t.find("EASY")->parent()->alpha, 0.3f);
    EXPECT_EQ(t.previews(), 1);
}

TEST(TrainingSetup, OutsideTheTrainingModeALevelOnlyMovesTheHighlight) {
    TrainingHarness t;
    t.h.g().globalChallengeType = "cup";
    ASSERT_TRUE(t.h.open("improveskillssetup"));
    ASSERT_TRUE(t.tap("HARD"));
    EXPECT_EQ(t.h.g().globalImproveSkillsLevel, "easy");
    EXPECT_EQ(t.previews(), 0);
    ASSERT_TRUE(t.tap("submenu_buttons_start training"));
    EXPECT_EQ(t.h.scene(), "improveskillssetup");
}

namespace {

// The free room above and below an object of a screen: from the lowest drawn object wholly
// above it, and to the highest wholly below it.
struct Room {
    float above, below;
};
Room roomAround(engine::Group& view, const engine::Bounds& b, const engine::DisplayObject* skip = nullptr) {
    float over = 0, under = 1e9f;
    for (const auto& child : view.children()) {
        if (child.get() == skip || child->isDead() || !child->isVisible || child->alpha <= 0) continue;
        const engine::Bounds c = child->contentBounds();
        if (c.yMax <= b.yMin) over = std::max(over, c.yMax);
        if (c.yMin >= b.yMax) under = std::min(under, c.yMin);
    }
    return {b.yMin - over, under - b.yMax};
}

}  // namespace

// Without the online card the goalkeeper card stands alone in the middle of the room between
// the chrome and the main-menu button, with no empty place where the other card would be.
TEST(TrainingHub, UnderThirteenTheCardTakesTheMiddleOfTheRoom) {
    for (int height : {960, 1136}) {
        for (bool eligible : {true, false}) {
            const std::string tag = std::to_string(height / 2) + (eligible ? "" : "_under_13");
            SCOPED_TRACE(tag);
            HarnessOptions options;
            options.windowHeight = height;
            TrainingHarness t(options, eligible);
            ASSERT_TRUE(t.h.open("improveskills"));
            t.h.driver().wait(500);
            t.h.shot("training_hub_" + tag);
            if (eligible) continue;
            engine::DisplayObject* card = t.find(kKeeperCard);
            ASSERT_NE(card, nullptr);
            const Room room =
                roomAround(t.h.game().scenes().find("improveskills")->view(), card->contentBounds(), card);
            EXPECT_NEAR(room.above, room.below, 1) << "no empty place left on one side";
        }
    }
}

// The setup's two bottom buttons: START TRAINING's caption drawn at MAIN MENU's size, both
// inside their buttons, apart from each other, on the screen and clear of the footer.
TEST(TrainingSetup, TheBottomButtonsCaptionsAtOneSize) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height / 2);
        HarnessOptions options;
        options.windowHeight = height;
        TrainingHarness t(options);
        ASSERT_TRUE(t.h.open("improveskills"));
        ASSERT_TRUE(t.tap(kKeeperCard));
        ASSERT_EQ(t.h.scene(), "improveskillssetup");
        engine::DisplayObject* start = t.find("submenu_buttons_start training");
        engine::DisplayObject* menu = t.find("submenu_buttons_main menu");
        ASSERT_TRUE(start && menu);
        const auto startCaption = testing_support::iconCaption(*start);
        const auto menuCaption = testing_support::iconCaption(*menu);
        ASSERT_TRUE(startCaption && menuCaption);
        EXPECT_NEAR(startCaption->lineHeight(), menuCaption->lineHeight(), 0.5f);
        for (const auto& [button, caption] :
             {std::pair{start, *startCaption}, std::pair{menu, *menuCaption}}) {
            const engine::Bounds c = caption.box(), b = button->contentBounds();
            EXPECT_TRUE(c.xMin >= b.xMin && c.xMax <= b.xMax && c.yMin >= b.yMin && c.yMax <= b.yMax);
            EXPECT_TRUE(c.xMin > 0 && c.xMax < t.h.g().width);
            EXPECT_GE(roomAround(t.h.game().scenes().find("improveskillssetup")->view(), c, button).below, 3)
                << "clear of the footer";
        }
        EXPECT_FALSE(testing_support::overlaps(startCaption->box(), menuCaption->box(), 6));
    }
}
