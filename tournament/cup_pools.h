#pragma once
// The flags and control icons of the cup screen, made once with it and parked off screen until
// a display places one over the box, frame or icon place it belongs to: per line-up team one
// flag for each knockout round (set 1 round of 32 .. 5 final; set 1 also serves the fixtures
// list) and one for the group tables, and 16 computer and 16 player icons. Views and page turns
// only move them, never make or drop them.

#include <map>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "engine/display/image.h"

namespace velmora {

inline constexpr int kSquareFlagTeam = 51;  // its flag is square: h by h wherever others are w by h
inline constexpr int kKnockoutFlagSets = 5;
inline constexpr int kControlIcons = 16;
inline constexpr float kIconWidth = 13, kIconHeight = 10;

// The knockout flag set of a match ID: 1 round of 32 .. 5 final; 0 for a group match.
int knockoutFlagSet(int matchID);
// The width a flag of `teamID` takes in a w by h frame.
inline float flagWidth(int teamID, float w, float h) {
    return teamID == kSquareFlagTeam ? h : w;
}

class CupPools {
public:
    // Flags for teams `globalTeamArray`[1..N], all parked, inside `layer`.
    CupPools(const EventLineUp& lineUp, engine::Group& layer);

    // Places the team's flag of set 1..5 (or its group flag, set 0) centred at a content point,
    // at the size given; nothing for a team outside the line-up.
    void placeFlag(int teamID, int set, float x, float y, float w, float h);
    // Icon 1..16 of the kind the team's `computer` flag names, centred at a content point.
    void placeIcon(int index, bool computer, float x, float y);
    void parkFlags();
    void parkIcons();
    void parkAll() {
        parkFlags();
        parkIcons();
    }

    // For tests and checks: the flag of a team and set (0 groups), the icon of a kind.
    engine::Image* flag(int teamID, int set) const;
    engine::Image* icon(int index, bool computer) const;
    static bool isParked(const engine::DisplayObject& o);

private:
    std::map<int, std::vector<engine::ImageRef>> flags_;  // team -> sets 0..5
    std::vector<engine::ImageRef> cpuIcons_, playerIcons_;
};

}  // namespace velmora
