#pragma once
// The intro screen that covers the pitch until KICK OFF: the two teams with their flags, who
// controls each side, the human sides' difficulties, the kind of match and its round or stage.

#include <string>

#include "core/globals.h"
#include "engine/display/display_object.h"

namespace velmora {

struct IntroContent {
    const teamRecord& home;
    const teamRecord& away;
    bool versusCPU;
    std::string homeDifficulty, awayDifficulty;
    std::string challenge;
    int leagueRound, cupRound;
};

engine::GroupRef createIntroScreen(const Globals& g, const IntroContent& content);

}  // namespace velmora
