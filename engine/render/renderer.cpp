#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/display/assets.h"
#include "engine/display/display_object.h"
#include "engine/display/image.h"
#include "engine/render/sdl_context.h"

namespace engine {

struct Renderer::Impl {
    RendererConfig config;
    ContentSize content;
    int windowW = 0, windowH = 0;
    float windowScale = 1;  // window pixels per content unit
    float offsetX = 0, offsetY = 0;
    float pixelScale = 1;  // target pixels per content unit
    int targetW = 0, targetH = 0;
    SDL_Window* window = nullptr;
    // Every frame is drawn by software into `surface`, headless or not, so a window shows exactly
    // what the headless runs test; a window's own renderer only presents the finished frame.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;  // draws into `surface`
    SDL_Renderer* presenter = nullptr;
    SDL_Texture* windowTex = nullptr;  // the frame, uploaded for the presenter
    std::unique_ptr<SdlContext> ctx;
    bool ownsVideo = false;
    std::weak_ptr<DisplayObject> toPrepare;  // once its images are in

    // The smaller of the two ratios wins, so the content fits whole. With 320 x 480 content, an
    // 800 x 960 window gives min(2.5, 2) = 2, offsetX (800 - 640) / 2 = 80 and offsetY 0. Sizes
    // are at least 1, which keeps the scale above zero for windowToContent() to divide by.
    void fit(int w, int h) {
        windowW = std::max(1, w), windowH = std::max(1, h);
        windowScale = std::min(static_cast<float>(windowW) / content.width,
                               static_cast<float>(windowH) / content.height);
        offsetX = (windowW - content.width * windowScale) / 2;
        offsetY = (windowH - content.height * windowScale) / 2;
    }

    // The drawing target at `pixelScale`, and the window's copy of it. False when it cannot be
    // made; the renderer then draws nothing.
    bool makeTarget() {
        dropTarget();
        targetW = std::max(1, static_cast<int>(std::lround(content.width * pixelScale)));
        targetH = std::max(1, static_cast<int>(std::lround(content.height * pixelScale)));
        surface = SDL_CreateRGBSurfaceWithFormat(0, targetW, targetH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (presenter)
            windowTex = SDL_CreateTexture(presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          targetW, targetH);
        if (!renderer || (presenter && !windowTex)) return false;
        ctx = std::make_unique<SdlContext>(renderer);
        ctx->setFramesFollow(config.everyFrame);
        return true;
    }

    // The order matters: the context destroys textures belonging to `renderer`, so it goes before
    // it, and `renderer` draws into `surface`, which goes last. The pointers are nulled so that a
    // second call does nothing and makeTarget() can test for what it made.
    void dropTarget() {
        ctx.reset();
        if (windowTex) SDL_DestroyTexture(windowTex);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        windowTex = nullptr, renderer = nullptr, surface = nullptr;
    }
};

Renderer::Renderer(const RendererConfig& config) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.config = config;
    setAssetDir(config.assetDir);
    m.content = contentSizeFor(config.windowWidth, config.windowHeight);
    m.fit(config.windowWidth, config.windowHeight);
    if (config.headless) {
        m.pixelScale = config.pixelScale > 0 ? config.pixelScale : m.windowScale;
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) m.ownsVideo = true;
        }
        m.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    config.windowWidth, config.windowHeight, SDL_WINDOW_RESIZABLE);
        if (m.window) {
            m.presenter = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED);
            // Either kind will do, as the presenter only shows a finished frame.
            if (!m.presenter) m.presenter = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
        }
        m.pixelScale = m.windowScale;
        // Covers a failed window too, since the presenter is only made for an existing one. No
        // target is built after this.
        if (!m.presenter) {
            log(LogLevel::Error, "window could not start: ", SDL_GetError());
            return;
        }
    }
    if (!m.makeTarget()) log(LogLevel::Error, "renderer could not start: ", SDL_GetError());
}

