#pragma once
// The desktop's stand-in for the online games service. Like a phone's client it starts not
// connected until the player first signs in; a sign-in succeeds at once and is remembered in
// the stand-in's own save file with every leaderboard, so the next start connects at
// initialisation as a returning player's would. Its leaderboard screen is a view of its own
// over the whole game, in the look the game gives it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/gameservice/game_service.h"
#include "engine/gameservice/leaderboard_view.h"
#include "engine/storage/storage.h"

namespace engine {

struct Leaderboard {
    std::string id;
    std::vector<std::int64_t> scores;  // best first
    friend bool operator==(const Leaderboard&, const Leaderboard&) = default;
};

class LocalGameService : public GameService {
public:
    static constexpr const char* kFileName = "local_gameservice.json";
    // A board keeps its best scores only, so the file stays small however long it is played.
    static constexpr std::size_t kScoresKept = 50;

    // Without a host (a test of the service alone) showing the boards only counts and logs.
    explicit LocalGameService(Storage storage, LeaderboardHost host = {});

    // Connects at once only for a player who signed in before (the silent sign-in of a returning
    // player); anyone else stays not connected until signIn().
    void initialise() override;
    bool isInitialised() const override { return initialised_; }
    bool isConnected() override { return connected_; }
    void signIn(SignInListener listener) override;
    // Dropped, as by the online service, while not connected.
    void submitScore(const std::string& leaderboardId, std::int64_t value) override;
    // Lays the leaderboard view over the game: every board the game named, best first.
    void showLeaderboards() override;
    void setLeaderboardDisplay(LeaderboardDisplay display) override { display_ = std::move(display); }

    std::vector<Leaderboard> leaderboards() const;
    int timesShown() const { return timesShown_; }
    bool leaderboardsOnScreen() const { return view_.isOpen(); }
    bool remembersSignIn() const { return signedIn_; }

private:
    void load();
    void save();

    Storage storage_;
    bool initialised_ = false;
    bool connected_ = false;
    bool signedIn_ = false;  // a sign-in of an earlier run, from the file
    int timesShown_ = 0;
    std::map<std::string, std::vector<std::int64_t>> boards_;
    LeaderboardDisplay display_;
    LeaderboardView view_;
};

}  // namespace engine
