// A rounded rectangle is drawn as corner pieces plus straight bands; at fractional positions
// the pieces must still meet on the same pixel edges, with neither a gap nor an overlap.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/display/container.h"
#include "engine/display/shapes.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

class RoundedRectSeamTest : public ::testing::Test {
protected:
    RoundedRectSeamTest() : renderer(config()) {}
    static RendererConfig config() {
        RendererConfig c;
        c.windowWidth = 640, c.windowHeight = 960;  // two pixels per content unit
        c.headless = true;
        std::filesystem::path dir = VELMORA_SCREENS_DIR;
        std::filesystem::create_directories(dir);
        c.assetDir = dir;
        return c;
    }
    // The colour of one target pixel.
    Color at(int px, int py) { return renderer.probe((px + 0.5f) / 2, (py + 0.5f) / 2); }
    // Every pixel of the span has the wanted colour; reports the first that does not.
    void expectSpan(int x0, int y0, int x1, int y1, Color want, const std::string& what) {
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px) {
                Color got = at(px, py);
                if (std::fabs(got.r - want.r) > 0.012f || std::fabs(got.g - want.g) > 0.012f ||
                    std::fabs(got.b - want.b) > 0.012f) {
                    ADD_FAILURE() << what << ": pixel " << px << "," << py << " is " << got.r << " " << got.g
                                  << " " << got.b << ", wanted " << want.r << " " << want.g << " " << want.b;
                    return;
                }
            }
    }
    Renderer renderer;
};

// Offsets that land the box on different fractions of a pixel, so each edge rounds both ways.
const float kOffsets[][2] = {{0.3f, 0.4f}, {0.15f, 0.7f}, {0.45f, 0.05f}, {0.0f, 0.0f}};

TEST_F(RoundedRectSeamTest, FillAtAFractionalPositionHasNoSeamWhereCornersMeetTheBands) {
    for (const auto& off : kOffsets) {
        SCOPED_TRACE(testing::Message() << "offset " << off[0] << "," << off[1]);
        Group stage;
        // 60 x 30 units with a 10-unit radius: 120 x 60 pixels with 20-pixel corners.
        auto box = stage.insert(std::make_shared<RoundedRect>(60, 30, 10));
        box->x = 100 + off[0], box->y = 381 + off[1];
        // Half see-through, so an overlap shows as a brighter line and a gap as a dark one.
        box->setFillColor({1, 1, 1, 0.5f});
        renderer.render(stage);
        const float left = 2 * (box->x - 30), top = 2 * (box->y - 15);
        const int l = static_cast<int>(std::lround(left)), t = static_cast<int>(std::lround(top));
        const Color half = at(l + 60, t + 30);
        EXPECT_NEAR(half.r, 0.5f, 0.02f);
        // Rows across the joins of the corners and the side bands, edge to edge.
        expectSpan(l + 2, t + 14, l + 117, t + 25, half, "upper joins");
        expectSpan(l + 2, t + 35, l + 117, t + 46, half, "lower joins");
        // Columns across the joins of the corners and the middle band, top to bottom.
        expectSpan(l + 14, t + 2, l + 25, t + 57, half, "left joins");
        expectSpan(l + 94, t + 2, l + 105, t + 57, half, "right joins");
        // Nothing beyond the box, a pixel out.
        expectSpan(l - 2, t + 20, l - 1, t + 40, {0, 0, 0, 1}, "left of the box");
        expectSpan(l + 120, t + 20, l + 121, t + 40, {0, 0, 0, 1}, "right of the box");
        expectSpan(l + 30, t - 2, l + 90, t - 1, {0, 0, 0, 1}, "above the box");
        expectSpan(l + 30, t + 60, l + 90, t + 61, {0, 0, 0, 1}, "below the box");
    }
}

TEST_F(RoundedRectSeamTest, StrokeAtAFractionalPositionRunsUnbrokenThroughTheCorners) {
    for (const auto& off : kOffsets) {
        SCOPED_TRACE(testing::Message() << "offset " << off[0] << "," << off[1]);
        Group stage;
        auto box = stage.insert(std::make_shared<RoundedRect>(60, 30, 10));
        box->x = 100 + off[0], box->y = 381 + off[1];
        box->fill = Paint::none();
        // Two units wide, centred on the edge: four pixels from 2 outside to 2 inside.
        box->strokeWidth = 2;
        box->strokeColor = {1, 1, 1, 0.5f};
        renderer.render(stage);
        const float left = 2 * (box->x - 30), top = 2 * (box->y - 15);
        const int l = static_cast<int>(std::lround(left)), t = static_cast<int>(std::lround(top));
        const Color half = at(l + 60, t);
        EXPECT_NEAR(half.r, 0.5f, 0.02f);
        // The middle of each side, from well inside one corner to well inside the other: the
        // outer edge curves away about 8 pixels from where the corner starts.
        expectSpan(l + 15, t - 1, l + 104, t, half, "top side");
        expectSpan(l + 15, t + 59, l + 104, t + 60, half, "bottom side");
        expectSpan(l - 1, t + 15, l, t + 44, half, "left side");
        expectSpan(l + 119, t + 15, l + 120, t + 44, half, "right side");
        // Hollow inside, right up to the stroke's inner edge next to the joins.
        expectSpan(l + 4, t + 20, l + 115, t + 39, {0, 0, 0, 1}, "inside, across the side joins");
        expectSpan(l + 20, t + 4, l + 99, t + 55, {0, 0, 0, 1}, "inside, across the top and bottom joins");
    }
}

TEST_F(RoundedRectSeamTest, StrokeWiderThanTheCornerCoversTheCornerOnce) {
    for (const auto& off : kOffsets) {
        SCOPED_TRACE(testing::Message() << "offset " << off[0] << "," << off[1]);
        Group stage;
        auto box = stage.insert(std::make_shared<RoundedRect>(60, 30, 1));
        box->x = 100 + off[0], box->y = 381 + off[1];
        box->fill = Paint::none();
        // Twelve pixels of stroke around a corner whose outer radius is eight.
        box->strokeWidth = 6;
        box->strokeColor = {1, 1, 1, 0.5f};
        renderer.render(stage);
        const int l = static_cast<int>(std::lround(2 * (box->x - 33))),
                  t = static_cast<int>(std::lround(2 * (box->y - 18)));
        const Color half = at(l + 60, t + 6);
        EXPECT_NEAR(half.r, 0.5f, 0.02f);
        // Each corner square, clear of the outer curve, is one even colour.
        expectSpan(l + 4, t + 4, l + 11, t + 11, half, "top-left corner");
        expectSpan(l + 120, t + 4, l + 127, t + 11, half, "top-right corner");
        expectSpan(l + 4, t + 60, l + 11, t + 67, half, "bottom-left corner");
        expectSpan(l + 120, t + 60, l + 127, t + 67, half, "bottom-right corner");
        // The sides and the top and bottom carry on from them unchanged.
        expectSpan(l + 4, t + 4, l + 127, t + 6, half, "top");
        expectSpan(l + 4, t + 4, l + 6, t + 67, half, "left side");
        expectSpan(l + 14, t + 14, l + 117, t + 57, {0, 0, 0, 1}, "inside");
    }
}

}  // namespace
}  // namespace engine
