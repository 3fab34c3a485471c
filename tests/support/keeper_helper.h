#pragma once
// A goalkeeper for driven training tests: each frame it finds the keeper and the balls on the
// screen and swipes the keeper toward where the nearest incoming ball will cross its line, with
// injected touches as a player's finger would.

#include <optional>
#include <vector>

#include "engine/harness/driver.h"

namespace testing_support {

class KeeperHelper {
public:
    explicit KeeperHelper(engine::Driver& driver) : driver_(driver) {}
    // One frame of play (the finger pressed first if it is not down).
    void frame();
    // Lifts the finger, so buttons can be pressed again.
    void release();
    bool fingerDown() const { return down_; }

private:
    struct Seen {
        engine::Vec2 at;
        std::optional<engine::Vec2> before;
    };
    std::optional<float> targetX(const engine::Vec2& keeper);

    engine::Driver& driver_;
    bool down_ = false;
    engine::Vec2 finger_;
    std::vector<engine::Vec2> lastBalls_;
};

}  // namespace testing_support
