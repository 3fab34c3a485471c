#pragma once
// A games service for tests: every call is recorded, and each kind of call can be scripted to
// fail, be cancelled or answer only after some pump() calls or some virtual milliseconds.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/gameservice/game_service.h"

namespace engine {

enum class GameServiceCall { Initialise, IsConnected, SignIn, SubmitScore, ShowLeaderboards };

struct FakeReply {
    enum class Outcome { Succeed, Fail, Cancel };
    Outcome outcome = Outcome::Succeed;
    // The answer comes once both have passed; both 0 answers inside the call itself.
    int afterPumps = 0;
    double afterMs = 0;
};

struct RecordedCall {
    GameServiceCall call;
    std::string leaderboardId;  // submissions only
    std::int64_t value = 0;
};

class FakeGameService : public GameService {
public:
    // The reply to every later call of this kind.
    void setReply(GameServiceCall call, FakeReply reply) { standing_[call] = reply; }
    // The reply to the next call of this kind only, before the standing reply applies again.
    void queueReply(GameServiceCall call, FakeReply reply) { queued_[call].push_back(reply); }

    // Initialise: success connects, failure leaves it unconnected. IsConnected: answers at once;
    // failure answers false. SignIn: Started at once, then the outcome; success connects.
    // SubmitScore: success lands in acceptedScores(). ShowLeaderboards: success counts as shown.
    void initialise() override;
    bool isInitialised() const override { return initialised_; }
    bool isConnected() override;
    void signIn(SignInListener listener) override;
    void submitScore(const std::string& leaderboardId, std::int64_t value) override;
    void showLeaderboards() override;
    void setLeaderboardDisplay(LeaderboardDisplay display) override { display_ = std::move(display); }

    // One frame: counts down pump delays and delivers every answer now due, in call order.
    void pump() override;
    // Virtual time passes; answers now due are delivered.
    void advance(double ms);

    void setConnected(bool connected) { connected_ = connected; }
    const std::vector<RecordedCall>& calls() const { return calls_; }
    int count(GameServiceCall call) const;
    const std::vector<std::pair<std::string, std::int64_t>>& acceptedScores() const { return accepted_; }
    int leaderboardsShown() const { return shown_; }
    const LeaderboardDisplay& leaderboardDisplay() const { return display_; }
    std::size_t pendingAnswers() const { return pending_.size(); }

private:
    struct Pending {
        int pumpsLeft;
        double msLeft;
        std::function<void()> deliver;
    };
    FakeReply nextReply(GameServiceCall call);
    void answer(const FakeReply& reply, std::function<void()> deliver);
    void deliverDue();

    std::map<GameServiceCall, FakeReply> standing_;
    std::map<GameServiceCall, std::deque<FakeReply>> queued_;
    std::vector<Pending> pending_;
    std::vector<RecordedCall> calls_;
    std::vector<std::pair<std::string, std::int64_t>> accepted_;
    LeaderboardDisplay display_;
    bool initialised_ = false;
    bool connected_ = false;
    int shown_ = 0;
};

}  // namespace engine
