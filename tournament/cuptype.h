#pragma once
// The cup type choice's reading of a cup slot file.

#include "engine/storage/storage.h"

namespace velmora {

// The six saved cups of the type ("data_worldcups.json" or "data_cups.json"), each slot that
// fails its check an empty slot. A file that cannot be read or is not a list of six gives the
// six empty slots. In memory only: the file changes at the next save, so the setup's load and
// the cup's save always find six slots and the good ones as stored.
engine::Json readCupSlots(const engine::Storage& storage, bool worldCup);

}  // namespace velmora
