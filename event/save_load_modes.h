#pragma once
// The rules of the save and load overlay over the slot module: what each mode word shows and
// does, what a picked slot offers, and the work of the action once the overlay closes. The slot
// files themselves are read and written only through core/slot_files.h.

#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/storage/storage.h"

namespace velmora {

enum class SlotKind { teamList, cup, league };

struct SaveLoadMode {
    std::string word;  // `global_DataSaveLoadType`
    SlotKind kind = SlotKind::teamList;
    bool save = false;
    std::string heading;
    std::string actionImage;  // without ".png"; "_over" names the pressed look
};

// The mode of a word; nothing for "cancel", an empty word or any other (the overlay then
// shows the six slots and its cancel control only).
std::optional<SaveLoadMode> saveLoadMode(const std::string& word);
inline constexpr const char* kSaveLoadCancelled = "cancel";
inline constexpr const char* kOverwriteLine = "SLOT DATA WILL BE OVERWRITTEN WHEN SAVING!";

// What slot 1..6 of the mode's kind holds, as the overlay shows it. A slot that is empty or
// fails a check is unusable: the empty-slot text, no info line, and nothing to load. A team
// list also fails while it holds a guest team that is locked now.
struct SlotContents {
    bool usable = false;
    std::vector<int> teams;  // line-up order
    std::string infoLine;    // cups and leagues only
    int teamCount = 0;       // what the preview lays out: the list's or the slot's count
};
SlotContents slotContents(const Globals& g, SlotKind kind, int slot);

// Whether the action control is enabled once a slot is picked: a load needs a usable slot, a
// save takes any (the preview shows what it will overwrite), so it stays enabled from the
// first pick on.
inline bool actionEnabled(const SaveLoadMode& mode, bool usable) {
    return mode.save || usable;
}

struct SaveLoadOutcome {
    bool done = false;     // the load took place or the file was written
    std::string callback;  // the method to call on the scene beneath; empty calls nothing
    std::string warning;   // the `warning` type to show once the overlay has closed; empty for none
};
// The work of the mode with slot S after its action control: a load writes the globals the
// screen beneath goes on from and names its call-back, a save writes the slot through the slot
// module. Nothing is touched when the slot cannot be loaded or the mode is unknown. A save that
// could not be written leaves slot, image and file as they were and names the message that
// tells the player so.
SaveLoadOutcome finishSaveLoad(Globals& g, const engine::Storage& storage, const SaveLoadMode& mode,
                               int slot);

}  // namespace velmora
