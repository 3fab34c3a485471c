/*
 * Turns strings into pixels on a canvas and measures them with the same fonts, so that wrapping
 * and drawing agree. Callers work in content units: sizes are multiplied by the canvas's pixels
 * per unit on the way in, and widths and heights are divided by it on the way out. Fonts are
 * opened on first use, shared by all callers and kept until closeFonts. The functions that call
 * SDL_ttf take the lock themselves, while the helpers expect it to be held.
 */
#include "text.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

std::mutex& ttfMutex() {
    static std::mutex m;
    return m;
}

std::string& folderRef() {
    static std::string folder = "/usr/share/fonts/truetype/dejavu";
    return folder;
}

std::map<std::pair<Face, int>, TTF_Font*>& fonts() {
    static std::map<std::pair<Face, int>, TTF_Font*> f;
    return f;
}

// Caller holds the mutex.
TTF_Font* fontFor(Face face, int pixels) {
    auto& cache = fonts();
    const auto key = std::make_pair(face, pixels);
    // One font is kept for each face and pixel size, so a canvas of another resolution may open
    // its own copy.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const char* file = face == Face::Regular ? "DejaVuSans.ttf"
                       : face == Face::Bold  ? "DejaVuSans-Bold.ttf"
                                             : "DejaVuSansMono-Bold.ttf";
    const std::string path = folderRef() + "/" + file;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    // Throwing before the cache is written leaves no null entry behind, so a later call tries the
    // file again.
    if (!font) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    cache[key] = font;
    return font;
}

// Size 12 at 2 pixels a unit gives a 24 pixel font. The floor of 1 keeps tiny text from rounding
// down to size 0.
int pixelSize(const Canvas& c, const TextStyle& s) {
    return std::max(1, static_cast<int>(std::lround(s.size * c.pixelsPerUnit())));
}

}  // namespace

// Fonts already in the cache keep coming from the old folder, so set this before any text is drawn
// or measured.
void setFontFolder(const std::string& folder) {
    folderRef() = folder;
}
const std::string& fontFolder() {
    return folderRef();
}

void drawText(Canvas& canvas, std::string_view text, float x, float y, const TextStyle& style) {
    if (text.empty()) return;
    SDL_Surface* rendered;
    {
        // The lock covers only the font lookup and the rendering. The surface belongs to this call
        // alone, so blending can run outside it.
        std::lock_guard lock(ttfMutex());
        TTF_Font* font = fontFor(style.face, pixelSize(canvas, style));
        rendered = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!rendered) return;
    // RGBA32 fixes the byte order, which puts alpha in byte 3 of each pixel on every platform.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return;
    const float k = canvas.pixelsPerUnit();
    float left = x * k;
    // With x 100 at 2 pixels a unit and a surface 80 pixels wide, the left edge is 200 for Left,
    // 160 for Centre and 120 for Right.
    if (style.align == Align::Centre) left -= s->w / 2.0f;
    if (style.align == Align::Right) left -= s->w;
    const int ox = static_cast<int>(std::lround(left)),
              oy = static_cast<int>(std::lround(y * k - s->h / 2.0f));
    for (int j = 0; j < s->h; ++j) {
        const int py = oy + j;
        if (py < 0 || py >= canvas.pixelHeight()) continue;
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(j) * s->pitch;
        for (int i = 0; i < s->w; ++i) {
            const int px = ox + i;
            if (px < 0 || px >= canvas.pixelWidth()) continue;
            // The text was rendered white, so only its alpha is used, as coverage. The colour
            // comes from the style's paint, sampled at the pixel's centre in content units.
            const float a = row[i * 4 + 3] / 255.0f;
            if (a > 0)
                canvas.blendPixel(px, py, style.paint((px + 0.5f) / k, (py + 0.5f) / k), a, Blend::Normal);
        }
    }
    SDL_FreeSurface(s);
}

float textWidth(const Canvas& canvas, std::string_view text, const TextStyle& style) {
    std::lock_guard lock(ttfMutex());
    int w = 0, h = 0;
    TTF_SizeUTF8(fontFor(style.face, pixelSize(canvas, style)), std::string(text).c_str(), &w, &h);
    return w / canvas.pixelsPerUnit();
}

float lineHeight(const Canvas& canvas, const TextStyle& style) {
    std::lock_guard lock(ttfMutex());
    return TTF_FontLineSkip(fontFor(style.face, pixelSize(canvas, style))) / canvas.pixelsPerUnit();
}

// Takes no lock itself: textWidth locks for each candidate, and the mutex is not recursive. A word
// wider than maxWidth gets a line of its own and is not split.
std::vector<std::string> wrapText(const Canvas& canvas, std::string_view text, const TextStyle& style,
                                  float maxWidth) {
    std::vector<std::string> lines;
    // Reading by words turns every run of spaces or line breaks into a single space.
    std::istringstream words{std::string(text)};
    std::string word, line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidth(canvas, candidate, style) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // Blank text still yields one empty line, so the result is never empty.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

void closeFonts() {
    std::lock_guard lock(ttfMutex());
    // The map is cleared after closing so that no closed font can be found again. Text drawn later
    // reopens its font.
    for (auto& [key, font] : fonts()) TTF_CloseFont(font);
    fonts().clear();
}

}  // namespace assetgen
