#pragma once
// The data the game starts with: screen and kit colours, font, transition, event-settings
// defaults and the 83-team table, which is read from teams.json so the asset generator and
// the game share one table.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/storage/storage.h"

inline constexpr int kNumberOfTeams = 83;
inline constexpr const char* kTeamsFile = "teams.json";

// Colours, font, sizes, transition, settings defaults and texts: everything but the team table.
void setStartUpData(Globals& g);

// Builds the team table from the parsed teams.json; kit colour names are resolved against
// the kit colours of `g`. Nothing (and a reason in `error`) when any record is misshapen.
std::optional<std::map<int, teamRecord>> parseTeamsTable(const engine::Json& table, const Globals& g,
                                                         std::string* error = nullptr);

// The files tried in turn: assetDir/data/teams.json (when assetDir is given), then the copy in
// the source tree.
std::vector<std::filesystem::path> teamsTableFiles(const std::filesystem::path& assetDir);

// Fills g.globalTeamsData from the first file that holds a valid table; false (table left
// empty, reason logged) when none does.
bool loadTeamsTable(Globals& g, const std::filesystem::path& assetDir);
