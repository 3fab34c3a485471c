#pragma once
// The consent screen's explanatory paragraph, in capitals, wrapped by the screen into its box; the
// question stands on a line of its own after it.

namespace velmora {

inline constexpr const char* kConsentParagraph =
    "ACCEPTING ALLOWS THE GOOGLE PLAY ONLINE FUNCTIONS (SIGN-IN AND LEADERBOARDS); WHAT THEY RECEIVE IS "
    "HANDLED UNDER THE PROVIDER'S OWN TERMS AND POLICIES. WITH YOUR CONSENT THE GAME TRIES TO SIGN YOU IN "
    "WHEN IT STARTS. YOU CAN CHANGE THIS ANY TIME UNDER ABOUT IN THE MENU.";

inline constexpr const char* kConsentQuestion = "DO YOU ACCEPT AND ALLOW GOOGLE PLAY FUNCTIONS?";

}  // namespace velmora
