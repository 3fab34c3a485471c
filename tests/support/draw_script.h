#pragma once
// A scripted draw source: hands out the given numbers in order and records every range asked
// for, so a test fixes each draw of a simulated result or a coin toss.

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "core/draw_source.h"

namespace testing_support {

class DrawScript {
public:
    DrawScript() = default;
    explicit DrawScript(std::vector<int> values) : values_(std::move(values)) {}

    void add(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    void add(const std::vector<int>& values) { values_.insert(values_.end(), values.begin(), values.end()); }

    // The source; the script must outlive it.
    velmora::DrawNumber source() {
        return [this](int a, int b) {
            asked_.emplace_back(a, b);
            if (next_ >= values_.size()) {
                ADD_FAILURE() << "draw " << next_ + 1 << " (" << a << ".." << b << ") is past the script";
                return a;
            }
            const int v = values_[next_++];
            EXPECT_GE(v, a) << "scripted draw " << next_ << " below its range";
            EXPECT_LE(v, b) << "scripted draw " << next_ << " above its range";
            return v;
        };
    }

    const std::vector<std::pair<int, int>>& asked() const { return asked_; }
    std::size_t used() const { return next_; }
    bool finished() const { return next_ == values_.size(); }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
    std::vector<std::pair<int, int>> asked_;
};

// The four draws of one chance: each side scores when its pair is (1, 1), misses with (100, 100).
inline std::vector<int> chanceDraws(bool homeScores, bool awayScores) {
    const int h = homeScores ? 1 : 100, a = awayScores ? 1 : 100;
    return {h, h, a, a};
}

// Regular time from the goals each side scores (at most 7): the first chances score.
inline std::vector<int> regularTimeDraws(int homeGoals, int awayGoals, int chances = 7) {
    std::vector<int> draws;
    for (int i = 0; i < chances; ++i) {
        auto c = chanceDraws(i < homeGoals, i < awayGoals);
        draws.insert(draws.end(), c.begin(), c.end());
    }
    return draws;
}

}  // namespace testing_support
