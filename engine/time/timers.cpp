/*
 * Keeps timers in a flat vector and fires them from update(), which picks the earliest due entry
 * again and again until none is due. Cancelling only marks an entry done, and marked entries are
 * erased once the firing loop ends, so pointers are not shifted by a cancel. A pause turns the
 * absolute due time into time left, and a resume turns it back.
 */
#include "engine/time/timers.h"

#include <algorithm>

namespace engine {

TimerHandle Timers::add(double delayMs, TimerCallback callback, int iterations, Owner owner) {
    Entry e;
    e.id = nextId_++;
    e.delay = std::max(0.0, delayMs);
    e.due = clock_.now() + e.delay;
    e.iterations = std::max(0, iterations);
    e.owner = owner;
    // update() skips entries stamped with the current pass, so a zero-delay timer added by a
    // callback in pass 7 can first fire in pass 8. Passes count from 1, so the stamp 0 matches
    // none.
    e.bornInPass = updating_ ? pass_ : 0;
    if (pausedOwners_.contains(owner)) {
        e.ownerPaused = true;
        e.remaining = e.delay;
    }
    e.callback = std::make_shared<TimerCallback>(std::move(callback));
    entries_.push_back(std::move(e));
    return TimerHandle{entries_.back().id};
}

Timers::Entry* Timers::find(TimerHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id && !e.done) return &e;
    return nullptr;
}

const Timers::Entry* Timers::find(TimerHandle handle) const {
    for (auto& e : entries_)
        if (e.id == handle.id && !e.done) return &e;
    return nullptr;
}

void Timers::cancel(TimerHandle handle) {
    if (auto* e = find(handle)) e->done = true;
}

void Timers::cancelOwned(Owner owner) {
    // A null owner is the default for unowned timers, so going on would cancel all of those.
    if (!owner) return;
    pausedOwners_.remove(owner);
    for (auto& e : entries_)
        if (e.owner == owner) e.done = true;
}

// Call it after changing a flag, with held() read before the change. A timer due at 1000 and
// paused at 700 keeps 300; resumed at 5000 it is due at 5300. If the other flag still holds it,
// neither branch runs.
void Timers::holding(Entry& e, bool wasHeld) {
    if (!wasHeld && e.held()) e.remaining = std::max(0.0, e.due - clock_.now());
    if (wasHeld && !e.held()) e.due = clock_.now() + e.remaining;
}

bool Timers::pause(TimerHandle handle) {
    auto* e = find(handle);
    if (!e || e->paused) return false;
    const bool was = e->held();
    e->paused = true;
    holding(*e, was);
    return true;
}

bool Timers::resume(TimerHandle handle) {
    auto* e = find(handle);
    if (!e || !e->paused) return false;
    const bool was = e->held();
    e->paused = false;
    holding(*e, was);
    return true;
}

void Timers::pauseOwner(Owner owner) {
    if (!pausedOwners_.add(owner)) return;
    for (auto& e : entries_) {
        if (e.owner != owner || e.done) continue;
        const bool was = e.held();
        e.ownerPaused = true;
        holding(e, was);
    }
}

void Timers::resumeOwner(Owner owner) {
    if (!pausedOwners_.remove(owner)) return;
    for (auto& e : entries_) {
        if (e.owner != owner || e.done) continue;
        const bool was = e.held();
        e.ownerPaused = false;
        holding(e, was);
    }
}

bool Timers::isActive(TimerHandle handle) const {
    return find(handle) != nullptr;
}

bool Timers::isPaused(TimerHandle handle) const {
    auto* e = find(handle);
    return e && e->held();
}

std::size_t Timers::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; }));
}

void Timers::update() {
    const double now = clock_.now();
    ++pass_;
    updating_ = true;
    for (;;) {
        // The earliest due firing next; equal times keep the order the timers were made in.
        Entry* next = nullptr;
        for (auto& e : entries_) {
            // The scan restarts after every firing because the callback may have added, cancelled
            // or paused timers. With delay 100, due 100 and now 350, a repeating timer fires for
            // 100, 200 and 300, then stops at 400.
            if (e.done || e.held() || e.bornInPass == pass_ || e.due > now) continue;
            if (!next || e.due < next->due) next = &e;
        }
        if (!next) break;
        ++next->fired;
        TimerEvent event{TimerHandle{next->id}, next->fired};
        if (next->iterations > 0 && next->fired >= next->iterations)
            next->done = true;
        else if (next->delay > 0)
            next->due += next->delay;
        else
            next->due = now + kFrameMs / 2;  // a zero delay repeats once per frame, never in a loop
        auto callback = next->callback;      // the entry may move or go while the callback runs
        (*callback)(event);
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

}  // namespace engine
