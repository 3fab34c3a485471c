/*
 * Reduces a file read to four outcomes, handing out the content only when storage reports it whole
 * and the caller's check accepts it.
 */
#include "core/save_file.h"

#include <vector>

#include "engine/storage/json_number.h"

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
    // Only a whole file gets this far, so the value is there to check.
    if (!valid(*file.value)) {
        storage.keepAsBad(name);
        return SaveRead::Damaged;
    }
    image = std::move(*file.value);
    return SaveRead::Whole;
}

bool isWholeNumberList(const engine::Json& v, std::size_t size, int lo, int hi) {
    if (!v.is_array() || v.size() != size) return false;
    for (const auto& e : v) {
        // Tests whether a number came back, not what it is, so a 0 within the range passes.
        if (!engine::intNumber(e, lo, hi)) return false;
    }
    return true;
}

engine::Json zeroList(int size) {
    // The size must not be negative, as the cast would make it a huge count.
    return engine::Json(std::vector<int>(static_cast<std::size_t>(size), 0));
}

}  // namespace velmora
