// The image cache: files decoded on a thread of their own (loadImages) or when first drawn,
// their entries and textures, a large image's own pixels let go while it is drawn only
// resampled, and the trimming that keeps the caches to what the screens draw.

#include <SDL_image.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/display/assets.h"
#include "engine/render/sdl_context.h"

namespace engine {

namespace {

// Bytes a cached entry holds: its pixels, and its texture once made.
template <class T>
long long cachedSize(const T& t) {
    return static_cast<long long>(t.w) * t.h * 4 * ((t.surface ? 1 : 0) + (t.texture && !t.shared ? 1 : 0));
}

}  // namespace

SdlContext::Decoded SdlContext::decode(std::string file, const std::string& path, bool keepArgb) {
    Decoded d;
    d.file = std::move(file);
    d.original = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!d.original) return d;
    SDL_Surface* s = d.original;
    d.w = s->w, d.h = s->h, d.format = s->format->format;
    // Pixels the file's own format gets back from ARGB unchanged (no palette, no colour key) are
    // kept once; the texture, should a draw need one, is made from them.
    d.once = keepArgb && !SDL_ISPIXELFORMAT_INDEXED(d.format) && !SDL_HasColorKey(s) &&
             (s->format->BytesPerPixel == 3 || s->format->BytesPerPixel == 4);
    if (keepArgb && s->w * s->h <= 4096 * 4096) {
        d.argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (d.argb) d.runs = std::make_shared<const AlphaRuns>(alphaRuns(d.argb));
    }
    if (d.once && d.argb) {
        SDL_FreeSurface(d.original);
        d.original = nullptr;
    }
    return d;
}

