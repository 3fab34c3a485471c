/*
 * Turns a flag's JSON into a FlagRecipe, or into a message naming the first fault found. The rules
 * are a table: each shape name leads to a list of keys, and each key carries a reader that checks
 * its value and stores it in the layer. parseFlagRecipe checks the outer object and hands each
 * layer to checkLayer, which runs the shape's readers in table order, refuses keys the shape
 * doesn't have, reads the clips and then tests what depends on several keys together. Readers may
 * leave a half-written layer behind when they fail, which does no harm because a failure drops the
 * whole recipe.
 */
#include "core/flag_recipe.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace velmora {

namespace {

using Json = nlohmann::json;

// Far past the flag on every side, so a shape may run off an edge, but no runaway number.
constexpr float kReach = 1000;
// Upper bounds on the lists a recipe may hold, so its size stays limited. kMostColours also bounds
// the bands' weights, and kMostPoints covers both a polygon's corners and the listed places of
// stars.
constexpr std::size_t kMostLayers = 64, kMostColours = 32, kMostPoints = 128;
// Bounds the "count" key of stars only: a grid is limited by its rows and columns, at most 20
// each, and listed places by kMostPoints.
constexpr int kMostStars = 100;

// A reader stores the value of its key in the layer, or says what is wrong with it.
using Reader = std::function<std::string(const Json&, FlagLayer&)>;

// One key a shape may have. The reader returns an empty string for success; otherwise it returns
// the tail of a sentence, since checkLayer puts the key in front: "r" and "is not a positive
// number". The key is held as a bare pointer, so it must outlive the table, as string literals do.
struct Field {
    const char* key;
    bool required;
    Reader read;
};

// Takes whole and fractional numbers alike, both bounds included. The range is tested on the
// double before it is narrowed to float, and out is left alone on failure.
bool number(const Json& v, float& out, float low = -kReach, float high = kReach) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < low || d > high) return false;
    out = static_cast<float>(d);
    return true;
}

bool colourOf(const Json& v, FlagColour& out) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    // Length, the leading # and all six digits are tested first, so the stoul below can neither
    // throw nor stop early at a stray character.
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    const unsigned long n = std::stoul(s.substr(1), nullptr, 16);
    // Each cast keeps the lowest eight bits. For "#1A2B3C", n >> 16 is 1A, n >> 8 is 1A2B and is
    // cut to 2B, and n itself is cut to 3C.
    out = {static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 8),
           static_cast<unsigned char>(n)};
    return true;
}

// x may already be written when y turns out to be bad, so callers read into a local point and copy
// it only on success.
bool pointOf(const Json& v, FlagPoint& out) {
    return v.is_array() && v.size() == 2 && number(v[0], out.x) && number(v[1], out.y);
}

// The array must have exactly N entries, neither fewer nor more. On a bad entry the ones before it
// stay written in out.
template <std::size_t N>
bool numbersOf(const Json& v, std::array<float, N>& out) {
    if (!v.is_array() || v.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!number(v[i], out[i])) return false;
    return true;
}

// The corner may lie off the flag, even at negative positions, but width and height must be above
// 0. out is written only once all four numbers have passed.
bool boxOf(const Json& v, FlagBox& out) {
    std::array<float, 4> n{};
    if (!numbersOf(v, n) || n[2] <= 0 || n[3] <= 0) return false;
    out = {n[0], n[1], n[2], n[3]};
    return true;
}

// The pointer to member says which float of the layer the key fills, so one reader serves many
// keys. Keys are optional here unless asked otherwise, and a missing one leaves the default from
// FlagLayer in place.
Field num(const char* key, float FlagLayer::*m, bool required = false) {
    return {key, required, [m](const Json& v, FlagLayer& l) {
                return number(v, l.*m) ? "" : std::string("is not a number within reach");
            }};
}

// Required by default, unlike num.
Field positive(const char* key, float FlagLayer::*m, bool required = true) {
    return {key, required, [m](const Json& v, FlagLayer& l) {
                // The lower bound of number() includes 0, hence the second test. It looks at the
                // stored float, so a value such as 1e-60, which is above 0 as a double but becomes
                // 0 as a float, is refused too.
                return number(v, l.*m, 0, kReach) && l.*m > 0 ? "" : std::string("is not a positive number");
            }};
}

