#pragma once

#include "core/globals.h"

namespace velmora {

// A team by its id, or null: a damaged save or an old slot can name a team the table lacks.
inline const teamRecord* findTeam(const TeamTable& teams, int id) {
    auto it = teams.globalTeamsData.find(id);
    return it == teams.globalTeamsData.end() ? nullptr : &it->second;
}

// The same, read as a blank record, for rules that only compare a team's fields.
inline const teamRecord& teamOrBlank(const TeamTable& teams, int id) {
    static const teamRecord blank;
    const teamRecord* team = findTeam(teams, id);
    return team ? *team : blank;
}

}  // namespace velmora
