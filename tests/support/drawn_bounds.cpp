/*
 * Works out which part of the screen an object really paints, so that layout tests can compare
 * pictures rather than their nominal boxes. drawnBounds first asks isDrawn about the object and
 * its ancestors, then drawnBy walks down the subtree, joining children's boxes and cutting by
 * masks. Images are shrunk to their visible pixels through inkFraction, which caches its result
 * per file. Boxes are in content coordinates, and an empty box means that nothing is painted; the
 * comparison helpers at the end rely on that.
 */
#include "tests/support/drawn_bounds.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/display/assets.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/display/transform.h"

namespace testing_support {

namespace {

constexpr engine::Bounds kNothing = engine::kNoBounds;
// Pixels fainter than this (out of 255) are a glow's last fringe, not part of the picture.
constexpr int kInkAlpha = 24;

// The part of an image file that is drawn, as fractions 0..1 of its width and height.
engine::Bounds inkFraction(const std::string& file) {
    // Keyed by file name and kept for the whole run, so an image is decoded once and a later
    // change to the file is not noticed.
    static std::map<std::string, engine::Bounds> known;
    if (auto it = known.find(file); it != known.end()) return it->second;
    // The full picture is the fallback when the file cannot be loaded or converted.
    engine::Bounds ink{0, 0, 1, 1};
    SDL_Surface* loaded = IMG_Load(engine::resolveAsset(file).c_str());
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb) {
        // Starting inside out lets the first visible pixel set all four edges; x1 still at -1
        // afterwards means there was none.
        int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
        for (int y = 0; y < argb->h; ++y) {
            // Rows are stepped by pitch in bytes, since SDL may pad them beyond the width.
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                if (static_cast<int>(row[x] >> 24) >= kInkAlpha) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
        const float w = static_cast<float>(argb->w), h = static_cast<float>(argb->h);
        // The + 1 takes in the last pixel's full width: ink in columns 10 to 89 of 100 gives 0.10
        // to 0.90.
        ink = x1 < 0 ? kNothing
                     : engine::Bounds{static_cast<float>(x0) / w, static_cast<float>(y0) / h,
                                      static_cast<float>(x1 + 1) / w, static_cast<float>(y1 + 1) / h};
    }
    // SDL accepts null here, so a failed load needs no branch.
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    return known[file] = ink;
}

engine::Bounds imageInk(const engine::Image& image, const engine::Affine& toContent) {
    if (image.file().empty()) return engine::transformBounds(toContent, image.localBox());
    const engine::Bounds f = inkFraction(image.file());
    if (f.empty()) return kNothing;
    const float w = image.width(), h = image.height();
    return engine::transformBounds(toContent, {f.xMin * w, f.yMin * h, f.xMax * w, f.yMax * h});
}

// Looks only at the object and what lies below it; hidden ancestors are the business of isDrawn.
engine::Bounds drawnBy(const engine::DisplayObject& o) {
    if (!o.isVisible || o.isDead() || o.alpha <= 0) return kNothing;
    engine::Bounds box = kNothing;
    if (const auto* group = dynamic_cast<const engine::Group*>(&o)) {
        for (const auto& child : group->children()) box = engine::unite(box, drawnBy(*child));
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&o)) {
        box = imageInk(*image, o.contentTransform());
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&o)) {
        if (!text->text().empty()) box = o.contentBounds();
        // The embossed copies lie a unit off either way.
        if (dynamic_cast<const engine::EmbossedText*>(text) && !box.empty())
            box = {box.xMin - 1, box.yMin - 1, box.xMax + 1, box.yMax + 1};
    } else if (const auto* shape = dynamic_cast<const engine::Shape*>(&o)) {
        const engine::Paint& fill = shape->fill;
        const bool filled = fill.kind != engine::Paint::Kind::None &&
                            !(fill.kind == engine::Paint::Kind::Solid && fill.color.a <= 0);
        // A stroke straddles the outline, so half of it lies outside: width 4 adds 2 on each side,
        // before the transform scales it.
        const float stroke = shape->strokeColor.a > 0 ? shape->strokeWidth / 2 : 0;
        const engine::Bounds b = o.localBox();
        if (filled || stroke > 0)
            box = engine::transformBounds(
                o.contentTransform(), {b.xMin - stroke, b.yMin - stroke, b.xMax + stroke, b.yMax + stroke});
    } else {
        box = o.contentBounds();
    }
    if (o.mask && !box.empty()) {
        // The mask is placed in the object's own space, so its transform is applied first and the
        // object's after it.
        const engine::Affine maskToContent = o.contentTransform() * o.mask->localTransform();
        const auto* maskImage = dynamic_cast<const engine::Image*>(o.mask.get());
        box = engine::intersect(box, maskImage ? imageInk(*maskImage, maskToContent)
                                               : engine::transformBounds(maskToContent, o.mask->localBox()));
    }
    return box;
}

}  // namespace

bool isDrawn(const engine::DisplayObject& object) {
    for (const engine::DisplayObject* o = &object; o; o = o->parent())
        if (!o->isVisible || o->isDead() || o->alpha <= 0) return false;
    return true;
}

engine::Bounds drawnBounds(const engine::DisplayObject& object) {
    return isDrawn(object) ? drawnBy(object) : kNothing;
}

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    if (a.empty() || b.empty()) return false;
    // Strict comparisons, so boxes that merely touch, such as 0 to 10 and 10 to 20, do not
    // overlap.
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// Shared edges count as inside, but an empty inner box does not.
bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
    return !inner.empty() && inner.xMin >= outer.xMin && inner.yMin >= outer.yMin &&
           inner.xMax <= outer.xMax && inner.yMax <= outer.yMax;
}

std::string describe(const engine::Bounds& b) {
    if (b.empty()) return "(nothing)";
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)-(%.1f, %.1f)", b.xMin, b.yMin, b.xMax, b.yMax);
    return text;
}

// Starting j after i reports a pair once and never compares an item with itself. Items that paint
// nothing drop out in overlap.
std::vector<std::string> overlaps(const std::vector<LaidOut>& items) {
    std::vector<std::string> found;
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            if (overlap(items[i].box, items[j].box))
                found.push_back(items[i].name + " " + describe(items[i].box) + " / " + items[j].name + " " +
                                describe(items[j].box));
    return found;
}

}  // namespace testing_support
