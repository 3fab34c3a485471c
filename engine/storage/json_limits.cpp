/*
 * Scans the raw text once with two counters and two flags, building no values and using no
 * recursion.
 */
#include "engine/storage/json_limits.h"

namespace engine {

int jsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Inside a string only an unescaped quote matters. In ["a\"]"] the escaped quote keeps the
        // string open, so the first ] is skipped and the result is 1.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                // With limit 2, [[[ returns 3 at the third bracket, however long the rest is.
                if (deepest > limit) return limit + 1;
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's business; never go below the top level.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

}  // namespace engine
