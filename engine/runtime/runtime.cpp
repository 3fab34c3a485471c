#include "engine/runtime/runtime.h"

#include <cstdlib>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/gameservice/local_game_service.h"
#include "engine/input/sdl_events.h"
#include "engine/runtime/allocator.h"

namespace engine {

namespace {

// Set from a signal handler, so a lock-free atomic.
std::atomic<bool> stopSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free);

std::filesystem::path saveDirFor(const RuntimeConfig& config) {
    return config.saveDir.empty() ? Storage::defaultDir(config.appId) : config.saveDir;
}

double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// No window and no sound card when headless: SDL's dummy drivers, unless the caller chose others.
std::unique_ptr<Renderer> makeRenderer(const RuntimeConfig& runtime) {
    tuneAllocator();
    RendererConfig config = runtime.renderer;
    if (config.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    config.everyFrame = runtime.renderEveryFrame || !config.headless;
    return std::make_unique<Renderer>(config);
}

}  // namespace

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)),
      stage_(std::make_shared<Group>()),
      renderer_(makeRenderer(config_)),
      storage_(saveDirFor(config_)) {
    device_.setElapsedSource([this] { return clock_.now(); });
    if (config_.date) device_.fixNow(*config_.date);
    if (config_.seed) device_.rng().seed(*config_.seed);
    // Headless runs step the clock far ahead of the real-time mixer: their sounds keep to it.
    Audio::GameClock gameClock;
    if (config_.renderer.headless) gameClock = [this] { return clock_.now(); };
    audio_ = std::make_unique<Audio>(renderer_->assetDir(), std::move(gameClock));
    const ContentSize content = renderer_->content();
    gameService_ = std::make_unique<LocalGameService>(
        storage_, LeaderboardHost{stage_, &input_, static_cast<float>(content.width),
                                  static_cast<float>(content.height)});
    scenes_ = std::make_unique<SceneManager>(clock_, timers_, tweens_, frames_, input_, physics_, stage_);
    // Only where frames are drawn: a headless run that draws none would load them for nothing.
    if (config_.renderEveryFrame || !config_.renderer.headless)
        scenes_->setImageLoader(
            [this](const DisplayRef& view) { renderer_->loadImages(view); },
            // On the virtual clock a frame takes no time, so waiting frames would depend on the
            // machine: there the readying is waited for.
            [this, inFrame = config_.readyChangesInFrame.value_or(config_.renderer.headless)] {
                return renderer_->loadingImages(inFrame);
            });
    if (const char* log = std::getenv("VELMORA_FRAME_LOG")) frameLogPath_ = log;
}

Runtime::~Runtime() {
    writeFrameLog();
    DisplayContext::Use use(display_);
    // Scenes first, while every service they may release things into still stands; then the
    // games service, whose view leaves the stage while this runtime's display state is current.
    scenes_.reset();
    gameService_.reset();
    display_.sweep();
}

void Runtime::signalStop() noexcept {
    stopSignal.store(true);
}

bool Runtime::stopSignalled() noexcept {
    return stopSignal.load();
}

void Runtime::setGameService(std::unique_ptr<GameService> service) {
    if (service) gameService_ = std::move(service);
}

// One frame, always in this order:
//   1. events: SDL's queue (window mode) and injected input are dispatched: touches, keys,
//      app suspend and resume; the games service delivers what it has for the game;
//   2. the virtual clock advances by 1000/60 ms;
//   3. timers fire, every due firing in due-time order;
//   4. per-frame listeners run;
//   5. the physics step, which delivers that step's collisions before it returns;
//   6. transitions (tweens) move, scene changes finishing here call show/hide "did";
//   7. deferred removals and scene changes asked for during the frame apply, in order,
//      then removed display objects are freed;
//   8. render (every frame in a window; headless only when asked).
void Runtime::frame(bool draw) {
    const bool timed = draw && !frameLogPath_.empty();
    const double wall = timed ? wallMs() : 0, cpu = timed ? threadCpuMs() : 0;
    if (stopSignalled()) quit_ = true;
    if (!config_.renderer.headless) pumpSdlEvents();
    input_.dispatch(stage_);
    gameService_->pump();
    clock_.advance();
    timers_.update();
    frames_.run(clock_.now());
    physics_.step(kFrameMs);
    tweens_.update();
    scenes_->applyPending();
    display_.sweep();
    if (draw) render();
    if (timed)
        frameLog_.emplace_back(static_cast<float>(wallMs() - wall), static_cast<float>(threadCpuMs() - cpu));
}

void Runtime::pumpSdlEvents() {
    SDL_Window* window = renderer_->window();
    WindowMapping mapping;
    mapping.toContent = [this](float wx, float wy) { return renderer_->windowToContent(wx, wy); };
    if (window) SDL_GetWindowSize(window, &mapping.windowWidth, &mapping.windowHeight);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            renderer_->onWindowResized(event.window.data1, event.window.data2);
            if (window) SDL_GetWindowSize(window, &mapping.windowWidth, &mapping.windowHeight);
        }
        translateSdlEvent(event, mapping, input_);
    }
}

void Runtime::step(int frames) {
    // Another runtime may have been made since: during its frames this one's state is current.
    DisplayContext::Use use(display_);
    const bool draw = config_.renderEveryFrame || !config_.renderer.headless;
    for (int i = 0; i < frames && !quit_; ++i) {
        frame(draw);
        if (paced_) {
            if (pacedStartMs_ < 0) pacedStartMs_ = wallMs() - clock_.now();
            const double ahead = pacedStartMs_ + clock_.now() - wallMs();
            if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ahead));
        }
    }
}

void Runtime::run() {
    DisplayContext::Use use(display_);
    double next = wallMs();
    while (!quit_) {
        const double t = wallMs();
        int steps = 0;
        while (t >= next && steps < kMaxCatchUpFrames && !quit_) {
            frame(false);
            next += kFrameMs;
            ++steps;
        }
        if (t >= next) next = t + kFrameMs;  // a long stall is not replayed
        if (steps > 0 && (config_.renderEveryFrame || !config_.renderer.headless)) render();
        const double wait = next - wallMs();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    }
}

std::ostream& operator<<(std::ostream& out, const LiveCounts& c) {
    return out << "{timers " << c.timers << ", tweens " << c.tweens << ", frame listeners "
               << c.frameListeners << ", input listeners " << c.inputListeners << ", bodies " << c.bodies
               << ", pending removals " << c.pendingRemovals << "}";
}

LiveCounts Runtime::liveCounts() const {
    LiveCounts c;
    c.timers = timers_.size();
    c.tweens = tweens_.size();
    c.frameListeners = frames_.size();
    c.inputListeners = input_.listenerCount();
    c.bodies = physics_.bodyCount();
    c.pendingRemovals = display_.pendingRemovals();
    return c;
}

void Runtime::render() {
    DisplayContext::Use use(display_);
    renderer_->render(*stage_);
}

void Runtime::writeFrameLog() const {
    if (frameLogPath_.empty()) return;
    if (std::FILE* out = std::fopen(frameLogPath_.c_str(), "w")) {
        for (const auto& [wall, cpu] : frameLog_) std::fprintf(out, "%.3f %.3f\n", wall, cpu);
        std::fclose(out);
    }
}

bool Runtime::screenshot(const std::filesystem::path& png, std::string* why) {
    render();
    return renderer_->screenshot(png, why);
}

}  // namespace engine