Field count(const char* key, int FlagLayer::*m, int low, int high, bool required = true) {
    return {key, required, [m, low, high](const Json& v, FlagLayer& l) {
                // A number written as 5.0 is refused, as JSON holds it as a fraction. The range is
                // tested on the long long, before the cast to int: 4294967301 would otherwise wrap
                // to 5 and pass.
                if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high)
                    return "is not a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high);
                l.*m = static_cast<int>(v.get<long long>());
                return std::string();
            }};
}

// Switches are optional, so a missing key keeps the layer's default, which is true for "rising"
// and false for the others.
Field flag(const char* key, bool FlagLayer::*m) {
    return {key, false, [m](const Json& v, FlagLayer& l) {
                if (!v.is_boolean()) return std::string("is not true or false");
                l.*m = v.get<bool>();
                return std::string();
            }};
}

// A single colour is stored as a list of one, so drawing code can read colours the same way for
// every shape.
Field colour() {
    return {"colour", true, [](const Json& v, FlagLayer& l) {
                FlagColour c;
                if (!colourOf(v, c)) return std::string("is not #RRGGBB");
                l.colours = {c};
                return std::string();
            }};
}

// The least number is the shape's own: 1 for bands and emblems, 2 for the taegeuk. Emblems that
// need more are checked in checkLayer, once the emblem's name is known.
Field colours(std::size_t least) {
    return {"colours", true, [least](const Json& v, FlagLayer& l) {
                if (!v.is_array() || v.size() < least || v.size() > kMostColours)
                    return "is not a list of " + std::to_string(least) + " or more colours";
                l.colours.clear();
                for (const Json& c : v) {
                    FlagColour read;
                    if (!colourOf(c, read)) return std::string("holds a colour that is not #RRGGBB");
                    l.colours.push_back(read);
                }
                return std::string();
            }};
}

// The value lands in the layer's box whichever key is given; a grid of stars has its own box and
// is read by placement instead.
Field box(const char* key = "box") {
    return {key, true, [](const Json& v, FlagLayer& l) {
                return boxOf(v, l.box) ? "" : std::string("is not [x, y, width, height] of a non-empty box");
            }};
}

// Fills the layer's `at`, which serves as a polygon's corners (at least 3) or as the stars' places
// (at least 1).
Field points(const char* key, std::size_t least) {
    return {key, true, [least](const Json& v, FlagLayer& l) {
                if (!v.is_array() || v.size() < least || v.size() > kMostPoints)
                    return "is not a list of " + std::to_string(least) + " or more [x, y]";
                l.at.clear();
                for (const Json& p : v) {
                    FlagPoint read;
                    if (!pointOf(p, read)) return std::string("holds a point that is not [x, y]");
                    l.at.push_back(read);
                }
                return std::string();
            }};
}

// Kept as an optional so that stars aimed at [0, 0], the top hoist corner, differ from stars with
// no aim at all.
Field towards() {
    return {"towards", false, [](const Json& v, FlagLayer& l) {
                FlagPoint p;
                if (!pointOf(v, p)) return std::string("is not [x, y]");
                l.towards = p;
                return std::string();
            }};
}

// Stars are placed one of four ways; the key names the way.
Field placement(const char* key, StarPlacement how) {
    // None of the four keys is required by itself; checkLayer insists afterwards that one was
    // given. The key is copied into the lambda as a string for use in the listed-places case.
    return {key, false, [key = std::string(key), how](const Json& v, FlagLayer& l) {
                // Readers run in table order, so a layer with both "circle" and "row" stores the
                // circle and then fails with "row is a second placement of the stars".
                if (l.placement != StarPlacement::None)
                    return std::string("is a second placement of the stars");
                bool ok = false;
                switch (how) {
                    case StarPlacement::Circle:
                        // The third number is the radius and must be above 0; a row, below, takes
                        // any four numbers within reach.
                        ok = numbersOf(v, l.circle) && l.circle[2] > 0;
                        break;
                    case StarPlacement::Row:
                        ok = numbersOf(v, l.row);
                        break;
                    case StarPlacement::Grid:
                        ok = boxOf(v, l.grid);
                        break;
                    case StarPlacement::At:
                        // Borrows the points reader for its checks and its filling of `at`. Only
                        // whether it returned a message counts; the text is replaced by the
                        // general one below.
                        ok = !points(key.c_str(), 1).read(v, l).size();
                        break;
                    case StarPlacement::None:
                        break;
                }
                l.placement = how;
                return ok ? "" : std::string("is not a placement");
            }};
}

