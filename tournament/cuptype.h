#pragma once
// The cup type choice's reading of a cup slot file.

#include "engine/storage/storage.h"

namespace velmora {

// The six saved cups of the type, as stored ("data_worldcups.json" or "data_cups.json"). A
// file that cannot be read or is not six cup slots gives the six empty slots, in memory only,
// so the setup's load and the cup's save always find six slots.
engine::Json readCupSlots(const engine::Storage& storage, bool worldCup);

}  // namespace velmora
