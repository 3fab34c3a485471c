/*
 * Maps a mode word to its settings, previews a slot and carries out the load or save. Team lists
 * pass through loadableTeamList both in the preview and in the load, so the two apply the same
 * test. Cups and leagues share one path and differ in the event kind, the stored image and the
 * callback. A load writes the globals and returns the name of a callback instead of calling it.
 */
#include "event/save_load_modes.h"

#include <algorithm>
#include <array>

#include "core/slot_files.h"
#include "core/warning_texts.h"
#include "event/lineup.h"
#include "event/picker_order.h"

namespace velmora {

namespace {

const std::array<SaveLoadMode, 6> kModes = {{
    {"teamLoad", SlotKind::teamList, false, "L O A D  T E A M  L I S T", "submenu_buttons_load teamlist"},
    {"teamSave", SlotKind::teamList, true, "S A V E  T E A M  L I S T", "submenu_buttons_save teamlist"},
    {"cupLoad", SlotKind::cup, false, "L O A D  G A M E", "submenu_buttons_load game"},
    {"cupSave", SlotKind::cup, true, "S A V E   G A M E", "submenu_buttons_save game"},
    {"leagueLoad", SlotKind::league, false, "L O A D  G A M E", "submenu_buttons_load game"},
    {"leagueSave", SlotKind::league, true, "S A V E  G A M E", "submenu_buttons_save game"},
}};

EventKind eventKind(const Globals& g, SlotKind kind) {
    // The world cup is an event kind of its own, yet eventImage reads it from the same image as
    // the other cups.
    return kind == SlotKind::league ? EventKind::league : cupKind(g.global_worldCup);
}

// Team list S of the current size group, loadable only while the picker offers every team in
// it: a guest team locked since the list was saved makes it a bad slot, like an unknown team.
// The list stays in the file, loadable again once the team is unlocked.
std::optional<std::vector<int>> loadableTeamList(const Globals& g, int slot) {
    auto list = readTeamList(g.global_SavedDataTeamsArray, g.globalNumberOfTeams, slot);
    // The search runs only when there is a list. A single locked guest, say team 60, rejects the
    // whole list; IDs outside 55 to 72 never count as locked.
    if (list && std::any_of(list->begin(), list->end(), [&](int id) { return isLockedGuestTeam(g, id); }))
        return std::nullopt;
    return list;
}

const engine::Json& eventImage(const Globals& g, SlotKind kind) {
    return kind == SlotKind::league ? g.global_SavedDataLeaguesArray : g.global_SavedDataCupsArray;
}

}  // namespace

std::optional<SaveLoadMode> saveLoadMode(const std::string& word) {
    for (const SaveLoadMode& mode : kModes) {
        if (mode.word == word) return mode;
    }
    return std::nullopt;
}

SlotContents slotContents(const Globals& g, SlotKind kind, int slot) {
    SlotContents contents;
    if (kind == SlotKind::teamList) {
        // Set before the check, so an unusable list still reports the current line-up size.
        contents.teamCount = g.globalNumberOfTeams;
        if (auto list = loadableTeamList(g, slot)) {
            contents.usable = true;
            contents.teams = std::move(*list);
        }
        return contents;
    }
    const SlotPreview preview = previewEventSlot(eventImage(g, kind), eventKind(g, kind), slot);
    contents.usable = preview.usable;
    contents.teams = preview.teams;
    contents.infoLine = preview.infoLine;
    // Here the count comes from the slot's own teams, not from the current line-up.
    contents.teamCount = static_cast<int>(preview.teams.size());
    return contents;
}

SaveLoadOutcome finishSaveLoad(Globals& g, const engine::Storage& storage, const SaveLoadMode& mode,
                               int slot) {
    SaveLoadOutcome outcome;
    switch (mode.kind) {
        case SlotKind::teamList:
            if (mode.save) {
                outcome.done = saveTeamList(g, storage, slot);
            } else if (auto list = loadableTeamList(g, slot)) {
                // Has to run before the slots are overwritten, because control is read through the
                // team in each slot. takeLoadedTeamList relies on these kept settings.
                keepSlotSettings(g);
                // Slots count from 1 and the list from 0, so slot 1 takes entry 0. The list must
                // hold at least globalNumberOfTeams entries, the size passed to readTeamList.
                for (int i = 1; i <= g.globalNumberOfTeams; ++i)
                    g.globalTeamArray[i] = (*list)[static_cast<std::size_t>(i - 1)];
                outcome = {true, "refreshTeamListAfterLoadTeams", ""};
            }
            break;
        case SlotKind::cup:
        case SlotKind::league: {
            const EventKind kind = eventKind(g, mode.kind);
            if (mode.save) {
                outcome.done = saveEventSlot(g, storage, kind, slot);
            } else if (auto saved = readEventSlot(eventImage(g, mode.kind), kind, slot)) {
                // The globals are written before the outcome names the callback, so the scene
                // called through it can go on from the loaded event.
                applyLoadedSlot(g, *saved, kind, slot);
                outcome = {true,
                           mode.kind == SlotKind::cup ? "startCupAfterLoadData" : "startLeagueAfterLoadData",
                           ""};
            }
            break;
        }
    }
    // A failed load returns with done false and no texts; a failed save also names a warning.
    if (mode.save && !outcome.done) outcome.warning = kSlotNotSavedWarning;
    return outcome;
}

}  // namespace velmora
