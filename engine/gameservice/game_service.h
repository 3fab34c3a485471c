#pragma once
// The online games service the game talks to: start the client, ask whether it is connected,
// sign in on the player's request, submit leaderboard scores and show the leaderboards.

#include <cstdint>
#include <string>

#include "engine/gameservice/leaderboard_display.h"
#include "engine/gameservice/sign_in.h"

namespace engine {

class GameService {
public:
    virtual ~GameService() = default;

    // Starts connecting in the background; the outcome shows only through isConnected().
    virtual void initialise() = 0;
    virtual bool isInitialised() const = 0;
    // Answers at once.
    virtual bool isConnected() = 0;
    // The listener hears Started and then exactly one of Succeeded, Failed or Cancelled,
    // from inside this call or from a later pump().
    virtual void signIn(SignInListener listener) = 0;
    // No reply: a submission that fails is lost.
    virtual void submitScore(const std::string& leaderboardId, std::int64_t value) = 0;
    // Opens the service's own display of all the game's leaderboards.
    virtual void showLeaderboards() = 0;
    // The boards' names and the game's look, for a client that draws its view itself.
    virtual void setLeaderboardDisplay(LeaderboardDisplay) {}
    // Delivers answers that have come in; the runtime calls it once a frame.
    virtual void pump() {}
};

}  // namespace engine
