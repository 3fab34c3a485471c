// The software renderer's resampling of a large image to the pixels it covers, done the first
// time a screen draws it: the match's grass, turned a quarter to 816 x 640 pixels, and a
// full-screen background scaled to 640 x 1136. One of them in a frame has to leave room for
// the rest of a scene change's worst frame (8 ms).

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/render/raster.h"

namespace {

// One of the built images as the renderer holds it, in ARGB.
SDL_Surface* asset(const char* file) {
    const std::string path = std::string(VELMORA_ASSET_DIR) + "/" + file;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) std::abort();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) std::abort();
    return argb;
}

void resampleRow(benchmark::State& state, const char* file, const engine::UvCorners& uv, int w, int h) {
    SDL_Surface* source = asset(file);
    for (auto _ : state) {
        SDL_Surface* out = engine::resample(source, uv, w, h);
        benchmark::DoNotOptimize(out);
        SDL_FreeSurface(out);
    }
    state.counters["Mpixel/s"] = benchmark::Counter(static_cast<double>(w) * h * state.iterations() / 1e6,
                                                    benchmark::Counter::kIsRate);
    SDL_FreeSurface(source);
}

// The grass turned a quarter: the picture's top-left corner shows the image's bottom-left.
void BM_ResampleGrassQuarterTurn(benchmark::State& state) {
    resampleRow(state, "grass_own_v4_500x300.jpg", {{0, 1}, {0, 0}, {1, 1}}, 816, 640);
}

void BM_ResampleBackground(benchmark::State& state) {
    resampleRow(state, "background_velmora_v1.jpg", {{0, 0}, {1, 0}, {0, 1}}, 640, 1136);
}

}  // namespace

BENCHMARK(BM_ResampleGrassQuarterTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleBackground)->Unit(benchmark::kMillisecond);
