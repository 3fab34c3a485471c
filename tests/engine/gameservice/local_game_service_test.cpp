/*
 * Checks a game service that keeps its sign-in and leaderboards in a file of its own. Scores count
 * only once connected, which takes a sign-in now or a remembered one picked up by initialise().
 * Restarts are imitated by making a second service over the same folder, so what it knows must
 * have come from the file. Damaged and unwritable files are covered as well.
 */
#include "engine/gameservice/local_game_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/harness/temp_dir.h"

namespace fs = std::filesystem;
using engine::Json;
using engine::LocalGameService;
using engine::SignInEvent;
using engine::SignInPhase;
using engine::Storage;

namespace {

// Gives a test its own temporary folder. Each storage() call makes a new Storage over it, so
// services share the folder's files and no Storage object.
class LocalGameServiceTest : public ::testing::Test {
protected:
    Storage storage() const { return Storage(dir_); }

    engine::TempDir temp_{"velmora_gameservice"};
    // Refers to the path inside temp_, so temp_ has to be declared first to be constructed before
    // it.
    const fs::path& dir_ = temp_.path();
};

TEST_F(LocalGameServiceTest, ScoresSurviveARestartThroughTheirOwnFile) {
    {
        // The inner scope ends this service before the next one reads the file.
        LocalGameService service(storage());
        service.signIn(nullptr);
        ASSERT_TRUE(service.isConnected());
        // The repeated 12 is kept twice, and the board comes back sorted from best to worst: 12,
        // 12, 9, 5.
        for (int saves : {5, 12, 9, 12}) service.submitScore("gk_medium", saves);
        // Zero is a real score and gets an entry of its own.
        service.submitScore("gk_hard", 0);
    }
    EXPECT_TRUE(fs::is_regular_file(dir_ / LocalGameService::kFileName));

    LocalGameService again(storage());
    const std::vector<engine::Leaderboard> expected = {{"gk_hard", {0}}, {"gk_medium", {12, 12, 9, 5}}};
    EXPECT_EQ(again.leaderboards(), expected);
    again.showLeaderboards();
    EXPECT_EQ(again.timesShown(), 1);
}

TEST_F(LocalGameServiceTest, ANewPlayerConnectsOnlyBySigningInAndIsRememberedNextStart) {
    {
        LocalGameService service(storage());
        service.initialise();
        EXPECT_TRUE(service.isInitialised());
        EXPECT_FALSE(service.isConnected()) << "no sign-in yet, as on a phone's first start";
        // Initialising alone writes nothing, so a player who has not signed in leaves no file
        // behind.
        EXPECT_FALSE(fs::exists(dir_ / LocalGameService::kFileName));
        service.signIn(nullptr);
        EXPECT_TRUE(service.isConnected());
    }
    LocalGameService returning(storage());
    // The memory is read on construction, but the connection waits for initialise().
    EXPECT_TRUE(returning.remembersSignIn());
    EXPECT_FALSE(returning.isConnected());
    returning.initialise();
    EXPECT_TRUE(returning.isConnected());

    // A file that says nothing readable of a sign-in counts as none.
    std::ofstream(dir_ / LocalGameService::kFileName) << R"({"signedIn": "yes", "leaderboards": {}})";
    // signedIn holds the string "yes" instead of a boolean, which is not taken as a sign-in.
    LocalGameService unsure(storage());
    unsure.initialise();
    EXPECT_FALSE(unsure.isConnected());
}

TEST_F(LocalGameServiceTest, SignInSucceedsAtOnceTellingEachPhase) {
    LocalGameService service(storage());
    EXPECT_FALSE(service.isConnected());
    std::vector<SignInEvent> heard;
    // Both events are heard before signIn() returns, so no pumping is needed here.
    service.signIn([&](const SignInEvent& e) { heard.push_back(e); });
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].phase, SignInPhase::Started);
    EXPECT_EQ(heard[1].phase, SignInPhase::Succeeded);
    EXPECT_EQ(heard[1].phaseWord, "logged in");
    EXPECT_TRUE(service.isInitialised());
    EXPECT_TRUE(service.isConnected());
}

TEST_F(LocalGameServiceTest, ScoresBeforeConnectingAreDropped) {
    LocalGameService service(storage());
    service.submitScore("gk_easy", 7);
    // The score is discarded and not held back for a later sign-in, and no file is made for it.
    EXPECT_TRUE(service.leaderboards().empty());
    EXPECT_FALSE(fs::exists(dir_ / LocalGameService::kFileName));
}

TEST_F(LocalGameServiceTest, DamagedFileKeepsWhatIsWhole) {
    // Text cut off in the middle, or of the wrong shape, gives no boards. In the last row only the
    // whole numbers 1 and 9 survive, sorted as 9, 1; the string, the fraction and the null are
    // skipped, and a board that is not a list is left out.
    const std::pair<const char*, std::vector<engine::Leaderboard>> files[] = {
        {"{\"leaderboards\": {\"gk_easy\": [3, 1", {}},
        {"[1, 2, 3]", {}},
        {"{\"leaderboards\": 4}", {}},
        {R"({"leaderboards": {"gk_easy": [1, "x", 9, 2.5, null], "gk_hard": "none"}})",
         {{"gk_easy", {9, 1}}}},
    };
    for (const auto& [text, expected] : files) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the service reads it.
        std::ofstream(dir_ / LocalGameService::kFileName) << text;
        LocalGameService service(storage());
        EXPECT_EQ(service.leaderboards(), expected) << text;
    }
}

TEST_F(LocalGameServiceTest, BoardsKeepOnlyTheBestScores) {
    LocalGameService service(storage());
    service.signIn(nullptr);
    // Scores rise from 1 to ten more than the limit, so the ten lowest are pushed out and 11 is
    // the worst one left.
    for (int i = 1; i <= static_cast<int>(LocalGameService::kScoresKept) + 10; ++i)
        service.submitScore("gk_easy", i);
    // Read through a new service, which shows that the limit holds in the file too.
    const auto boards = LocalGameService(storage()).leaderboards();
    ASSERT_EQ(boards.size(), 1u);
    ASSERT_EQ(boards[0].scores.size(), LocalGameService::kScoresKept);
    EXPECT_EQ(boards[0].scores.front(), static_cast<int>(LocalGameService::kScoresKept) + 10);
    EXPECT_EQ(boards[0].scores.back(), 11);
}

TEST_F(LocalGameServiceTest, UnsavableFileKeepsScoresForTheRun) {
    // A folder under the temporary name blocks the save, so the real file never appears.
    fs::create_directory(dir_ / (std::string(LocalGameService::kFileName) + ".tmp"));
    LocalGameService service(storage());
    service.signIn(nullptr);
    service.submitScore("gk_easy", 4);
    // The failed save costs only permanence: the score is still there in memory.
    ASSERT_EQ(service.leaderboards().size(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / LocalGameService::kFileName));
}

}  // namespace
