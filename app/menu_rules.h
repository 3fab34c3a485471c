#pragma once
// The main menu's rules apart from its display: where the carousel places its five entries,
// how a swipe turns into a glide, where the quick slider puts the carousel, and what the
// games-service status and sign-in button do in each state of the client.

#include <string>

namespace velmora {

// Entries 200 wide with a gap of 15 stand 215 apart on a ring of five.
inline constexpr double kMenuEntryPitch = 215;
inline constexpr double kMenuRing = 5 * kMenuEntryPitch;
inline constexpr double kMenuHalfRing = kMenuRing / 2;
// Where a player's finger sample is capped, and how strongly a sample throws the carousel.
inline constexpr double kMenuSwipeMaxDelta = 20;
inline constexpr double kMenuSwipeThrow = 2.3;

// Centre x of entry k (-1 about, 0 friendly .. 3 improve skills) at carousel position P:
// always within -537.5 .. 537.5, wrapping round the ring.
double carouselX(int k, double position, double centreX);

// The glide count a finger sample of delta units gives: -2.3 times the delta capped at 20.
int swipeCount(double delta);

// One frame of the glide: the count moves one towards 0 and P moves by the new count, so a
// count c carries the carousel (|c|-1) + ... + 1 units the way the finger went.
void stepMomentum(int& count, double& position);

// The swipe of one touch: its glide count and the sample each new sample is compared with.
struct CarouselSwipe {
    int count = 0;
    double previousX = 0;
    // A press stops any glide at once.
    void start(double x) {
        count = 0;
        previousX = x;
    }
    // A sample replaces the count; it never adds to it.
    void sample(double x) {
        count = swipeCount(x - previousX);
        previousX = x;
    }
};

// Carousel position for a touch at x on the quick slider: the five icons at width/6 .. 5
// width/6 centre the five entries in the carousel's order, and positions between scroll.
double sliderPosition(double x, double width);

// What a status refresh shows, and whether it starts the client first.
struct StatusRefresh {
    std::string state;  // "loggedin" or "loggedout" for the status block
    bool initialise = false;
};
// `connected` is the connection test's answer, asked only of a started client.
StatusRefresh statusRefresh(bool clientStarted, bool consent, bool connected);

// What a release on the sign-in button opens, and whether it starts the client first.
struct SignInChoice {
    std::string warningType;
    bool initialise = false;
};
SignInChoice signInChoice(bool clientStarted, bool consent, bool connected);

}  // namespace velmora
