#pragma once
// A high-score plate: one score with its rank, in the rank's gold, silver or bronze.

#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora::highscoreRect {

// The base colour of rank 1, 2 or 3, and its dark tone (every component times 0.6).
engine::Color rankColour(int rank);
engine::Color rankDarkTone(int rank);

class HighScorePlate : public engine::Group {
public:
    HighScorePlate(const Globals& g, int rank);
    void setText(const std::string& text);
    const std::string& text() const { return value_->text(); }
    int rank() const { return rank_; }

private:
    int rank_;
    engine::TextRef value_;
};

// Centred on its own position; the value is empty until set.
std::shared_ptr<HighScorePlate> createBlock(const Globals& g, int rank);

}  // namespace velmora::highscoreRect
