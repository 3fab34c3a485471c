#include "engine/render/renderer.h"

namespace engine {

ContentSize contentSizeFor(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return {};
    // Whole-number arithmetic, so an exact 4:3 or 3:2 screen is not nudged by rounding.
    const long long w = pixelWidth, h = pixelHeight;
    ContentSize size;
    size.width = 2 * h > 3 * w ? 320 : static_cast<int>(480 * w / h);
    size.height = 2 * h < 3 * w ? 480 : static_cast<int>(320 * h / w);
    return size;
}

}  // namespace engine