const std::map<std::string, FlagEmblem>& emblemNames() {
    // Built on first use and shared afterwards. Being a sorted map, it also gives flagEmblemNames
    // its alphabetical order, whatever the order here or in the enum.
    static const std::map<std::string, FlagEmblem> names = {
        {"eagle", FlagEmblem::Eagle},
        {"doubleEagle", FlagEmblem::DoubleEagle},
        {"eaglePerched", FlagEmblem::EaglePerched},
        {"eagleSoaring", FlagEmblem::EagleSoaring},
        {"dragon", FlagEmblem::Dragon},
        {"mapleLeaf", FlagEmblem::MapleLeaf},
        {"shield", FlagEmblem::Shield},
        {"shieldChequy", FlagEmblem::ShieldChequy},
        {"shieldQuartered", FlagEmblem::ShieldQuartered},
        {"crown", FlagEmblem::Crown},
        {"castle", FlagEmblem::Castle},
        {"key", FlagEmblem::Key},
        {"armillary", FlagEmblem::Armillary},
        {"cyprus", FlagEmblem::Cyprus},
        {"kosovo", FlagEmblem::Kosovo},
        {"branches", FlagEmblem::Branches},
        {"hand", FlagEmblem::Hand},
        {"halfCog", FlagEmblem::HalfCog},
        {"machete", FlagEmblem::Machete},
        {"sun", FlagEmblem::Sun},
        {"tulip", FlagEmblem::Tulip},
        {"script", FlagEmblem::Script},
        {"sword", FlagEmblem::Sword},
        {"crossPattee", FlagEmblem::CrossPattee},
        {"doubleCross", FlagEmblem::DoubleCross},
        {"hills", FlagEmblem::Hills},
        {"mountain", FlagEmblem::Mountain},
    };
    return names;
}

// Reads a name into an enum member of the layer. The key is always required, and the table of
// names is kept inside the reader.
template <class E>
Field word(const char* key, E FlagLayer::*m, std::map<std::string, E> words) {
    return {key, true, [m, words = std::move(words)](const Json& v, FlagLayer& l) {
                // A value that isn't a string is sent to end() as well, so it gets the same
                // message as an unknown name and get<std::string> is never called on it.
                const auto it = v.is_string() ? words.find(v.get<std::string>()) : words.end();
                if (it == words.end()) return std::string("is not one of the known names");
                l.*m = it->second;
                return std::string();
            }};
}

// The order of the fields is the order in which they are read, and so decides which of several
// faults is reported.
struct ShapeRule {
    FlagShape shape;
    std::vector<Field> fields;
};

