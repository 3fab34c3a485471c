#pragma once
// Per-frame listeners ("enterFrame"): called once every frame, in the order added.
// Adding or removing one from inside a listener is safe; a new one first runs next frame.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/owner.h"

namespace engine {

using FrameHandle = Handle<struct FrameTag>;
using FrameCallback = std::function<void(double nowMs)>;

class FrameListeners {
public:
    FrameHandle add(FrameCallback callback, Owner owner = nullptr);
    void remove(FrameHandle handle);
    void removeOwned(Owner owner);
    // The owner's listeners, and those it adds until resumed, are skipped meanwhile.
    void pauseOwner(Owner owner);
    void resumeOwner(Owner owner);
    bool isActive(FrameHandle handle) const;
    std::size_t size() const;

    void run(double nowMs);

private:
    struct Entry {
        std::uint64_t id = 0;
        Owner owner = nullptr;
        bool removed = false;
        std::shared_ptr<FrameCallback> callback;
        bool paused = false;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int running_ = 0;
    PausedOwners pausedOwners_;
};

}  // namespace engine
