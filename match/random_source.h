#pragma once
// Where the match's rules take their whole random numbers from. The game hands them its one
// generator through EngineRandomSource; a test hands them a script of numbers, so each case
// states the draws it relies on.

#include "engine/device/random.h"

namespace velmora {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from m to n inclusive (m <= n).
    virtual int random(int m, int n) = 0;
};

// The device's generator (Game::rng()), drawn as the rest of the game draws from it.
class EngineRandomSource final : public RandomSource {
public:
    explicit EngineRandomSource(engine::Random& rng) : rng_(rng) {}
    int random(int m, int n) override { return rng_.random(m, n); }

private:
    engine::Random& rng_;
};

}  // namespace velmora