// The one list of shapes and their keys. Every rule asks for at least one colour, and a new one
// must too: FlagLayer::colour falls back to the last colour of the list, which needs a list that
// isn't empty. The same key may mean different things to different shapes: "points" is a list of
// corners for a polygon but a number of points for a star.
const std::map<std::string, ShapeRule>& shapeRules() {
    using L = FlagLayer;
    static const std::map<std::string, ShapeRule> rules = {
        {"bands",
         {FlagShape::Bands,
          {colours(1),
           {"direction", true,
            [](const Json& v, L& l) {
                // A value of another JSON type compares unequal to both words, so it is refused
                // here without a type test.
                if (v != "horizontal" && v != "vertical") return std::string("is not horizontal or vertical");
                l.vertical = v == "vertical";
                return std::string();
            }},
           {"weights", false, [](const Json& v, L& l) {
                // Only the list itself is checked here; whether it matches the number of colours
                // is left to checkLayer, when both have been read.
                if (!v.is_array() || v.empty() || v.size() > kMostColours)
                    return std::string("is not a list of proportions");
                for (const Json& w : v) {
                    float read = 0;
                    if (!number(w, read, 0, kReach) || read <= 0) return std::string("holds a proportion not above 0");
                    // Appends without clearing first, which relies on each layer starting out
                    // fresh.
                    l.weights.push_back(read);
                }
                return std::string();
            }}}}},
        {"rect", {FlagShape::Rect, {colour(), box()}}},
        {"cross",
         {FlagShape::Cross,
          {colour(), positive("width", &L::width), num("x", &L::x, true), num("y", &L::y, true)}}},
        {"saltire", {FlagShape::Saltire, {colour(), positive("width", &L::width), flag("counterchange", &L::counterchange)}}},
        {"triangle", {FlagShape::Triangle, {colour(), positive("depth", &L::depth)}}},
        {"chevron", {FlagShape::Chevron, {colour(), positive("depth", &L::depth), positive("width", &L::width)}}},
        {"diagonal", {FlagShape::Diagonal, {colour(), positive("width", &L::width), flag("rising", &L::rising)}}},
        {"polygon", {FlagShape::Polygon, {colour(), points("points", 3)}}},
        {"disc", {FlagShape::Disc, {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("r", &L::r)}}},
        {"ellipse",
         {FlagShape::Ellipse,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("rx", &L::rx), positive("ry", &L::ry),
           num("rotation", &L::rotation)}}},
        {"ring",
         {FlagShape::Ring,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("r", &L::r), positive("width", &L::width)}}},
        {"crescent",
         {FlagShape::Crescent,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("r", &L::r), num("cutX", &L::cutX, true),
           num("cutY", &L::cutY, true), positive("cutR", &L::cutR)}}},
        {"star",
         {FlagShape::Star,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("r", &L::r),
           count("points", &L::points, 4, 32, false), positive("inner", &L::inner, false),
           num("rotation", &L::rotation), positive("line", &L::line, false),
           towards()}}},
        {"stars",
         {FlagShape::Stars,
          {colour(), positive("r", &L::r), count("points", &L::points, 4, 32, false),
           positive("inner", &L::inner, false), num("rotation", &L::rotation),
           count("count", &L::count, 1, kMostStars, false), placement("circle", StarPlacement::Circle),
           placement("row", StarPlacement::Row), placement("grid", StarPlacement::Grid),
           placement("at", StarPlacement::At), num("from", &L::from), num("to", &L::to),
           flag("outward", &L::outward), count("rows", &L::rows, 1, 20, false),
           count("columns", &L::columns, 1, 20, false), flag("stagger", &L::stagger),
           towards()}}},
        {"rhombus",
         {FlagShape::Rhombus,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("rx", &L::rx), positive("ry", &L::ry)}}},
        {"frame", {FlagShape::Frame, {colour(), positive("width", &L::width)}}},
        {"rays",
         {FlagShape::Rays,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("spread", &L::spread),
           count("count", &L::count, 1, 64, false), num("rotation", &L::rotation), flag("toCorners", &L::toCorners)}}},
        {"wheel",
         {FlagShape::Wheel,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("r", &L::r),
           count("spokes", &L::spokes, 1, 64), positive("width", &L::width)}}},
        {"serration",
         {FlagShape::Serration,
          {colour(), positive("x", &L::x), positive("depth", &L::depth), count("count", &L::count, 1, 64)}}},
        {"arc",
         {FlagShape::Arc,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("r", &L::r), positive("width", &L::width),
           num("from", &L::from, true), num("to", &L::to, true)}}},
        {"taegeuk",
         {FlagShape::Taegeuk,
          {colours(2), num("x", &L::x, true), num("y", &L::y, true), positive("r", &L::r),
           num("rotation", &L::rotation)}}},
        {"trigram",
         {FlagShape::Trigram,
          {colour(), num("x", &L::x, true), num("y", &L::y, true), positive("length", &L::length),
           positive("thickness", &L::thickness), num("rotation", &L::rotation),
           {"lines", true, [](const Json& v, L& l) {
                // The type is tested first because get<std::string> throws on anything else. "101"
                // passes, while "10" fails on length and "102" on its last character.
                if (!v.is_string() || v.get<std::string>().size() != 3 ||
                    v.get<std::string>().find_first_not_of("01") != std::string::npos)
                    return std::string("is not three of 1 (whole) and 0 (broken)");
                l.lines = v.get<std::string>();
                return std::string();
            }}}}},
        {"ornament",
         {FlagShape::Ornament,
          {colour(), box(),
           word<FlagOrnament>("style", &L::ornament,
                              {{"rhombi", FlagOrnament::Rhombi},
                               {"curls", FlagOrnament::Curls},
                               {"kufic", FlagOrnament::Kufic}})}}},
        {"emblem",
         {FlagShape::Emblem,
          {word<FlagEmblem>("name", &L::emblem, emblemNames()), colours(1), num("x", &L::x, true),
           num("y", &L::y, true), positive("size", &L::size), num("rotation", &L::rotation),
           flag("mirror", &L::mirror)}}},
    };
    return rules;
}

