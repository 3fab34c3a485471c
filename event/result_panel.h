#pragma once
// The simulated result of a friendly between two computer teams, shown on team selection
// under the two slots: both flags and short names, the score (with the regular-time score in
// brackets after extra time), the shoot-out row when it decided, and a hint on the toggles.

#include <memory>
#include <string>

#include "core/globals.h"
#include "core/match_result.h"
#include "engine/display/display_object.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora {

// What the panel shows of the friendly's simulated result between the hand-over's two teams,
// by its settings.
struct SimulatedResultTexts {
    std::string homeName, awayName;
    std::string homeScore, awayScore;
    bool shootOutShown = false;
    std::string homeShootOut, awayShootOut;
};
SimulatedResultTexts simulatedResultTexts(const EventState& friendly, const MatchResult& result);

class ResultPanel : public engine::Group {
public:
    explicit ResultPanel(const Globals& g);
    // `showSimulatedResult`: the panel made visible with the stored result of this moment.
    void showSimulatedResult();
    // Both flags replaced by the two teams' flags.
    void updateFlagImages();

    engine::Text& homeScore() { return *homeScore_; }
    engine::Text& awayScore() { return *awayScore_; }
    engine::Text& homeName() { return *homeName_; }
    engine::Text& awayName() { return *awayName_; }
    engine::Text& colon() { return *colon_; }
    engine::DisplayObject& homeFrame() { return *homeFrame_; }
    engine::DisplayObject& awayFrame() { return *awayFrame_; }

private:
    // Names, scores and colon as one line at one size, clear of each other and of the flags.
    void layOutResultLine();
    const Globals& g_;
    engine::RectRef homeFrame_, awayFrame_;
    engine::TextRef homeName_, awayName_, homeScore_, awayScore_, homeShootOut_, awayShootOut_, colon_,
        penalties_;
    engine::ImageRef homeFlag_, awayFlag_;
};

}  // namespace velmora
