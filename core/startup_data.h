#pragma once
// The 83-team table the game starts with, read from teams.json so the asset generator and the
// game share one table. The other start-up data (colours, font, transition, settings defaults)
// are start values of the globals, set where Globals sets them.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/storage/storage.h"

namespace velmora {

inline constexpr int kNumberOfTeams = 83;
inline constexpr const char* kTeamsFile = "teams.json";

// Builds the team table from the parsed teams.json; kit colour names are resolved against
// the kit colours of `g`. Nothing (and a reason in `error`) when any record is misshapen.
std::optional<std::map<int, teamRecord>> parseTeamsTable(const engine::Json& table, const Globals& g,
                                                         std::string* error = nullptr);

// assetDir/data/teams.json.
std::filesystem::path teamsTableFile(const std::filesystem::path& assetDir);

// Fills g.globalTeamsData from the asset folder's table. False, with the table left empty and
// a one-line reason naming the file in `error`, when it is missing, unreadable or misshapen.
bool loadTeamsTable(Globals& g, const std::filesystem::path& assetDir, std::string* error = nullptr);

}  // namespace velmora
