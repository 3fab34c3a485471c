#pragma once
// A box of a target's pixels beside a packed copy of it (the box's width to a row): what the
// caches of "the same pixels as last frame" (the vignette, large fills, the kept screen) and
// the fading layers keep, compare and put back.

#include <SDL.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {

class TargetRows {
public:
    // The box must lie within the target.
    TargetRows(SDL_Surface* target, const SDL_Rect& box) : target_(target), box_(box) {}
    // The whole of the target.
    explicit TargetRows(SDL_Surface* target) : TargetRows(target, SDL_Rect{0, 0, target->w, target->h}) {}

    Uint32* row(int y) const {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) +
                                         static_cast<size_t>(box_.y + y) * target_->pitch) +
               box_.x;
    }
    size_t size() const { return static_cast<size_t>(box_.w) * box_.h; }

    // Row y of the box into row y of a packed copy.
    void keepRow(int y, Uint32* kept) const {
        std::memcpy(kept + static_cast<size_t>(y) * box_.w, row(y), rowBytes());
    }
    // The box into `kept`, sized to it (copied once, not first cleared to zero).
    void keep(std::vector<Uint32>& kept) const {
        if (kept.size() == size()) {
            for (int y = 0; y < box_.h; ++y) keepRow(y, kept.data());
            return;
        }
        kept.clear();
        kept.reserve(size());
        for (int y = 0; y < box_.h; ++y) kept.insert(kept.end(), row(y), row(y) + box_.w);
    }
    // Rows of `kept`, `stride` pixels apart, put back into the box.
    void put(const Uint32* kept, size_t stride) const {
        for (int y = 0; y < box_.h; ++y)
            std::memcpy(row(y), kept + static_cast<size_t>(y) * stride, rowBytes());
    }
    void put(const std::vector<Uint32>& kept) const { put(kept.data(), static_cast<size_t>(box_.w)); }
    // Whether the box holds just what `kept` holds.
    bool same(const std::vector<Uint32>& kept) const {
        if (kept.size() != size()) return false;
        for (int y = 0; y < box_.h; ++y)
            if (std::memcmp(row(y), kept.data() + static_cast<size_t>(y) * box_.w, rowBytes()) != 0)
                return false;
        return true;
    }

private:
    size_t rowBytes() const { return static_cast<size_t>(box_.w) * sizeof(Uint32); }

    SDL_Surface* target_;
    SDL_Rect box_;
};

}  // namespace engine
