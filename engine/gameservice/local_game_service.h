#pragma once
// The desktop's stand-in for the online games service. Like a phone's client it starts not
// connected until the player first signs in; a sign-in succeeds at once and is remembered in
// the stand-in's own save file with every leaderboard, so the next start connects at
// initialisation as a returning player's would.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/gameservice/game_service.h"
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

    explicit LocalGameService(Storage storage);

    // Connects at once only for a player who signed in before (the silent sign-in of a returning
    // player); anyone else stays not connected until signIn().
    void initialise() override;
    bool isInitialised() const override { return initialised_; }
    bool isConnected() override { return connected_; }
    void signIn(SignInListener listener) override;
    // Dropped, as by the online service, while not connected.
    void submitScore(const std::string& leaderboardId, std::int64_t value) override;
    // Prints the boards to the console; a screen reads them from leaderboards().
    void showLeaderboards() override;

    std::vector<Leaderboard> leaderboards() const;
    int timesShown() const { return timesShown_; }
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
};

}  // namespace engine
