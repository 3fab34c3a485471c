#pragma once
// Linear transitions of a display object's position, size, scale, rotation and alpha.
// Start values are read when a tween begins (after its delay), so chained tweens follow on.
// The target is held weakly: a tween whose object died or was freed stops quietly.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/time/clock.h"
#include "engine/time/owner.h"

namespace engine {

using TweenHandle = Handle<struct TweenTag>;

struct TweenParams {
    std::optional<float> x, y, width, height, xScale, yScale, rotation, alpha;
    double time = 500;  // ms
    double delay = 0;   // ms
    std::function<void(DisplayObject&)> onComplete;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    TweenHandle to(const DisplayRef& target, TweenParams params, Owner owner = nullptr);
    void cancel(TweenHandle handle);
    void cancel(const DisplayObject* target);
    void cancelOwned(Owner owner);
    // Every tween of the owner, and those it starts until resumed, stands still and later goes
    // on from where it stood, its delay and time left unchanged.
    void pauseOwner(Owner owner);
    void resumeOwner(Owner owner);
    bool isActive(TweenHandle handle) const;
    std::size_t size() const;

    // Moves every running tween to the clock's current time.
    void update();

private:
    struct Values {
        float x, y, width, height, xScale, yScale, rotation, alpha;
    };
    struct Entry {
        std::uint64_t id = 0;
        std::weak_ptr<DisplayObject> target;
        const DisplayObject* raw = nullptr;
        TweenParams params;
        double start = 0;
        bool started = false;
        bool done = false;
        bool paused = false;
        double pausedAt = 0;
        Values from{};
        Owner owner = nullptr;
    };
    static void apply(DisplayObject& object, const Entry& e, float progress);

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    PausedOwners pausedOwners_;
};

}  // namespace engine
