#pragma once
// The codes by which the pitch is laid out (the match's `area`), and where the four limit lines
// that keep each stick in its band lie.

namespace velmora {

// Zone codes of `area`.
enum : int {
    kCentreZone = 0,
    kPlayer1Zone = 1,
    kPlayer2Zone = 2,
    kShootOutAtBottom = 100,
    kShootOutAtTop = 200,
    kIndoorShootOutAtBottom = 1000,
    kIndoorShootOutAtTop = 2000,
};

struct LimitLines {
    float p1Up, p1Down, p2Up, p2Down;
};

}  // namespace velmora
