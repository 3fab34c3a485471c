#pragma once
// The scrolling LED title of a screen, between two blank LED rows.

#include <string>
#include "core/globals.h"
#include "engine/display/display_object.h"
#include "engine/scene/scene.h"

namespace velmora {

// Two blank LED rows at y 19 and 31 and the title over them at y 25, scrolled in from the
// right 6 units every 20 ms at each start. A restart cancels the earlier scroll, so a quick
// re-show still ends centred.
class LedTitleStrip {
public:
    LedTitleStrip(engine::Scene& scene, const Globals& g, engine::Group& parent, const std::string& title);
    void start();
    // A screen whose title follows its mode (the event setup) changes it before the start.
    void setTitle(const std::string& title);
    // `stopAnimationTimer` of the cup, league, cup-type and training-hub screens.
    void pause();
    engine::Group& title() { return *title_; }
    engine::TimerHandle timerHandle() const { return timer_; }

private:
    engine::Scene& scene_;
    const Globals& g_;
    engine::GroupRef upper_, lower_, title_;
    engine::TimerHandle timer_;
};

}  // namespace velmora
