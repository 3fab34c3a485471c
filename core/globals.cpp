/*
 * Builds the start state of the shared globals and converts team records and kit colours to and
 * from their saved forms. Construction and a later reset run the same path: blank every member,
 * derive the layout from the content size, fill the guest-team and coin lists, then apply the
 * start-up data, which reads the layout height and so has to come last. Team records go out as one
 * JSON object and come back complete or not at all. The kit colour lookups translate between a
 * colour value and its name in both directions.
 */
#include "core/globals.h"

#include <algorithm>
#include <optional>

#include "core/app_info.h"
#include "engine/storage/json_number.h"

namespace velmora {

namespace {

// Alpha is not stored; colourFromJson puts it back as 1, so only opaque colours survive a round
// trip unchanged.
engine::Json colourToJson(const engine::Color& c) {
    return engine::Json::array({c.r, c.g, c.b});
}

// Accepts an array of exactly three numbers: [0.85, 0.1, 0.1] gives an opaque red, while two or
// four entries, or one that does not convert, give nothing.
std::optional<engine::Color> colourFromJson(const engine::Json& v) {
    if (!v.is_array() || v.size() != 3) return std::nullopt;
    std::optional<float> rgb[3];
    for (int i = 0; i < 3; ++i) {
        rgb[i] = engine::floatNumber(v[static_cast<std::size_t>(i)]);
        if (!rgb[i]) return std::nullopt;
    }
    // Floats go out as the double nearest them and come back as the same float, so a
    // saved kit colour compares equal to the named one.
    return engine::Color{*rgb[0], *rgb[1], *rgb[2], 1.0f};
}

// Like the two readers below, writes out only on success, so on failure the caller's value stays
// as it was.
bool readInt(const engine::Json& v, const char* key, int& out) {
    const std::optional<int> n = engine::intField(v, key);
    if (!n) return false;
    out = *n;
    return true;
}

bool readString(const engine::Json& v, const char* key, std::string& out) {
    auto it = v.find(key);
    if (it == v.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// A missing key and a malformed colour both end as false; the caller cannot tell them apart.
bool readColour(const engine::Json& v, const char* key, engine::Color& out) {
    auto it = v.find(key);
    if (it == v.end()) return false;
    auto c = colourFromJson(*it);
    if (!c) return false;
    out = *c;
    return true;
}

engine::Color rgb(float r, float g, float b) {
    return engine::Color{r, g, b, 1.0f};
}

// The start-up data: colours, font, sizes, transition, settings defaults and texts; the team
// table comes from teams.json (core/startup_data.h).
void setStartUpData(Globals& g) {
    // A night stadium: deep navy panels, pitch greens, light text.
    g.Colour1 = rgb(0.02f, 0.05f, 0.10f);  // backdrops and bands
    g.Colour2 = rgb(0.04f, 0.09f, 0.17f);
    g.Colour3 = rgb(0.20f, 0.35f, 0.55f);   // outlines of bars and panels
    g.Colour4 = rgb(0.06f, 0.25f, 0.15f);   // plate behind a picked slot
    g.Colour6 = rgb(0.10f, 0.16f, 0.26f);   // table panels
    g.Colour7 = rgb(0.14f, 0.22f, 0.34f);   // table stripes
    g.Colour8 = rgb(0.07f, 0.12f, 0.20f);   // message and list panels
    g.Colour9 = rgb(0.18f, 0.42f, 0.26f);   // pitch walls
    g.Colour11 = rgb(0.85f, 0.80f, 0.55f);  // version line
    g.Colour12 = rgb(0.92f, 0.95f, 0.98f);  // body text
    g.Colour13 = rgb(0.70f, 0.78f, 0.86f);
    g.Colour15 = rgb(0.55f, 0.90f, 0.55f);  // highlighted table columns
    g.Colour16 = rgb(0.45f, 0.80f, 0.95f);  // headings
    g.Colour20 = rgb(0.08f, 0.30f, 0.18f);  // shape buttons
    g.Colour21 = rgb(0.12f, 0.45f, 0.28f);  // shape buttons, pressed
    g.Colour25 = rgb(0.25f, 0.55f, 0.40f);  // panel strokes
    g.Colour26 = rgb(0.55f, 0.85f, 0.60f);  // strokes, pressed
    g.ColourHighlight = rgb(0.30f, 0.85f, 0.45f);

    g.cWHITE = rgb(1.0f, 1.0f, 1.0f);
    g.cGREEN = rgb(0.10f, 0.70f, 0.20f);
    g.cDGREEN = rgb(0.00f, 0.40f, 0.10f);
    g.cRED = rgb(0.85f, 0.10f, 0.10f);
    g.cDRED = rgb(0.50f, 0.05f, 0.08f);
    g.cBLUE = rgb(0.15f, 0.40f, 0.90f);
    g.cDBLUE = rgb(0.05f, 0.12f, 0.45f);
    // The unused kit fields; no team plays in it.
    g.cEMPTY = rgb(0.0f, 0.0f, 0.0f);

    g.myFont2 = "DejaVuSansCondensed-Bold.ttf";
    g.globalButtonTextSize = 16;
    g.globalMainBackgroundImage = "background_velmora_v1.jpg";
    // effectOf in core/game.cpp knows "crossFade" and "fade"; any other word there means no
    // transition effect.
    g.transitionOptions = TransitionOptions{"crossFade", 300};
    g.vertPos1 = 70;
    // Follows the content height, so height must be set before this function runs: 480 gives 440,
    // 568 gives 528.
    g.vertPos4 = g.height - 40;
    g.blockRotation = 0;
    g.globalMenuSettings = MenuSettings{};
    g.globalNumberOfAvailableTeams = 72;
    g.menuItemHasJustBeenSelected = false;

    const std::string version = std::string(app_info::kVersion) + "  (C) 2021-2025 Velmora Games";
    g.global_footer_text_about = version;
    g.global_footer_text = "ZENTHE EDITION --- " + version;
    g.global_buttonClickStart = "Hit_Hurt_ball_sound_own.mp3";
}

}  // namespace

// The keys are the save format and must match those teamRecordFromJson asks for. A key added to
// both sides makes the reader refuse slots saved without it.
engine::Json teamRecordToJson(const teamRecord& t) {
    return engine::Json{{"ID", t.ID},
                        {"name", t.name},
                        {"shortName", t.shortName},
                        {"shortName2", t.shortName2},
                        {"flag", t.flag},
                        {"level", t.level},
                        {"computer", t.computer},
                        {"colour1", colourToJson(t.colour1)},
                        {"colour2", colourToJson(t.colour2)},
                        {"colour3", colourToJson(t.colour3)},
                        {"colour4", colourToJson(t.colour4)},
                        {"colour5", colourToJson(t.colour5)},
                        {"managerPoint", t.managerPoint},
                        {"managerPointPerformance", t.managerPointPerformance},
                        {"managerPointPosition", t.managerPointPosition},
                        {"position", t.position},
                        {"managerPosition", t.managerPosition},
                        {"prevPosition", t.prevPosition},
                        {"prevManagerPosition", t.prevManagerPosition},
                        {"aimedPosition", t.aimedPosition},
                        {"cupPosition", t.cupPosition},
                        {"modifiedLevel", t.modifiedLevel},
                        {"M", t.M},
                        {"W", t.W},
                        {"D", t.D},
                        {"L", t.L},
                        {"Gf", t.Gf},
                        {"Ga", t.Ga},
                        {"Gd", t.Gd},
                        {"P", t.P},
                        {"moral", t.moral},
                        {"furtherData", t.furtherData}};
}

// Checks presence and type, not ranges, and ignores keys it does not know. The record is filled in
// a local, so a failure halfway never hands out a partly read team.
std::optional<teamRecord> teamRecordFromJson(const engine::Json& v) {
    if (!v.is_object()) return std::nullopt;
    teamRecord t;
    auto computer = v.find("computer");
    if (computer == v.end() || !computer->is_boolean()) return std::nullopt;
    t.computer = computer->get<bool>();
    // The && chain stops at the first field that fails, leaving the later ones at their defaults.
    bool ok =
        readInt(v, "ID", t.ID) && readString(v, "name", t.name) && readString(v, "shortName", t.shortName) &&
        readString(v, "shortName2", t.shortName2) && readString(v, "flag", t.flag) &&
        readInt(v, "level", t.level) && readColour(v, "colour1", t.colour1) &&
        readColour(v, "colour2", t.colour2) && readColour(v, "colour3", t.colour3) &&
        readColour(v, "colour4", t.colour4) && readColour(v, "colour5", t.colour5) &&
        readInt(v, "managerPoint", t.managerPoint) &&
        readInt(v, "managerPointPerformance", t.managerPointPerformance) &&
        readInt(v, "managerPointPosition", t.managerPointPosition) && readInt(v, "position", t.position) &&
        readInt(v, "managerPosition", t.managerPosition) && readInt(v, "prevPosition", t.prevPosition) &&
        readInt(v, "prevManagerPosition", t.prevManagerPosition) &&
        readInt(v, "aimedPosition", t.aimedPosition) && readInt(v, "cupPosition", t.cupPosition) &&
        readInt(v, "modifiedLevel", t.modifiedLevel) && readInt(v, "M", t.M) && readInt(v, "W", t.W) &&
        readInt(v, "D", t.D) && readInt(v, "L", t.L) && readInt(v, "Gf", t.Gf) && readInt(v, "Ga", t.Ga) &&
        readInt(v, "Gd", t.Gd) && readInt(v, "P", t.P) && readInt(v, "moral", t.moral);
    if (!ok) return std::nullopt;
    // Any kind of JSON value is taken as it stands, but the key itself must be there.
    auto further = v.find("furtherData");
    if (further == v.end()) return std::nullopt;
    t.furtherData = *further;
    return t;
}

Globals::Globals(const engine::ContentSize& content) {
    resetToStartValues(content);
}

// The blank copy uses the private Blank constructor because the public one calls this function and
// would recurse without end. Everything set below has to follow that assignment, which overwrites
// all members, the team table included.
void Globals::resetToStartValues(const engine::ContentSize& content) {
    // Member initialisers hold the start values; a blank copy brings them all back.
    Globals blank(Blank{});
    *this = std::move(blank);

    width = content.width;
    height = content.height;
    centreX = width / 2;
    centreY = height / 2;
    // Only the vertical surplus is held at 0: a 300 by 450 area gives 0 here and -20 for the
    // horizontal one. At 320 by 568 they are 88 and 0.
    global_extraVerticalPixels = std::max(0.0f, height - 480);
    global_extraHorizontalPixels = width - 320;

    // Eighteen entries, all in the unlocked state, in step with the start value of
    // global_numberOfGuestTeamsUnlocked.
    global_guestTeamsArray.assign(18, 2);
    // Holds each number from 55 to 72 once, sorted ascending within each price band of the list
    // below: the first four cost 100, the next eight 200, the next five 300 and the last 500. The
    // two lists pair by index, so reorder them together.
    global_guestTeamsAlphabeticalAndStrengthOrder = {55, 59, 64, 67, 57, 62, 63, 65, 66,
                                                     68, 69, 71, 56, 58, 60, 61, 70, 72};
    global_guestTeamGoldenCoinPrice = {100, 100, 100, 100, 200, 200, 200, 200, 200,
                                       200, 200, 200, 300, 300, 300, 300, 300, 500};
    // Pairs by index with the gold list: the third offer is 450 silver and 300 gold. Silver per
    // gold climbs from 1 in the first offer to 2 in the last.
    global_coinExchangeSilverValues = {100, 250, 450, 700, 1000};
    global_coinExchangeGoldValues = {100, 200, 300, 400, 500};

    setStartUpData(*this);
}

// Compares components exactly and ignores alpha. The first match in table order wins, so two named
// colours with equal components would both report the earlier name.
std::string KitColours::kitColourName(const engine::Color& c) const {
    const std::pair<const char*, const engine::Color*> named[] = {
        {"cWHITE", &cWHITE}, {"cGREEN", &cGREEN}, {"cDGREEN", &cDGREEN}, {"cRED", &cRED},
        {"cDRED", &cDRED},   {"cBLUE", &cBLUE},   {"cDBLUE", &cDBLUE},   {"cEMPTY", &cEMPTY}};
    for (const auto& [name, colour] : named) {
        if (colour->r == c.r && colour->g == c.g && colour->b == c.b) return name;
    }
    return {};
}

// The pointer leads into this object: it is valid only as long as the object lives, and the colour
// behind it is rewritten by a reset. Names are case-sensitive.
const engine::Color* KitColours::kitColour(const std::string& name) const {
    if (name == "cWHITE") return &cWHITE;
    if (name == "cGREEN") return &cGREEN;
    if (name == "cDGREEN") return &cDGREEN;
    if (name == "cRED") return &cRED;
    if (name == "cDRED") return &cDRED;
    if (name == "cBLUE") return &cBLUE;
    if (name == "cDBLUE") return &cDBLUE;
    if (name == "cEMPTY") return &cEMPTY;
    return nullptr;
}

}  // namespace velmora
