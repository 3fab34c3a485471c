/*
 * Turns the parsed JSON team list into the map of team records held by the globals, stopping at
 * the first bad record. loadTeamsTable reads the file and hands it to parseTeamsTable, which fills
 * a local map, so a failed parse leaves no half-filled table in the globals. Colour names are
 * looked up in the globals passed in, so the kit colours must be set before the load.
 */
#include "core/startup_data.h"

#include <cstdio>

#include "core/flag_recipe.h"
#include "engine/storage/json_number.h"

namespace velmora {

namespace {

// Returns false in every case, so a caller can report and give up in one statement; a null `error`
// drops the reason.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool validFlagRecipe(const engine::Json& recipe, std::string* error, const std::string& where) {
    std::string why;
    if (parseFlagRecipe(recipe, &why)) return true;
    return fail(error, where + ": " + why);
}

// A missing key, a value that is not a string and an empty string all fail alike, and `out` is
// then left untouched.
bool readText(const engine::Json& v, const char* key, std::string& out) {
    auto it = v.find(key);
    if (it == v.end() || !it->is_string() || it->get<std::string>().empty()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<std::map<int, teamRecord>> parseTeamsTable(const engine::Json& table, const Globals& g,
                                                         std::string* error) {
    if (!table.is_array() || table.size() != kNumberOfTeams) {
        fail(error, "the team table is not a list of " + std::to_string(kNumberOfTeams) + " records");
        return std::nullopt;
    }
    std::map<int, teamRecord> teams;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const engine::Json& v = table[i];
        // The ID must match the position: the record at index 0 carries ID 1, the one at index 82
        // ID 83. The map keys therefore have no gaps or duplicates.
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
        // size() counts bytes, so a letter outside ASCII takes up more than one of the three.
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
        // Pointers let one loop fill five separate fields: k = 0 reads "colour1" into t.colour1, k
        // = 4 reads "colour5" into t.colour5.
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
        // The end test must come first, as the iterator is dereferenced in the second.
        // validFlagRecipe sets its own reason, so only the missing key needs one below.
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
    // Cleared before the read, so a failed reload cannot leave an earlier table in use.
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
    // `json` tells the two failures apart: a file that was read but rejected gives, for instance,
    // "is misshapen: team 5: ID out of order".
    if (error) *error = "the team table " + file.string() + " is " + (json ? "misshapen: " + reason : reason);
    return false;
}

}  // namespace velmora