// windowTex belongs to the presenter, so dropTarget() must run before the presenter is destroyed,
// and the presenter before its window.
Renderer::~Renderer() {
    Impl& m = *impl_;
    m.dropTarget();
    if (m.presenter) SDL_DestroyRenderer(m.presenter);
    if (m.window) SDL_DestroyWindow(m.window);
    if (m.ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ContentSize Renderer::content() const {
    return impl_->content;
}
float Renderer::scale() const {
    return impl_->windowScale;
}
float Renderer::pixelScale() const {
    return impl_->pixelScale;
}
SDL_Window* Renderer::window() const {
    return impl_->window;
}
const std::filesystem::path& Renderer::assetDir() const {
    return impl_->config.assetDir;
}

// Undoes fit(): with offsetX 80 and scale 2, window x 400 is content x 160.
Vec2 Renderer::windowToContent(float wx, float wy) const {
    const Impl& m = *impl_;
    return {(wx - m.offsetX) / m.windowScale, (wy - m.offsetY) / m.windowScale};
}

void Renderer::onWindowResized(int pixelWidth, int pixelHeight) {
    Impl& m = *impl_;
    m.fit(pixelWidth, pixelHeight);
    // Headless, the new fit still serves scale() and windowToContent(), but the drawing target
    // keeps its size.
    if (m.config.headless || !m.presenter) return;
    m.pixelScale = m.windowScale;
    // The same pixels as before (the scale follows the limiting side only): the target and its
    // caches stay.
    const int w = std::max(1, static_cast<int>(std::lround(m.content.width * m.pixelScale)));
    const int h = std::max(1, static_cast<int>(std::lround(m.content.height * m.pixelScale)));
    // Widening 640 x 960 to 800 x 960 with 320 x 480 content keeps the scale at 2, so only the
    // offsets move. A missing context means the last attempt failed, so it is tried again.
    if (m.ctx && m.surface && w == m.targetW && h == m.targetH) return;
    if (!m.makeTarget()) log(LogLevel::Error, "renderer could not follow the window: ", SDL_GetError());
}

namespace {
// What shows, and apart the looks a touch shows.
void imagesOf(const DisplayObject& object, std::vector<std::string>& files, std::vector<std::string>& looks) {
    const auto* image = dynamic_cast<const Image*>(&object);
    if (!object.isVisible) {
        if (image && image->loadsAhead && !image->file().empty()) looks.push_back(image->file());
        return;
    }
    if (image && !image->file().empty()) files.push_back(image->file());
    // A mask is no child, but drawn with the object.
    if (object.mask) imagesOf(*object.mask, files, looks);
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (const DisplayRef& child : group->children()) imagesOf(*child, files, looks);
}
}  // namespace

void Renderer::loadImages(const DisplayRef& root) {
    if (!impl_->ctx || !root) return;
    std::vector<std::string> files, looks;
    imagesOf(*root, files, looks);
    // The looks after what shows, so a full batch leaves them out first.
    const size_t shown = files.size();
    files.insert(files.end(), looks.begin(), looks.end());
    impl_->ctx->loadImages(files, shown);
    impl_->toPrepare = root;
}

bool Renderer::loadingImages(bool wait) {
    Impl& m = *impl_;
    if (!m.ctx) return false;
    if (m.ctx->imagesLoading(wait)) return true;
    // Walked as it stands once its images are in, the nearest to how its first frame draws it.
    if (DisplayRef root = m.toPrepare.lock()) m.ctx->prepare(*root, m.pixelScale, m.targetW, m.targetH);
    m.toPrepare.reset();
    return m.ctx->preparing(wait);
}

bool Renderer::holdsImage(const std::string& file) const {
    return impl_->ctx && impl_->ctx->holdsImage(file);
}

void Renderer::render(const Group& stage) {
    Impl& m = *impl_;
    if (!m.ctx) return;
    m.ctx->beginFrame(nullptr, m.surface, m.targetW, m.targetH, m.pixelScale);
    stage.render(*m.ctx);
    // Puts down a clear still pending and closes open masks, so it must come before the upload.
    m.ctx->endFrame();
    if (m.presenter && m.windowTex) {
        SDL_RenderFlush(m.renderer);  // the surface holds every queued draw before it is shown
        SDL_UpdateTexture(m.windowTex, nullptr, m.surface->pixels, m.surface->pitch);
        SDL_SetRenderDrawColor(m.presenter, 0, 0, 0, 255);
        SDL_RenderClear(m.presenter);
        // The target's own size, so the frame is shown pixel for pixel without stretching.
        SDL_Rect dst{static_cast<int>(std::lround(m.offsetX)), static_cast<int>(std::lround(m.offsetY)),
                     m.targetW, m.targetH};
        SDL_RenderCopy(m.presenter, m.windowTex, nullptr, &dst);
        SDL_RenderPresent(m.presenter);
    }
}

namespace {

// Writes the PNG to `tmp` and makes sure all of it reached the disk: the image library ignores
// a failing close, which on a full disk left an empty file that looked written.
bool writePng(SDL_Surface* shot, const std::filesystem::path& tmp, std::string& why) {
    SDL_RWops* out = SDL_RWFromFile(tmp.c_str(), "wb");
    if (!out) {
        why = SDL_GetError();
        return false;
    }
    // Zeroed so that an error left by earlier calls is not reported as this one's.
    errno = 0;
    // The 0 leaves the stream open, so its close can be checked here.
    const bool encoded = IMG_SavePNG_RW(shot, out, 0) == 0;
    // Saved at once, as the close may overwrite it.
    const int saveErrno = errno;
    const bool closed = SDL_RWclose(out) == 0;
    if (!encoded || !closed) {
        why = saveErrno || errno ? std::strerror(saveErrno ? saveErrno : errno) : IMG_GetError();
        return false;
    }
    const int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    const bool synced = fd >= 0 && ::fsync(fd) == 0 && ::fstat(fd, &st) == 0 && st.st_size > 0;
    if (!synced) why = errno ? std::strerror(errno) : "the file came out empty";
    if (fd >= 0) ::close(fd);
    return synced;
}

}  // namespace

bool Renderer::screenshot(const std::filesystem::path& png, std::string* why) {
    Impl& m = *impl_;
    std::string reason;
    bool ok = false;
    if (!m.renderer) {
        reason = "no renderer";
    } else if (SDL_Surface* shot =
                   SDL_CreateRGBSurfaceWithFormat(0, m.targetW, m.targetH, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // Null selects the surface itself; a mask layer may have been the target. The read then
        // carries out draws still queued.
        SDL_SetRenderTarget(m.renderer, nullptr);
        ok = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) ==
             0;
        if (!ok) reason = SDL_GetError();
        if (ok) {
            std::error_code ec;
            // A failure here is not reported by itself: opening the temporary file then fails and
            // gives the reason.
            if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
            // Written beside the target and renamed, so a reader never sees half a file.
            auto tmp = png;
            tmp += ".tmp";
            ok = writePng(shot, tmp, reason);
            if (ok) {
                std::filesystem::rename(tmp, png, ec);
                ok = !ec;
                if (ec) reason = ec.message();
            }
            // The reason is already stored, so reusing ec loses nothing.
            if (!ok) std::filesystem::remove(tmp, ec);
        }
        SDL_FreeSurface(shot);
    } else {
        reason = SDL_GetError();
    }
    if (!ok && why) *why = reason;
    return ok;
}

Color Renderer::probe(float cx, float cy) {
    Impl& m = *impl_;
    if (!m.renderer) return {0, 0, 0, 0};
    // Floor, not truncation: -0.3 becomes -1 and is rejected below instead of reading column 0. At
    // scale 2, 10.6 falls in pixel 21.
    int px = static_cast<int>(std::floor(cx * m.pixelScale)),
        py = static_cast<int>(std::floor(cy * m.pixelScale));
    if (px < 0 || py < 0 || px >= m.targetW || py >= m.targetH) return {0, 0, 0, 0};
    SDL_SetRenderTarget(m.renderer, nullptr);
    Uint32 pixel = 0;
    SDL_Rect r{px, py, 1, 1};
    if (SDL_RenderReadPixels(m.renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return {0, 0, 0, 0};
    return {((pixel >> 16) & 255) / 255.0f, ((pixel >> 8) & 255) / 255.0f, (pixel & 255) / 255.0f,
            ((pixel >> 24) & 255) / 255.0f};
}

}  // namespace engine
