#pragma once
// Drives a running game as a player would, for tests and the script player: steps frames,
// injects touches and keys through the same input queue as SDL's events, finds objects by
// their label, reads the scene names and takes screenshots.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/runtime.h"

namespace engine {

struct FindOptions {
    // Also objects that are not drawn: invisible, fully transparent or in such a group.
    bool includeHidden = false;
};

class Driver {
public:
    explicit Driver(Runtime& runtime) : runtime_(runtime) {}

    Runtime& runtime() { return runtime_; }
    void frames(int n);
    // At least ms of game time, in whole frames (1000 ms is exactly 60 frames).
    void wait(double ms);
    static int framesFor(double ms);
    // Steps frame by frame until the predicate holds (asked before each frame); false when
    // maxMs of game time went by first.
    bool waitUntil(const std::function<bool()>& predicate, double maxMs);
    // Changes to the scene and steps until the change has settled: the scene is on screen and
    // no change or fade runs. False for an unknown name (logged as an error) or a change that
    // has not settled within maxMs.
    bool open(const std::string& scene, SceneParams params = SceneParams::object(), double maxMs = 5000);

    // Each touch phase is pushed and then one frame runs, so it is delivered at once. The id
    // is the mouse's unless given: other ids are fingers of a multitouch gesture.
    void press(float x, float y, int id = Input::kMouseTouch);
    void move(float x, float y, int id = Input::kMouseTouch);
    void release(float x, float y, int id = Input::kMouseTouch);
    // Pushed without running a frame: the next frame delivers it with whatever else is queued,
    // so several fingers can land in one frame.
    void queueTouch(TouchPhase phase, float x, float y, int id);
    void tap(float x, float y);
    // Pressed at the first point, moved every frame in a straight line, released at the last.
    void drag(float x1, float y1, float x2, float y2, double ms);
    // A quick flick: a drag of 100 ms.
    void swipe(float x1, float y1, float x2, float y2) { drag(x1, y1, x2, y2, 100); }

    // The topmost visible object whose text (a Text, a Button's label) or myName is label;
    // nullptr when there is none. Hidden objects count too when the options say so.
    DisplayObject* findByLabel(const std::string& label, FindOptions options = {}) const;
    // The middle of that object (of its button, for a label); nullopt when none is shown.
    std::optional<Vec2> labelPoint(const std::string& label) const;
    // A tap or a press at that middle, or a drag from it by (dx, dy); false, and nothing
    // sent, when no such object is shown.
    bool tapLabel(const std::string& label);
    bool pressLabel(const std::string& label);
    bool dragLabel(const std::string& label, float dx, float dy, double ms);

    void key(const std::string& keyName);  // down and up
    void back() { key(kBackKey); }
    void suspend();
    void resume();

    std::string sceneName() const;
    std::string overlayName() const;
    // What is alive now, for leak checks.
    LiveCounts counts() const { return runtime_.liveCounts(); }

    // Writes <folder>/<name>.png, making the folder if needed; the reason of a failure goes to
    // `why` when given.
    bool screenshot(const std::filesystem::path& folder, const std::string& name, std::string* why = nullptr);

private:
    Runtime& runtime_;
};

}  // namespace engine
