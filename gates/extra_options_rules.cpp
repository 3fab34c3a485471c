#include "gates/extra_options_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

const TuningControl& tuningControl(TuningId id) {
    for (const auto& control : kTuningControls) {
        if (control.id == id) return control;
    }
    return kTuningControls.front();
}

double steppedTuningValue(TuningId id, double current, TuningDirection direction) {
    const TuningControl& control = tuningControl(id);
    double next = direction == TuningDirection::Raise ? current + control.step : current - control.step;
    // Steps of 0.05 and 0.1 are not exact in binary; snapping to a billionth keeps repeated presses
    // landing on 0 and on the tenths and twentieths the text shows, instead of 2.7e-17.
    next = std::round(next * 1e9) / 1e9;
    if (direction == TuningDirection::Lower) next = std::max(next, control.minimum);
    return next;
}

std::string formatTuningValue(double value) {
    if (value == 0) value = 0;  // no "-0"
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", value);
    return text;
}

}  // namespace velmora
