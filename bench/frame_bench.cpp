// One headless frame of a busy screen: 300 display objects (shapes, images, texts) drawn at
// two pixels per content unit. The goal is a median under 2 ms.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/harness/temp_dir.h"
#include "engine/render/renderer.h"
#include "engine/runtime/allocator.h"

namespace {

std::filesystem::path benchAssets() {
    // Made once for the whole run, removed at its end.
    static const engine::TempDir folder("velmora_frame_bench");
    const std::filesystem::path& dir = folder.path();
    auto png = dir / "bench_tile.png";
    if (!std::filesystem::exists(png)) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    0xFF000000u | (x * 4) << 16 | (y * 4) << 8 | 0x80;
        IMG_SavePNG(s, png.c_str());
        SDL_FreeSurface(s);
    }
    return dir;
}

// A screen's worth of the kinds the game draws: bars and panels (rects and rounded rects,
// some outlined), round counters, button and letter images (a few turned a quarter or half
// turn, a few fading), and short labels.
void fillStage(engine::Group& stage) {
    using namespace engine;
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    for (int i = 0; i < 100; ++i) {
        float x = 20 + (i % 10) * 30, y = 20 + (i / 10) * 45;
        std::shared_ptr<Shape> s;
        if (i % 3 == 0) s = std::make_shared<Rect>(24, 16);
        if (i % 3 == 1) s = std::make_shared<RoundedRect>(24, 16, 4);
        if (i % 3 == 2) s = std::make_shared<Circle>(9);
        s->x = x, s->y = y;
        s->setFillColor({0.2f + 0.006f * i, 0.5f, 0.3f, 1});
        s->strokeWidth = i % 4 == 0 ? 2 : 0;
        if (i % 10 == 5) s->alpha = 0.6f;
        stage.insert(s);

        auto img = std::make_shared<Image>("bench_tile.png", 22, 22);
        img->x = x + 6, img->y = y + 12;
        if (i % 10 == 3) img->rotation = 90;
        if (i % 10 == 7) img->rotation = 180;
        if (i % 20 == 9) img->alpha = 0.7f;
        stage.insert(img);

        auto t = std::make_shared<Text>(std::to_string(i * 37 % 1000), font, 10, Color{1, 1, 0.8f, 1});
        t->x = x, t->y = y + 20;
        stage.insert(t);
    }
}

void BM_Frame300Objects(benchmark::State& state) {
    engine::RendererConfig config;
    config.windowWidth = 640, config.windowHeight = 960;
    config.headless = true;
    config.pixelScale = 2;
    config.assetDir = benchAssets();
    engine::tuneAllocator();  // as the game's Runtime does
    engine::Renderer renderer(config);
    engine::Group stage;
    fillStage(stage);
    renderer.render(stage);  // first frame loads textures and rasterises texts
    for (auto _ : state) {
        bench_support::timedFrame([&] { renderer.render(stage); });
        engine::sweepRemoved();
    }
    state.counters["objects"] = static_cast<double>(stage.numChildren());
}
BENCHMARK(BM_Frame300Objects)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
