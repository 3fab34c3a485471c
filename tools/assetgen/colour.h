// Colours and paints: a paint gives the colour at a point in content units, so fills can be
// solid, linear or radial gradients, or any procedural texture.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace assetgen {

// Straight (not premultiplied) red, green, blue, alpha, each 0 to 1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

Colour rgb(int r, int g, int b, float a = 1.0f);
// "#RRGGBB" or "RRGGBB"; anything unreadable gives magenta so a bad entry shows at once.
Colour hex(std::string_view text);
Colour mix(Colour a, Colour b, float t);
// Scales red, green and blue (values above 1 lighten towards white).
Colour shade(Colour c, float factor);
Colour withAlpha(Colour c, float a);

using Paint = std::function<Colour(float x, float y)>;

struct Stop {
    float t;
    Colour colour;
};

Paint solid(Colour c);
// Colour at the stops along the line from (x0, y0) to (x1, y1).
Paint linear(float x0, float y0, float x1, float y1, std::vector<Stop> stops);
Paint radial(float cx, float cy, float radius, std::vector<Stop> stops);
Colour sampleStops(const std::vector<Stop>& stops, float t);

}  // namespace assetgen
