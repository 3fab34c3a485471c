// The main menu's rules without a display: carousel placement, the glide, the quick slider,
// and the games-service status and sign-in decisions.

#include <gtest/gtest.h>

#include <cmath>

#include "app/menu_rules.h"

using namespace velmora;

namespace {

constexpr double kCentreX = 160;

struct Placement {
    int k;
    double position;
    double x;
};

TEST(MenuRules, CarouselPlacesEntriesOnTheRing) {
    const Placement cases[] = {
        // First visit: friendly centred, about and cup half in view, the rest off screen.
        {0, 537.5, 160},
        {-1, 537.5, -55},
        {1, 537.5, 375},
        {2, 537.5, -485},
        {3, 537.5, -270},
        // After a full flick to the left, and far into negative positions.
        {0, 537.5 - 1035, 200},
        {1, 537.5 - 1035, 415},
        {0, -10 * 1075 + 537.5, 160},
        // Exactly on the ring's end wraps to its start.
        {0, 1075 - 160, -537.5},
    };
    for (const Placement& c : cases)
        EXPECT_DOUBLE_EQ(carouselX(c.k, c.position, kCentreX), c.x) << "k " << c.k << " P " << c.position;
}

TEST(MenuRules, CarouselKeepsEveryEntryWithinTheRingAndApart) {
    for (double p = -3000; p <= 3000; p += 37.25) {
        for (int k = -1; k <= 3; ++k) {
            const double x = carouselX(k, p, kCentreX);
            EXPECT_GE(x, -kMenuHalfRing);
            EXPECT_LT(x, kMenuHalfRing);
            // The right neighbour stands one pitch further on, modulo the ring.
            const double gap = std::fmod(carouselX(k + 1, p, kCentreX) - x + kMenuRing, kMenuRing);
            EXPECT_NEAR(gap, kMenuEntryPitch, 1e-9);
        }
    }
}

TEST(MenuRules, SwipeCountFromTheLastSample) {
    const struct {
        double delta;
        int count;
    } cases[] = {{-20, 46}, {-35, 46}, {20, -46}, {400, -46}, {0, 0}, {-1, 2}, {1, -2}, {-10, 23}, {-11, 25}};
    for (const auto& c : cases) EXPECT_EQ(swipeCount(c.delta), c.count) << "delta " << c.delta;
}

TEST(MenuRules, GlideTravelsTheTriangleOfItsCount) {
    const struct {
        int count;
        double travel;  // how far P moves in all
    } cases[] = {{46, -1035}, {-46, 1035}, {2, -1}, {1, 0}, {0, 0}, {25, -300}};
    for (const auto& c : cases) {
        int count = c.count;
        double position = 537.5;
        int frames = 0;
        while (count != 0 && frames < 100) {
            stepMomentum(count, position);
            ++frames;
        }
        EXPECT_DOUBLE_EQ(position - 537.5, c.travel) << "count " << c.count;
        EXPECT_EQ(frames, std::abs(c.count));
    }
}

TEST(MenuRules, SwipeSampleReplacesTheCount) {
    CarouselSwipe swipe;
    swipe.start(200);
    swipe.sample(180);
    EXPECT_EQ(swipe.count, 46);
    swipe.sample(179);  // compared with the last sample, not with the press point
    EXPECT_EQ(swipe.count, 2);
    swipe.start(50);
    EXPECT_EQ(swipe.count, 0);
}

TEST(MenuRules, SliderIconsCentreTheEntriesInOrder) {
    const double w = 320;
    const struct {
        double x;
        int centred;  // k of the entry at centreX
    } cases[] = {{0, 0},         {w / 6 - 1, 0},  {w / 6, 0},  {2 * w / 6, 1}, {3 * w / 6, 2},
                 {4 * w / 6, 3}, {5 * w / 6, -1}, {w - 1, -1}, {w, -1}};
    for (const auto& c : cases)
        EXPECT_NEAR(carouselX(c.centred, sliderPosition(c.x, w), kCentreX), kCentreX, 1e-9) << "x " << c.x;
    // Between two icons the carousel rests between their entries.
    EXPECT_DOUBLE_EQ(sliderPosition(1.5 * w / 6, w), 537.5 - 107.5);
}

struct ServiceState {
    bool started, consent, connected;
};

TEST(MenuRules, StatusRefreshTable) {
    const struct {
        ServiceState s;
        const char* state;
        bool initialise;
    } cases[] = {
        {{true, true, true}, "loggedin", false},   {{true, true, false}, "loggedout", false},
        {{true, false, true}, "loggedout", false}, {{true, false, false}, "loggedout", false},
        {{false, true, false}, "loggedout", true}, {{false, false, false}, "loggedout", false},
    };
    for (const auto& c : cases) {
        const StatusRefresh r = statusRefresh(c.s.started, c.s.consent, c.s.connected);
        EXPECT_EQ(r.state, c.state) << c.s.started << c.s.consent << c.s.connected;
        EXPECT_EQ(r.initialise, c.initialise) << c.s.started << c.s.consent << c.s.connected;
    }
}

TEST(MenuRules, SignInButtonTable) {
    const struct {
        ServiceState s;
        const char* warning;
        bool initialise;
    } cases[] = {
        {{true, true, true}, "googlePlayConnected", false},
        {{true, true, false}, "googlePlayLogin", false},
        {{true, false, true}, "googlePlayLoginNoConsent", false},
        {{true, false, false}, "googlePlayLoginNoConsent", false},
        {{false, true, false}, "googlePlayTryingToInitialize", true},
        {{false, true, true}, "googlePlayTryingToInitialize", true},
        {{false, false, false}, "googlePlayLoginNoConsent", false},
    };
    for (const auto& c : cases) {
        const SignInChoice r = signInChoice(c.s.started, c.s.consent, c.s.connected);
        EXPECT_EQ(r.warningType, c.warning) << c.s.started << c.s.consent << c.s.connected;
        EXPECT_EQ(r.initialise, c.initialise) << c.s.started << c.s.consent << c.s.connected;
    }
}

}  // namespace
