#pragma once
// The limits every JSON document we read must meet, checked before nlohmann builds anything,
// so a hostile or damaged file costs neither the stack nor the heap.

#include <cstddef>
#include <string_view>

namespace engine {

// Deepest nesting of arrays and objects in `text`, ignoring brackets inside strings; stops
// counting and returns limit + 1 as soon as the limit is passed.
int jsonNestingDepth(std::string_view text, int limit);

}  // namespace engine
