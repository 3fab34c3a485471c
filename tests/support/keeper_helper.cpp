/*
 * Steers the keeper by reading the display tree and answering with touches. Each frame collects
 * the keeper and the visible balls, estimates each ball's velocity from its position at the
 * previous look, and projects the nearest incoming one onto the keeper's line. The finger then
 * moves a limited step that way, and stays down between frames until release.
 */
#include "tests/support/keeper_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/display/display_object.h"

namespace testing_support {

namespace {

// Where the finger goes down: on the pitch below the shooters, clear of every button.
constexpr float kFingerAboveBottom = 130;
constexpr float kStepLimit = 10;

// A dead or hidden group hides its whole subtree. Positions are the object's own x and y, not
// converted from its parent's space.
void collect(const engine::DisplayObject& o, const char* name, std::vector<engine::Vec2>& out) {
    if (o.isDead() || !o.isVisible) return;
    if (o.myName == name) out.push_back({o.x, o.y});
    if (auto* group = dynamic_cast<const engine::Group*>(&o))
        for (const auto& child : group->children()) collect(*child, name, out);
}

}  // namespace

std::optional<float> KeeperHelper::targetX(const engine::Vec2& keeper) {
    std::vector<engine::Vec2> balls;
    collect(*driver_.runtime().stage(), "ball", balls);
    std::optional<float> best;
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Vec2& ball : balls) {
        // The same ball a frame ago: the closest position seen then.
        const engine::Vec2* before = nullptr;
        // A ball with no earlier position within 40 units counts as new and is skipped, as it has
        // no velocity yet.
        float gap = 40;
        for (const engine::Vec2& seen : lastBalls_) {
            const float d = std::hypot(seen.x - ball.x, seen.y - ball.y);
            if (d < gap) gap = d, before = &seen;
        }
        if (!before) continue;
        const float vx = ball.x - before->x, vy = ball.y - before->y;
        // The lower bound on vy also keeps the division below away from zero.
        if (vy <= 0.5f || ball.y > keeper.y) continue;  // not coming at the goal
        const float distance = keeper.y - ball.y;
        if (distance >= nearest) continue;
        nearest = distance;
        const auto w = static_cast<float>(driver_.runtime().content().width);
        // With width 320, a ball at (300, 200) moving (10, 20) and the keeper at y 260, x is 300 +
        // 10 * 60 / 20 = 330, folded back to 310.
        float x = ball.x + vx * distance / vy;
        // Off the side walls: fold the line back into the pitch.
        for (int i = 0; i < 4 && (x < 0 || x > w); ++i) x = x < 0 ? -x : 2 * w - x;
        best = x;
    }
    // Stored even when no ball qualified, so the next call has positions to compare with.
    lastBalls_ = balls;
    return best;
}

void KeeperHelper::frame() {
    std::vector<engine::Vec2> keepers;
    collect(*driver_.runtime().stage(), "player1", keepers);
    if (keepers.empty()) {
        driver_.frames(1);
        return;
    }
    const engine::Vec2 keeper = keepers.back();
    if (!down_) {
        const engine::ContentSize content = driver_.runtime().content();
        finger_ = {static_cast<float>(content.width) / 2,
                   static_cast<float>(content.height) - kFingerAboveBottom};
        driver_.press(finger_.x, finger_.y);
        down_ = true;
        return;
    }
    const float target = targetX(keeper).value_or(static_cast<float>(driver_.runtime().content().width) / 2);
    // A keeper at 100 with its target at 310 gets a step of 10, and without a target it drifts to
    // the middle.
    const float step = std::clamp(target - keeper.x, -kStepLimit, kStepLimit);
    if (std::fabs(step) < 0.5f) {
        driver_.frames(1);
        return;
    }
    // The finger moves by the step from where it is, not to the keeper, so its offset from the
    // keeper does not matter.
    finger_.x += step;
    driver_.move(finger_.x, finger_.y);
}

void KeeperHelper::release() {
    if (!down_) return;
    driver_.release(finger_.x, finger_.y);
    down_ = false;
}

}  // namespace testing_support
