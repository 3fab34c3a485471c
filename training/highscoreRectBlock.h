#pragma once
// The high-score row: the plates of ranks 1, 2 and 3 side by side, filled from the training
// save for the chosen level whenever its owner asks.

#include <array>
#include <memory>
#include <string>

#include "core/globals.h"
#include "training/highscoreRect.h"

namespace velmora::highscoreRectBlock {

class HighScoreRow : public engine::Group {
public:
    explicit HighScoreRow(const Globals& g);
    // The caption of the level in `globalImproveSkillsLevel`; empty for any other word.
    std::string getOfflineHighScoreText() const;
    // Fills the three plates with that level's stored scores (level 1 for any other word).
    void getOfflineHighScores();
    highscoreRect::HighScorePlate& plate(int rank) { return *plates_[static_cast<std::size_t>(rank - 1)]; }

private:
    const Globals& g_;
    std::array<std::shared_ptr<highscoreRect::HighScorePlate>, 3> plates_;
};

// Centred on the middle plate.
std::shared_ptr<HighScoreRow> createBlock(const Globals& g);

}  // namespace velmora::highscoreRectBlock
