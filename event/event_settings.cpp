/*
 * Turns the challenge word into a mode and lets that mode drive the rest. The functions keep no
 * state of their own: they work on the event globals and the remembered per-mode records handed
 * in. A setup screen calls mirrorModeSettings first, so that the globals hold the mode's values,
 * then reads them with currentSetting and writes presses through chooseSetting. eventRounds takes
 * the finished settings and looks up the page count.
 */
#include "event/event_settings.h"

namespace velmora {

// The match is exact and case-sensitive, so "Cup" counts as a friendly.
EventMode eventModeOf(const std::string& challengeType) {
    if (challengeType == "cup") return EventMode::Cup;
    if (challengeType == "league") return EventMode::League;
    return EventMode::Friendly;
}

// Row order is a contract: leagueandcupsetup takes rows 1 and 2 from each mode but rows 3 and 4
// from the friendly list alone. Extras and pitch therefore have to stay third and fourth in all
// three lists.
std::vector<SettingRow> settingRows(EventMode mode) {
    const SettingRow extras{Setting::Extras, "In-Game Extras", {{"ON", true}, {"OFF", false}}};
    // The words are wrapped in std::string because a bare literal can convert to the variant's
    // bool under older variant rules.
    const SettingRow pitch{Setting::Pitch,
                           "Pitch Type",
                           {{"OUTDOOR", std::string("grass")}, {"INDOOR", std::string("plastic")}}};
    switch (mode) {
        case EventMode::Cup:
            return {{Setting::Teams, "Number of Teams", {{"8", 8}, {"16", 16}, {"32", 32}}},
                    {Setting::GroupStage, "Group Stage", {{"ON", true}, {"OFF", false}}},
                    extras,
                    pitch};
        case EventMode::League:
            return {{Setting::Teams, "Number of Teams", {{"4", 4}, {"8", 8}, {"16", 16}}},
                    {Setting::RoundRobin,
                     "Round Robin Tournament",
                     {{"Single", std::string("single")}, {"Double", std::string("double")}}},
                    extras,
                    pitch};
        case EventMode::Friendly:
            break;
    }
    return {{Setting::ExtraTime, "Extra Time", {{"ON", true}, {"OFF", false}}},
            {Setting::Penalty, "Penalty Shootout", {{"ON", true}, {"OFF", false}}},
            extras,
            pitch};
}

bool isWorldCup(const EventState& g) {
    return eventModeOf(g.globalChallengeType) == EventMode::Cup && g.global_worldCup;
}

void mirrorModeSettings(EventState& g, const MenuSettings& s) {
    switch (eventModeOf(g.globalChallengeType)) {
        case EventMode::Cup:
            g.globalNumberOfTeams = s.cupSettings.teams;
            g.globalGroupStage = s.cupSettings.groupStage;
            g.globalExtras = s.cupSettings.extras;
            g.globalPitch = s.cupSettings.pitch;
            // Has to come after the copy, which would otherwise overwrite it. With 8 teams
            // remembered, a world cup runs with 32 while the record keeps 8 for the next ordinary
            // cup.
            if (g.global_worldCup) {
                g.globalNumberOfTeams = 32;
                g.globalGroupStage = true;
            }
            break;
        case EventMode::League:
            g.globalNumberOfTeams = s.leagueSettings.teams;
            g.globalRoundRobin = s.leagueSettings.roundRobin;
            g.globalExtras = s.leagueSettings.extras;
            g.globalPitch = s.leagueSettings.pitch;
            break;
        case EventMode::Friendly:
            // A friendly has no team-count row or record, so the two sides are set here.
            g.globalNumberOfTeams = 2;
            g.globalIsThereExtraTime = s.friendlySettings.extraTime;
            g.globalIsTherePenaltyShootout = s.friendlySettings.penalty;
            g.globalExtras = s.friendlySettings.extras;
            g.globalPitch = s.friendlySettings.pitch;
            break;
    }
}

// The value must hold the type its setting uses, int for Teams for example; std::get throws
// std::bad_variant_access otherwise. Values taken from settingRows match.
void chooseSetting(EventState& g, MenuSettings& s, Setting setting, const SettingValue& value) {
    const EventMode mode = eventModeOf(g.globalChallengeType);
    switch (setting) {
        case Setting::Teams: {
            const int teams = std::get<int>(value);
            g.globalNumberOfTeams = teams;
            if (mode == EventMode::Cup) s.cupSettings.teams = teams;
            if (mode == EventMode::League) s.leagueSettings.teams = teams;
            break;
        }
        case Setting::GroupStage:
            // No mode check is needed while the cup is the one mode that offers this row. Record
            // and global are set in one chain.
            g.globalGroupStage = s.cupSettings.groupStage = std::get<bool>(value);
            break;
        case Setting::RoundRobin:
            g.globalRoundRobin = s.leagueSettings.roundRobin = std::get<std::string>(value);
            break;
        case Setting::Extras: {
            const bool extras = std::get<bool>(value);
            // All modes share this row, so the mode picks the record. Turning extras off for a cup
            // leaves the league's and the friendly's choice alone.
            g.globalExtras = extras;
            if (mode == EventMode::Cup) s.cupSettings.extras = extras;
            if (mode == EventMode::League) s.leagueSettings.extras = extras;
            if (mode == EventMode::Friendly) s.friendlySettings.extras = extras;
            break;
        }
        case Setting::Pitch: {
            const std::string& pitch = std::get<std::string>(value);
            g.globalPitch = pitch;
            if (mode == EventMode::Cup) s.cupSettings.pitch = pitch;
            if (mode == EventMode::League) s.leagueSettings.pitch = pitch;
            if (mode == EventMode::Friendly) s.friendlySettings.pitch = pitch;
            break;
        }
        case Setting::ExtraTime:
            g.globalIsThereExtraTime = s.friendlySettings.extraTime = std::get<bool>(value);
            break;
        case Setting::Penalty:
            g.globalIsTherePenaltyShootout = s.friendlySettings.penalty = std::get<bool>(value);
            break;
    }
}

// The result is compared with the values in settingRows, and variants are equal only if both type
// and value agree. A setting must therefore come back as the type its choices use.
SettingValue currentSetting(const EventState& g, Setting setting) {
    switch (setting) {
        case Setting::Teams:
            return g.globalNumberOfTeams;
        case Setting::GroupStage:
            return g.globalGroupStage;
        case Setting::RoundRobin:
            return g.globalRoundRobin;
        case Setting::Extras:
            return g.globalExtras;
        case Setting::Pitch:
            return g.globalPitch;
        case Setting::ExtraTime:
            return g.globalIsThereExtraTime;
        case Setting::Penalty:
            return g.globalIsTherePenaltyShootout;
    }
    // Reached only by a value outside the enum, as the cases cover every named setting.
    return false;
}

bool isForcedOut(const EventState& g, Setting setting, const SettingValue& value) {
    if (!isWorldCup(g)) return false;
    // Crosses out 8 and 16 and leaves 32, matching what mirrorModeSettings forces. The two have to
    // change together.
    if (setting == Setting::Teams) return value != SettingValue(32);
    if (setting == Setting::GroupStage) return value == SettingValue(false);
    return false;
}

// A league has teams - 1 pages, doubled for a double round: 8 teams give 7 or 14. Cups don't
// follow one formula: 8 and 16 teams without groups give 3 and 4, one per halving, but 32 gives 6.
// Hence a table.
std::optional<int> eventRounds(EventMode mode, int teams, bool groupStage, const std::string& roundRobin) {
    struct Entry {
        EventMode mode;
        int teams;
        // Each entry fills in both fields, but the lookup compares just the one that belongs to
        // its mode; the other is filler.
        bool groups;        // cup
        const char* robin;  // league
        int rounds;
    };
    static const Entry kRounds[] = {
        {EventMode::Cup, 8, true, "", 5},
        {EventMode::Cup, 16, true, "", 6},
        {EventMode::Cup, 32, true, "", 10},
        {EventMode::Cup, 8, false, "", 3},
        {EventMode::Cup, 16, false, "", 4},
        {EventMode::Cup, 32, false, "", 6},
        {EventMode::League, 4, false, "single", 3},
        {EventMode::League, 8, false, "single", 7},
        {EventMode::League, 16, false, "single", 15},
        {EventMode::League, 4, false, "double", 6},
        {EventMode::League, 8, false, "double", 14},
        {EventMode::League, 16, false, "double", 30},
    };
    // Answered before the table, which has no friendly entries, and whatever the other arguments
    // say.
    if (mode == EventMode::Friendly) return 1;
    for (const Entry& e : kRounds) {
        if (e.mode != mode || e.teams != teams) continue;
        if (mode == EventMode::Cup && e.groups == groupStage) return e.rounds;
        if (mode == EventMode::League && roundRobin == e.robin) return e.rounds;
    }
    // For example a cup of 4 teams, or a league whose round robin word is neither "single" nor
    // "double".
    return std::nullopt;
}

std::string setupTitle(const EventState& g) {
    switch (eventModeOf(g.globalChallengeType)) {
        case EventMode::Cup:
            // The world cup flag is looked at in cup mode alone, so one left set does not change a
            // league's or friendly's title.
            return g.global_worldCup ? "WORLD CUP SETUP" : "EURO CUP SETUP";
        case EventMode::League:
            return "LEAGUE SETUP";
        case EventMode::Friendly:
            break;
    }
    return "MATCH SETUP";
}

}  // namespace velmora
