#pragma once
// Draws the display tree through SDL_Renderer into a window, or headless into an offscreen
// software surface. Owns the content area: fixed at start from the window's pixel aspect,
// scaled uniformly into the window and centred (letterboxing). Headless, the window size is
// only the shape the content is fitted to; drawing goes to a content-sized surface.
// Blend modes the software renderer lacks fall back: Screen draws as Add, Multiply as
// modulate. Masks are composited on the CPU over the masked object's pixel box.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/types.h"

struct SDL_Window;

namespace engine {

class DisplayObject;
class Group;
using DisplayRef = std::shared_ptr<DisplayObject>;

struct ContentSize {
    int width = 320, height = 480;
    friend bool operator==(const ContentSize&, const ContentSize&) = default;
};

// The portrait range the game is laid out for: always 320 wide, and as tall as the window's
// shape asks, from 480 (2:3) up to 693 (a 19.5:9 phone). A wider or taller window gets the
// nearest shape in that range, letterboxed.
inline constexpr int kContentWidth = 320, kContentMinHeight = 480, kContentMaxHeight = 693;
ContentSize contentSizeFor(int pixelWidth, int pixelHeight);

struct RendererConfig {
    int windowWidth = 640, windowHeight = 960;  // pixels
    bool headless = true;
    // Headless pixels per content unit; 0 takes the scale of the window size above.
    float pixelScale = 0;
    std::string title;
    // Images and fonts are looked up here first; absolute names also work.
    std::filesystem::path assetDir;
    // Every frame is drawn (a window, or asked for), so each starts on the picture of the one
    // before: a scene change takes that as the picture of the scene it leaves.
    bool everyFrame = false;
};

class Renderer {
public:
    explicit Renderer(const RendererConfig& config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    ContentSize content() const;
    // Pixels per content unit of the current window (uniform scale).
    float scale() const;
    // Window pixel position to content coordinates (may lie outside the content area).
    Vec2 windowToContent(float wx, float wy) const;
    // The window changed size: recompute the scale and letterbox offsets.
    void onWindowResized(int pixelWidth, int pixelHeight);

    // Draws one frame. Removed objects are not swept here: the runtime calls sweepRemoved().
    void render(const Group& stage);
    // Readies a tree for its first frame (a scene about to fade in): every image a visible part
    // of it draws is decoded on a thread of its own, then what its draws make (texts, images at
    // the sizes they cover, rings) is made a little each call of loadingImages(). That is true
    // until all is ready, or with `wait` readies all before it returns.
    void loadImages(const DisplayRef& root);
    bool loadingImages(bool wait = false);
    // Whether the file's image is decoded and cached, for tests.
    bool holdsImage(const std::string& file) const;
    // Target pixels per content unit as drawn (the headless pixel scale, or the window's).
    float pixelScale() const;
    // Colour of a drawn pixel at content coordinates, for tests; alpha 0 outside the area.
    Color probe(float cx, float cy);
    // PNG of the content area as last rendered; false when it could not be written.
    // `why`, when given, gets the reason of a failure (a full disk, a folder that cannot be made).
    bool screenshot(const std::filesystem::path& png, std::string* why = nullptr);

    SDL_Window* window() const;
    const std::filesystem::path& assetDir() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
