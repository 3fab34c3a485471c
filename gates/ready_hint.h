#pragma once
// The yellow hint beside the control that leaves a gate screen: "WHEN READY, TAP ON THE"
// over the control's name, in red.

#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora {

inline void addReadyHint(engine::Group& view, const Globals& g, const std::string& controlName) {
    const engine::Color fill{1.0f, 0.92f, 0.20f, 1}, red{0.85f, 0.05f, 0.05f, 1};
    // Raised with the leave control by a seventh of a tall screen's extra height.
    const float x = g.centreX - 40;
    const float y = g.height - 60 - g.global_extraVerticalPixels / 7;
    auto box = view.insert(std::make_shared<engine::RoundedRect>(160.0f, 40.0f, 8.0f));
    box->x = x;
    box->y = y;
    box->setFillColor(fill);
    box->setStrokeColor(red);
    box->strokeWidth = 2;
    for (auto [text, dy] : {std::pair<std::string, float>{"WHEN READY, TAP ON THE", -7},
                            std::pair<std::string, float>{"\"" + controlName + "\" BUTTON", 8}}) {
        auto line = view.insert(std::make_shared<engine::Text>(text, g.myFont2, 11, red));
        line->x = x;
        line->y = y + dy;
    }
}

}  // namespace velmora
