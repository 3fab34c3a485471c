#pragma once
// The start-up save loader: reads every save file into its image in Globals and writes the
// default of each one that is missing, unreadable or of the wrong shape. In a slot file that is
// its list of slots, a slot (a team list) that fails its check is an empty one in the image,
// the good ones kept; the file changes at the next save, which first keeps it as NAME.bad.
// Also the default record of the base and training files, field by field; the slot
// files' names, sizes and defaults are in core/slot_files.h.

#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/storage/storage.h"

namespace velmora {

inline constexpr const char* kFirstRunMarkerFile = "myTableTemp.json";
inline constexpr const char* kBaseFile = "data_base.json";
inline constexpr const char* kImproveSkillsFile = "data_improveskills.json";
inline constexpr const char* kTermsFile = "termsV5_March21_2021.json";

// The most a training high score can be, for the loader's check and the training's reading
// alike: far above any run anyone plays, so a larger number is damage, not a score.
inline constexpr int kMostTrainingScore = 1000000000;

// Defaults of the save files.
engine::Json defaultBaseData();
engine::Json defaultImproveSkills();

// Shape checks: true when the value can be used as that file's image.
bool isBaseData(const engine::Json& value);
// Every high score a whole number from 0 to kMostTrainingScore.
bool isImproveSkills(const engine::Json& value);
// The terms file is a one-entry list once the player has accepted.
bool isTermsRecord(const engine::Json& value);

struct SaveLoadResult {
    bool termsAccepted = false;
    // The files written, in the order they were written.
    std::vector<std::string> written;
};

// Runs once per run, before the title screen is built. Leaves every save image, the guest-team
// state and gpgsData set from the files or their defaults.
SaveLoadResult loadSaveFiles(Globals& g, const engine::Storage& storage);

}  // namespace velmora
