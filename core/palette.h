#pragma once
// The fixed colours several screens share. The screen colours of the start-up data
// (`Colour1` ...) live in Globals; these never change with it.

#include "engine/core/types.h"

namespace velmora {

inline constexpr engine::Color kBlack{0, 0, 0, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
// The gold of the coin line, the games-service block and the menu's sign-in ring.
inline constexpr engine::Color kGold{0.68f, 0.61f, 0, 1};

}  // namespace velmora
