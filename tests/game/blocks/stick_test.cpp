/*
 * Pins down what createStick builds at each level: the bar's measures, its physics body and its
 * drawn layers. The expected numbers come from stickSize or are written out by hand, so a change
 * to the stick's geometry has to be made here too. A stick gets a body only when a scene is passed
 * as the last argument, which is why the size and drawing tests leave it out and the physics tests
 * insert theirs into the view with the scene as owner.
 */
#include "core/stick_class.h"

#include <gtest/gtest.h>

#include "blocks_scene.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"

using namespace velmora;

namespace {

const std::array<engine::Color, 3> kKit = {engine::Color{1, 0, 0, 1}, engine::Color{1, 1, 1, 1},
                                           engine::Color{1, 0, 0, 1}};

}  // namespace

using Sticks = BlocksTest;

TEST_F(Sticks, SizesFollowTheLevel) {
    struct Case {
        int level;
        float w, e, m, k, imageWidth;
    };
    // Levels outside 1 to 6 take the nearest end: 0 measures like level 1 and 9 like level 6.
    const std::vector<Case> cases = {
        {1, 40, 12, 16, 1, 90},  {2, 50, 15, 20, 5, 90},   {3, 60, 18, 24, 10, 90}, {4, 70, 20, 30, 15, 90},
        {5, 80, 22, 36, 20, 90}, {6, 90, 24, 42, 25, 100}, {0, 40, 12, 16, 1, 90},  {9, 90, 24, 42, 25, 100}};
    for (const Case& c : cases) {
        const velmora::StickSize& s = velmora::stickSize(c.level);
        // The bar is two ends and a middle, for example 20 + 30 + 20 = 70 at level 4.
        EXPECT_EQ(s.e + s.m + s.e, s.w);
        auto stick = velmora::createStick(game(), 0, "player1", kKit, c.level);
        EXPECT_FLOAT_EQ(stick->stickWidth, c.w) << c.level;
        EXPECT_FLOAT_EQ(s.e, c.e);
        EXPECT_FLOAT_EQ(s.m, c.m);
        EXPECT_FLOAT_EQ(s.k, c.k);
        // The group is as large as its image, whatever the bar's width.
        EXPECT_FLOAT_EQ(stick->width(), c.imageWidth) << c.level;
        EXPECT_FLOAT_EQ(stick->height(), 20);
        auto* mask = dynamic_cast<engine::Image*>(stick->mask.get());
        ASSERT_NE(mask, nullptr);
        // The mask is scaled to the bar, not to the image: at level 1 it comes to 40 by 10 while
        // the group stays 90 by 20.
        EXPECT_FLOAT_EQ(mask->width() * mask->xScale, c.w);
        EXPECT_FLOAT_EQ(mask->height() * mask->yScale, 10);
        EXPECT_FALSE(stick->body);
    }
}

// The body is made through the owning scene and goes with its bodies; a stick drawn only has none.
TEST_F(Sticks, TheBodyBelongsToTheOwningScene) {
    engine::PhysicsWorld& world = game().physics();
    // Counts are compared with this starting value, so bodies already in the world do not matter.
    const int before = world.bodyCount();
    auto drawn = view().insert(velmora::createStick(game(), 0, "player1", kKit, 2));
    EXPECT_FALSE(drawn->body);
    auto stick = view().insert(velmora::createStick(game(), 0, "player1", kKit, 2, scene));
    ASSERT_TRUE(stick->body);
    EXPECT_EQ(world.bodyCount(), before + 1);
    // Removing by owner must take this stick's body away and bring the count back to where it
    // began.
    world.removeOwned(scene);
    EXPECT_EQ(world.bodyCount(), before);
}

TEST_F(Sticks, LevelOneBodyHasThreeFixturesOverlappingByOneUnit) {
    auto stick = view().insert(velmora::createStick(game(), 0, "player1", kKit, 1, scene));
    ASSERT_TRUE(stick->body);
    EXPECT_EQ(stick->myName, "player1");
    EXPECT_EQ(stick->body->name(), "player1");
    ASSERT_EQ(stick->body->fixtureCount(), 3);
    const auto& f = stick->bodyDef.fixtures;
    using V = std::vector<engine::Vec2>;
    // The tips sit at half the width, 40 / 2 = 20. The middle piece runs from -1 to 1, which
    // matches k at level 1, and each end piece reaches in to 0, so it shares one unit with the
    // middle.
    EXPECT_EQ(f[0].vertices,
              (V{{-20, 5}, {-19, 2}, {-16, -1}, {-14, -2}, {-12, -3}, {-9, -4}, {0, -5}, {0, 5}}));
    EXPECT_EQ(f[1].vertices, (V{{-1, -5}, {1, -5}, {1, 5}, {-1, 5}}));
    EXPECT_EQ(f[2].vertices, (V{{0, -5}, {9, -4}, {12, -3}, {14, -2}, {16, -1}, {19, 2}, {20, 5}, {0, 5}}));
    for (const auto& fixture : f) {
        EXPECT_FLOAT_EQ(fixture.density, 0.5f);
        EXPECT_FLOAT_EQ(fixture.friction, 0.6f);
        EXPECT_FLOAT_EQ(fixture.bounce, 0.1f);
    }
    EXPECT_TRUE(stick->body->isFixedRotation());
    EXPECT_FLOAT_EQ(stick->body->linearDamping(), 30);
    EXPECT_EQ(stick->body->bodyType(), engine::BodyType::Dynamic);
}

