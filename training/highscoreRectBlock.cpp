/*
 * Lines up three score plates and fills them from the save image in the globals. The values stay
 * empty until getOfflineHighScores runs, and it must run again after the level or the save
 * changes, since the row keeps no watch on either.
 */
#include "training/highscoreRectBlock.h"

#include "training/high_scores.h"

namespace velmora::highscoreRectBlock {

namespace {
constexpr float kPlateStep = 90;
}  // namespace

HighScoreRow::HighScoreRow(const Globals& g) : g_(g) {
    for (int rank = 1; rank <= 3; ++rank) {
        auto plate = insert(highscoreRect::createBlock(g, rank));
        // Ranks 1, 2 and 3 land at x -90, 0 and 90.
        plate->x = static_cast<float>(rank - 2) * kPlateStep;
        plates_[static_cast<std::size_t>(rank - 1)] = plate;
    }
}

std::string HighScoreRow::getOfflineHighScoreText() const {
    return training::highScoreCaption(g_.globalImproveSkillsLevel);
}

void HighScoreRow::getOfflineHighScores() {
    const int level = training::levelIndex(g_.globalImproveSkillsLevel);
    const training::TopThree scores = training::storedTopThree(g_.global_SavedDataImproveSkills, level);
    for (std::size_t r = 0; r < scores.size(); ++r) plates_[r]->setText(training::plateText(scores[r]));
}

std::shared_ptr<HighScoreRow> createBlock(const Globals& g) {
    return std::make_shared<HighScoreRow>(g);
}

}  // namespace velmora::highscoreRectBlock
