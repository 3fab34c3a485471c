/*
 * Builds a stick as a display group centred on (0, 0), with x running along the bar and y across
 * it from -5 to 5. The level picks a row of the size table, and that row drives the image, the
 * coloured spans, the mask and the body outline, so drawing and collision shape stay in step.
 * Layers are inserted from the bottom up, and the multiply blending of the spans depends on that
 * order. The body is made last, and only for a stick with an owner.
 */
#include "core/stick_class.h"

#include <algorithm>

#include "core/palette.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace velmora {

namespace {

// In each row two ends and the middle add up to the width: 12 + 12 + 16 = 40 at level 1. The
// fourth number is w / 2 - 20, where the end fixtures stop, except at level 1, where that would be
// 0 and 1 keeps the middle fixture from having no width.
constexpr StickSize kStickSizes[] = {
    {40, 12, 16, 1, "stick_400x100_new_v2.png", "stick_400x100_new_v2_mask.png", 90},
    {50, 15, 20, 5, "stick_500x100_new_v2.png", "stick_500x100_new_v2_mask.png", 90},
    {60, 18, 24, 10, "stick_600x100_new_v2.png", "stick_600x100_new_v2_mask.png", 90},
    {70, 20, 30, 15, "stick_700x100_new_v2.png", "stick_700x100_new_v2_mask.png", 90},
    {80, 22, 36, 20, "stick_800x100_new_v2.png", "stick_800x100_new_v2_mask.png", 90},
    {90, 24, 42, 25, "stick_900x100_new_v2.png", "stick_900x100_new_v2_mask.png", 100},
};

constexpr float kBarDepth = 10;
constexpr float kImageHeight = 20;

// A multiply-blended rectangle spanning x0..x1 and y0..y1 of the stick.
std::shared_ptr<engine::Rect> span(engine::Group& parent, float x0, float x1, float y0, float y1) {
    auto rect = parent.insert(std::make_shared<engine::Rect>(x1 - x0, y1 - y0));
    // A rectangle is placed by its centre: x from -20 to -8 becomes one 12 wide at x = -14.
    rect->x = (x0 + x1) / 2;
    rect->y = (y0 + y1) / 2;
    rect->blendMode = engine::BlendMode::Multiply;
    return rect;
}

// The three polygons share density, friction and bounce. The corners are rounded on the -5 side
// only; the side at y = 5 is flat over the full width. Each end is 20 wide at every level, so only
// the middle grows: at width 60 the ends cover -30 to -10 and 10 to 30, the middle -10 to 10. All
// point lists run the same way round; keep that when changing the outline.
engine::BodyDef stickBody(const StickSize& s, float density) {
    const float h = s.w / 2, k = s.k;
    auto fixture = [density](std::vector<engine::Vec2> points) {
        engine::FixtureDef f = engine::FixtureDef::polygon(std::move(points));
        f.density = density;
        f.friction = 0.6f;
        f.bounce = 0.1f;
        return f;
    };
    engine::BodyDef def;
    def.type = engine::BodyType::Dynamic;
    def.fixtures.push_back(fixture({{-h, 5},
                                    {-h + 1, 2},
                                    {-h + 4, -1},
                                    {-h + 6, -2},
                                    {-h + 8, -3},
                                    {-h + 11, -4},
                                    {-h + 20, -5},
                                    {-h + 20, 5}}));
    def.fixtures.push_back(fixture({{-k, -5}, {k, -5}, {k, 5}, {-k, 5}}));
    def.fixtures.push_back(fixture({{h - 20, -5},
                                    {h - 11, -4},
                                    {h - 8, -3},
                                    {h - 6, -2},
                                    {h - 4, -1},
                                    {h - 1, 2},
                                    {h, 5},
                                    {h - 20, 5}}));
    return def;
}

}  // namespace

const StickSize& stickSize(int level) {
    // Clamping comes before the subtraction, so level 0 reads the first row and level 9 the last,
    // never outside the table.
    return kStickSizes[std::clamp(level, 1, 6) - 1];
}

std::shared_ptr<Stick> createStick(velmora::Game& game, float rotation, const std::string& name,
                                   const std::array<engine::Color, 3>& colours, int level,
                                   engine::Scene* owner) {
    const StickSize& s = stickSize(level);
    const float half = s.w / 2;
    auto stick = std::make_shared<Stick>();

    stick->insert(std::make_shared<engine::Image>(s.image, s.imageWidth, kImageHeight));

    // Row i is centred at y -5 + i; the mask trims the half of the last row below the bar.
    for (int i = 1; i <= 10; ++i) {
        // Row 1 covers y -4.5 to -3.5, row 10 covers 4.5 to 5.5. At level 1 the ends span x -20 to
        // -8 and 8 to 20, and the middle -9 to 9.
        const float top = -kBarDepth / 2 + static_cast<float>(i) - 0.5f;
        span(*stick, -half, -half + s.e, top, top + 1)->setFillColor(colours[0]);
        span(*stick, half - s.e, half, top, top + 1)->setFillColor(colours[2]);
        // One unit over each end, drawn last, so no seam shows between the colours.
        span(*stick, -s.m / 2 - 1, s.m / 2 + 1, top, top + 1)->setFillColor(colours[1]);
    }

    // Both shadings run from black at the inner edge to colour 1 at the tip; the right one is
    // the left one turned round.
    const engine::Paint shading =
        engine::Paint::gradient(colours[0], velmora::kBlack, engine::GradientDirection::Right);
    auto leftShade = span(*stick, -half, -half + s.e, -5, 5);
    leftShade->fill = shading;
    leftShade->alpha = 0.3f;
    // A strip two units wide centred on the inner edge of the end, x -9 to -7 at level 1, laid
    // over the shading at full strength.
    span(*stick, -half + s.e - 1, -half + s.e + 1, -5, 5)->setFillColor(colours[0]);
    auto rightShade = span(*stick, half - s.e, half, -5, 5);
    rightShade->fill = shading;
    rightShade->alpha = 0.3f;
    rightShade->rotation = 180;
    span(*stick, half - s.e - 1, half - s.e + 1, -5, 5)->setFillColor(colours[2]);

    // The mask has the size of the bar, not of the image: at level 1 it cuts the 90 by 20 image
    // down to 40 by 10.
    stick->mask = std::make_shared<engine::Image>(s.mask, s.w, kBarDepth);

    stick->myName = name;
    const Globals& g = game.globals();
    if (owner) {
        // The density is copied when the stick is made, so a later change of the global reaches
        // only sticks created after it.
        stick->bodyDef = stickBody(s, static_cast<float>(g.global_PlayerDensity));
        stick->body = owner->addBody(stick, stick->bodyDef);
    }
    stick->rotation = rotation;
    if (stick->body) {
        // The body already exists when the group gets its rotation, so the angle is set on both.
        // Fixed rotation keeps collisions from turning the bar.
        stick->body->setAngle(rotation);
        stick->body->setFixedRotation(true);
        stick->body->setLinearDamping(static_cast<float>(g.global_Damping));
    }
    stick->stickWidth = s.w;
    return stick;
}

}  // namespace velmora
