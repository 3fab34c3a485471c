#pragma once
// The training's personal top three per level in "data_improveskills.json", and the
// leaderboards of the games service that every finished run is sent to.

#include <array>
#include <optional>
#include <string>

#include "core/globals.h"
#include "engine/gameservice/game_service.h"
#include "engine/storage/storage.h"

namespace velmora {
class Game;
}

namespace velmora::training {

using TopThree = std::array<int, 3>;  // rank 1 first; 0 means no score

// 1 "easy", 2 "medium", 3 "hard"; any other word counts as level 1.
int levelIndex(const std::string& level);

// The stored scores of a level from the save image, best first; an entry that is not a whole
// number from 0 to kMostTrainingScore reads as 0, whatever the file held.
TopThree storedTopThree(const engine::Json& saved, int level);
// Writes the level's three scores into the save image, building the missing levels of the
// goalkeeper challenge as zeros so the rest of the record is carried along unchanged.
void putTopThree(engine::Json& saved, int level, const TopThree& scores);

// A score enters the top three only by beating a stored one: rank 0 and the list unchanged
// otherwise. Against 12, 9, 0 a 12 becomes the second best.
struct TopThreeEntry {
    int rank = 0;
    TopThree scores{};
};
TopThreeEntry enterTopThree(const TopThree& stored, int score);

// A plate's text: the score, or an en dash for no score.
std::string plateText(int score);
// "Personal \"EASY\" Level Highscores" and so on; empty for any other word.
std::string highScoreCaption(const std::string& level);

// The high-score update at the end of a run at `level`: the rank the run's score took (0: none)
// with the new list. The save image `saved` is changed and saved whole; a failed save is
// logged, the list still counts for this run.
TopThreeEntry recordRunScore(engine::Json& saved, const std::string& level, const engine::Storage& storage,
                             int score);

// The leaderboard of each level, one place of configuration; none for any other word.
std::optional<std::string> leaderboardId(const std::string& level);

// A run's score goes to the service only for an eligible player who gave consent, with the
// client started and connected, from the goalkeeper training (`challenge`), at one of the
// three levels.
bool maySubmitScore(const OnlineGates& gates, const std::string& challenge, const std::string& level,
                    engine::GameService& service);
// Submits when maySubmitScore allows; true when it was sent.
bool submitRunScore(const OnlineGates& gates, const std::string& challenge, const std::string& level,
                    engine::GameService& service, int score);

// The three boards by their names, in the game's font and colours, for a games service that
// draws its leaderboard screen itself.
engine::LeaderboardDisplay leaderboardDisplay(const Globals& g);
// Opens the games service's leaderboard display of the training's boards.
void showLeaderboards(const Globals& g, engine::GameService& service);

// What the online high-scores buttons do, by consent and connection.
enum class OnlineHighScores { ShowLeaderboards, NotConnected, NoConsent };
OnlineHighScores onlineHighScores(const OnlineGates& gates, engine::GameService& service);
// The press of either online high-scores button (the hub's and the finished run's): the
// leaderboards, or the warning overlay that says why not.
void openOnlineHighScores(Game& game);

}  // namespace velmora::training
