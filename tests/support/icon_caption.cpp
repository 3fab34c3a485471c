/*
 * Finds the lines of text under a badge by scanning an image's alpha from the bottom row up, then
 * maps each line's pixel extent onto the box the button is drawn in. The image is first converted
 * to one known pixel layout, because the alpha test reads pixels directly, and the surface stays
 * locked while they are read.
 */
#include "tests/support/icon_caption.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/display/assets.h"

namespace testing_support {

namespace {

// Ink: the opaque part of the drawing (letters and their outline), not its soft shadows.
constexpr Uint8 kInk = 128;
// A run of ink rows taller than this share of the image is the badge, not a line of text.
constexpr float kTallestLine = 0.2f;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface loadArgb(const std::filesystem::path& path) {
    Surface raw(IMG_Load(path.string().c_str()));
    if (!raw) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Uint8 alphaAt(const SDL_Surface& s, int x, int y) {
    // The pitch is in bytes and can exceed four times the width, so the row is found by byte
    // offset before it is read as 32-bit pixels. Alpha is the top byte: 0x80FFFFFF gives 128, just
    // enough for ink.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    return static_cast<Uint8>(row[x] >> 24);
}

bool rowHasInk(const SDL_Surface& s, int y) {
    for (int x = 0; x < s.w; ++x)
        if (alphaAt(s, x, y) >= kInk) return true;
    return false;
}

}  // namespace

engine::Bounds IconCaption::box() const {
    // Needs at least one line, as front() of an empty vector is undefined; iconCaption returns
    // nullopt rather than a caption without lines.
    engine::Bounds b = lines.front();
    for (const engine::Bounds& l : lines) {
        b.xMin = std::min(b.xMin, l.xMin);
        b.yMin = std::min(b.yMin, l.yMin);
        b.xMax = std::max(b.xMax, l.xMax);
        b.yMax = std::max(b.yMax, l.yMax);
    }
    return b;
}

float IconCaption::lineHeight() const {
    float tallest = 0;
    for (const engine::Bounds& l : lines) tallest = std::max(tallest, l.height());
    return tallest;
}

std::optional<IconCaption> iconCaption(const engine::DisplayObject& button) {
    const Surface s = loadArgb(engine::assetDir() / (button.myName + ".png"));
    if (!s || SDL_LockSurface(s.get()) != 0) return std::nullopt;

    // Runs of ink rows from the bottom up: the caption's lines, until the badge above them.
    std::vector<std::pair<int, int>> rows;  // [first, last] of each line, bottom line first
    // Cut down to whole rows: an image 128 high gives 25, so a run of 25 rows is a line and one of
    // 26 ends the search.
    const int tallest = static_cast<int>(kTallestLine * static_cast<float>(s->h));
    for (int y = s->h - 1; y >= 0;) {
        if (!rowHasInk(*s, y)) {
            --y;
            continue;
        }
        int top = y;
        while (top > 0 && rowHasInk(*s, top - 1)) --top;
        // Nothing above the first run that is too tall is looked at. If that is already the lowest
        // run, no rows are kept and the result is nullopt.
        if (y - top + 1 > tallest) break;
        rows.emplace_back(top, y);
        y = top - 1;
    }

    const engine::Bounds drawn = button.contentBounds();
    const float sx = drawn.width() / static_cast<float>(s->w), sy = drawn.height() / static_cast<float>(s->h);
    IconCaption caption;
    // The rows were gathered bottom up, so they are walked backwards to put the top line first.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        int left = s->w, right = -1;
        for (int y = it->first; y <= it->second; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alphaAt(*s, x, y) >= kInk) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The last ink pixel is inclusive, hence the + 1 to reach its far edge: ink in columns 10
        // to 19 at a scale of 0.5 spans 5 to 10 units, not 5 to 9.5.
        caption.lines.push_back({drawn.xMin + static_cast<float>(left) * sx,
                                 drawn.yMin + static_cast<float>(it->first) * sy,
                                 drawn.xMin + static_cast<float>(right + 1) * sx,
                                 drawn.yMin + static_cast<float>(it->second + 1) * sy});
    }
    SDL_UnlockSurface(s.get());
    if (caption.lines.empty()) return std::nullopt;
    return caption;
}

bool overlaps(const engine::Bounds& a, const engine::Bounds& b, float margin) {
    // The margin counts once against the gap: at 3, boxes 2 apart overlap and boxes exactly 3
    // apart do not.
    return a.xMin - margin < b.xMax && b.xMin - margin < a.xMax && a.yMin - margin < b.yMax &&
           b.yMin - margin < a.yMax;
}

}  // namespace testing_support
