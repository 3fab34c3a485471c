/*
 * Checks the block's status line: it starts as a white CONNECTED, and changeStatus then sets its
 * text and colour. The steps run on one block, so each result can also depend on the steps before
 * it.
 */
#include "core/gpgsinfoblock.h"

#include <gtest/gtest.h>

#include "core/globals.h"

using namespace velmora;

TEST(GpgsInfoBlock, StatusFollowsOnlyTheTwoWords) {
    Globals g;
    auto block = velmora::createBlock(g);
    engine::Text& line = block->statusLine();
    EXPECT_EQ(line.text(), "CONNECTED");
    EXPECT_EQ(line.color, (engine::Color{1, 1, 1, 1}));

    const engine::Color green{0, 0.5f, 0, 1}, red{0.7f, 0, 0, 1};
    struct Step {
        std::string state, text;
        engine::Color colour;
    };
    // "loggingIn" and the empty word come after "loggedin", so they must leave the line green.
    const std::vector<Step> steps = {{"loggedout", "NOT CONNECTED", red},
                                     {"loggedin", "CONNECTED", green},
                                     {"loggingIn", "CONNECTED", green},
                                     {"", "CONNECTED", green},
                                     {"loggedout", "NOT CONNECTED", red}};
    for (const Step& s : steps) {
        block->changeStatus(s.state);
        EXPECT_EQ(line.text(), s.text) << s.state;
        EXPECT_EQ(line.color, s.colour) << s.state;
    }
}
