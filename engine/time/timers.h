#pragma once
// One-shot and repeating timers on the virtual clock. Every firing that falls due within a
// frame runs in that frame, in due-time order. Adding, cancelling, pausing or resuming any
// timer from inside a callback is safe; a timer added in a callback fires from the next frame.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/clock.h"
#include "engine/time/owner.h"

namespace engine {

using TimerHandle = Handle<struct TimerTag>;

struct TimerEvent {
    TimerHandle handle;
    int count = 0;  // firings so far, this one included
};

using TimerCallback = std::function<void(const TimerEvent&)>;

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    // iterations 0 repeats until cancelled.
    TimerHandle add(double delayMs, TimerCallback callback, int iterations = 1, Owner owner = nullptr);
    void cancel(TimerHandle handle);
    void cancelOwned(Owner owner);
    // Keep the time left until the next firing and stop the countdown; false when unknown.
    bool pause(TimerHandle handle);
    bool resume(TimerHandle handle);
    // Every timer of the owner, and those it adds until resumed, keeps its time left and stops;
    // a timer also paused by its handle stays paused after resumeOwner.
    void pauseOwner(Owner owner);
    void resumeOwner(Owner owner);
    bool isActive(TimerHandle handle) const;
    // Stopped, by its handle or with its owner.
    bool isPaused(TimerHandle handle) const;
    std::size_t size() const;

    // Fires everything due at the clock's current time.
    void update();

private:
    struct Entry {
        std::uint64_t id = 0;
        double delay = 0;
        double due = 0;
        double remaining = 0;  // while paused
        int iterations = 1;
        int fired = 0;
        bool paused = false;       // by its handle
        bool ownerPaused = false;  // with its owner
        bool done = false;
        std::uint64_t bornInPass = 0;
        Owner owner = nullptr;
        std::shared_ptr<TimerCallback> callback;
        bool held() const { return paused || ownerPaused; }
    };
    Entry* find(TimerHandle handle);
    // Around a change of either pause flag: the countdown stops on the first, resumes after the last.
    void holding(Entry& e, bool wasHeld);
    const Entry* find(TimerHandle handle) const;

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t pass_ = 0;
    bool updating_ = false;
    PausedOwners pausedOwners_;
};

}  // namespace engine
