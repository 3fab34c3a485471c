#pragma once

#include "core/globals.h"

namespace velmora {

// A team by its id, or null: a damaged save or an old slot can name a team the table lacks.
inline const teamRecord* findTeam(const Globals& g, int id) {
    auto it = g.globalTeamsData.find(id);
    return it == g.globalTeamsData.end() ? nullptr : &it->second;
}

// The same, read as a blank record, for rules that only compare a team's fields.
inline const teamRecord& teamOrBlank(const Globals& g, int id) {
    static const teamRecord blank;
    const teamRecord* team = findTeam(g, id);
    return team ? *team : blank;
}

}  // namespace velmora
