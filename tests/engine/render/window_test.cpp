#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/display/container.h"
#include "engine/display/shapes.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// A stage with what a window once drew apart from the headless runs: a masked group inside a
// clip, drawn over a fill.
void buildStage(Group& stage) {
    auto back = stage.insert(std::make_shared<Rect>(320, 480));
    back->x = 160, back->y = 240;
    back->setFillColor({0, 0.4f, 0, 1});
    auto clip = stage.insert(std::make_shared<Container>(200, 100));
    clip->x = 160, clip->y = 100;
    auto g = clip->insert(std::make_shared<Group>());
    auto r = g->insert(std::make_shared<Rect>(80, 40));
    r->setFillColor({0.9f, 0.1f, 0.1f, 1});
    auto disc = std::make_shared<Circle>(25);
    disc->setFillColor({1, 1, 1, 1});
    g->mask = disc;
}

// A window shows the very frame the headless runs draw and test: same pixels, probe by probe.
TEST(WindowRender, AWindowShowsTheHeadlessFrame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    RendererConfig windowed;
    windowed.headless = false;
    windowed.windowWidth = 320, windowed.windowHeight = 480;
    RendererConfig headless = windowed;
    headless.headless = true;
    Group stage;
    buildStage(stage);
    {
        Renderer window(windowed), offscreen(headless);
        ASSERT_NE(window.window(), nullptr);
        window.render(stage);
        offscreen.render(stage);
        for (float y = 60; y <= 140; y += 4)
            for (float x = 100; x <= 220; x += 4) {
                const Color a = window.probe(x, y), b = offscreen.probe(x, y);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
            }
        // The window follows a resize with a target of the new size.
        window.onWindowResized(640, 960);
        window.render(stage);
        EXPECT_EQ(window.pixelScale(), 2);
        const Color inside = window.probe(160, 100);
        EXPECT_GT(inside.r, 0.8f);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
