/*
 * Turns a seed into a stream of 64-bit words and maps them to ranges. The range calls all draw
 * from next(), so results depend on the seed and on the order of calls; one extra draw shifts
 * everything after it.
 */
#include "engine/device/random.h"

namespace engine {
namespace {

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::seed(std::uint64_t s) {
    seed_ = s;
    // splitmix64 never gives four zero words, the one state xoshiro cannot leave.
    for (auto& word : state_) word = splitmix64(s);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::uint64_t Random::below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Values under 2^64 mod bound would make the low results more likely; draw again.
    const std::uint64_t threshold = (0 - bound) % bound;
    // For bound 6 the threshold is 2^64 mod 6 = 4, so 0 to 3 are drawn again and the rest divides
    // evenly by six.
    for (;;) {
        std::uint64_t x = next();
        if (x >= threshold) return x % bound;
    }
}

int Random::random(int n) {
    return n < 1 ? 1 : 1 + static_cast<int>(below(static_cast<std::uint64_t>(n)));
}

int Random::random(int m, int n) {
    if (m > n) {
        int t = m;
        m = n;
        n = t;
    }
    // Widened before subtracting, as n - m can overflow an int. From -2 to 3 the span is 6.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(n) - m) + 1;
    return static_cast<int>(static_cast<std::int64_t>(m) + static_cast<std::int64_t>(below(span)));
}

double Random::random() {
    // The top 53 bits fit a double exactly, so the largest result stays below 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace engine
