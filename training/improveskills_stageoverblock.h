#pragma once
// The panel that shows a finished stage: its title and result slide in, then its verdict.

#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/scene/scene.h"

namespace velmora::improveskills_stageoverblock {

class StageResultPanel : public engine::Group {
public:
    StageResultPanel(engine::Scene& scene, const Globals& g);
    // Every text at once to its waiting place out of view: the result right, the others left.
    void hideTexts();
    // Title and result slide in, then "WELL DONE!".
    void setResultText(const std::string& result);
    // Title and result slide in, then "CLEAN SHEET!", which stays.
    void showCleanSheetText(const std::string& result);
    // As the clean sheet, which then slides out right for "EXTRA LIFE!".
    void showExtraLifeText(const std::string& result);

    engine::Text& title() { return *title_; }
    engine::Text& result() { return *result_; }
    engine::Text& cleanSheet() { return *cleanSheet_; }
    engine::Text& extraLife() { return *extraLife_; }
    engine::Text& wellDone() { return *wellDone_; }

private:
    void open(const std::string& result);
    void slide(const engine::TextRef& text, float toX, double delayMs);

    engine::Scene& scene_;
    engine::RoundedRectRef panel_;
    engine::TextRef title_, result_, cleanSheet_, extraLife_, wellDone_;
};

// Centred on its own position; the texts wait 500 units beside it, off the screen.
std::shared_ptr<StageResultPanel> createBlock(engine::Scene& scene, const Globals& g);

}  // namespace velmora::improveskills_stageoverblock
