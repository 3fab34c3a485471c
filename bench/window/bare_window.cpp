// The floor the game's window is measured against: a window of the same size that shows a
// picture of the frame's size every frame, as the game's renderer presents its finished frame
// (uploaded to a streaming texture, cleared, copied, presented), at 60 frames a second, for as
// long as asked. Writes each frame's wall and thread-CPU milliseconds, as the game does with
// VELMORA_FRAME_LOG.
//   velmora-bare-window WIDTHxHEIGHT SECONDS [FRAME_LOG]

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

namespace {

double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    int w = 0, h = 0;
    if (argc < 3 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT SECONDS [FRAME_LOG]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    // As the game makes its window and presenter.
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* presenter = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !presenter) presenter = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* tex =
        presenter ? SDL_CreateTexture(presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h)
                  : nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!tex || !picture) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x] =
                0xff000000u | (x * 255 / w) << 16 | (y * 255 / h) << 8 | 0x40;
    std::vector<std::pair<float, float>> frames;
    const double start = wallMs(), frameMs = 1000.0 / 60;
    double next = start;
    bool quit = false;
    while (!quit && wallMs() - start < seconds * 1000) {
        const double wall = wallMs(), cpu = threadCpuMs();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        SDL_UpdateTexture(tex, nullptr, picture->pixels, picture->pitch);
        SDL_SetRenderDrawColor(presenter, 0, 0, 0, 255);
        SDL_RenderClear(presenter);
        SDL_Rect dst{0, 0, w, h};
        SDL_RenderCopy(presenter, tex, nullptr, &dst);
        SDL_RenderPresent(presenter);
        frames.emplace_back(static_cast<float>(wallMs() - wall), static_cast<float>(threadCpuMs() - cpu));
        next += frameMs;
        const double wait = next - wallMs();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    }
    if (argc > 3)
        if (std::FILE* out = std::fopen(argv[3], "w")) {
            for (const auto& [wall, cpu] : frames) std::fprintf(out, "%.3f %.3f\n", wall, cpu);
            std::fclose(out);
        }
    SDL_FreeSurface(picture);
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(presenter);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
