/*
 * Builds the shared blocks in one view, lets them run for a while and takes a screenshot. Apart
 * from the title's resting place, the test asserts only that the shot succeeds.
 */
#include <gtest/gtest.h>

#include "blocks_scene.h"
#include "core/chrome.h"
#include "core/coinblock.h"
#include "core/gpgsinfoblock.h"
#include "core/press_button.h"
#include "core/scoreboardpattern.h"
#include "core/stick_class.h"
#include "core/timerblock.h"

using namespace velmora;

using BlocksScreen = BlocksTest;

// Every shared block on one screen, to look at.
TEST_F(BlocksScreen, ChromeCoinBlocksSticksAndClock) {
    g().global_SilverCoins = 42;
    velmora::Chrome chrome = velmora::buildChrome(*scene, game(), view(), {.title = "MAIN MENU"});
    // The silver count was set before the chrome was built, and both coin blocks are refreshed
    // before the shot.
    chrome.silver->refreshCoinValues();
    chrome.gold->refreshCoinValues();
    chrome.title->start();

    auto button =
        view().insert(velmora::PressButton::create(game(), g(), {.label = "Press to start"}, [] {}));
    button->x = 160;
    button->y = 100;

    auto status = view().insert(velmora::createBlock(g()));
    status->x = 160;
    status->y = 150;
    status->changeStatus("loggedout");

    const std::array<std::array<engine::Color, 3>, 3> kits = {{{g().cRED, g().cWHITE, g().cRED},
                                                               {g().cBLUE, g().cWHITE, g().cBLUE},
                                                               {g().cGREEN, g().cDGREEN, g().cGREEN}}};
    for (int level = 1; level <= 6; ++level) {
        auto stick =
            view().insert(velmora::createStick(game(), level % 2 ? 0 : 180, "stick", kits[level % 3], level));
        // Levels 1 to 3 fill the left column and 4 to 6 the right. Level 5, for example, lands at
        // x 240 and y 200 + 30 * 1 = 230, unturned because it is odd.
        stick->x = level <= 3 ? 80 : 240;
        stick->y = 200 + 30 * static_cast<float>((level - 1) % 3);
    }

    auto score = view().insert(velmora::createScoreboardBlock(g(), 20, 30));
    score->x = 160;
    score->y = 320;
    auto clock = view().insert(velmora::createTimerBlock(g()));
    clock->x = 160;
    clock->y = 380;
    clock->setTimer(105, 7);

    // Gives the started title time to reach its place before its x is read.
    h.driver().wait(1500);
    EXPECT_FLOAT_EQ(chrome.title->title().x, 158);
    EXPECT_TRUE(h.shot("blocks_chrome"));
}
