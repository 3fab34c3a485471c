#include "engine/display/assets.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <set>

namespace engine {

namespace {
std::filesystem::path& dirRef() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

void setAssetDir(const std::filesystem::path& dir) {
    dirRef() = dir;
}
const std::filesystem::path& assetDir() {
    return dirRef();
}

std::filesystem::path resolveAsset(const std::string& name) {
    if (name.empty()) return {};
    std::error_code ec;
    if (!dirRef().empty()) {
        auto p = dirRef() / name;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    std::filesystem::path p(name);
    if (p.is_absolute() && std::filesystem::is_regular_file(p, ec)) return p;
    return {};
}

void logOnce(LogLevel level, const std::string& key, const std::string& message) {
    static std::set<std::string> seen;
    if (seen.insert(key).second) log(level, message);
}

namespace {
// Fonts live for the run and are closed at exit (unless TTF was shut down first), so leak
// checkers see no font as lost.
struct FontCache : std::map<std::pair<std::string, int>, TTF_Font*> {
    ~FontCache() {
        if (!TTF_WasInit()) return;
        for (auto& entry : *this)
            if (entry.second) TTF_CloseFont(entry.second);
    }
};
}  // namespace

_TTF_Font* openFont(const std::string& file, float size) {
    static FontCache fonts;
    int points = std::max(1, static_cast<int>(std::lround(size)));
    auto key = std::make_pair(file, points);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    if (TTF_WasInit() || TTF_Init() == 0) {
        auto path = resolveAsset(file);
        if (!path.empty()) font = TTF_OpenFont(path.c_str(), points);
    }
    if (!font) logOnce(LogLevel::Error, "font:" + file, "font not found: " + file);
    // Fonts live for the run; a failed open is remembered too, so it is tried once.
    fonts[key] = font;
    return font;
}

PixelSize imagePixelSize(const std::string& file) {
    static std::map<std::string, PixelSize> sizes;
    if (auto it = sizes.find(file); it != sizes.end()) return it->second;
    PixelSize size;
    auto path = resolveAsset(file);
    if (!path.empty()) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            size = {s->w, s->h};
            SDL_FreeSurface(s);
        }
    }
    sizes[file] = size;
    return size;
}

}  // namespace engine
