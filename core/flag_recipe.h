#pragma once
// A team's `flagRecipe` from teams.json: the layers a flag is painted from, in order. The game
// checks the table with it at start-up and the asset generator draws from what it returns, so
// the two accept the same recipes. It needs nothing but the JSON library.

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Positions and sizes are in the flag's own units: 60 wide and 40 high (a square flag 40 by 40),
// x from the hoist, y from the top. Angles are degrees, clockwise on the flag.
inline constexpr float kFlagWidth = 60, kFlagHeight = 40;

enum class FlagShape {
    Bands,     // stripes across the frame in given proportions
    Rect,      // a box (cantons, hoist strips)
    Cross,     // arms across the frame, centred on (x, y): Nordic when x is off centre
    Saltire,   // the frame's diagonals; counterchanged like the Union Flag's red one
    Triangle,  // from the hoist's two corners to a point `depth` into the frame
    Chevron,   // a triangle's outline band from the hoist
    Diagonal,  // a band from corner to corner
    Polygon,   // any outline
    Disc,
    Ellipse,
    Ring,
    Crescent,  // a disc with a second disc cut out of it
    Star,      // a star of any number of points, or its lines only (pentagram, hexagram)
    Stars,     // many alike, on a circle, a row, a grid or at listed points
    Rhombus,
    Frame,      // a border round the flag
    Rays,       // wedges from a centre out past the edges
    Wheel,      // rim, hub and spokes
    Serration,  // a hoist band whose fly edge is a row of teeth
    Arc,        // a band along part of a circle
    Taegeuk,    // the two-coloured circle of interlocking halves
    Trigram,    // three bars, each whole or broken
    Ornament,   // a strip of repeated small motifs
    Emblem,     // one of the silhouettes below
};

enum class FlagEmblem {
    Eagle,         // frontal, wings spread, head to the hoist
    DoubleEagle,   // frontal, two heads
    EaglePerched,  // side view, wing raised
    EagleSoaring,  // from below, wings spread level
    Dragon,        // walking to the hoist, a foreleg raised
    MapleLeaf,
    Shield,           // colours: field, border
    ShieldChequy,     // colours: the two of the chequers
    ShieldQuartered,  // colours: four quarters, border
    Crown,            // colours: gold, lining
    Castle,           // three towers; colours: walls, gate
    Key,
    Armillary,  // rings of an armillary sphere
    Cyprus,     // the island's outline
    Kosovo,     // the country's outline
    Branches,   // two curved sprigs meeting below: olive branches, a wreath
    Hand,
    HalfCog,
    Machete,
    Sun,          // a face-less sun with long and short rays; colours: gold, outline
    Tulip,        // four crescents round an upright blade
    Script,       // a line of calligraphy strokes
    Sword,        // hilt to the fly
    CrossPattee,  // colours: cross, outline
    DoubleCross,
    Hills,     // three mounts in the foot of a shield of the same place and size
    Mountain,  // three peaks over two wavy lines, in a shield as the hills; colours: peaks, waves
};

enum class FlagOrnament { Rhombi, Curls, Kufic };
enum class StarPlacement { None, Circle, Row, Grid, At };

struct FlagColour {
    unsigned char r = 0, g = 0, b = 0;
};

struct FlagPoint {
    float x = 0, y = 0;
};

struct FlagBox {
    float x = 0, y = 0, w = kFlagWidth, h = kFlagHeight;
};

struct FlagLayer {
    FlagShape shape = FlagShape::Rect;
    std::vector<FlagColour> colours;  // "colour" is the first
    std::vector<float> weights;       // bands' proportions; equal when empty
    bool vertical = false;            // bands: "direction"
    FlagBox box;                      // rect, ornament
    std::optional<FlagBox> clip;      // drawn only inside; also the frame of bands, crosses and the like
    std::optional<std::array<float, 3>> clipDisc;  // x, y, r
    float x = 0, y = 0, r = 0, rx = 0, ry = 0;
    float width = 0, depth = 0, size = 0, rotation = 0;
    float cutX = 0, cutY = 0, cutR = 0;  // crescent
    float inner = 0;                     // star's inner radius as a share of its outer; 0 for the usual
    float line = 0;                      // star drawn as its lines this wide
    float from = 0, to = 360;            // arc, stars on a circle: 0 at the top
    float spread = 0;                    // rays: each wedge's angle
    float length = 0, thickness = 0;     // trigram
    int points = 5, count = 0, rows = 0, columns = 0, spokes = 0;
    bool counterchange = false, rising = true, outward = false, stagger = false, mirror = false,
         toCorners = false;
    std::optional<FlagPoint> towards;  // stars point at it
    std::vector<FlagPoint> at;         // polygon's corners, stars' places
    StarPlacement placement = StarPlacement::None;
    std::array<float, 4> row{};     // x0, y0, x1, y1
    std::array<float, 3> circle{};  // x, y, radius
    FlagBox grid;
    std::string lines;  // trigram: '1' whole, '0' broken, from the top of the unturned bars
    FlagEmblem emblem = FlagEmblem::Shield;
    FlagOrnament ornament = FlagOrnament::Rhombi;

    FlagColour colour(std::size_t i = 0) const { return i < colours.size() ? colours[i] : colours.back(); }
};

struct FlagRecipe {
    bool square = false;
    std::vector<FlagLayer> layers;
};

// The recipe, or nothing with the first fault in `error` ("flag layer 3 (star): r is missing").
std::optional<FlagRecipe> parseFlagRecipe(const nlohmann::json& recipe, std::string* error = nullptr);

// Every name a layer's "shape" and an emblem's "name" may take.
std::vector<std::string> flagShapeNames();
std::vector<std::string> flagEmblemNames();

}  // namespace velmora
