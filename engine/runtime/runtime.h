#pragma once
// The loop and the owner of everything a frame touches: the virtual clock, timers, tweens,
// per-frame listeners, input, the stage, the renderer, the physics world, the scene manager
// and the platform services (storage, device, audio, games service). run() paces frames on the wall clock for
// a player; step(n) runs n frames at once for tests and benchmarks.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/device.h"
#include "engine/display/display_context.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/time/frame_listeners.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

namespace engine {

class Audio;
class GameService;

struct RuntimeConfig {
    RendererConfig renderer;
    std::string appId = "velmora";
    // Empty: Storage::defaultDir(appId).
    std::filesystem::path saveDir;
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> date;
    // Headless runs draw only when a screenshot is taken, so long runs stay fast.
    bool renderEveryFrame = false;
    // Whether a scene change readies the new scene (its images decoded, its first drawing made)
    // within the frame that asks for it, or over the frames that follow, as a window does. Unset:
    // within the frame when headless, where frames follow the virtual clock.
    std::optional<bool> readyChangesInFrame;
};

// What is alive in a runtime, for leak checks: discarding a scene should bring every count
// back to where it stood before the scene was built.
struct LiveCounts {
    std::size_t timers = 0, tweens = 0, frameListeners = 0;
    std::size_t inputListeners = 0;  // key, system and stage-touch listeners
    int bodies = 0;                  // in the physics world
    int pendingRemovals = 0;         // removed display objects waiting for the frame's end
    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};
std::ostream& operator<<(std::ostream& out, const LiveCounts& counts);

// This thread's CPU time in ms, the frame log's CPU figure: a busy shared machine does not
// inflate it as it does the wall time. The benchmarks time their frames with it too.
double threadCpuMs();

class Runtime {
public:
    // A stall longer than this many frames is dropped rather than replayed.
    static constexpr int kMaxCatchUpFrames = 4;

    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const RuntimeConfig& config() const { return config_; }
    const Clock& clock() const { return clock_; }
    double now() const { return clock_.now(); }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    FrameListeners& frames() { return frames_; }
    Input& input() { return input_; }
    const GroupRef& stage() const { return stage_; }
    SceneManager& scenes() { return *scenes_; }
    Renderer& renderer() { return *renderer_; }
    // The asset folder, caches and removed objects of this runtime.
    DisplayContext& display() { return display_; }
    ContentSize content() const { return renderer_->content(); }
    Storage& storage() { return storage_; }
    Device& device() { return device_; }
    Audio& audio() { return *audio_; }
    GameService& gameService() { return *gameService_; }
    // Tests put a scripted fake in place of the local stand-in.
    void setGameService(std::unique_ptr<GameService> service);
    // The one physics world; every frame steps it (a stopped or paused world stays still).
    PhysicsWorld& physics() { return physics_; }

    // n frames back to back on the virtual clock (paced to the wall clock when setPaced).
    void step(int frames = 1);
    // Frames at 60 per second until quit() or the window is closed.
    void run();
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_ || stopSignalled(); }
    // Asks every runtime of the process to end its run at the next frame, as closing the
    // window does; safe to call from a signal handler (SIGINT, SIGTERM).
    static void signalStop() noexcept;
    static bool stopSignalled() noexcept;
    // A windowed script plays at the game's own speed instead of as fast as it can.
    void setPaced(bool paced) { paced_ = paced; }

    LiveCounts liveCounts() const;

    void render();
    // Draws the current frame and writes it as a PNG; false when it could not be written, with
    // the reason in `why` when given.
    bool screenshot(const std::filesystem::path& png, std::string* why = nullptr);

private:
    void frame(bool draw);
    void pumpSdlEvents();
    // With VELMORA_FRAME_LOG set, each drawn frame's wall and thread-CPU milliseconds (all of it, drawing and
    // presenting too) are kept and written there, one "wall cpu" pair a line, when the runtime ends: the
    // window path's frame times, measured as a player meets them.
    void writeFrameLog() const;

    RuntimeConfig config_;
    // First in, last out: the display state of this runtime, current while it lives.
    DisplayContext display_;
    DisplayContext::Use displayInUse_{display_};
    Clock clock_;
    Timers timers_{clock_};
    Tweens tweens_{clock_};
    FrameListeners frames_;
    Input input_;
    GroupRef stage_;
    std::unique_ptr<Renderer> renderer_;
    Storage storage_;
    Device device_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<GameService> gameService_;
    // Before the scenes: a scene's bodies go with it, while the world still stands.
    PhysicsWorld physics_;
    std::unique_ptr<SceneManager> scenes_;
    bool quit_ = false;
    bool paced_ = false;
    double pacedStartMs_ = -1;
    std::string frameLogPath_;
    std::vector<std::pair<float, float>> frameLog_;
};

}  // namespace engine
