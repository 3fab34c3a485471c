#pragma once
// How a shape's inside is filled: nothing, one colour, a two-colour linear gradient, or a
// repeating image.

#include <string>

#include "engine/core/types.h"

namespace engine {

// Down runs from the first colour at the top to the second at the bottom, and so on.
enum class GradientDirection { Down, Up, Right, Left };

struct Paint {
    enum class Kind { None, Solid, Gradient, Image };
    Kind kind = Kind::Solid;
    Color color{1, 1, 1, 1};
    Color color2{0, 0, 0, 1};  // gradient end colour
    GradientDirection direction = GradientDirection::Down;
    std::string image;  // file name in the asset folder
    // The image spans the box times this scale and repeats (0.5 shows it twice across).
    float scaleX = 1, scaleY = 1;

    static Paint none() { return make(Kind::None); }
    static Paint solid(Color c) {
        Paint p = make(Kind::Solid);
        p.color = c;
        return p;
    }
    static Paint gradient(Color from, Color to, GradientDirection dir = GradientDirection::Down) {
        Paint p = make(Kind::Gradient);
        p.color = from, p.color2 = to, p.direction = dir;
        return p;
    }
    static Paint imageFill(std::string file, float sx = 1, float sy = 1) {
        Paint p = make(Kind::Image);
        p.image = std::move(file);
        p.scaleX = sx, p.scaleY = sy;
        return p;
    }
    static Paint make(Kind k) {
        Paint p;
        p.kind = k;
        return p;
    }
    // Colour at a point given as 0..1 across the box.
    Color colorAt(float u, float v) const;
};

}  // namespace engine
