#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

using testing_support::GameHarness;
using testing_support::HarnessOptions;

// The back key never leaves a phone app; on the desktop it passes on to whoever listens next.
TEST(BackKey, ConsumedOnPhonesOnlyAnywhereInTheApp) {
    struct Case {
        const char* platform;
        bool reachesLaterListeners;
    };
    for (const Case& c : {Case{"Android", false}, Case{"WinPhone", false}, Case{"Linux", true}}) {
        SCOPED_TRACE(c.platform);
        HarnessOptions options;
        options.start = false;
        GameHarness h(options);
        h.runtime().device().setPlatformName(c.platform);
        h.game().start();
        int heard = 0;
        h.runtime().input().addKeyListener([&](const engine::KeyEvent& key) {
            if (key.keyName == engine::kBackKey && key.phase == engine::KeyPhase::Up) ++heard;
            return false;
        });
        h.waitForScene("about");
        h.driver().back();
        h.driver().wait(100);  // long enough for a change that must not come
        EXPECT_EQ(heard > 0, c.reachesLaterListeners);
        EXPECT_EQ(h.scene(), "about");
    }
}
