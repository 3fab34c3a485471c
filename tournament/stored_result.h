#pragma once
// A cup or league step that goes on from the match result the globals hold between scenes
// (playing the next match, resuming a saved event): the result read back, handed to the step,
// and stored again as the step left it.

#include <utility>

#include "core/match_result.h"

namespace velmora {

// `step(MatchResult&)`'s own return value.
template <class Step>
auto withStoredMatchResult(Globals& g, Step&& step) {
    MatchResult result = storedMatchResult(g);
    auto outcome = std::forward<Step>(step)(result);
    storeMatchResult(g, result);
    return outcome;
}

}  // namespace velmora
