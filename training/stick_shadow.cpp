/*
 * Picks a stick shadow's image and width from its size level, clamped to 1 to 6.
 */
#include "training/stick_shadow.h"

#include <algorithm>

namespace velmora::training {

std::string stickShadowImage(int level) {
    // Level 2 gives 5, hence stick_500; level 9 clamps to 6 and gives stick_900.
    const int hundreds = std::clamp(level, 1, 6) + 3;
    return "stick_" + std::to_string(hundreds) + "00x100_new_v2_shadow.png";
}

engine::ImageRef createStickShadow(int level) {
    const float width = std::clamp(level, 1, 6) == 6 ? 100.0f : 90.0f;
    auto shadow = std::make_shared<engine::Image>(stickShadowImage(level), width, 20);
    shadow->blendMode = engine::BlendMode::Screen;
    return shadow;
}

}  // namespace velmora::training
