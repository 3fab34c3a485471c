// The personal top three per level in the save file, the plates' texts and captions, and
// when a run's score goes to the games service.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/save_loader.h"
#include "engine/gameservice/fake_game_service.h"
#include "tests/support/game_harness.h"
#include "training/high_scores.h"

using namespace velmora;
using namespace velmora::training;
using engine::Json;

namespace {

// Checks the training's score keeping, from the rule for one list up to the file on disk and the
// call to a games service. The scores of all levels live in one Json save; storedTopThree reads a
// level's list, putTopThree replaces it, and recordRunScore enters a score and writes the save.
// Tests that touch files get an empty folder from the SaveFolder fixture, and the online tests use
// a fake service that counts its calls.
Json withScores(int level, const TopThree& scores) {
    Json saved = defaultImproveSkills();
    putTopThree(saved, level, scores);
    return saved;
}

class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testing_support::makeTempDir("velmora_scores"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // A new Storage for each call, so what a test reads back comes from the folder and not from
    // the object that saved it.
    engine::Storage storage() const { return engine::Storage(dir_); }
    std::filesystem::path dir_;
};

}  // namespace

TEST(HighScores, StrictTopThreeInsertion) {
    // A score must beat a place to take it, so an equal one goes behind: 12 into 12, 9, 0 is
    // second, while 5 into 12, 9, 5 gets no place and rank 0. A score of 0 does not enter even an
    // empty list.
    const struct {
        TopThree stored;
        int score, rank;
        TopThree after;
    } cases[] = {
        {{12, 9, 0}, 10, 2, {12, 10, 9}}, {{12, 9, 0}, 13, 1, {13, 12, 9}}, {{12, 9, 0}, 1, 3, {12, 9, 1}},
        {{12, 9, 0}, 12, 2, {12, 12, 9}}, {{12, 9, 0}, 9, 3, {12, 9, 9}},   {{12, 9, 5}, 5, 0, {12, 9, 5}},
        {{12, 9, 5}, 4, 0, {12, 9, 5}},   {{0, 0, 0}, 0, 0, {0, 0, 0}},     {{0, 0, 0}, 1, 1, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        const TopThreeEntry e = enterTopThree(c.stored, c.score);
        EXPECT_EQ(e.rank, c.rank) << c.score;
        EXPECT_EQ(e.scores, c.after) << c.score;
    }
}

TEST(HighScores, LevelsCaptionsPlatesAndLeaderboards) {
    // Level names are matched with their case. For an unknown one the index falls back to 1, while
    // the caption is empty and there is no leaderboard.
    const struct {
        const char* level;
        int index;
        const char* caption;
        const char* board;
    } cases[] = {{"easy", 1, "Personal \"EASY\" Level Highscores", "goalkeeper_easy"},
                 {"medium", 2, "Personal \"MEDIUM\" Level Highscores", "goalkeeper_medium"},
                 {"hard", 3, "Personal \"HARD\" Level Highscores", "goalkeeper_hard"},
                 {"EASY", 1, "", nullptr},
                 {"", 1, "", nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(levelIndex(c.level), c.index) << c.level;
        EXPECT_EQ(highScoreCaption(c.level), c.caption) << c.level;
        // A missing leaderboard and a null in the table both become an empty text, so one
        // comparison serves all rows.
        EXPECT_EQ(leaderboardId(c.level).value_or(""), c.board ? c.board : "") << c.level;
    }
    // A score of 0 means an empty plate and shows a dash instead of a digit.
    EXPECT_EQ(plateText(0), "\u2013");
    EXPECT_EQ(plateText(7), "7");
    EXPECT_EQ(plateText(120), "120");
}

TEST(HighScores, StoredScoresAreWholeNumbersOfZeroOrMore) {
    Json saved = defaultImproveSkills();
    // Lists are stored from index 0 and levels count from 1, so index 1 is level 2. 7.0 is a whole
    // number and stays; -3 reads as 0.
    saved["highscoresPerLevel"][0][1] = Json::array({12, 7.0, -3});
    // A fraction, a text and a null each read as 0 without spoiling the rest of the save.
    saved["highscoresPerLevel"][0][2] = Json::array({2.5, "9", nullptr});
    EXPECT_EQ(storedTopThree(saved, 2), (TopThree{12, 7, 0}));
    EXPECT_EQ(storedTopThree(saved, 3), (TopThree{0, 0, 0}));
    EXPECT_EQ(storedTopThree(Json::array(), 1), (TopThree{0, 0, 0}));
    // A list that is too short is filled up with zeros.
    saved["highscoresPerLevel"][0][0] = Json::array({4});
    EXPECT_EQ(storedTopThree(saved, 1), (TopThree{4, 0, 0}));
}

TEST_F(SaveFolder, ARecordIsWrittenWholeAndOtherLevelsStayAsTheyWere) {
    Globals g;
    // Each level gets different scores, so a write to the wrong list cannot go unnoticed.
    g.global_SavedDataImproveSkills = withScores(1, {30, 20, 10});
    putTopThree(g.global_SavedDataImproveSkills, 2, {12, 9, 0});
    putTopThree(g.global_SavedDataImproveSkills, 3, {5, 4, 3});
    // A list outside those of the three levels, which has to come through the save untouched.
    g.global_SavedDataImproveSkills["highscoresPerLevel"][4][2] = Json::array({7, 7, 7});
    g.globalImproveSkillsLevel = "medium";

    const TopThreeEntry e =
        recordRunScore(g.global_SavedDataImproveSkills, g.globalImproveSkillsLevel, storage(), 10);
    EXPECT_EQ(e.rank, 2);
    const auto file = storage().load(kImproveSkillsFile);
    ASSERT_TRUE(file.has_value());
    // The save in memory and the one on disk must be the same whole document, not just agree on
    // the changed list.
    EXPECT_EQ(*file, g.global_SavedDataImproveSkills);
    EXPECT_EQ(storedTopThree(*file, 2), (TopThree{12, 10, 9}));
    EXPECT_EQ(storedTopThree(*file, 1), (TopThree{30, 20, 10}));
    EXPECT_EQ(storedTopThree(*file, 3), (TopThree{5, 4, 3}));
    EXPECT_EQ((*file)["highscoresPerLevel"][4][2], Json::array({7, 7, 7}));
    EXPECT_EQ((*file)["FurtherData1"], Json::object());
}

// The loader and the training hold scores to the one limit, and a stored list reads best
// first, so the plates show what the file holds and a run's score lands in its place.
TEST_F(SaveFolder, StoredScoresAtTheLimitAndOutOfOrderFromFileToRun) {
    constexpr int kMost = kMostTrainingScore;
    // The limit itself is kept and one more is refused. In the last row 3, 9, 9 reads as 9, 9, 3;
    // a run of 9 fails to beat its equals but beats the 3, which leaves 9, 9, 9.
    const struct {
        Json stored;  // the medium list in the file
        bool kept;    // false: the file fails its check and the default takes its place
        TopThree shown;
        int run;
        TopThree after;  // the medium list in the file after the run
    } cases[] = {
        {Json::array({kMost, 9, 0}), true, {kMost, 9, 0}, 3, {kMost, 9, 3}},
        {Json::array({kMost - 1, kMost, 5}), true, {kMost, kMost - 1, 5}, 6, {kMost, kMost - 1, 6}},
        {Json::array({kMost + 1, 9, 0}), false, {0, 0, 0}, 3, {3, 0, 0}},
        {Json::array({2000000000, 9, 0}), false, {0, 0, 0}, 3, {3, 0, 0}},
        {Json::array({-1, 9, 0}), false, {0, 0, 0}, 3, {3, 0, 0}},
        {Json::array({0, 0, 9}), true, {9, 0, 0}, 3, {9, 3, 0}},
        {Json::array({0, 3, 9}), true, {9, 3, 0}, 5, {9, 5, 3}},
        {Json::array({3, 9, 9}), true, {9, 9, 3}, 9, {9, 9, 9}},
    };
    for (const auto& c : cases) {
        // The folder is emptied for each row, or the file written by the row before would still be
        // there.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Json file = defaultImproveSkills();
        file["highscoresPerLevel"][0][1] = c.stored;
        file["highscoresPerLevel"][0][2] = Json::array({1, 2, 3});
        ASSERT_TRUE(storage().save(kImproveSkillsFile, file));
        // The terms and first-run files are present in every row, so the rows differ only in the
        // training scores.
        ASSERT_TRUE(storage().save(kTermsFile, Json::array({"Terms Accepted"})));
        ASSERT_TRUE(storage().save(kFirstRunMarkerFile, Json::array()));

        Globals g;
        g.resetToStartValues(engine::ContentSize{});
        const SaveLoadResult r = loadSaveFiles(g, storage());
        // The loader reports the files it wrote. The scores may be among them only when the stored
        // list was refused; a list merely out of order does not cause a rewrite.
        const bool rewritten =
            std::find(r.written.begin(), r.written.end(), kImproveSkillsFile) != r.written.end();
        EXPECT_EQ(rewritten, !c.kept) << c.stored;
        EXPECT_EQ(storedTopThree(g.global_SavedDataImproveSkills, 2), c.shown) << c.stored;
        // The other levels read in order too, or stay at the default beside a damaged list.
        const TopThree hard = c.kept ? TopThree{3, 2, 1} : TopThree{0, 0, 0};
        EXPECT_EQ(storedTopThree(g.global_SavedDataImproveSkills, 3), hard) << c.stored;

        g.globalImproveSkillsLevel = "medium";
        recordRunScore(g.global_SavedDataImproveSkills, g.globalImproveSkillsLevel, storage(), c.run);
        const auto saved = storage().load(kImproveSkillsFile);
        ASSERT_TRUE(saved.has_value());
        // Compares the raw list in the file, since storedTopThree reads unusable entries as 0 and
        // could hide them.
        EXPECT_EQ((*saved)["highscoresPerLevel"][0][1],
                  Json(std::vector<int>(c.after.begin(), c.after.end())))
            << c.stored;
    }
}

TEST_F(SaveFolder, NoEntryWritesNothing) {
    const struct {
        TopThree stored;
        int score;
    } cases[] = {{{0, 0, 0}, 0}, {{12, 9, 5}, 5}, {{12, 9, 5}, 2}};
    for (const auto& c : cases) {
        Globals g;
        // The level name is left at its start value, which stands for level 1, so the scores are
        // put there.
        g.global_SavedDataImproveSkills = withScores(1, c.stored);
        EXPECT_EQ(
            recordRunScore(g.global_SavedDataImproveSkills, g.globalImproveSkillsLevel, storage(), c.score)
                .rank,
            0)
            << c.score;
        // The folder starts empty, so a missing file proves that no save took place, not even one
        // with the same contents.
        EXPECT_FALSE(storage().exists(kImproveSkillsFile)) << c.score;
    }
}

TEST_F(SaveFolder, AFailedSaveKeepsTheNewListForTheRun) {
    // A plain file where the save folder should be: every write fails.
    const auto blocked = dir_ / "blocked";
    // The temporary stream closes at the end of this statement, so the file exists before the save
    // is tried.
    std::ofstream(blocked) << "x";
    Globals g;
    g.global_SavedDataImproveSkills = withScores(1, {3, 2, 1});
    const TopThreeEntry e = recordRunScore(g.global_SavedDataImproveSkills, g.globalImproveSkillsLevel,
                                           engine::Storage(blocked), 8);
    EXPECT_EQ(e.rank, 1);
    // The failed write does not undo the entry: 8 pushes out the 1 in memory.
    EXPECT_EQ(storedTopThree(g.global_SavedDataImproveSkills, 1), (TopThree{8, 3, 2}));
}

TEST(HighScores, SubmissionNeedsEveryCondition) {
    // Each row after the first breaks exactly one condition of the row that is sent, so a failure
    // points at the condition no longer checked. The level "expert" fails for want of a
    // leaderboard.
    const struct {
        bool eligible, consent, started, connected;
        const char* challenge;
        const char* level;
        bool sent;
    } cases[] = {
        {true, true, true, true, "improveskillsGK", "medium", true},
        {false, true, true, true, "improveskillsGK", "medium", false},
        {true, false, true, true, "improveskillsGK", "medium", false},
        {true, true, false, true, "improveskillsGK", "medium", false},
        {true, true, true, false, "improveskillsGK", "medium", false},
        {true, true, true, true, "league", "medium", false},
        {true, true, true, true, "improveskillsGK", "expert", false},
    };
    for (const auto& c : cases) {
        Globals g;
        engine::FakeGameService service;
        if (c.started) service.initialise();
        service.setConnected(c.connected);
        g.global_isEligible = c.eligible;
        g.gpgsData.consent = c.consent;
        g.global_gpgsInitHasBeenDone = c.started;
        g.globalChallengeType = c.challenge;
        g.globalImproveSkillsLevel = c.level;
        // Sends a score of 0, which earns no place in the personal list but still goes to the
        // service.
        EXPECT_EQ(submitRunScore(g, g.globalChallengeType, g.globalImproveSkillsLevel, service, 0), c.sent);
        // Without all conditions the service must not even be called; a refusal by the service
        // itself would count as a call.
        EXPECT_EQ(service.count(engine::GameServiceCall::SubmitScore), c.sent ? 1 : 0);
        if (c.sent) {
            ASSERT_EQ(service.acceptedScores().size(), 1u);
            EXPECT_EQ(service.acceptedScores()[0].first, "goalkeeper_medium");
            EXPECT_EQ(service.acceptedScores()[0].second, 0);
        }
    }
}

TEST(HighScores, OnlineHighScoresButtonByConsentAndConnection) {
    // Consent comes before the connection: without it the answer is NoConsent even when everything
    // else is ready. A service not yet started is treated like one without a connection.
    const struct {
        bool consent, started, connected;
        OnlineHighScores what;
    } cases[] = {{true, true, true, OnlineHighScores::ShowLeaderboards},
                 {true, true, false, OnlineHighScores::NotConnected},
                 {true, false, true, OnlineHighScores::NotConnected},
                 {false, true, true, OnlineHighScores::NoConsent}};
    for (const auto& c : cases) {
        Globals g;
        // The fake is not initialised in any row; whether it counts as started comes from the flag
        // in the globals.
        engine::FakeGameService service;
        service.setConnected(c.connected);
        g.gpgsData.consent = c.consent;
        g.global_gpgsInitHasBeenDone = c.started;
        EXPECT_EQ(onlineHighScores(g, service), c.what);
    }
}
