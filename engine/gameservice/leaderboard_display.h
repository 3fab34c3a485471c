#pragma once
// What a client that draws its own leaderboard view needs from the game: the boards by their
// identifiers with the names a player reads, and the game's look. A platform's own client has
// both from its console and its own screens, and ignores them.

#include <string>
#include <vector>

#include "engine/core/types.h"

namespace engine {

struct LeaderboardName {
    std::string id;
    std::string title;
};

struct LeaderboardLook {
    std::string font;
    Color backdrop{0, 0, 0, 0.8f};  // over the game beneath
    Color panel{0.1f, 0.1f, 0.1f, 1};
    Color panelStroke{1, 1, 1, 1};
    Color headingBar{0, 0, 0, 1};
    Color headingBarEdge{1, 1, 1, 1};
    Color heading{1, 1, 1, 1};
    Color boardTitle{1, 1, 1, 1};
    Color row{0.15f, 0.15f, 0.15f, 1};
    Color rowStripe{0.2f, 0.2f, 0.2f, 1};
    Color text{1, 1, 1, 1};
    Color quiet{0.7f, 0.7f, 0.7f, 1};  // the empty board's line and the closing hint
    std::string headingText = "LEADERBOARDS";
    std::string emptyText = "NO SCORES YET";
    std::string closeText = "TAP TO CLOSE";
};

struct LeaderboardDisplay {
    // In the order shown; none given shows every board the client holds, by identifier.
    std::vector<LeaderboardName> boards;
    LeaderboardLook look;
};

}  // namespace engine
