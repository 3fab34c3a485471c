#pragma once
// The one-line coin read-out under a screen's title strip. Its refresh clamps both counts,
// redraws the text and rewrites "data_misc.json", which is how a change of the counts gets
// stored; a purchase, which must know its write went through before it takes the coins,
// writes the file itself and then only redraws.

#include <memory>
#include <string>

#include "core/game.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora {

class CoinBlock : public engine::Group {
public:
    CoinBlock(Game& game, std::string kind);
    // Clamps both counts into 0..99999, redraws this block and writes the coin file.
    void refreshCoinValues();
    // Redraws this block from the counts as they stand and writes nothing: the counts are
    // clamped and stored already.
    void showCoinValues();
    const std::string& kind() const { return kind_; }
    engine::Text& text() { return *text_; }

    engine::Image& coin() { return *coin_; }

private:
    void placeCoin();
    // The width the text may take beside a coin icon of that width.
    float textRoom(float coinWidth) const;
    Game& game_;
    std::string kind_;  // "silver" or "gold"
    std::shared_ptr<engine::Text> text_;
    std::shared_ptr<engine::Image> coin_;
};

// kind "silver" or "gold"; the block places itself at (centreX, 53).
std::shared_ptr<CoinBlock> createCoinBlock(Game& game, const std::string& kind);

// The silver line for a count: "Matches: S  /  Routine: LEVEL" plus the next-level part.
std::string silverCoinText(int silver);

}  // namespace velmora
