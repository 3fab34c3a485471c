/*
 * Pins down Random: the exact sequence for a seed, the range rules of its overloads and the
 * evenness of its output. With no argument random() gives a fraction, with one a whole number from
 * 1, and with two a number between both ends. The seeds are fixed, so even the statistical checks
 * repeat the same draws on each run.
 */
#include "engine/device/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

using engine::Random;

// Pinned: a saved replay or a seeded test elsewhere breaks if these ever change.
TEST(Random, SeedFortyTwoGivesTheSameSequenceEverywhere) {
    Random rng;
    rng.seed(42);
    EXPECT_EQ(rng.next(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(rng.next(), 0x6104d9866d113a7eull);
    EXPECT_EQ(rng.next(), 0xae17533239e499a1ull);
    EXPECT_EQ(rng.next(), 0xecb8ad4703b360a1ull);

    // The dice and the fractions continue the stream after the four raw draws above, so adding,
    // removing or reordering a draw changes the expected values that follow.
    std::vector<int> dice;
    for (int i = 0; i < 10; ++i) dice.push_back(rng.random(6));
    EXPECT_EQ(dice, (std::vector<int>{5, 1, 5, 4, 5, 6, 2, 2, 5, 5}));

    EXPECT_DOUBLE_EQ(rng.random(), 0.7111499449118543);
    EXPECT_DOUBLE_EQ(rng.random(), 0.8777672296213497);
    EXPECT_DOUBLE_EQ(rng.random(), 0.6167615425898593);
}

TEST(Random, ReseedingRestartsTheSequence) {
    Random a(7), b;
    b.seed(7);
    std::vector<std::uint64_t> first, second;
    for (int i = 0; i < 5; ++i) first.push_back(a.next());
    for (int i = 0; i < 5; ++i) second.push_back(b.next());
    EXPECT_EQ(first, second);
    // Seeding in mid-sequence drops the old state: the sixth draw of a equals its first.
    a.seed(7);
    EXPECT_EQ(a.next(), first[0]);
    EXPECT_EQ(a.lastSeed(), 7u);
}

struct Range {
    int m, n;
};

TEST(Random, RangesAreInclusiveAndReachBothEnds) {
    // The last pair is given high end first and must still cover 3 to 10. Single-value ranges must
    // return that value, so lo and hi are then seen together.
    const Range ranges[] = {{1, 1}, {1, 2}, {1, 6}, {-3, 3}, {0, 99}, {5, 5}, {10, 3}};
    Random rng(42);
    for (const Range& r : ranges) {
        const int lo = std::min(r.m, r.n), hi = std::max(r.m, r.n);
        bool sawLo = false, sawHi = false;
        // Enough draws to reach both ends even of 0..99, where each value is expected about 50
        // times.
        for (int i = 0; i < 5000; ++i) {
            const int v = rng.random(r.m, r.n);
            ASSERT_GE(v, lo) << r.m << ".." << r.n;
            ASSERT_LE(v, hi) << r.m << ".." << r.n;
            sawLo |= v == lo;
            sawHi |= v == hi;
        }
        EXPECT_TRUE(sawLo && sawHi) << r.m << ".." << r.n;
    }
}

TEST(Random, OneArgumentRangeStartsAtOne) {
    Random rng(1);
    bool sawOne = false, sawThree = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = rng.random(3);
        ASSERT_TRUE(v >= 1 && v <= 3) << v;
        sawOne |= v == 1;
        sawThree |= v == 3;
    }
    EXPECT_TRUE(sawOne && sawThree);
    // An upper end below 1 gives 1 instead of a value under the start of the range.
    EXPECT_EQ(rng.random(0), 1);
    EXPECT_EQ(rng.random(-5), 1);
}

TEST(Random, WidestRangeStaysInRange) {
    Random rng(3);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span holds 2^32 values, more than an int can count, so width arithmetic done in int
        // would overflow. Seeing both signs shows that the draws are not stuck on one side.
        const int v = rng.random(INT_MIN, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    EXPECT_EQ(rng.random(INT_MAX, INT_MAX), INT_MAX);
}

TEST(Random, FractionsLieInTheHalfOpenUnitInterval) {
    Random rng(42);
    double lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double v = rng.random();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Of 100000 draws about 100 should fall in each outer thousandth, so the fractions must come
    // close to both ends.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(Random, SmallRangesAreEvenlySpread) {
    Random rng(42);
    int counts[6] = {};
    const int draws = 60000;
    // Faces run from 1 to 6, so subtracting 1 gives the array index.
    for (int i = 0; i < draws; ++i) ++counts[rng.random(6) - 1];
    // 10000 expected per face; 5 standard deviations is about 460.
    for (int c : counts) EXPECT_NEAR(c, draws / 6, 460);
}

}  // namespace
