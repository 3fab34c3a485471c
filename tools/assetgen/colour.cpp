/*
 * Builds straight-alpha colours and the paint functions that fills call point by point. The
 * gradient paints only turn a point into a position t and leave the blending to sampleStops, which
 * needs its stops in ascending t. A gradient paint owns its list of stops, so it can outlive the
 * call that made it.
 */
#include "colour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace assetgen {

Colour rgb(int r, int g, int b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

Colour hex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return {1, 0, 1, 1};
    // The check above leaves exactly six hex digits, so strtol meets no sign, space or overflow.
    const long v = std::strtol(std::string(text).c_str(), nullptr, 16);
    return rgb((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour shade(Colour c, float f) {
    // A factor of 0.8 keeps 80 percent of each channel; 1.3 goes 30 percent of the way to white,
    // and 2 or more is white. Alpha stays.
    if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
    const float t = std::min(f - 1.0f, 1.0f);
    return mix(c, {1, 1, 1, c.a}, t);
}

Colour withAlpha(Colour c, float a) {
    return {c.r, c.g, c.b, a};
}

Colour sampleStops(const std::vector<Stop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().t) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            const float span = stops[i].t - stops[i - 1].t;
            return mix(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].t) / span : 1.0f);
        }
    }
    return stops.back().colour;
}

Paint solid(Colour c) {
    return [c](float, float) { return c; };
}

Paint linear(float x0, float y0, float x1, float y1, std::vector<Stop> stops) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=, stops = std::move(stops)](float x, float y) {
        // Projects the point onto the line, so points straight across it share a colour.
        return sampleStops(stops, ((x - x0) * dx + (y - y0) * dy) / len2);
    };
}

Paint radial(float cx, float cy, float radius, std::vector<Stop> stops) {
    return [=, stops = std::move(stops)](float x, float y) {
        return sampleStops(stops, std::hypot(x - cx, y - cy) / std::max(radius, 1e-6f));
    };
}

}  // namespace assetgen
