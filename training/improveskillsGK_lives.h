#pragma once
// The lives row of the training's top info bar: a caption and one box per life, lost from
// the left (red) and given back from the right of the red ones (green).

#include <memory>
#include <vector>

#include "core/globals.h"
#include "engine/display/shapes.h"

namespace velmora::improveskillsGK_lives {

class LivesRow : public engine::Group {
public:
    LivesRow(const Globals& g, int count);
    // Every box green, every life back.
    void initResetLives();
    // One life less (box maximum - left turns red); nothing with none left.
    void lostLife();
    // One life back (the rightmost red box turns green); nothing with all left.
    void extraLife();

    int maximum() const { return maximum_; }
    int livesLeft() const { return left_; }
    // Box 1 is the leftmost.
    bool isGreen(int box) const;
    engine::RoundedRect& box(int i) { return *boxes_[static_cast<std::size_t>(i - 1)]; }

private:
    void paint();
    std::vector<engine::RoundedRectRef> boxes_;
    int maximum_ = 0;
    int left_ = 0;
};

// Centred on its own position.
std::shared_ptr<LivesRow> createBlock(const Globals& g, int count);

}  // namespace velmora::improveskillsGK_lives
