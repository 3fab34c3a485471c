#include "training/score_strip.h"

#include "core/led_text.h"

namespace velmora::training {

namespace {

constexpr float kCell = 18, kLetterHeight = 27;
// The two rows of unlit cells sit 6 above and below the letters.
constexpr float kRowOffset = 6;
const std::string kBlankRow(32, ' ');

}  // namespace

ScoreStrip::ScoreStrip(const Globals&, const std::string& text) {
    for (float dy : {-kRowOffset, kRowOffset}) {
        auto row = insert(createLedText(kBlankRow));
        row->y = dy;
    }
    firstX_ = -kCell * static_cast<float>(text.size() - 1) / 2;
    refreshValues(text);
}

void ScoreStrip::refreshValues(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i >= cells_.size()) {
            auto cell = insert(std::make_shared<engine::Image>(ledLetterFile(' '), kCell, kLetterHeight));
            cell->x = firstX_ + kCell * static_cast<float>(i);
            cells_.push_back(cell);
            shown_.push_back(' ');
        }
        if (shown_[i] == text[i]) continue;
        // A fresh image on the cell's spot: letter images are drawn by file name.
        auto letter = std::make_shared<engine::Image>(ledLetterFile(text[i]), kCell, kLetterHeight);
        letter->x = cells_[i]->x;
        letter->y = cells_[i]->y;
        cells_[i]->removeSelf();
        insert(letter);
        cells_[i] = letter;
        shown_[i] = text[i];
    }
}

std::shared_ptr<ScoreStrip> createScoreStrip(const Globals& g, const std::string& text) {
    return std::make_shared<ScoreStrip>(g, text);
}

}  // namespace velmora::training
