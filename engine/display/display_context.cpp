#include "engine/display/display_context.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/asset_name.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr size_t kMaxLineWidths = 4096;

std::vector<DisplayContext*>& inUse() {
    static std::vector<DisplayContext*> contexts;
    return contexts;
}

}  // namespace

DisplayContext& DisplayContext::current() {
    if (!inUse().empty()) return *inUse().back();
    static DisplayContext fallback;
    return fallback;
}

DisplayContext::Use::Use(DisplayContext& context) : context_(&context) {
    inUse().push_back(context_);
}

DisplayContext::Use::~Use() {
    auto& contexts = inUse();
    // The newest use of this context goes, wherever it stands.
    auto it = std::find(contexts.rbegin(), contexts.rend(), context_);
    if (it != contexts.rend()) contexts.erase(std::next(it).base());
}

DisplayContext::~DisplayContext() {
    sweep();
    // Fonts are closed here (unless TTF was shut down first), so leak checkers see none lost.
    if (!TTF_WasInit()) return;
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(entry.second);
}

void DisplayContext::sweep() {
    // Freeing one object may remove others from its destructor; swap first.
    while (!removed_.empty()) {
        std::vector<DisplayRef> batch;
        batch.swap(removed_);
    }
}

std::filesystem::path DisplayContext::resolveAsset(const std::string& name) const {
    if (!isAssetName(name)) {
        if (!name.empty() && firstTime("refused:" + name))
            log(LogLevel::Error, "asset name refused (not inside the asset folder): ", name);
        return {};
    }
    if (assetDir_.empty()) return {};
    std::error_code ec;
    auto p = assetDir_ / name;
    if (std::filesystem::is_regular_file(p, ec)) return p;
    return {};
}

std::filesystem::path DisplayContext::resolveFont(const std::string& name) const {
    // Fonts are named by code, never by a save file: a system font by its absolute path serves.
    std::filesystem::path p(name);
    std::error_code ec;
    if (p.is_absolute()) return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path();
    return resolveAsset(name);
}

_TTF_Font* DisplayContext::openFont(const std::string& file, float size) {
    int points = std::max(1, static_cast<int>(std::lround(size)));
    auto key = std::make_pair(file, points);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (TTF_WasInit() || TTF_Init() == 0) {
        // Each size opens the file again; read once, it is opened from memory instead.
        auto bytes = fontFiles_.find(file);
        if (bytes == fontFiles_.end()) {
            std::vector<char> data;
            if (auto path = resolveFont(file); !path.empty()) {
                std::ifstream in(path, std::ios::binary);
                data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                if (!in && !in.eof()) data.clear();
            }
            bytes = fontFiles_.emplace(file, std::move(data)).first;
        }
        if (!bytes->second.empty())
            if (SDL_RWops* rw =
                    SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size())))
                font = TTF_OpenFontRW(rw, 1, points);
    }
    if (!font && firstTime("font:" + file)) log(LogLevel::Error, "font not found: ", file);
    // A failed open is remembered too, so it is tried once.
    fonts_[key] = font;
    return font;
}

int DisplayContext::lineWidth(TTF_Font* font, const std::string& line) {
    auto key = std::make_pair(font, line);
    if (auto it = lineWidths_.find(key); it != lineWidths_.end()) return it->second;
    // Clocks and scores make new lines all match long: a full record starts again.
    if (lineWidths_.size() >= kMaxLineWidths) lineWidths_.clear();
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) w = 0;
    lineWidths_.emplace(std::move(key), w);
    return w;
}

PixelSize DisplayContext::imagePixelSize(const std::string& file) {
    if (auto it = imageSizes_.find(file); it != imageSizes_.end()) return it->second;
    PixelSize size;
    auto path = resolveAsset(file);
    if (!path.empty()) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            size = {s->w, s->h};
            SDL_FreeSurface(s);
        }
    }
    imageSizes_[file] = size;
    return size;
}

}  // namespace engine