// Shapes drawn from many parts need a colour for each part.
std::size_t coloursNeeded(FlagEmblem e) {
    // The emblem rule in the table asks for one colour only; this gives the real least number. An
    // emblem added to the enum needs one colour unless it is listed here.
    switch (e) {
        case FlagEmblem::ShieldChequy:
        case FlagEmblem::Castle:
        case FlagEmblem::Mountain:
        case FlagEmblem::Sun:
            return 2;
        case FlagEmblem::ShieldQuartered:
            return 4;
        default:
            return 1;
    }
}

// Returns an empty string when the layer is good, else the first fault. The layer passed in must
// be newly made, as some readers append to it or test whether it was set before.
std::string checkLayer(const Json& v, FlagLayer& layer) {
    if (!v.is_object()) return "is not an object";
    const auto shape = v.find("shape");
    // A missing shape, one that isn't a string and an unknown name all end up at end(), so one
    // message covers the three.
    const auto rule = shape != v.end() && shape->is_string() ? shapeRules().find(shape->get<std::string>())
                                                             : shapeRules().end();
    if (rule == shapeRules().end()) return "has no known shape";
    layer.shape = rule->second.shape;
    // These keys are allowed for every shape; the shape's own are added as its fields are walked,
    // whether or not the layer uses them.
    std::set<std::string> known = {"shape", "clip", "clipDisc"};
    for (const Field& f : rule->second.fields) {
        known.insert(f.key);
        const auto it = v.find(f.key);
        if (it == v.end()) {
            if (f.required) return std::string(f.key) + " is missing";
            continue;
        }
        if (std::string why = f.read(*it, layer); !why.empty()) return std::string(f.key) + " " + why;
    }
    // Runs after the loop, when the set of known keys is complete. Without it a misspelt optional
    // key would be ignored and the flag drawn with a default. A rect given a "rotation" fails with
    // "rotation is not a key of rect".
    for (const auto& [key, value] : v.items())
        if (!known.count(key)) return key + " is not a key of " + rule->first;
    // Read into a local box first, so the layer's clip is set only by a valid one; an unset clip
    // means no clipping.
    if (const auto clip = v.find("clip"); clip != v.end()) {
        FlagBox b;
        if (!boxOf(*clip, b)) return "clip is not [x, y, width, height] of a non-empty box";
        layer.clip = b;
    }
    if (const auto disc = v.find("clipDisc"); disc != v.end()) {
        std::array<float, 3> d{};
        if (!numbersOf(*disc, d) || d[2] <= 0) return "clipDisc is not [x, y, r]";
        layer.clipDisc = d;
    }
    // These tests need several keys at once, so they can't sit in the readers, which see one value
    // each.
    switch (layer.shape) {
        case FlagShape::Bands:
            // No weights at all is allowed and means equal bands; three colours with two weights
            // is refused.
            if (!layer.weights.empty() && layer.weights.size() != layer.colours.size())
                return "weights do not match the colours one to one";
            break;
        case FlagShape::Stars:
            if (layer.placement == StarPlacement::None) return "stars have no circle, row, grid or at";
            // Only a circle and a row need a count: a grid gets its number from rows and columns,
            // and listed places from their list. A count of 0 can stand for a missing one because
            // the reader accepts nothing below 1.
            if ((layer.placement == StarPlacement::Circle || layer.placement == StarPlacement::Row) &&
                !layer.count)
                return "count is missing";
            // Both are optional in the table because the other placements do without them; here 0
            // again means the key was not given.
            if (layer.placement == StarPlacement::Grid && (!layer.rows || !layer.columns))
                return "a grid needs rows and columns";
            break;
        case FlagShape::Rays:
            // "count" is optional in the table because toCorners can take its place. Giving
            // "toCorners" as false doesn't help: one of the two must really be set.
            if (!layer.count && !layer.toCorners) return "rays need a count or toCorners";
            break;
        case FlagShape::Emblem:
            // A sun with a single colour passes the table's colours(1) and is stopped here with
            // "colours are too few for this emblem (2)".
            if (layer.colours.size() < coloursNeeded(layer.emblem))
                return "colours are too few for this emblem (" + std::to_string(coloursNeeded(layer.emblem)) +
                       ")";
            break;
        default:
            break;
    }
    return "";
}

}  // namespace

