/*
 * Holds the sign-in and the leaderboards in memory and mirrors them to one JSON file, read once in
 * the constructor. A first sign-in and each accepted score write the whole state back. signedIn_
 * is the part that outlives the run, while connected_ belongs to this run and decides whether
 * scores are taken. initialise() turns the first into the second, so even a returning player's
 * scores are dropped before it has run.
 */
#include "engine/gameservice/local_game_service.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

// File shape: {"signedIn": true, "leaderboards": {"<id>": [best, next, ...]}}. Entries of any
// other shape are skipped, so a damaged file loses only what is damaged.
LocalGameService::LocalGameService(Storage storage) : storage_(std::move(storage)) {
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
        // The board is created before its entries are checked, so an array without whole numbers
        // still loads as an empty board.
        std::vector<std::int64_t>& kept = boards_[id];
        for (const Json& score : scores) {
            if (score.is_number_integer()) kept.push_back(score.get<std::int64_t>());
        }
        // submitScore() searches by halves and needs this descending order, which the file need
        // not have. Sorting before the cut also makes sure that the lowest scores are the ones
        // dropped.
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
    if (!listener) return;
    // Both phases are heard inside this call, after the state is set, so a listener can already
    // submit a score.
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
    // Finds the first score below the new one, so equals keep their order of arrival: 90 put into
    // 100, 90, 70 lands at index 2.
    scores.insert(std::upper_bound(scores.begin(), scores.end(), value, std::greater<>()), value);
    // On a full board the lowest of 51 falls off, which may be the score just added.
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
    // The desktop has no leaderboard screen: the boards are shown as log lines.
    log(LogLevel::Info, "Leaderboards");
    for (const Leaderboard& board : leaderboards()) {
        std::ostringstream line;
        line << "  " << board.id << ':';
        for (std::int64_t score : board.scores) line << ' ' << score;
        if (board.scores.empty()) line << " no scores";
        log(LogLevel::Info, line.str());
    }
}

std::vector<Leaderboard> LocalGameService::leaderboards() const {
    std::vector<Leaderboard> result;
    result.reserve(boards_.size());
    for (const auto& [id, scores] : boards_) result.push_back({id, scores});
    return result;
}

}  // namespace engine
