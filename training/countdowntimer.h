#pragma once
// The countdown disc shown before each stage: 3, 2, 1 over 2.6 s, then it fades away.

#include <array>
#include <memory>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/scene/scene.h"

namespace velmora::countdowntimer {

class CountdownDisc : public engine::Group {
public:
    CountdownDisc(engine::Scene& scene, const Globals& g);
    // Disc and "3" at once, then the timeline: each digit shown for 800 ms with a 400 ms fade,
    // the disc fading from 2200 to 2600 ms. A restart begins the timeline again.
    void start();
    engine::Circle& disc() { return *disc_; }
    // 3, 2 or 1.
    engine::Text& digit(int n) { return *digits_[static_cast<std::size_t>(3 - n)]; }

private:
    engine::Scene& scene_;
    engine::CircleRef disc_;
    std::array<engine::TextRef, 3> digits_;  // "3", "2", "1"
};

// Centred on its own position; the caller places it and shows or hides it.
std::shared_ptr<CountdownDisc> createBlock(engine::Scene& scene, const Globals& g);

}  // namespace velmora::countdowntimer
