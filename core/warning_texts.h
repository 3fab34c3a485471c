#pragma once
// What the message and question overlay shows for each type word: backdrop, heading, up to three
// lines, its controls and the method it calls on the scene beneath when confirmed.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/core/types.h"

namespace velmora {

// The sixteen type words that screens open the overlay with.
inline constexpr std::array<const char*, 16> kWarningTypes = {
    "randomize",
    "mainmenu",
    "unlockteam_enoughmoney",
    "unlockteam_notenoughmoney",
    "unlockextra_enoughmoney",
    "unlockextra_notenoughmoney",
    "playmatch_notenoughmoney",
    "quitmatch",
    "quitimproveskillsGK",
    "googlePlayLogin",
    "googlePlayLoginNoConsent",
    "googlePlayNotConnected",
    "googlePlayConnected",
    "googlePlayTryingToInitialize",
    "ageVerificationInvalidDate",
    "ageVerificationDoubleCheckDate",
};
// Our own messages for a change that could not be stored, so nothing of it was kept: a slot
// save, a guest-team unlock, a coin exchange. A heading, two lines and the OK icon, which
// calls nothing.
inline constexpr const char* kSlotNotSavedWarning = "slotsave_notsaved";
inline constexpr const char* kUnlockTeamNotSavedWarning = "unlockteam_notsaved";
inline constexpr const char* kUnlockExtraNotSavedWarning = "unlockextra_notsaved";
inline constexpr std::array<const char*, 3> kNotSavedWarningTypes = {
    kSlotNotSavedWarning,
    kUnlockTeamNotSavedWarning,
    kUnlockExtraNotSavedWarning,
};
// Written by the cancel controls only; never opened.
inline constexpr const char* kWarningCancelled = "cancel";

// The inputs the texts read, copied from the globals (and the opening parameters) at opening.
struct WarningParams {
    std::string globalChallengeType;
    std::string global_unlockTeamName;
    int global_coinExchangeSelectedID = 0;  // 1..5
    std::vector<int> global_coinExchangeSilverValues{100, 250, 450, 700, 1000};
    std::vector<int> global_coinExchangeGoldValues{100, 200, 300, 400, 500};
    quitMatchRecord global_quitMatchArray;
    std::string global_Errorcode;
    std::string day, month, year;  // "ageVerificationDoubleCheckDate" only
};

struct WarningLine {
    std::string text;                     // empty: the line is hidden
    std::optional<engine::Color> colour;  // none: Colour12
};

enum class WarningRole { Cancel, Confirm };

enum class WarningPlace {
    IconLeft,    // the action icon, 50 left of the centre line
    IconRight,   // the cancel icon, 50 right of it
    IconCentre,  // the OK icon alone
    TextCancel,  // the cancel text button's place
    TextConfirm  // the confirm text button's place
};

struct WarningControl {
    WarningRole role;
    WarningPlace place;
    std::string label;  // text buttons
    std::string image;  // icons; pressed look adds "_over" before ".png"
    std::string pressedImage;
    bool flagged = false;  // acts only if the press began on it
    bool isIcon() const { return !image.empty(); }
};

struct WarningContent {
    bool known = false;   // false for a word no screen opens; it still gets an OK to close it
    bool dimmed = false;  // the paused game shows through a dim layer instead of the body band
    std::string heading;
    std::array<WarningLine, 3> lines;
    std::vector<WarningControl> controls;
    std::string callback;       // scene method called on confirm; empty calls nothing
    bool thenMainMenu = false;  // after the call-back the overlay itself changes to `menu`
};

inline constexpr engine::Color kWarningDarkYellow{0.7f, 0.7f, 0.0f};
inline constexpr engine::Color kWarningGrey{0.7f, 0.7f, 0.7f};

WarningContent warningContent(const std::string& type, const WarningParams& params);

// The inputs as the globals hold them at this moment, with the date parameters of the opening.
WarningParams warningParamsFrom(const Globals& g, const std::string& day = {}, const std::string& month = {},
                                const std::string& year = {});

// "Home   3  :  2   Away", extra-time goals counted in.
std::string quitMatchResultLine(const quitMatchRecord& scores);
// "7 March, 2005".
std::string birthDateLine(const std::string& day, const std::string& month, const std::string& year);

}  // namespace velmora
