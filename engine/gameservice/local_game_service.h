#pragma once
// The desktop's stand-in for the online games service: always reachable, signs in at once,
// and keeps every leaderboard in a save file of its own so a screen can show it.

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

    // Connects at once, as a client whose silent sign-in succeeds.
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

private:
    void load();

    Storage storage_;
    bool initialised_ = false;
    bool connected_ = false;
    int timesShown_ = 0;
    std::map<std::string, std::vector<std::int64_t>> boards_;
};

}  // namespace engine
