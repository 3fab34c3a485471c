/*
 * Reads a named save file, checks its content with the caller's test and reports one of four
 * outcomes. The caller's image is written only for Whole.
 */
#include "core/save_file.h"

namespace velmora {

SaveRead readSaveFile(const engine::Storage& storage, const char* name,
                      const std::function<bool(const engine::Json&)>& valid, engine::Json& image) {
    engine::Storage::Loaded file = storage.read(name);
    switch (file.state) {
        case engine::FileState::Absent:
            return SaveRead::Absent;
        case engine::FileState::Unreadable:
            return SaveRead::Unreadable;
        case engine::FileState::Damaged:
            storage.keepAsBad(name);
            return SaveRead::Damaged;
        case engine::FileState::Whole:
            break;
    }
    // Content that loads but fails the caller's check is treated just like a damaged file.
    if (!valid(*file.value)) {
        storage.keepAsBad(name);
        return SaveRead::Damaged;
    }
    image = std::move(*file.value);
    return SaveRead::Whole;
}

}  // namespace velmora
