#pragma once
// The LED score ticker of a match against the computer: the teams' short names and the score
// scroll in across the top info area at kick-off and rest near the centre; lit digits beside
// the colon show the goals.

#include <array>
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/scene/scene.h"

namespace velmora {

class ScoreTicker {
public:
    ScoreTicker(const Globals& g, const std::string& homeShort, const std::string& awayShort);

    // The rows, in drawing order, in a container over the top info area for the scene to
    // insert (touches elsewhere never walk their cells); the digits go in later, higher up.
    engine::ContainerRef band;
    engine::GroupRef blankUpper, blankLower, scrolling, frame, staticRow;
    engine::GroupRef digits;

    void hideScoreTicker();
    // Shows the rows and scrolls the score row in from the right, 6 units every 20 ms.
    void startScoreTicker(engine::Scene& scene);
    void refreshTickerScore(int homeGoals, int awayGoals);
    void hideTickerScore();
    // Back at the start beyond the right edge, the scroll stopped.
    void rewind(engine::Scene& scene);
    // When the match is left: the static row stands where the score row rests.
    void partingLook();
    // The score row has scrolled in and stands where the digits light up.
    bool atRest() const { return scrolling->x <= restX_; }
    // The digit of group 0..3 on show (0..9, 10 unlit), or -1 for none.
    int shownDigit(int group) const;

private:
    float startX_ = 0, restX_ = 0;
    int steps_ = 0;
    engine::TimerHandle scroll_;
    std::array<std::array<engine::ImageRef, 11>, 4> groups_;
};

}  // namespace velmora
