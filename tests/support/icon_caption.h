#pragma once
// The caption that an icon button's image carries under its badge, measured off the image's
// own pixels and placed where the button draws it, so layout checks can hold it against the
// lines and texts around it.

#include <optional>
#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace testing_support {

struct IconCaption {
    std::vector<engine::Bounds> lines;  // top line first, in content units
    engine::Bounds box() const;
    // Every line's height, so two captions can be compared for size.
    float lineHeight() const;
};

// The caption of `button` as drawn, read from its default image (the button's `myName` +
// ".png" in the asset folder); nullopt when the image cannot be read or shows no caption.
std::optional<IconCaption> iconCaption(const engine::DisplayObject& button);

// Whether two boxes share any point, each widened by `margin` first.
bool overlaps(const engine::Bounds& a, const engine::Bounds& b, float margin = 0);

}  // namespace testing_support
