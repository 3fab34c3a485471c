#pragma once
// The sign over a paused match: a dark shade and "G A M E   P A U S E D" before each
// player's info band, the upper one turned towards player 2 in a two-player match.

#include "core/globals.h"
#include "engine/display/text.h"

namespace velmora {

class PauseSign : public engine::Group {
public:
    explicit PauseSign(const Globals& g);
    void show(bool twoPlayers);
    engine::TextRef upperText, lowerText;
};

}  // namespace velmora
