#pragma once
// The rules of the event setup: which settings rows each mode offers, how a choice is stored
// (in the mode's remembered record and in the event globals the later screens read), what a
// world cup forces, and how many fixture pages an event has.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/globals.h"

namespace velmora {

enum class EventMode { Friendly, Cup, League };
// `globalChallengeType` as a mode; any other word sets up a friendly.
EventMode eventModeOf(const std::string& challengeType);

enum class Setting { Teams, GroupStage, RoundRobin, Extras, Pitch, ExtraTime, Penalty };
using SettingValue = std::variant<int, bool, std::string>;

struct SettingChoice {
    std::string label;
    SettingValue value;
};

struct SettingRow {
    Setting setting;
    std::string caption;
    std::vector<SettingChoice> choices;
};

// Rows 1 to 4 of the mode, top to bottom.
std::vector<SettingRow> settingRows(EventMode mode);

// A world cup: a cup with `global_worldCup` set.
bool isWorldCup(const EventState& event);
// The mode's record copied into the event globals, and a world cup's 32 teams and group
// stage forced into the globals only.
void mirrorModeSettings(EventState& event, const MenuSettings& remembered);
// A pressed choice: the event global and the mode's remembered record both take the value.
void chooseSetting(EventState& event, MenuSettings& remembered, Setting setting, const SettingValue& value);
// The event global's value, which decides the chosen button of a row.
SettingValue currentSetting(const EventState& event, Setting setting);
// A world cup's choices that are disabled and crossed.
bool isForcedOut(const EventState& event, Setting setting, const SettingValue& value);

// Fixture pages of an event; nothing for a combination no event has.
std::optional<int> eventRounds(EventMode mode, int teams, bool groupStage, const std::string& roundRobin);

// The title of the setup screen in the mode.
std::string setupTitle(const EventState& event);

}  // namespace velmora
