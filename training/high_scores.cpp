/*
 * Keeps the three best training scores of each level in a saved JSON document and connects the
 * same levels to online leaderboards. `recordRunScore` reads the stored list, places the new score
 * and writes the document only if the score ranks. The online side is separate: `submitRunScore`
 * does not ask whether a score ranked locally, only whether `maySubmitScore` allows it. Reading
 * tolerates a document of the wrong shape and yields zeros, while writing repairs the parts it
 * needs.
 */
#include "training/high_scores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "core/game.h"
#include "core/palette.h"
#include "core/save_file.h"
#include "core/save_loader.h"
#include "engine/core/log.h"
#include "engine/storage/json_number.h"

namespace velmora::training {

namespace {

// The goalkeeper training is challenge 1 of the file's six; levels and ranks count from 1.
constexpr std::size_t kChallenge = 0;
// `levelIndex` gives only 1 to 3, but a challenge is still padded to five level lists.
constexpr std::size_t kLevels = 5, kRanks = 3;
constexpr const char* kChallengeWord = "improveskillsGK";

// Follows `highscoresPerLevel`, then the challenge, then level - 1, and gives null as soon as a
// step is missing or of the wrong kind. Level 0 would wrap to a huge index and is refused by the
// size test. The pointer leads into `saved`, so it must not be kept across a change to that
// document.
const engine::Json* levelScores(const engine::Json& saved, int level) {
    if (!saved.is_object()) return nullptr;
    auto all = saved.find("highscoresPerLevel");
    if (all == saved.end() || !all->is_array() || all->size() <= kChallenge) return nullptr;
    const engine::Json& challenge = (*all)[kChallenge];
    const auto index = static_cast<std::size_t>(level - 1);
    if (!challenge.is_array() || challenge.size() <= index) return nullptr;
    const engine::Json& scores = challenge[index];
    return scores.is_array() ? &scores : nullptr;
}

// A value that cannot be read as a number in range counts as 0, the same as a rank not yet filled.
int wholeScore(const engine::Json& value) {
    return engine::intNumber(value, 0, kMostTrainingScore).value_or(0);
}

}  // namespace

// An unknown word falls back to the easy list here, whereas `leaderboardId` gives nothing for it.
int levelIndex(const std::string& level) {
    if (level == "medium") return 2;
    if (level == "hard") return 3;
    return 1;
}

TopThree storedTopThree(const engine::Json& saved, int level) {
    TopThree out{};
    const engine::Json* scores = levelScores(saved, level);
    if (!scores) return out;
    // A short list leaves zeros in the remaining ranks, and entries after the third are ignored:
    // 120, 300 is read as 300, 120, 0 once sorted.
    for (std::size_t r = 0; r < kRanks && r < scores->size(); ++r) out[r] = wholeScore((*scores)[r]);
    // Ranks run best first whatever order the list came in, so a new score lands in its place.
    std::sort(out.begin(), out.end(), std::greater<>());
    return out;
}

// `level` must be 1 to 5, as it indexes the padded list directly. Other challenges and levels keep
// their contents unless the structure around them has to be rebuilt.
void putTopThree(engine::Json& saved, int level, const TopThree& scores) {
    if (!saved.is_object()) saved = defaultImproveSkills();
    engine::Json& all = saved["highscoresPerLevel"];
    if (!all.is_array()) all = defaultImproveSkills()["highscoresPerLevel"];
    while (all.size() <= kChallenge) all.push_back(engine::Json::array());
    // Taken only after `all` has reached its length, because growing an array can move its
    // elements and leave a reference dangling.
    engine::Json& challenge = all[kChallenge];
    if (!challenge.is_array()) challenge = engine::Json::array();
    while (challenge.size() < kLevels) challenge.push_back(zeroList(static_cast<int>(kRanks)));
    engine::Json& list = challenge[static_cast<std::size_t>(level - 1)];
    list = engine::Json::array();
    for (int s : scores) list.push_back(s);
}

// Expects `t` best first. An equal score goes below the one already there: 200 entered into 300,
// 200, 100 takes rank 3 and pushes out the 100. Entering 100 there gives rank 0, and so does a 0
// in an empty list.
TopThreeEntry enterTopThree(const TopThree& t, int s) {
    if (s > t[0]) return {1, {s, t[0], t[1]}};
    if (s > t[1]) return {2, {t[0], s, t[1]}};
    if (s > t[2]) return {3, {t[0], t[1], s}};
    return {0, t};
}

std::string plateText(int score) {
    // Zero means an unfilled rank, so it is shown as a dash.
    return score == 0 ? "\u2013" : std::to_string(score);
}

std::string highScoreCaption(const std::string& level) {
    if (level == "easy") return "Personal \"EASY\" Level Highscores";
    if (level == "medium") return "Personal \"MEDIUM\" Level Highscores";
    if (level == "hard") return "Personal \"HARD\" Level Highscores";
    return "";
}

TopThreeEntry recordRunScore(engine::Json& saved, const std::string& levelWord,
                             const engine::Storage& storage, int score) {
    const int level = levelIndex(levelWord);
    const TopThreeEntry entry = enterTopThree(storedTopThree(saved, level), score);
    if (entry.rank == 0) return entry;
    // The document in memory changes before the write, so the caller gets the new rank even when
    // saving fails.
    putTopThree(saved, level, entry.scores);
    if (!storage.save(kImproveSkillsFile, saved))
        engine::log(engine::LogLevel::Error, "training: could not write ", kImproveSkillsFile,
                    "; the new high score lasts this run only");
    return entry;
}

std::optional<std::string> leaderboardId(const std::string& level) {
    if (level == "easy") return "goalkeeper_easy";
    if (level == "medium") return "goalkeeper_medium";
    if (level == "hard") return "goalkeeper_hard";
    return std::nullopt;
}

engine::LeaderboardDisplay leaderboardDisplay(const Globals& g) {
    engine::LeaderboardDisplay display;
    // Each word listed here must be known to `leaderboardId`, since its result is dereferenced
    // without a test.
    for (const auto& [level, title] :
         {std::pair{"easy", "EASY GOALKEEPER"}, std::pair{"medium", "MEDIUM GOALKEEPER"},
          std::pair{"hard", "HARD GOALKEEPER"}})
        display.boards.push_back({*leaderboardId(level), title});
    engine::LeaderboardLook& look = display.look;
    look.font = g.myFont2;
    look.backdrop = g.Colour1;
    // Only the copy in `look` becomes translucent; the shared colour keeps its own alpha.
    look.backdrop.a = 0.8f;
    look.panel = g.Colour8;
    look.panelStroke = kGold;
    look.headingBar = kBlack;
    look.headingBarEdge = kWhite;
    look.heading = kGold;
    look.boardTitle = g.Colour16;
    look.row = g.Colour6;
    look.rowStripe = g.Colour7;
    look.text = g.Colour12;
    look.quiet = g.Colour13;
    look.headingText = "L E A D E R B O A R D S";
    look.emptyText = "NO SCORES YET";
    look.closeText = "TAP TO CLOSE";
    return display;
}

void showLeaderboards(const Globals& g, engine::GameService& service) {
    // Built again at each opening, so the current font and colours are used.
    service.setLeaderboardDisplay(leaderboardDisplay(g));
    service.showLeaderboards();
}

bool maySubmitScore(const OnlineGates& g, const std::string& challenge, const std::string& level,
                    engine::GameService& service) {
    // The last test is also what lets `submitRunScore` dereference the board ID.
    return g.global_isEligible && g.gpgsData.consent && g.global_gpgsInitHasBeenDone &&
           service.isInitialised() && service.isConnected() && challenge == kChallengeWord &&
           leaderboardId(level).has_value();
}

bool submitRunScore(const OnlineGates& g, const std::string& challenge, const std::string& level,
                    engine::GameService& service, int score) {
    if (!maySubmitScore(g, challenge, level, service)) return false;
    service.submitScore(*leaderboardId(level), score);
    // True means the score was handed to the service, not that it arrived.
    return true;
}

OnlineHighScores onlineHighScores(const OnlineGates& g, engine::GameService& service) {
    // Consent is tested first, so a player who has not given it gets that answer whether or not
    // the service is connected.
    if (!g.gpgsData.consent) return OnlineHighScores::NoConsent;
    const bool connected = g.global_gpgsInitHasBeenDone && service.isConnected();
    return connected ? OnlineHighScores::ShowLeaderboards : OnlineHighScores::NotConnected;
}

void openOnlineHighScores(Game& game) {
    Globals& g = game.globals();
    // The leaderboard case returns at once; the two warning cases set their type and share the
    // overlay call at the end.
    switch (onlineHighScores(g, game.gameService())) {
        case OnlineHighScores::ShowLeaderboards:
            showLeaderboards(g, game.gameService());
            return;
        case OnlineHighScores::NotConnected:
            g.global_WarningType = "googlePlayNotConnected";
            break;
        case OnlineHighScores::NoConsent:
            g.global_WarningType = "googlePlayLoginNoConsent";
            break;
    }
    game.openOverlay("warning", g.global_overlay_timer);
}

}  // namespace velmora::training
