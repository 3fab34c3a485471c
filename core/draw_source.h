#pragma once
// Where simulated results and random draws take their numbers from: a whole number from a to b,
// both included. The game passes its one generator; tests pass a fixed seed or a script.

#include <functional>

#include "engine/device/random.h"

namespace velmora {

using DrawNumber = std::function<int(int a, int b)>;

// The game's generator as a draw source; the generator must outlive the source.
inline DrawNumber drawsFrom(engine::Random& random) {
    return [&random](int a, int b) { return random.random(a, b); };
}

}  // namespace velmora
