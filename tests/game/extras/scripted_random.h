#pragma once
// A random source that hands out a script of numbers in order and notes each range asked for,
// so a test states the draws it relies on and sees which draws the rule made.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "match/random_source.h"

namespace velmora::testing {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : values_(values) {}

    void push(int value) { values_.push_back(value); }
    template <typename... Ints>
    void push(int value, Ints... more) {
        push(value);
        push(more...);
    }

    int random(int m, int n) override {
        asked_.emplace_back(m, n);
        if (values_.empty()) {
            ADD_FAILURE() << "script ran out at random(" << m << ", " << n << ")";
            return m;
        }
        const int v = values_.front();
        values_.pop_front();
        EXPECT_TRUE(v >= m && v <= n) << v << " scripted for random(" << m << ", " << n << ")";
        return v;
    }

    size_t left() const { return values_.size(); }
    const std::vector<std::pair<int, int>>& asked() const { return asked_; }

private:
    std::deque<int> values_;
    std::vector<std::pair<int, int>> asked_;
};

}  // namespace velmora::testing
