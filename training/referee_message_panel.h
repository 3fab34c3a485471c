#pragma once
// The training's referee message board: the "GAME OVER!" banner that slides in to the screen's
// centre and fades away. Wider and slimmer than the match's RefereePanel, without its card
// strips, and it runs its own slide and fade.

#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/text.h"
#include "engine/scene/scene.h"

namespace velmora::training {

class RefereeMessagePanel : public engine::Group {
public:
    RefereeMessagePanel(engine::Scene& scene, const Globals& g);
    // From off screen right to the centre in 150 ms, then 1500 ms after the call a 1300 ms fade.
    void showRefereeMessage(const std::string& text);
    engine::Text& text() { return *text_; }

private:
    engine::Scene& scene_;
    const Globals& g_;
    engine::TextRef text_;
};

// Waiting upright off screen right at (W + 250, cy + 45).
std::shared_ptr<RefereeMessagePanel> createRefereePanel(engine::Scene& scene, const Globals& g);

}  // namespace velmora::training
