// An RGBA drawing surface addressed in content units and stored at a fixed number of pixels
// per unit (3 for every game image), with anti-aliased fills, strokes, bevels and layers.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "colour.h"
#include "shape.h"

namespace assetgen {

enum class Blend { Normal, Add, Multiply, Erase };

class Canvas {
public:
    Canvas(float widthUnits, float heightUnits, float pixelsPerUnit = 3.0f);

    int pixelWidth() const { return pw_; }
    int pixelHeight() const { return ph_; }
    float width() const { return w_; }
    float height() const { return h_; }
    float pixelsPerUnit() const { return s_; }

    // Premultiplied red, green, blue, alpha of pixel (x, y).
    float* pixel(int x, int y) { return &data_[(static_cast<size_t>(y) * pw_ + x) * 4]; }
    const float* pixel(int x, int y) const { return &data_[(static_cast<size_t>(y) * pw_ + x) * 4]; }
    // Straight colour of the pixel under the point (x, y) in units.
    Colour colourAt(float x, float y) const;

    void clear(Colour c);
    void fill(const Shape& shape, const Paint& paint, float opacity = 1.0f, Blend blend = Blend::Normal);
    void fill(const Shape& shape, Colour c, float opacity = 1.0f, Blend blend = Blend::Normal) {
        fill(shape, solid(c), opacity, blend);
    }
    // A line of the given width centred on the shape's outline.
    void stroke(const Shape& shape, float width, const Paint& paint, float opacity = 1.0f);
    void stroke(const Shape& shape, float width, Colour c, float opacity = 1.0f) {
        stroke(shape, width, solid(c), opacity);
    }
    // Lights the inner rim of the shape, depth units deep, from the upper left: highlight on the
    // edges that face the light, shadow on the others.
    void bevel(const Shape& shape, float depth, Colour highlight, Colour shadow, float strength = 1.0f);
    // Paints each pixel's coverage of src (any paint) onto this canvas: used for layers.
    void blendPixel(int x, int y, Colour c, float coverage, Blend blend);

    // Layers of the same size.
    Canvas blankLike() const { return Canvas(w_, h_, s_); }
    void composite(const Canvas& layer, float opacity = 1.0f, Blend blend = Blend::Normal, float dxUnits = 0,
                   float dyUnits = 0);
    // Replaces every colour by c, keeping the coverage (shadows and glows from a shape layer).
    void tint(Colour c);
    // Replaces every colour by the paint's, keeping the coverage (gradient-filled glyphs).
    void recolour(const Paint& paint);
    void blur(float radiusUnits);
    // Draws another canvas scaled into the box (units), averaging when it shrinks.
    void drawCanvas(const Canvas& src, float x, float y, float w, float h, float opacity = 1.0f);

    // 32-bit RGBA surface with straight alpha; the caller frees it.
    SDL_Surface* toSurface() const;
    static Canvas fromSurface(SDL_Surface* surface, float pixelsPerUnit);
    // PNG, or JPG (quality 92) when the name ends in ".jpg"; written to a temp file and renamed.
    bool save(const std::string& path) const;

private:
    float w_, h_, s_;
    int pw_, ph_;
    std::vector<float> data_;
};

}  // namespace assetgen
