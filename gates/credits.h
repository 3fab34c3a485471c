#pragma once
// The lines of the about screen's credits panel, top to bottom; line 6 is the gold thanks heading.

#include <array>

namespace velmora {

inline constexpr const char* kCreditsHeading = "T H A N K  Y O U  F O R  P L A Y I N G";

inline constexpr std::array<const char*, 9> kCreditLines = {
    "Have fun with Velmora!",
    "Start indoor or outdoor matches",
    "with friends or against the CPU (4 levels).",
    "Play EURO CUP, WORLD CUP or LEAGUE challenges.",
    "And check the new IMPROVE SKILLS game, too!",
    "SPECIAL AND GRATEFUL THANKS TO:",
    "FAMILY + FRIENDS for their invaluable support",
    "SDL, BOX2D, NLOHMANN-JSON",
    "Flags drawn by our own generator",
};

// Index of the line drawn in the heading's gold, with 5 more units of gap above it.
inline constexpr int kCreditsThanksLine = 5;

}  // namespace velmora
