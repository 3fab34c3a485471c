#pragma once
// The referee's banner: a rounded plate with the message that slides in across the pitch,
// and under it the two strips the cards bring ("TIME WASTING", "MATCH OVER: TOO MANY CARDS!").

#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora {

enum RefereeChild : int {
    kRefereeMessage = 3,
    kRefereeTimeWastingBar = 4,
    kRefereeTimeWastingText = 5,
    kRefereeTooManyCardsBar = 6,
    kRefereeTooManyCardsText = 7,
};

class RefereePanel : public engine::Group {
public:
    // Waits at (x, y) turned by rotation: player 1's beyond the right edge, player 2's
    // upside down beyond the left.
    RefereePanel(const Globals& g, float x, float y, float rotation);
    float restX, restY;
    void setMessage(const std::string& message);
    const std::string& message() const;
    void hideTooManyRedCards();

private:
    engine::TextRef message_;
};

}  // namespace velmora
