/*
 * Mirrors the sign-in flag and each board's score list between memory and one JSON file, read once
 * at construction and rewritten whole on the first sign-in and on each accepted score. The
 * connected flag is not stored: it starts false, is raised by initialisation for a remembered
 * player or by signing in, and gates score submission. Showing the boards copies the lists into
 * sections for the view, so an open view does not follow later scores.
 */
#include "engine/gameservice/local_game_service.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"

namespace engine {

// File shape: {"signedIn": true, "leaderboards": {"<id>": [best, next, ...]}}. Entries of any
// other shape are skipped, so a damaged file loses only what is damaged.
LocalGameService::LocalGameService(Storage storage, LeaderboardHost host)
    : storage_(std::move(storage)), view_(std::move(host)) {
    load();
}

void LocalGameService::load() {
    std::optional<Json> file = storage_.load(kFileName);
    if (!file || !file->is_object()) return;
    if (auto signedIn = file->find("signedIn"); signedIn != file->end() && signedIn->is_boolean())
        signedIn_ = signedIn->get<bool>();
    auto boards = file->find("leaderboards");
    if (boards == file->end() || !boards->is_object()) return;
    for (const auto& [id, scores] : boards->items()) {
        if (!scores.is_array()) continue;
        // Makes the board even when its array is empty or holds no integers, so its id survives
        // the next save.
        std::vector<std::int64_t>& kept = boards_[id];
        for (const Json& score : scores) {
            if (score.is_number_integer()) kept.push_back(score.get<std::int64_t>());
        }
        // submitScore's binary search needs descending order, which the file may not have. Sorting
        // before the cut also makes the dropped scores the lowest.
        std::stable_sort(kept.begin(), kept.end(), std::greater<>());
        if (kept.size() > kScoresKept) kept.resize(kScoresKept);
    }
}

void LocalGameService::initialise() {
    initialised_ = true;
    if (signedIn_) connected_ = true;
}

void LocalGameService::signIn(SignInListener listener) {
    initialised_ = true;
    connected_ = true;
    if (!signedIn_) {
        signedIn_ = true;
        save();
    }
    // Calling an empty std::function would throw. With a listener, both phases arrive before
    // signIn returns, and the player already counts as connected at Started.
    if (!listener) return;
    listener(signInEvent(SignInPhase::Started));
    listener(signInEvent(SignInPhase::Succeeded));
}

void LocalGameService::submitScore(const std::string& leaderboardId, std::int64_t value) {
    if (!connected_) {
        log(LogLevel::Warning, "gameservice: not connected, score ", value, " for ", leaderboardId,
            " dropped");
        return;
    }
    std::vector<std::int64_t>& scores = boards_[leaderboardId];
    // With std::greater this finds the first score below the value, so a tie goes after its
    // equals: 7 into 9, 7, 7, 3 lands at index 3.
    scores.insert(std::upper_bound(scores.begin(), scores.end(), value, std::greater<>()), value);
    if (scores.size() > kScoresKept) scores.resize(kScoresKept);
    save();
}

void LocalGameService::save() {
    Json file = {{"signedIn", signedIn_}, {"leaderboards", Json::object()}};
    for (const auto& [id, kept] : boards_) file["leaderboards"][id] = kept;
    if (!storage_.save(kFileName, file))
        log(LogLevel::Error, "gameservice: could not save ", kFileName, "; it holds for this run only");
}

void LocalGameService::showLeaderboards() {
    ++timesShown_;
    std::vector<LeaderboardSection> sections;
    if (display_.boards.empty()) {
        for (const auto& [id, scores] : boards_) sections.push_back({id, scores});
    } else {
        // A board nobody has sent a score to yet is still one of the game's, and says so.
        for (const LeaderboardName& name : display_.boards) {
            // find, not operator[], which would add an empty board that the next save writes out.
            auto stored = boards_.find(name.id);
            sections.push_back(
                {name.title, stored == boards_.end() ? std::vector<std::int64_t>{} : stored->second});
        }
    }
    log(LogLevel::Info, "gameservice: leaderboards shown, ", sections.size(), " boards");
    view_.open(display_.look, sections);
}

std::vector<Leaderboard> LocalGameService::leaderboards() const {
    std::vector<Leaderboard> result;
    result.reserve(boards_.size());
    for (const auto& [id, scores] : boards_) result.push_back({id, scores});
    return result;
}

}  // namespace engine
