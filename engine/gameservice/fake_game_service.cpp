/*
 * Plays a scripted games service. A service call is recorded first, then takes its reply from the
 * one-shot queue or the standing replies. Apart from isConnected(), its effect is a closure that
 * runs at once or waits in pending_. pump() counts down frames and advance() milliseconds, and
 * both finish by delivering what is due, so a test can look at the state before an answer lands.
 */
#include "engine/gameservice/fake_game_service.h"

#include <algorithm>

namespace engine {

// Uses up one queued reply if there is any, oldest first. With neither a queued nor a standing
// reply, the default applies: success, at once.
FakeReply FakeGameService::nextReply(GameServiceCall call) {
    auto& queue = queued_[call];
    if (!queue.empty()) {
        FakeReply reply = queue.front();
        queue.pop_front();
        return reply;
    }
    auto standing = standing_.find(call);
    return standing == standing_.end() ? FakeReply{} : standing->second;
}

void FakeGameService::answer(const FakeReply& reply, std::function<void()> deliver) {
    if (reply.afterPumps <= 0 && reply.afterMs <= 0) {
        deliver();
        return;
    }
    pending_.push_back({std::max(reply.afterPumps, 0), reply.afterMs, std::move(deliver)});
}

void FakeGameService::initialise() {
    calls_.push_back({GameServiceCall::Initialise, {}, 0});
    // Set whatever the reply says: a scripted failure leaves the service initialised but not
    // connected.
    initialised_ = true;
    FakeReply reply = nextReply(GameServiceCall::Initialise);
    if (reply.outcome == FakeReply::Outcome::Succeed) answer(reply, [this] { connected_ = true; });
}

bool FakeGameService::isConnected() {
    calls_.push_back({GameServiceCall::IsConnected, {}, 0});
    // The reply is taken before connected_ is tested, so a queued one is used up even while
    // unconnected. Its delays are ignored.
    return nextReply(GameServiceCall::IsConnected).outcome == FakeReply::Outcome::Succeed && connected_;
}

void FakeGameService::signIn(SignInListener listener) {
    calls_.push_back({GameServiceCall::SignIn, {}, 0});
    FakeReply reply = nextReply(GameServiceCall::SignIn);
    if (listener) listener(signInEvent(SignInPhase::Started));
    // The closure may run long after this call returns, so it holds its own copies of the reply
    // and the listener.
    answer(reply, [this, reply, listener = std::move(listener)] {
        SignInPhase phase = SignInPhase::Succeeded;
        if (reply.outcome == FakeReply::Outcome::Fail) phase = SignInPhase::Failed;
        if (reply.outcome == FakeReply::Outcome::Cancel) phase = SignInPhase::Cancelled;
        // Set before the listener runs, so a listener that reads the connection already finds it
        // made.
        if (phase == SignInPhase::Succeeded) connected_ = true;
        if (listener) listener(signInEvent(phase));
    });
}

void FakeGameService::submitScore(const std::string& leaderboardId, std::int64_t value) {
    calls_.push_back({GameServiceCall::SubmitScore, leaderboardId, value});
    FakeReply reply = nextReply(GameServiceCall::SubmitScore);
    if (reply.outcome != FakeReply::Outcome::Succeed) return;
    answer(reply, [this, leaderboardId, value] { accepted_.emplace_back(leaderboardId, value); });
}

void FakeGameService::showLeaderboards() {
    calls_.push_back({GameServiceCall::ShowLeaderboards, {}, 0});
    FakeReply reply = nextReply(GameServiceCall::ShowLeaderboards);
    if (reply.outcome != FakeReply::Outcome::Succeed) return;
    answer(reply, [this] { ++shown_; });
}

void FakeGameService::pump() {
    for (Pending& p : pending_) {
        if (p.pumpsLeft > 0) --p.pumpsLeft;
    }
    deliverDue();
}

void FakeGameService::advance(double ms) {
    // Time may drop below zero while pumps remain: a reply of 2 pumps and 100 ms waits for both,
    // in whichever order they pass.
    for (Pending& p : pending_) p.msLeft -= ms;
    deliverDue();
}

void FakeGameService::deliverDue() {
    // Taken out first: an answer may make new calls, which wait for a later pump.
    std::vector<std::function<void()>> due;
    // Waiting answers move to the front and due ones to the back; the stable form keeps each group
    // in call order.
    auto firstKept = std::stable_partition(pending_.begin(), pending_.end(),
                                           [](const Pending& p) { return p.pumpsLeft > 0 || p.msLeft > 0; });
    for (auto it = firstKept; it != pending_.end(); ++it) due.push_back(std::move(it->deliver));
    pending_.erase(firstKept, pending_.end());
    for (auto& deliver : due) deliver();
}

int FakeGameService::count(GameServiceCall call) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [call](const RecordedCall& c) { return c.call == call; }));
}

}  // namespace engine
