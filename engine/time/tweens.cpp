/*
 * Moves display objects linearly towards the values asked for, with one entry per tween. Each
 * update() locks the weak target, reads the start values once the start time has come, writes the
 * blend and runs onComplete at the end. Entries are handled in the order they were added, so of
 * two tweens on one property the later one has the last word. Cancelled and finished entries are
 * only marked, then erased after the loop.
 */
#include "engine/time/tweens.h"

#include <algorithm>

namespace engine {

namespace {
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

TweenHandle Tweens::to(const DisplayRef& target, TweenParams params, Owner owner) {
    if (!target) return {};
    Entry e;
    e.id = nextId_++;
    e.target = target;
    // Kept only for comparing in cancel(target) and never dereferenced, so it may outlive the
    // object.
    e.raw = target.get();
    e.params = std::move(params);
    e.params.time = std::max(0.0, e.params.time);
    e.start = clock_.now() + std::max(0.0, e.params.delay);
    e.owner = owner;
    if (pausedOwners_.contains(owner)) {
        e.paused = true;
        e.pausedAt = clock_.now();
    }
    entries_.push_back(std::move(e));
    return TweenHandle{entries_.back().id};
}

void Tweens::cancel(TweenHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.done = true;
}

void Tweens::cancel(const DisplayObject* target) {
    for (auto& e : entries_)
        if (e.raw == target) e.done = true;
}

void Tweens::cancelOwned(Owner owner) {
    if (!owner) return;
    pausedOwners_.remove(owner);
    for (auto& e : entries_)
        if (e.owner == owner) e.done = true;
}

void Tweens::pauseOwner(Owner owner) {
    if (!pausedOwners_.add(owner)) return;
    for (auto& e : entries_)
        if (e.owner == owner && !e.done) {
            e.paused = true;
            e.pausedAt = clock_.now();
        }
}

void Tweens::resumeOwner(Owner owner) {
    if (!pausedOwners_.remove(owner)) return;
    for (auto& e : entries_)
        if (e.owner == owner && e.paused) {
            e.paused = false;
            // With start 1000, paused at 1200 and resumed at 3000, start becomes 2800 and 200 ms
            // still count as elapsed. The same shift preserves what is left of a delay.
            e.start += clock_.now() - e.pausedAt;  // the time stood still is not counted
        }
}

bool Tweens::isActive(TweenHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.done; });
}

std::size_t Tweens::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; }));
}

void Tweens::apply(DisplayObject& o, const Entry& e, float t) {
    const TweenParams& p = e.params;
    if (p.x) o.x = lerp(e.from.x, *p.x, t);
    if (p.y) o.y = lerp(e.from.y, *p.y, t);
    if (p.xScale) o.xScale = lerp(e.from.xScale, *p.xScale, t);
    if (p.yScale) o.yScale = lerp(e.from.yScale, *p.yScale, t);
    if (p.rotation) o.rotation = lerp(e.from.rotation, *p.rotation, t);
    if (p.alpha) o.alpha = lerp(e.from.alpha, *p.alpha, t);
    // Both sizes go through one setSize() call, so a side without a target value is passed its
    // present size.
    if (p.width || p.height)
        o.setSize(p.width ? lerp(e.from.width, *p.width, t) : o.width(),
                  p.height ? lerp(e.from.height, *p.height, t) : o.height());
}

void Tweens::update() {
    const double now = clock_.now();
    // Tweens added by an onComplete wait for the next frame.
    const std::size_t count = entries_.size();
    // Goes by index because onComplete may append a tween and reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].done) continue;
        auto target = entries_[i].target.lock();
        if (!target || target->isDead()) {
            entries_[i].done = true;
            continue;
        }
        Entry& e = entries_[i];
        if (e.paused || now < e.start) continue;
        if (!e.started) {
            e.started = true;
            e.from = {target->x,      target->y,      target->width(),  target->height(),
                      target->xScale, target->yScale, target->rotation, target->alpha};
        }
        // With start 1000 and time 500, now 1250 gives 0.5 and anything from 1500 on gives 1. A
        // zero time skips the division and finishes at once.
        const float t =
            e.params.time > 0 ? static_cast<float>(std::min(1.0, (now - e.start) / e.params.time)) : 1.0f;
        apply(*target, e, t);
        if (t >= 1.0f) {
            e.done = true;
            // The callback is moved out first because a tween it adds may move the entry; e must
            // not be used after the call.
            if (auto done = std::move(e.params.onComplete)) done(*target);
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

}  // namespace engine
