#pragma once
// What a PLAY NEXT MATCH press of the cup or the league led to.

namespace velmora {

enum class DispatchKind {
    none,            // nothing to play: the event is over
    play,            // hand-over set; the screen changes to the match scene
    simulated,       // two computer teams: drawn and booked at once, the screen stays
    notEnoughMoney,  // league only: the price is above the silver coins; nothing changed
};

}  // namespace velmora
