/*
 * Builds a hidden group of one full-size shade and two text bands mirrored about the centre, which
 * show turns towards the players and reveals.
 */
#include "match/pause_sign.h"

#include "engine/display/shapes.h"

namespace velmora {

PauseSign::PauseSign(const Globals& g) {
    const float W = static_cast<float>(g.width), H = static_cast<float>(g.height);
    const float cx = static_cast<float>(g.centreX), cy = static_cast<float>(g.centreY);
    // Laid out about the centre, then scaled to the content height less the two free strips.
    x = cx, y = cy;
    // A height of 480 gives 440 / 480, about 0.92, on both axes, so the proportions hold.
    xScale = yScale = (H - 2 * 20) / H;
    auto shade = insert(std::make_shared<engine::Rect>(W, H));
    shade->setFillColor({0, 0, 0, 0.8f});
    // At height 480 this is 126, putting the bands at -126 and 126 before scaling.
    const float bandY = H / 2 - 80 - 9 - 25;
    for (float sign : {-1.0f, 1.0f}) {
        auto band = insert(std::make_shared<engine::Rect>(W, 50));
        band->y = sign * bandY;
        band->setFillColor({0, 0, 0, 0.7f});
        auto text = insert(std::make_shared<engine::Text>("G A M E   P A U S E D", g.myFont2, 26,
                                                          engine::Color{0, 1, 0, 0.7f}));
        text->y = sign * bandY;
        (sign < 0 ? upperText : lowerText) = text;
    }
    isVisible = false;
}

void PauseSign::show(bool twoPlayers) {
    // Set on each call, so a sign turned for two players comes back upright for one.
    upperText->rotation = twoPlayers ? 180 : 0;
    isVisible = true;
}

}  // namespace velmora
