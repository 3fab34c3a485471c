/*
 * Plays the game from code: it queues touches, keys and system events on the runtime's input, then
 * steps frames so that the game meets them. Durations are given in milliseconds but turned into
 * whole frames. Labels are looked up afresh in the stage tree on each call and reduced to a point,
 * so tapping a label takes the same path as tapping coordinates.
 */
#include "engine/harness/driver.h"

#include <cmath>
#include <system_error>

#include "engine/display/text.h"
#include "engine/widget/button.h"

namespace engine {

namespace {

// The name is compared first, so objects without text can be found too. Text must match as a
// whole, including case and line breaks.
bool hasLabel(const DisplayObject& object, const std::string& label) {
    if (object.myName == label) return true;
    if (auto* text = dynamic_cast<const Text*>(&object)) return text->text() == label;
    return false;
}

// Walks in drawing order, so the last match is the topmost one on screen.
void findTopmost(const DisplayObject& object, const std::string& label, bool hidden,
                 const DisplayObject*& found) {
    if (object.isDead()) return;
    // Returning here leaves out the whole subtree, so a visible child of a hidden group is not
    // found either.
    if (!hidden && (!object.isVisible || object.alpha <= 0)) return;
    if (hasLabel(object, label)) found = &object;
    // Children come after their group, so a matching child replaces a matching parent.
    if (auto* group = dynamic_cast<const Group*>(&object))
        for (const auto& child : group->children()) findTopmost(*child, label, hidden, found);
}

}  // namespace

void Driver::frames(int n) {
    runtime_.step(n);
}

int Driver::framesFor(double ms) {
    // Written as a negation so that NaN gives 0 frames as well.
    if (!(ms > 0)) return 0;
    // The small allowance keeps 1000 ms at 60 frames despite rounding in 1000/60.
    return static_cast<int>(std::ceil(ms / kFrameMs - 1e-6));
}

void Driver::wait(double ms) {
    frames(framesFor(ms));
}

// The predicate is tested before each frame, so a condition that already holds costs none. It is
// tested once more at the end, which covers the last frame, a quit and a limit of 0.
bool Driver::waitUntil(const std::function<bool()>& predicate, double maxMs) {
    const int limit = framesFor(maxMs);
    for (int i = 0; i < limit; ++i) {
        if (predicate()) return true;
        frames(1);
        if (runtime_.quitRequested()) break;
    }
    return predicate();
}

// False means either that the change was refused at once or that the scene had not settled within
// maxMs.
bool Driver::open(const std::string& scene, SceneParams params, double maxMs) {
    SceneManager& scenes = runtime_.scenes();
    if (!scenes.changeScene(scene, std::move(params))) return false;
    return waitUntil([&] { return !scenes.busy() && scenes.currentName() == scene; }, maxMs);
}

// Only queues the touch; the callers step the frame that lets the game see it.
void Driver::queueTouch(TouchPhase phase, float x, float y, int id) {
    runtime_.input().pushTouch(phase, id, x, y);
}

void Driver::press(float x, float y, int id) {
    queueTouch(TouchPhase::Began, x, y, id);
    frames(1);
}

void Driver::move(float x, float y, int id) {
    queueTouch(TouchPhase::Moved, x, y, id);
    frames(1);
}

void Driver::release(float x, float y, int id) {
    queueTouch(TouchPhase::Ended, x, y, id);
    frames(1);
}

// Takes two frames, so the game sees the finger down before it is lifted.
void Driver::tap(float x, float y) {
    press(x, y);
    release(x, y);
}

void Driver::drag(float x1, float y1, float x2, float y2, double ms) {
    press(x1, y1);
    // At least one move is made even for 0 ms. A drag of 100 ms makes 6 moves and takes 8 frames
    // with the press and release.
    const int steps = std::max(1, framesFor(ms));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    release(x2, y2);
}

DisplayObject* Driver::findByLabel(const std::string& label, FindOptions options) const {
    const DisplayObject* found = nullptr;
    findTopmost(*runtime_.stage(), label, options.includeHidden, found);
    return const_cast<DisplayObject*>(found);
}

std::optional<Vec2> Driver::labelPoint(const std::string& label) const {
    DisplayObject* object = findByLabel(label);
    if (!object) return std::nullopt;
    // A label stands on its button: aim at the button's middle.
    for (Group* up = object->parent(); up; up = up->parent())
        if (dynamic_cast<Button*>(up)) {
            // Stops at the nearest enclosing button; with none, the labelled object's own middle
            // is used.
            object = up;
            break;
        }
    const Bounds b = object->contentBounds();
    return Vec2{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// True tells that the label was found, not that the tap had an effect.
bool Driver::tapLabel(const std::string& label) {
    const auto p = labelPoint(label);
    if (p) tap(p->x, p->y);
    return p.has_value();
}

bool Driver::pressLabel(const std::string& label) {
    const auto p = labelPoint(label);
    if (p) press(p->x, p->y);
    return p.has_value();
}

bool Driver::dragLabel(const std::string& label, float dx, float dy, double ms) {
    const auto p = labelPoint(label);
    if (p) drag(p->x, p->y, p->x + dx, p->y + dy, ms);
    return p.has_value();
}

void Driver::key(const std::string& keyName) {
    // Both events are queued before the step, so unlike a tap the key goes down and up within one
    // frame.
    runtime_.input().pushKey(KeyPhase::Down, keyName);
    runtime_.input().pushKey(KeyPhase::Up, keyName);
    frames(1);
}

void Driver::suspend() {
    runtime_.input().pushSystem(SystemEvent::ApplicationSuspend);
    frames(1);
}

void Driver::resume() {
    runtime_.input().pushSystem(SystemEvent::ApplicationResume);
    frames(1);
}

std::string Driver::sceneName() const {
    return runtime_.scenes().currentName();
}

std::string Driver::overlayName() const {
    return runtime_.scenes().overlayName();
}

bool Driver::screenshot(const std::filesystem::path& folder, const std::string& name, std::string* why) {
    std::error_code ec;
    // The error_code form keeps a failure here from throwing; the result comes from the screenshot
    // alone.
    std::filesystem::create_directories(folder, ec);
    return runtime_.screenshot(folder / (name + ".png"), why);
}

}  // namespace engine
