#pragma once
// Draws the display tree through SDL_Renderer into a window, or headless into an offscreen
// software surface. Owns the content area: fixed at start from the window's pixel aspect,
// scaled uniformly into the window and centred (letterboxing).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/types.h"

struct SDL_Window;

namespace engine {

class Group;

struct ContentSize {
    int width = 320, height = 480;
    friend bool operator==(const ContentSize&, const ContentSize&) = default;
};

// 320 wide when the pixel aspect (height / width) is above 1.5, else floor(480 / aspect);
// 480 tall when the aspect is below 1.5, else floor(320 * aspect).
ContentSize contentSizeFor(int pixelWidth, int pixelHeight);

struct RendererConfig {
    int windowWidth = 640, windowHeight = 960;  // pixels
    bool headless = true;
    std::string title;
    std::filesystem::path assetDir;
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

    void render(const Group& stage);
    // PNG of the content area as last rendered; false when it could not be written.
    bool screenshot(const std::filesystem::path& png);

    SDL_Window* window() const;
    const std::filesystem::path& assetDir() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
