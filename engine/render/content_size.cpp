#include "engine/render/renderer.h"

#include <algorithm>

namespace engine {

ContentSize contentSizeFor(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return {};
    // Whole-number arithmetic, so an exact 2:3 window is not nudged by rounding.
    const long long tall = 320LL * pixelHeight / pixelWidth;
    return {kContentWidth,
            static_cast<int>(std::clamp<long long>(tall, kContentMinHeight, kContentMaxHeight))};
}

}  // namespace engine
