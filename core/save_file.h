#pragma once
// How every save file is read: whole and in its own shape, absent, unreadable (left as it is,
// the run goes on with the default in memory), or damaged (kept aside as NAME.bad, so that
// writing its default loses nothing).

#include <cstddef>
#include <functional>

#include "engine/storage/storage.h"

namespace velmora {

enum class SaveRead { Whole, Absent, Unreadable, Damaged };

// Reads `name` into `image` when it is whole and `valid` accepts it; `image` is untouched
// otherwise. A damaged file, or one of another shape, is moved aside as NAME.bad.
SaveRead readSaveFile(const engine::Storage& storage, const char* name,
                      const std::function<bool(const engine::Json&)>& valid, engine::Json& image);

// A list of `size` whole numbers within [lo, hi], read through the one checked reader (3.0
// counts as 3): the shape checks of the save files share it.
bool isWholeNumberList(const engine::Json& v, std::size_t size, int lo, int hi);
// A list of `size` zeros, the defaults' counter lists.
engine::Json zeroList(int size);

// Whether the file's default may be written over what is there.
inline bool mayWriteDefault(SaveRead read) {
    return read != SaveRead::Unreadable;
}

}  // namespace velmora