TEST_F(Sticks, TuningReachesOnlySticksBuiltAfterIt) {
    auto before = view().insert(velmora::createStick(game(), 0, "player1", kKit, 3, scene));
    // The globals are read while a stick is being built. The first stick therefore keeps density
    // 0.5 and damping 30, and only the second takes the new values.
    g().global_PlayerDensity = 2;
    g().global_Damping = 5;
    auto after = view().insert(velmora::createStick(game(), 180, "player2", kKit, 3, scene));
    EXPECT_FLOAT_EQ(before->bodyDef.fixtures[0].density, 0.5f);
    EXPECT_FLOAT_EQ(before->body->linearDamping(), 30);
    EXPECT_FLOAT_EQ(after->bodyDef.fixtures[0].density, 2);
    EXPECT_FLOAT_EQ(after->body->linearDamping(), 5);
}

TEST_F(Sticks, RotationTurnsTheBodyAndNoForceTurnsItFurther) {
    game().physics().start();
    auto stick = view().insert(velmora::createStick(game(), 180, "player2", kKit, 4, scene));
    stick->x = 160;
    stick->y = 100;
    h.driver().frames(2);
    EXPECT_FLOAT_EQ(stick->rotation, 180);
    EXPECT_NEAR(stick->body->angle(), 180, 1e-3);
    // Pushed at one tip, a free body would spin.
    for (int i = 0; i < 30; ++i) {
        // A level 4 bar is 70 wide, so this point lies 30 from the centre and 5 short of the tip.
        // The force is applied again before each of the 30 frames, and the body's fixed rotation
        // has to hold against it.
        stick->body->applyForce(0, 50, stick->x + 30, stick->y);
        h.driver().frames(1);
    }
    EXPECT_NEAR(stick->body->angle(), 180, 1e-3);
    EXPECT_NEAR(stick->rotation, 180, 1e-3);
}

// The picture of a stick, bottom to top: the image, ten rows of three colour strips, then the
// shading and the seam bar of each end, every layer but the image multiplied over it.
TEST_F(Sticks, DrawnAsTenColourRowsOverTheImageThenShadingAndSeams) {
    // Three different colours, because kKit has the same colour at both ends and could not show
    // the two swapped.
    const std::array<engine::Color, 3> kit = {engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1},
                                              engine::Color{0, 0, 1, 1}};
    for (int level : {1, 6}) {
        SCOPED_TRACE(level);
        const velmora::StickSize& s = velmora::stickSize(level);
        const float h = s.w / 2;
        auto stick = velmora::createStick(game(), 0, "player1", kit, level);
        const auto& layers = stick->children();
        // One image, ten rows of three strips, then a shading and a seam for each end: 35 layers,
        // with the shadings at 31 and 33 and the seams at 32 and 34.
        ASSERT_EQ(layers.size(), 1u + 30u + 4u);

        auto* image = dynamic_cast<engine::Image*>(layers[0].get());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->file(), s.image);
        EXPECT_FLOAT_EQ(image->x, 0);
        EXPECT_FLOAT_EQ(image->y, 0);

        struct Layer {
            float x, y, w, h;
            engine::Color colour;
        };
        std::vector<Layer> expected;
        for (int i = 1; i <= 10; ++i) {
            // Rows are one unit high, with centres from -4 to 5.
            const float y = -5 + static_cast<float>(i);
            expected.push_back({-h + s.e / 2, y, s.e, 1, kit[0]});
            expected.push_back({h - s.e / 2, y, s.e, 1, kit[2]});
            // The middle strip is two units wider than m, so it laps one unit over each end. At
            // level 1 it spans -9 to 9, while the left end, centred at -20 + 6 = -14, stops at -8.
            expected.push_back({0, y, s.m + 2, 1, kit[1]});
        }
        expected.push_back({-h + s.e / 2, 0, s.e, 10, kit[0]});  // shading, colour 1 at the tip
        expected.push_back({-h + s.e, 0, 2, 10, kit[0]});
        // The right shading also starts from colour 1; only the right seam takes colour 3.
        expected.push_back({h - s.e / 2, 0, s.e, 10, kit[0]});
        expected.push_back({h - s.e, 0, 2, 10, kit[2]});

        for (std::size_t n = 0; n < expected.size(); ++n) {
            SCOPED_TRACE(n + 1);
            // The expected list leaves out the image at layer 0, hence the shift by one.
            auto* rect = dynamic_cast<engine::Rect*>(layers[n + 1].get());
            ASSERT_NE(rect, nullptr);
            const Layer& want = expected[n];
            EXPECT_FLOAT_EQ(rect->x, want.x);
            EXPECT_FLOAT_EQ(rect->y, want.y);
            EXPECT_FLOAT_EQ(rect->width(), want.w);
            EXPECT_FLOAT_EQ(rect->height(), want.h);
            EXPECT_EQ(rect->fill.color, want.colour);
            EXPECT_EQ(rect->blendMode, engine::BlendMode::Multiply);
        }
        // Both shadings run from colour 1 at the tip to black at the inner edge.
        for (std::size_t n : {31u, 33u}) {
            // The loop above has already asserted that these layers are Rects, so the cast is not
            // checked again.
            auto* shade = dynamic_cast<engine::Rect*>(layers[n].get());
            EXPECT_EQ(shade->fill.kind, engine::Paint::Kind::Gradient);
            EXPECT_EQ(shade->fill.color2, (engine::Color{0, 0, 0, 1}));
            EXPECT_FLOAT_EQ(shade->alpha, 0.3f);
        }
        EXPECT_FLOAT_EQ(layers[31]->rotation, 0);
        // The half turn mirrors the same gradient, so on the right side too it starts at the tip
        // and darkens inwards.
        EXPECT_FLOAT_EQ(layers[33]->rotation, 180);
    }
}