SdlContext::Tex SdlContext::entryOf(Decoded& d) {
    Tex t;
    t.serial = nextSerial_++;
    t.lastUsed = frame_;
    t.linear = true;
    t.usedWhole = -2;
    if (d.original || d.argb) {
        t.w = d.w, t.h = d.h;
        const bool once = d.once;
        if (once) {
            t.textureFormat = d.format;
            t.file = d.file;
        } else
            t.texture = SDL_CreateTextureFromSurface(renderer_, d.original);
        if (software_ && d.argb) {
            t.surface = d.argb, t.runs = d.runs;
            d.argb = nullptr;
            // Opaque throughout: every row one solid run.
            const AlphaRuns& runs = *t.runs;
            t.opaque = runs.rowStart.size() == static_cast<size_t>(t.surface->h) + 1;
            for (int yy = 0; yy < t.surface->h && t.opaque; ++yy) {
                const std::uint32_t first = runs.rowStart[static_cast<size_t>(yy)];
                t.opaque = runs.rowStart[static_cast<size_t>(yy) + 1] == first + 1 &&
                           runs.runs[first].kind == AlphaRuns::Solid;
            }
        }
        if (once && !t.surface) t.texture = SDL_CreateTextureFromSurface(renderer_, d.original);
        if (t.texture) SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(d.original);
    SDL_FreeSurface(d.argb);
    d.original = d.argb = nullptr;
    if (!t.valid())
        logOnce(LogLevel::Error, "image:" + d.file, "image not found, drawing a placeholder: " + d.file);
    return t;
}

const SdlContext::Tex& SdlContext::image(const std::string& file) {
    if (!decoding_.empty()) awaitDecoding(file);
    auto it = images_.find(file);
    if (it != images_.end()) {
        if (it->second.lastUsed != frame_) it->second.usedBefore = it->second.lastUsed;
        it->second.lastUsed = frame_;
        return it->second.valid() ? it->second : placeholder_;
    }
    // The first frame's images are decoded before it: one met here costs that frame its decoding.
    log(LogLevel::Debug, "image decoded while drawing: ", file);
    Decoded d = decode(file, resolveAsset(file).string(), software_);
    auto& slot = images_[file] = entryOf(d);
    return slot.valid() ? slot : placeholder_;
}

void SdlContext::loadImages(const std::vector<std::string>& files, size_t shownFiles) {
    std::vector<std::pair<std::string, std::string>> jobs;  // file, path
    size_t shown = 0;                                       // the first jobs, of files that show
    for (size_t f = 0; f < files.size(); ++f) {
        const std::string& file = files[f];
        auto it = images_.find(file);
        const bool cached = it != images_.end() && (it->second.surface || !it->second.dropped);
        const bool queued =
            std::any_of(jobs.begin(), jobs.end(), [&](const auto& j) { return j.first == file; }) ||
            std::any_of(decoding_.begin(), decoding_.end(), [&](const Decoding& b) {
                return std::find(b.files.begin(), b.files.end(), file) != b.files.end();
            });
        if (cached || queued) continue;
        jobs.emplace_back(file, resolveAsset(file).string());
        if (f < shownFiles) ++shown;
    }
    if (jobs.empty()) return;
    Decoding batch;
    for (const auto& job : jobs) batch.files.push_back(job.first);
    batch.done = std::async(std::launch::async, [jobs = std::move(jobs), shown, keep = software_] {
        // Held until the batch is in, so a scene of many large images (the terms' pages) takes
        // the rest as it draws them, one at a time.
        constexpr long long kBatchBytes = 12ll << 20;
        long long bytes = 0;
        std::vector<Decoded> out;
        for (size_t i = 0; i < jobs.size() && bytes < kBatchBytes; ++i) {
            const auto& [file, path] = jobs[i];
            Decoded d = decode(file, path, keep);
            bytes += 4ll * d.w * d.h;
            // What shows is drawn at once anyway: the one that fills the batch stays in it.
            if (bytes > kBatchBytes && !out.empty() && i >= shown) {
                SDL_FreeSurface(d.original);
                SDL_FreeSurface(d.argb);
                break;
            }
            out.push_back(std::move(d));
        }
        // The library keeps an error text per thread; a thread it did not start must free it.
        SDL_TLSCleanup();
        return out;
    });
    decoding_.push_back(std::move(batch));
}

bool SdlContext::imagesLoading(bool wait) {
    for (size_t i = 0; i < decoding_.size();) {
        if (!wait && decoding_[i].done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return true;
        takeDecoded(i);
    }
    return false;
}

void SdlContext::awaitDecoding(const std::string& file) {
    for (size_t i = 0; i < decoding_.size(); ++i) {
        const auto& files = decoding_[i].files;
        if (std::find(files.begin(), files.end(), file) != files.end()) return takeDecoded(i);
    }
}

void SdlContext::takeDecoded(size_t index) {
    std::vector<Decoded> decoded = decoding_[index].done.get();
    decoding_.erase(decoding_.begin() + static_cast<std::ptrdiff_t>(index));
    for (Decoded& d : decoded) {
        auto it = images_.find(d.file);
        if (it == images_.end()) {
            images_[d.file] = entryOf(d);
        } else if (Tex& t = it->second; t.dropped && !t.surface && d.argb) {
            // Pixels let go after a resample, back for a draw at another size.
            t.surface = d.argb, t.runs = d.runs, t.dropped = false;
            d.argb = nullptr;
        }
        SDL_FreeSurface(d.original);
        SDL_FreeSurface(d.argb);
    }
}

SDL_Surface* SdlContext::sourceOf(const Tex& t) {
    if (t.neededLast != frame_) t.neededBefore = t.neededLast, t.neededLast = frame_;
    if (t.dropped && !decoding_.empty()) awaitDecoding(t.file);
    if (t.surface || !t.dropped) return t.surface;
    t.dropped = false;
    log(LogLevel::Debug, "image decoded while drawing: ", t.file);
    const auto path = resolveAsset(t.file);
    SDL_Surface* s = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!s) return nullptr;
    t.surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (t.surface) t.runs = std::make_shared<const AlphaRuns>(alphaRuns(t.surface));
    return t.surface;
}

void SdlContext::dropSource(const Tex& t) {
    constexpr long long kLargeImageBytes = 1 << 20;
    // Needed two frames running, or needed at a new size the frame after it was drawn at another
    // (a tween's first step), its sizes are on the move: it stays till they settle.
    const bool moving =
        t.neededLast == frame_ - 1 ||
        (t.neededLast == frame_ && (t.neededBefore == frame_ - 1 || t.usedBefore == frame_ - 1));
    if (!t.surface || t.file.empty() || t.usedWhole >= frame_ - 1 || moving ||
        4ll * t.surface->w * t.surface->h < kLargeImageBytes)
        return;
    release(t);
    t.dropped = true;
}

void SdlContext::release(const Tex& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.surface) SDL_FreeSurface(t.surface);
    t.texture = nullptr, t.surface = nullptr, t.runs.reset(), t.spans.reset(), t.shared = false;
}

