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

// The measures of a plate: the list's small one and the record panel's large one.
struct PlateLook {
    float width, height, radius, outline;
    float circleRadius, circleX, rankSize;
    float valueX, valueSize;
};
// Builds a plate of rank 1..3 into `group`, centred on the group's origin: the rounded plate in
// the rank's colour, the dark disc with the rank's digit, and the white value text, empty,
// which it returns.
engine::TextRef addPlate(engine::Group& group, const Globals& g, int rank, const PlateLook& look);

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
