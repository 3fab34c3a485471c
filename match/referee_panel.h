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
    RefereePanel(const Globals& g, float x, float y, float rotation, float plateHeight = 40);
    float restX, restY;
    void setMessage(const std::string& message);
    const std::string& message() const;
    void hideTooManyRedCards();

private:
    engine::TextRef message_;
};

// Where a two-player match's banners stop: player 1's `offset` below the centre line, player
// 2's as far above it, each plate `plateHeight` high. They keep 45 and 40 unless that would
// cover a ball waiting on either kick-off spot; `room` is how far the nearer of those balls'
// edges lies from the centre line. On a short screen they close in and slim down until both
// fit between the two balls.
struct BannerPlaces {
    float offset = 45, plateHeight = 40;
};
BannerPlaces twoPlayerBannerPlaces(float room);

}  // namespace velmora
