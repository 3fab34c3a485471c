#include "core/startup_data.h"

#include <cstdio>

#include "core/app_info.h"
#include "core/flag_recipe.h"
#include "engine/storage/json_number.h"

namespace velmora {

namespace {

engine::Color rgb(float r, float g, float b) {
    return engine::Color{r, g, b, 1.0f};
}

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool validFlagRecipe(const engine::Json& recipe, std::string* error, const std::string& where) {
    std::string why;
    if (parseFlagRecipe(recipe, &why)) return true;
    return fail(error, where + ": " + why);
}

bool readText(const engine::Json& v, const char* key, std::string& out) {
    auto it = v.find(key);
    if (it == v.end() || !it->is_string() || it->get<std::string>().empty()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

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
    g.transitionOptions = TransitionOptions{"crossFade", 300};
    g.vertPos1 = 70;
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

std::optional<std::map<int, teamRecord>> parseTeamsTable(const engine::Json& table, const Globals& g,
                                                         std::string* error) {
    if (!table.is_array() || table.size() != kNumberOfTeams) {
        fail(error, "the team table is not a list of " + std::to_string(kNumberOfTeams) + " records");
        return std::nullopt;
    }
    std::map<int, teamRecord> teams;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const engine::Json& v = table[i];
        const int id = static_cast<int>(i) + 1;
        const std::string where = "team " + std::to_string(id);
        if (!v.is_object()) {
            fail(error, where + ": not a record");
            return std::nullopt;
        }
        teamRecord t;
        if (engine::intField(v, "ID") != id) {
            fail(error, where + ": ID out of order");
            return std::nullopt;
        }
        t.ID = id;
        if (!readText(v, "name", t.name) || !readText(v, "shortName", t.shortName) ||
            !readText(v, "shortName2", t.shortName2) || !readText(v, "flag", t.flag)) {
            fail(error, where + ": a name or the flag is missing");
            return std::nullopt;
        }
        if (t.shortName.size() != 3) {
            fail(error, where + ": shortName is not 3 letters");
            return std::nullopt;
        }
        const std::optional<int> level = engine::intField(v, "level", 1, 6);
        if (!level) {
            fail(error, where + ": level is not 1 to 6");
            return std::nullopt;
        }
        t.level = *level;
        engine::Color* kit[] = {&t.colour1, &t.colour2, &t.colour3, &t.colour4, &t.colour5};
        for (int k = 0; k < 5; ++k) {
            const std::string key = "colour" + std::to_string(k + 1);
            auto c = v.find(key);
            const engine::Color* named =
                c != v.end() && c->is_string() ? g.kitColour(c->get<std::string>()) : nullptr;
            if (!named) {
                fail(error, where + ": " + key + " is not a kit colour name");
                return std::nullopt;
            }
            *kit[k] = *named;
        }
        auto recipe = v.find("flagRecipe");
        if (recipe == v.end() || !validFlagRecipe(*recipe, error, where)) {
            if (recipe == v.end()) fail(error, where + ": flagRecipe missing");
            return std::nullopt;
        }
        t.computer = true;
        teams.emplace(id, std::move(t));
    }
    return teams;
}

std::filesystem::path teamsTableFile(const std::filesystem::path& assetDir) {
    return assetDir / "data" / kTeamsFile;
}

bool loadTeamsTable(Globals& g, const std::filesystem::path& assetDir, std::string* error) {
    g.globalTeamsData.clear();
    const auto file = teamsTableFile(assetDir);
    auto json = engine::loadJsonFile(file);
    std::string reason;
    if (!json) {
        reason = "missing or unreadable";
    } else if (auto teams = parseTeamsTable(*json, g, &reason)) {
        g.globalTeamsData = std::move(*teams);
        return true;
    }
    if (error) *error = "the team table " + file.string() + " is " + (json ? "misshapen: " + reason : reason);
    return false;
}

}  // namespace velmora
