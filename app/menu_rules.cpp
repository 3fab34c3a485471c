/*
 * Pure calculations for the carousel, the slider and the sign-in states: they hold no state and
 * touch no scene, so the menu passes in everything they need and applies the results itself.
 */
#include "app/menu_rules.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// fmod keeps the sign of its input, hence the first correction. With centreX 160, k = 3 and
// position 537.5, 1342.5 wraps to 267.5 and the result is -270.
double carouselX(int k, double position, double centreX) {
    double x = std::fmod(centreX + kMenuEntryPitch * k + position, kMenuRing);
    if (x < 0) x += kMenuRing;
    // fmod of a tiny negative value can land exactly on the ring's length after the add.
    if (x >= kMenuRing) x -= kMenuRing;
    return x - kMenuHalfRing;
}

int swipeCount(double delta) {
    const double d = std::clamp(delta, -kMenuSwipeMaxDelta, kMenuSwipeMaxDelta);
    // Moving 30 to the right is capped at 20 and gives -46.
    return static_cast<int>(std::lround(-kMenuSwipeThrow * d));
}

// A count of -3 moves the position by +2, +1 and 0.
void stepMomentum(int& count, double& position) {
    if (count > 0) {
        --count;
        position -= count;
    } else if (count < 0) {
        ++count;
        position -= count;
    }
}

double sliderPosition(double x, double width) {
    const double step = width / 6;
    double f;
    if (x < step) {
        f = 0;
    } else if (x > width - step) {
        f = 0.8;
    } else {
        // Runs from 0 to 0.8, meeting both end cases without a jump.
        f = (x - step) / (5 * step);
    }
    return kMenuHalfRing - kMenuRing * f;
}

StatusRefresh statusRefresh(bool clientStarted, bool consent, bool connected) {
    if (clientStarted) return {connected && consent ? "loggedin" : "loggedout", false};
    return {"loggedout", consent};
}

SignInChoice signInChoice(bool clientStarted, bool consent, bool connected) {
    if (!consent) return {"googlePlayLoginNoConsent", false};
    if (!clientStarted) return {"googlePlayTryingToInitialize", true};
    return {connected ? "googlePlayConnected" : "googlePlayLogin", false};
}

}  // namespace velmora
