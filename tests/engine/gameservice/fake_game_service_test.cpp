#include "engine/gameservice/fake_game_service.h"

#include <gtest/gtest.h>

#include <vector>

using engine::FakeGameService;
using engine::FakeReply;
using engine::GameServiceCall;
using engine::SignInEvent;
using engine::SignInPhase;
using Outcome = engine::FakeReply::Outcome;

namespace {

// One row of the sign-in table. Where answered is false, result and word are not looked at.
struct SignInScript {
    const char* label;
    FakeReply reply;
    int pumps;         // pump() calls made after the sign-in
    double advanceMs;  // then virtual time advanced
    bool answered;
    SignInPhase result;
    const char* word;
};

class FakeSignInTest : public ::testing::TestWithParam<SignInScript> {};

TEST_P(FakeSignInTest, ListenerHearsStartedThenTheScriptedResult) {
    const SignInScript& s = GetParam();
    FakeGameService service;
    // The reply must be in place before signIn(), since one without a delay is answered inside
    // that call.
    service.setReply(GameServiceCall::SignIn, s.reply);
    std::vector<SignInEvent> heard;
    service.signIn([&](const SignInEvent& e) { heard.push_back(e); });
    for (int i = 0; i < s.pumps; ++i) service.pump();
    if (s.advanceMs > 0) service.advance(s.advanceMs);

    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].phase, SignInPhase::Started);
    // Started is heard in any case; an unanswered sign-in has delivered that and nothing more.
    ASSERT_EQ(heard.size(), s.answered ? 2u : 1u);
    if (s.answered) {
        EXPECT_EQ(heard[1].phase, s.result);
        EXPECT_EQ(heard[1].phaseWord, s.word);
        // Only a success connects: failing and cancelling both leave the service disconnected.
        EXPECT_EQ(service.isConnected(), s.result == SignInPhase::Succeeded);
    }
    EXPECT_EQ(service.count(GameServiceCall::SignIn), 1);
}

// A reply reads as outcome, pumps, milliseconds. Pumps do not count as time, so five of them with
// 499 ms leave a 500 ms reply waiting. Both conditions must hold: in needs_both 200 ms is plenty
// for 100, but one pump of the two is missing.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FakeSignInTest,
    ::testing::Values(
        SignInScript{"at_once", {}, 0, 0, true, SignInPhase::Succeeded, "logged in"},
        SignInScript{"fails", {Outcome::Fail}, 0, 0, true, SignInPhase::Failed, "logged out"},
        SignInScript{"cancelled", {Outcome::Cancel}, 0, 0, true, SignInPhase::Cancelled, "logged out"},
        SignInScript{"two_pumps_not_yet", {Outcome::Succeed, 3}, 2, 0, false, {}, ""},
        SignInScript{"three_pumps", {Outcome::Succeed, 3}, 3, 0, true, SignInPhase::Succeeded, "logged in"},
        SignInScript{"ms_not_yet", {Outcome::Fail, 0, 500}, 5, 499, false, {}, ""},
        SignInScript{"after_ms", {Outcome::Fail, 0, 500}, 0, 500, true, SignInPhase::Failed, "logged out"},
        SignInScript{"needs_both", {Outcome::Succeed, 2, 100}, 1, 200, false, {}, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FakeGameService, InitialiseConnectsAsScripted) {
    FakeGameService service;
    // Initialising and connecting are separate: the first is true at once, the second only after
    // the two pumps in this reply.
    service.queueReply(GameServiceCall::Initialise, {Outcome::Succeed, 2});
    service.initialise();
    EXPECT_TRUE(service.isInitialised());
    EXPECT_FALSE(service.isConnected());
    service.pump();
    EXPECT_FALSE(service.isConnected());
    service.pump();
    EXPECT_TRUE(service.isConnected());

    FakeGameService never;
    never.setReply(GameServiceCall::Initialise, {Outcome::Fail});
    never.initialise();
    for (int i = 0; i < 10; ++i) never.pump();
    EXPECT_FALSE(never.isConnected());
}

TEST(FakeGameService, QueuedRepliesComeFirstThenTheStandingOne) {
    FakeGameService service;
    // Connected underneath, so a false answer below can come only from the queued reply.
    service.setConnected(true);
    service.setReply(GameServiceCall::IsConnected, {Outcome::Succeed});
    service.queueReply(GameServiceCall::IsConnected, {Outcome::Fail});
    // This query uses up the queued failure, and later ones fall back to the standing success.
    // Asking is itself a recorded call, hence the count of 3.
    EXPECT_FALSE(service.isConnected());
    EXPECT_TRUE(service.isConnected());
    EXPECT_TRUE(service.isConnected());
    EXPECT_EQ(service.count(GameServiceCall::IsConnected), 3);
}

TEST(FakeGameService, SubmissionsAreRecordedAndOnlySuccessesLand) {
    FakeGameService service;
    // Replies are taken in order of call: gk_easy fails, gk_medium succeeds after one pump, and
    // gk_hard finds the queue empty and succeeds at once.
    service.queueReply(GameServiceCall::SubmitScore, {Outcome::Fail});
    service.queueReply(GameServiceCall::SubmitScore, {Outcome::Succeed, 1});
    service.submitScore("gk_easy", 3);
    service.submitScore("gk_medium", 0);
    service.submitScore("gk_hard", 11);
    using Score = std::pair<std::string, std::int64_t>;
    EXPECT_EQ(service.acceptedScores(), (std::vector<Score>{{"gk_hard", 11}}));
    EXPECT_EQ(service.pendingAnswers(), 1u);
    service.pump();
    // Scores are listed in the order they were accepted, so the delayed gk_medium follows gk_hard
    // although it was sent earlier.
    EXPECT_EQ(service.acceptedScores(), (std::vector<Score>{{"gk_hard", 11}, {"gk_medium", 0}}));

    // The record of calls keeps the order of sending and includes the failed one.
    ASSERT_EQ(service.calls().size(), 3u);
    EXPECT_EQ(service.calls()[0].leaderboardId, "gk_easy");
    EXPECT_EQ(service.calls()[2].value, 11);

    service.setReply(GameServiceCall::ShowLeaderboards, {Outcome::Fail});
    service.showLeaderboards();
    EXPECT_EQ(service.leaderboardsShown(), 0);
    EXPECT_EQ(service.count(GameServiceCall::ShowLeaderboards), 1);
}

TEST(FakeGameService, AListenerThatSignsInAgainWaitsForTheNextPump) {
    FakeGameService service;
    service.setReply(GameServiceCall::SignIn, {Outcome::Fail, 1});
    std::vector<SignInPhase> heard;
    // Stored in a named std::function and captured by reference, so that the listener can pass
    // itself to signIn() again.
    std::function<void(const SignInEvent&)> listener = [&](const SignInEvent& e) {
        heard.push_back(e.phase);
        // The size check ends the chain: the first failure is event 2 and signs in again, the
        // second is event 4 and does not.
        if (e.phase == SignInPhase::Failed && heard.size() < 4) service.signIn(listener);
    };
    service.signIn(listener);
    // The new sign-in made during this pump also waits for one pump, and the current one must not
    // count towards it; otherwise both failures would arrive here.
    service.pump();
    EXPECT_EQ(heard,
              (std::vector<SignInPhase>{SignInPhase::Started, SignInPhase::Failed, SignInPhase::Started}));
    service.pump();
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(service.pendingAnswers(), 0u);
}

}  // namespace
