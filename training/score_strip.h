#pragma once
// The training's LED score read-out in the top info bar: "SCORE:" and the run's saves, one
// 18-unit letter cell per character between two rows of unlit cells.

#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/display/image.h"

namespace velmora::training {

class ScoreStrip : public engine::Group {
public:
    // The text is centred on the strip's position as first built.
    ScoreStrip(const Globals& g, const std::string& text);
    // Redraws the letters of the new text in place; cells past its end keep what they showed,
    // so texts carry trailing blanks to clear a longer one.
    void refreshValues(const std::string& text);
    // What the letter cells show, blanks included.
    std::string shownText() const { return shown_; }

private:
    std::vector<engine::ImageRef> cells_;
    std::string shown_;
    float firstX_ = 0;
};

std::shared_ptr<ScoreStrip> createScoreStrip(const Globals& g, const std::string& text);

}  // namespace velmora::training
