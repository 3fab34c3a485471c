#pragma once
// The game's one random generator: xoshiro256** seeded through splitmix64, with its own
// unbiased range mapping, so a seed gives the same sequence on every machine and library.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t s = 0) { seed(s); }
    void seed(std::uint64_t s);
    std::uint64_t lastSeed() const { return seed_; }

    int random(int n);         // 1..n (n < 1 gives 1)
    int random(int m, int n);  // m..n inclusive, either order
    double random();           // [0, 1)
    std::uint64_t next();
    // 0..bound-1 without modulo bias; bound 0 gives 0.
    std::uint64_t below(std::uint64_t bound);

private:
    std::uint64_t state_[4] = {1, 2, 3, 4};
    std::uint64_t seed_ = 0;
};

}  // namespace engine
