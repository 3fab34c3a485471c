// The end buttons as drawn after game over, at both heights, with and without the online
// button: each caption inside its button, clear of its neighbours, of the screen's edges and
// of the penalty-box lines it stands over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/shapes.h"
#include "tests/game/training_scene/training_game.h"
#include "tests/support/icon_caption.h"

using namespace velmora;
using testing_support::iconCaption;
using testing_support::overlaps;
using training_test::Options;
using training_test::TrainingGame;

namespace {

// Room kept free between a caption and a line or edge, in content units; between two captions
// more than a word space, so that they never read as one.
constexpr float kClear = 3, kCaptionGap = 6;

// The drawn boxes of the white lines of the training's end of the pitch: filled shapes as they
// are, an outlined rectangle as its four sides, a clipped arc as the strip that shows it.
void lineBoxes(const engine::DisplayObject& o, std::vector<engine::Bounds>& out) {
    if (!o.isVisible || o.alpha <= 0) return;
    if (auto* strip = dynamic_cast<const engine::Container*>(&o)) {
        out.push_back(strip->contentBounds());
        return;
    }
    if (auto* group = dynamic_cast<const engine::Group*>(&o)) {
        for (const auto& child : group->children()) lineBoxes(*child, out);
        return;
    }
    auto* shape = dynamic_cast<const engine::Shape*>(&o);
    if (!shape) return;
    const engine::Bounds b = shape->contentBounds();
    if (shape->fill.kind != engine::Paint::Kind::None || shape->strokeWidth <= 0) {
        out.push_back(b);
        return;
    }
    const float h = shape->strokeWidth / 2;
    out.push_back({b.xMin - h, b.yMin - h, b.xMin + h, b.yMax + h});
    out.push_back({b.xMax - h, b.yMin - h, b.xMax + h, b.yMax + h});
    out.push_back({b.xMin - h, b.yMin - h, b.xMax + h, b.yMin + h});
    out.push_back({b.xMin - h, b.yMax - h, b.xMax + h, b.yMax + h});
}

}  // namespace

TEST(TrainingEndLayout, CaptionsClearOfEachOtherTheEdgesAndTheBoxLines) {
    for (int height : {960, 1136}) {
        for (bool eligible : {true, false}) {
            const std::string tag = std::to_string(height / 2) + (eligible ? "" : "_not_eligible");
            SCOPED_TRACE(tag);
            Options o;
            o.windowHeight = height;
            o.eligible = eligible;
            o.consent = eligible;
            TrainingGame t(o);
            ASSERT_TRUE(t.entered());
            t.playToGameOver(nullptr);
            ASSERT_TRUE(t.endButtonsShown());
            const Globals& g = t.g();

            std::vector<engine::Bounds> lines;
            lineBoxes(*t.scene()->world().pitch().bottom, lines);
            ASSERT_FALSE(lines.empty());

            std::vector<const char*> names = {"submenu_buttons_change_difficulty",
                                              "submenu_buttons_play again", "submenu_buttons_main menu"};
            if (eligible) names.insert(names.begin() + 1, "submenu_buttons_online highscores");
            std::vector<engine::Bounds> captions;
            for (const char* name : names) {
                SCOPED_TRACE(name);
                engine::DisplayObject* button = t.driver().findByLabel(name);
                ASSERT_NE(button, nullptr);
                const auto caption = iconCaption(*button);
                ASSERT_TRUE(caption.has_value());
                const engine::Bounds c = caption->box(), b = button->contentBounds();
                EXPECT_TRUE(c.xMin >= b.xMin && c.xMax <= b.xMax && c.yMin >= b.yMin && c.yMax <= b.yMax);
                EXPECT_GE(c.xMin, kClear);
                EXPECT_LE(c.xMax, g.width - kClear);
                for (const engine::Bounds& l : lines)
                    EXPECT_FALSE(overlaps(c, l, kClear))
                        << "line " << l.xMin << ".." << l.xMax << " x " << l.yMin << ".." << l.yMax;
                for (const engine::Bounds& other : captions) EXPECT_FALSE(overlaps(c, other, kCaptionGap));
                captions.push_back(c);
            }
            t.driver().wait(500);
            t.h().shot("training_end_buttons_" + tag);
        }
    }
}