std::optional<FlagRecipe> parseFlagRecipe(const Json& recipe, std::string* error) {
    // Every failure leaves through this, so the message and the empty result always go together.
    // The caller may pass null for error; on success error is not touched, so the returned
    // optional is what tells the outcome.
    auto fail = [error](const std::string& why) -> std::optional<FlagRecipe> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!recipe.is_object()) return fail("flagRecipe is not an object");
    // Keys are checked before their values, so an unknown key is reported even when the layers are
    // faulty as well.
    for (const auto& [key, value] : recipe.items())
        if (key != "layers" && key != "square") return fail("flagRecipe has an unknown key " + key);
    FlagRecipe out;
    // May be left out, in which case the flag has the usual 60 by 40 frame.
    if (const auto square = recipe.find("square"); square != recipe.end()) {
        if (!square->is_boolean()) return fail("square is not a boolean");
        out.square = square->get<bool>();
    }
    const auto layers = recipe.find("layers");
    // The tests run left to right, so the iterator is used only when the key exists and the size
    // is asked only of an array. An empty list is refused too.
    if (layers == recipe.end() || !layers->is_array() || layers->empty() || layers->size() > kMostLayers)
        return fail("flag layers are not a list of 1 to " + std::to_string(kMostLayers));
    for (std::size_t i = 0; i < layers->size(); ++i) {
        // Made anew for each turn: a reused one would carry over weights, a placement or a clip
        // from the layer before.
        FlagLayer layer;
        if (std::string why = checkLayer((*layers)[i], layer); !why.empty()) {
            const Json& v = (*layers)[i];
            // The shape is looked up again for the message, since the layer may have failed for
            // having no usable one. contains comes before the const operator[], which must not be
            // asked for a missing key; "?" stands in when there is no name to show.
            const std::string name = v.is_object() && v.contains("shape") && v["shape"].is_string()
                                         ? v["shape"].get<std::string>()
                                         : "?";
            // Layers are counted from 1 in messages, so the one at index 2 is reported as layer 3.
            return fail("flag layer " + std::to_string(i + 1) + " (" + name + "): " + why);
        }
        out.layers.push_back(std::move(layer));
    }
    return out;
}

// Taken from the rule table itself, so the list always matches what the parser accepts. The names
// come out in the map's alphabetical order, not in that of FlagShape.
std::vector<std::string> flagShapeNames() {
    std::vector<std::string> out;
    for (const auto& [name, rule] : shapeRules()) out.push_back(name);
    return out;
}

// Taken from the same table the "name" key is checked against, so a name added there appears here
// without further work.
std::vector<std::string> flagEmblemNames() {
    std::vector<std::string> out;
    for (const auto& [name, emblem] : emblemNames()) out.push_back(name);
    return out;
}

}  // namespace velmora