void SdlContext::keepPixels(Tex& t, SDL_Surface* argb) {
    t.surface = argb;
    t.runs.reset();  // worked out when first laid over (runsOf): an opaque copy never needs them
}

const AlphaRuns* SdlContext::runsOf(const Tex& t) {
    if (!t.runs && t.surface) t.runs = std::make_shared<const AlphaRuns>(alphaRuns(t.surface));
    return t.runs.get();
}

SDL_Texture* SdlContext::textureOf(const Tex& t) {
    t.usedWhole = frame_;
    if (!t.texture) sourceOf(t);
    if (t.texture || !t.surface) return t.texture;
    const bool argb = t.surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                      (!t.textureFormat || t.textureFormat == SDL_PIXELFORMAT_ARGB8888);
    if (software_ && argb) {
        // The software renderer's streaming texture is a surface of its own whose pixels stay
        // put: the pixels move into it and the kept surface looks at them there, one copy for
        // both. (Made from the surface, the texture would be ARGB as well, blending.)
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, t.w, t.h);
        void* pixels = nullptr;
        int pitch = 0;
        if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            for (int y = 0; y < t.h; ++y)
                std::memcpy(
                    static_cast<Uint8*>(pixels) + static_cast<size_t>(y) * pitch,
                    static_cast<const Uint8*>(t.surface->pixels) + static_cast<size_t>(y) * t.surface->pitch,
                    static_cast<size_t>(t.w) * 4);
            SDL_UnlockTexture(texture);
            if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, t.w, t.h, 32, pitch,
                                                                       SDL_PIXELFORMAT_ARGB8888)) {
                SDL_FreeSurface(t.surface);
                t.surface = view;
                t.shared = true;
                t.texture = texture;
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                if (t.linear) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                return texture;
            }
        }
        if (texture) SDL_DestroyTexture(texture);
    }
    SDL_Surface* converted = t.textureFormat && t.textureFormat != t.surface->format->format
                                 ? SDL_ConvertSurfaceFormat(t.surface, t.textureFormat, 0)
                                 : nullptr;
    t.texture = SDL_CreateTextureFromSurface(renderer_, converted ? converted : t.surface);
    if (converted) SDL_FreeSurface(converted);
    if (t.texture && t.linear) SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    if (t.texture && t.blends) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return t.texture;
}

void SdlContext::trimCache(std::map<std::string, Tex>& cache, long frame, long long floor, long long& used) {
    long long total = 0, drawn = 0;
    for (const auto& [k, t] : cache) {
        const long long b = cachedSize(t);
        total += b;
        if (t.lastUsed == frame) drawn += b;
    }
    const long long budget = std::max(floor, 2 * std::max(drawn, used));
    used = drawn;
    if (total <= budget) return;
    std::vector<std::map<std::string, Tex>::iterator> old;
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->second.lastUsed < frame - kKeepFrames) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (total <= budget) break;
        total -= cachedSize(it->second);
        release(it->second);
        cache.erase(it);
    }
}

void SdlContext::dropStale(std::map<std::string, Tex>& cache, long frame) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            release(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
