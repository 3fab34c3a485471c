#pragma once
// Drives a running game as a player would, for tests and the script player: steps frames,
// injects touches and keys through the same input queue as SDL's events, finds objects by
// their label, reads the scene names and takes screenshots.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/runtime/runtime.h"

namespace engine {

class Driver {
public:
    explicit Driver(Runtime& runtime) : runtime_(runtime) {}

    Runtime& runtime() { return runtime_; }
    void frames(int n);
    // At least ms of game time, in whole frames (1000 ms is exactly 60 frames).
    void wait(double ms);
    static int framesFor(double ms);

    // Each touch phase is pushed and then one frame runs, so it is delivered at once.
    void press(float x, float y);
    void move(float x, float y);
    void release(float x, float y);
    void tap(float x, float y);
    // Pressed at the first point, moved every frame in a straight line, released at the last.
    void drag(float x1, float y1, float x2, float y2, double ms);
    // A quick flick: a drag of 100 ms.
    void swipe(float x1, float y1, float x2, float y2) { drag(x1, y1, x2, y2, 100); }

    // The topmost visible object whose text (a Text, a Button's label) or myName is label;
    // nullptr when there is none.
    DisplayObject* findByLabel(const std::string& label) const;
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

    // Writes <folder>/<name>.png, making the folder if needed.
    bool screenshot(const std::filesystem::path& folder, const std::string& name);

private:
    Runtime& runtime_;
};

}  // namespace engine
