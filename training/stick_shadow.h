#pragma once
// The soft shadow under a keeper stick: one image per size level, drawn in the screen blend.

#include <memory>
#include <string>

#include "engine/display/image.h"

namespace velmora::training {

// "stick_400x100_new_v2_shadow.png" for level 1 up to "stick_900x100_new_v2_shadow.png" for 6.
std::string stickShadowImage(int level);
// 90 by 20, 100 by 20 at level 6.
engine::ImageRef createStickShadow(int level);

}  // namespace velmora::training
