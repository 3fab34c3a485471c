#pragma once
// Globals at their start values with the built team table, for rule tests without a Game.

#include "core/globals.h"

namespace testing_support {

inline Globals freshGlobals() {
    return Globals(engine::ContentSize{320, 480}, VELMORA_ASSET_DIR);
}

}  // namespace testing_support
