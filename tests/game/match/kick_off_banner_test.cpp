// The referee's "Kick Off" banner against the ball waiting on its kick-off spot, on short and
// tall screens, in both kinds of match and on both pitches: for as long as a banner is drawn
// it covers neither the ball nor the other banner.

#include <gtest/gtest.h>

#include <tuple>

#include "tests/game/match/match_fixture.h"
#include "tests/support/drawn_bounds.h"

using namespace testing_support;
using namespace velmora;

namespace {

const Screen kHeights[] = {{960, "320x480"}, {1040, "320x520"}, {1136, "320x568"}, {1386, "320x693"}};

struct BannerCase {
    const char* name;
    bool againstCPU;
    const char* pitch;
};

const BannerCase kBannerCases[] = {
    {"two_players", false, "grass"},
    {"two_players_plastic", false, "plastic"},
    {"against_the_computer", true, "grass"},
    {"against_the_computer_plastic", true, "plastic"},
};

class KickOffBanner : public ScreenCase<BannerCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, KickOffBanner,
                         ::testing::Combine(::testing::ValuesIn(kHeights), ::testing::ValuesIn(kBannerCases)),
                         caseOnScreenName<BannerCase>);

TEST_P(KickOffBanner, StandsClearOfTheBallWhileItShows) {
    const auto& [screen, which] = GetParam();
    MatchSetup setup;
    setup.againstCPU = which.againstCPU;
    setup.pitch = which.pitch;
    velmora::play* play = openMatch(h, setup);
    ASSERT_NE(play, nullptr);
    play->hooks.computerStep = [](double) {};
    kickOff(h, *play);
    ASSERT_EQ(play->referee(1).message(), "Kick Off");

    std::vector<const RefereePanel*> banners{&play->referee(1)};
    if (!which.againstCPU) banners.push_back(&play->referee(2));
    const float cx = h.g().centreX, H = h.g().height, area = play->state().infoAreaHeight;
    const engine::Bounds pitch{0, area, h.g().width, H - area};
    int framesAtCentre = 0;
    bool shot = false;
    // The slide, the hold and the fade: about 2.5 s.
    for (int frame = 0; frame < 160; ++frame) {
        const engine::Bounds ball = drawnBounds(*play->ball().image);
        ASSERT_FALSE(ball.empty());
        std::vector<LaidOut> items{{"ball", ball}};
        for (const RefereePanel* banner : banners) {
            const engine::Bounds box = drawnBounds(*banner);
            if (box.empty() || banner->x != cx) continue;
            items.push_back({banner == banners.front() ? "player 1's banner" : "player 2's banner", box});
            EXPECT_TRUE(inside(box, pitch)) << describe(box);
        }
        if (items.size() == banners.size() + 1) {
            ++framesAtCentre;
            if (!shot && std::string(which.pitch) == "grass")
                shot = h.shot(std::string("match_kick_off_banner_") + which.name + "_" + screen.name);
        }
        for (const std::string& pair : overlaps(items)) ADD_FAILURE() << "frame " << frame << ": " << pair;
        if (HasFailure()) break;
        h.driver().frames(1);
    }
    // The banners stood at the centre through the hold (1000 ms) and part of the fade.
    EXPECT_GT(framesAtCentre, 60);
}
