/*
 * Turns a type word into everything the message overlay displays, as plain data with no drawing or
 * input handling. The inputs are first copied out of the globals into a parameter struct, so the
 * text building reads that copy and never the globals themselves. The main function tries the "not
 * saved" messages, then compares the word with each remaining type, and fills in heading, lines,
 * controls and the name of a method to call. Small builders make the controls, so role, place and
 * pressed image stay consistent between messages. Nothing here keeps state between calls.
 */
#include "core/warning_texts.h"

#include <utility>

namespace velmora {

namespace {

const char* kWarningHeading = "W A R N I N G !";
const char* kConfirmationHeading = "C O N F I R M A T I O N";
const char* kInformationHeading = "I N F O R M A T I O N";

// Cuts the last four characters, so the name must end in a four-character extension such as
// ".png": "submenu_buttons_OK.png" becomes "submenu_buttons_OK_over.png".
std::string overImage(const std::string& image) {
    return image.substr(0, image.size() - 4) + "_over.png";
}

// The label stays empty and the image is filled, which is what makes isIcon() true for the result.
WarningControl icon(WarningRole role, WarningPlace place, const std::string& image, bool flagged = false) {
    return WarningControl{role, place, "", image, overImage(image), flagged};
}

WarningControl cancelIcon() {
    return icon(WarningRole::Cancel, WarningPlace::IconRight, "submenu_buttons_cancel.png");
}

WarningControl actionIcon(const std::string& image, bool flagged = false) {
    return icon(WarningRole::Confirm, WarningPlace::IconLeft, image, flagged);
}

// Its role is Confirm, yet the messages that use it leave `callback` empty, so pressing it has no
// scene method to call. Setting a callback on such a message would make OK trigger it.
WarningControl okIcon() {
    return icon(WarningRole::Confirm, WarningPlace::IconCentre, "submenu_buttons_OK.png");
}

// The place follows from the role, so a Cancel and a Confirm button in one message never share a
// spot. The empty image marks it as a text button.
WarningControl textButton(WarningRole role, const std::string& label) {
    auto place = role == WarningRole::Cancel ? WarningPlace::TextCancel : WarningPlace::TextConfirm;
    return WarningControl{role, place, label, "", "", false};
}

// A text "OK" closes as a cancel, so the opener reads "cancel" afterwards.
WarningControl okText() {
    return textButton(WarningRole::Cancel, "OK");
}

// Offers are numbered from 1 while the vector counts from 0: with the default silver values, id 3
// reads index 2 and gives 450. An id of 0, or 6 with five values, gives 0 instead of reading
// outside the vector.
int offerValue(const std::vector<int>& values, int id) {
    if (id < 1 || id > static_cast<int>(values.size())) return 0;
    return values[static_cast<std::size_t>(id - 1)];
}

// Writes the texts and leaves the colours alone. A message with two lines gets an empty third one,
// which hides it.
void setLines(WarningContent& c, std::string l1, std::string l2, std::string l3 = {}) {
    c.lines[0].text = std::move(l1);
    c.lines[1].text = std::move(l2);
    c.lines[2].text = std::move(l3);
}

// The messages of kNotSavedWarningTypes; false for any other type.
bool notSavedContent(const std::string& type, WarningContent& c) {
    std::string first;
    if (type == kSlotNotSavedWarning) {
        first = "The slot could not be saved!";
    } else if (type == kUnlockTeamNotSavedWarning) {
        first = "The team could not be unlocked!";
    } else if (type == kUnlockExtraNotSavedWarning) {
        first = "The coins could not be exchanged!";
    } else {
        // Returns before `c` is touched, so the caller can go on filling the same content for
        // another type.
        return false;
    }
    c.heading = kWarningHeading;
    setLines(c, first,
             type == kSlotNotSavedWarning ? "It keeps what it held before." : "No gold coins were taken.");
    c.controls = {okIcon()};
    return true;
}

}  // namespace

// Regular and extra-time goals are added per side: 2 + 1 at home against 2 + 0 away shows 3 : 2.
std::string quitMatchResultLine(const quitMatchRecord& s) {
    return s.homeTeamName + "   " + std::to_string(s.homeTeamScore + s.homeTeamExtraTimeScore) + "  :  " +
           std::to_string(s.awayTeamScore + s.awayTeamExtraTimeScore) + "   " + s.awayTeamName;
}

// The date parts come from the arguments, since they are not read from the globals; other messages
// can leave them empty.
WarningParams warningParamsFrom(const Globals& g, const std::string& day, const std::string& month,
                                const std::string& year) {
    WarningParams p;
    p.globalChallengeType = g.globalChallengeType;
    p.global_unlockTeamName = g.global_unlockTeamName;
    p.global_coinExchangeSelectedID = g.global_coinExchangeSelectedID;
    p.global_coinExchangeSilverValues = g.global_coinExchangeSilverValues;
    p.global_coinExchangeGoldValues = g.global_coinExchangeGoldValues;
    p.global_quitMatchArray = g.global_quitMatchArray;
    p.global_Errorcode = g.global_Errorcode;
    p.day = day;
    p.month = month;
    p.year = year;
    return p;
}

// The parts are joined as given, without checking or padding: a day of "07" stays "07".
std::string birthDateLine(const std::string& day, const std::string& month, const std::string& year) {
    return day + " " + month + ", " + year;
}

// The word must match exactly, including case. `known` starts out true and is cleared in the final
// branch alone, so a new type needs its own branch before that one.
WarningContent warningContent(const std::string& type, const WarningParams& p) {
    WarningContent c;
    c.known = true;
    if (notSavedContent(type, c)) return c;
    if (type == "randomize") {
        c.heading = kWarningHeading;
        setLines(c, "All teams will be changed!", "Do you really want to randomize?");
        c.controls = {cancelIcon(), actionIcon("submenu_buttons_random teams.png")};
        c.callback = "randomizeTeams";
    } else if (type == "mainmenu") {
        c.heading = kWarningHeading;
        // Stays empty for a challenge type other than "cup" or "league", which hides the first
        // line and leaves just the question.
        std::string first;
        if (p.globalChallengeType == "cup") first = "All unsaved CUP data will be lost!";
        if (p.globalChallengeType == "league") first = "All unsaved LEAGUE data will be lost!";
        setLines(c, first, "Do you really want to quit?");
        c.controls = {cancelIcon(), actionIcon("submenu_buttons_main menu.png")};
        c.callback = "stopAnimationTimer";
        // This is the one message that sets the flag; the others leave any scene change to the
        // method they call.
        c.thenMainMenu = true;
    } else if (type == "unlockteam_enoughmoney") {
        c.heading = kConfirmationHeading;
        setLines(c, "Do you really want to unlock", p.global_unlockTeamName + "?");
        c.lines[1].colour = kWarningDarkYellow;
        c.controls = {cancelIcon(), actionIcon("submenu_buttons_unlock_team.png")};
        c.callback = "newTeamUnlocked";
    } else if (type == "unlockteam_notenoughmoney") {
        c.heading = kWarningHeading;
        setLines(c, "Not enough gold coins!", "Play more CUP or LEAGUE matches",
                 "to collect more gold coins...");
        c.controls = {okIcon()};
    } else if (type == "unlockextra_enoughmoney") {
        c.heading = kConfirmationHeading;
        // With the default values, id 2 reads "250 silver coins" and "for 200 gold coins?". An id
        // out of range still gives a complete question, with 0 in both amounts.
        const int id = p.global_coinExchangeSelectedID;
        setLines(c, "Do you really want to buy",
                 std::to_string(offerValue(p.global_coinExchangeSilverValues, id)) + " silver coins",
                 "for " + std::to_string(offerValue(p.global_coinExchangeGoldValues, id)) + " gold coins?");
        c.lines[1].colour = kWarningGrey;
        c.lines[2].colour = kWarningDarkYellow;
        c.controls = {cancelIcon(), actionIcon("submenu_buttons_buy_coins.png")};
        c.callback = "newExtraUnlocked";
    } else if (type == "unlockextra_notenoughmoney") {
        c.heading = kWarningHeading;
        setLines(c, "Not enough gold coins!", "Play free CUP or LEAGUE matches",
                 "or watch videos to collect gold coins...");
        c.controls = {okIcon()};
    } else if (type == "playmatch_notenoughmoney") {
        c.heading = kWarningHeading;
        setLines(c, "Not enough silver coins!", "Watch videos or exchange gold coins",
                 "to earn or get more silver coins...");
        c.controls = {okIcon()};
    } else if (type == "quitmatch") {
        c.heading = kWarningHeading;
        c.dimmed = true;
        // A friendly shows no result, so its question sits on the second line; every other
        // challenge type, even an empty one, puts the result there and moves the question to the
        // third.
        if (p.globalChallengeType == "friendly") {
            setLines(c, "", "Do you really want to quit?");
        } else {
            setLines(c, "If you QUIT now, the result will be: ", quitMatchResultLine(p.global_quitMatchArray),
                     "Do you really want to quit?");
        }
        // The flag is set on the quit icon and not on cancel, so a press that began elsewhere
        // cannot end the match.
        c.controls = {cancelIcon(), actionIcon("submenu_buttons_QUIT.png", true)};
        c.callback = "quitMatchButtonPressed";
    } else if (type == "quitimproveskillsGK") {
        c.heading = kWarningHeading;
        c.dimmed = true;
        setLines(c, "If you QUIT now,", "your current results will be lost.", "Do you really want to quit?");
        c.controls = {cancelIcon(), actionIcon("submenu_buttons_QUIT.png", true)};
        // The same method name as for quitting a match, so the scene beneath has to offer it in
        // both cases.
        c.callback = "quitMatchButtonPressed";
    } else if (type == "googlePlayLogin") {
        c.heading = kConfirmationHeading;
        setLines(c, "Do you really want to", "LOG IN with Google Play?");
        c.controls = {textButton(WarningRole::Cancel, "CANCEL"), textButton(WarningRole::Confirm, "LOG IN")};
        c.callback = "googlePlayLogin";
    } else if (type == "googlePlayLoginNoConsent") {
        c.heading = kWarningHeading;
        setLines(c, "You need to give your CONSENT", "to use Google Play functions");
        c.controls = {textButton(WarningRole::Cancel, "CANCEL"),
                      textButton(WarningRole::Confirm, "SHOW CONSENT SCREEN")};
        c.callback = "googlePlayConsent";
    } else if (type == "googlePlayNotConnected") {
        c.heading = kWarningHeading;
        setLines(c, "You are NOT connected to Google Play", "Try to LOG IN first in the MAIN MENU!");
        c.controls = {okText()};
    } else if (type == "googlePlayConnected") {
        c.heading = kInformationHeading;
        setLines(c, "Google Play is connected", "Consent can be changed under ABOUT");
        c.controls = {okText()};
    } else if (type == "googlePlayTryingToInitialize") {
        c.heading = kInformationHeading;
        setLines(c, "Trying to start up", "Google Play services...");
        c.controls = {okText()};
    } else if (type == "ageVerificationInvalidDate") {
        c.heading = kWarningHeading;
        // The error text is shown as it stands; when it is empty the third line is hidden.
        setLines(c, "The set birthdate is invalid.",
                 "Please, correct the following error:", p.global_Errorcode);
        c.controls = {okText()};
    } else if (type == "ageVerificationDoubleCheckDate") {
        c.heading = kConfirmationHeading;
        setLines(c, "Please, double check the date.", "Is your birthday the following?",
                 birthDateLine(p.day, p.month, p.year));
        // Cancel is the way back to editing the date, so the callback belongs to the "YES" button
        // alone.
        c.controls = {textButton(WarningRole::Cancel, "NO, GO BACK TO MODIFY"),
                      textButton(WarningRole::Confirm, "YES, IT IS OK")};
        c.callback = "enteredDateIsValidAndDoubleChecked";
    } else {
        // No screen opens any other word; an OK that calls nothing keeps the player from being stuck.
        c.known = false;
        c.controls = {okText()};
    }
    return c;
}

}  // namespace velmora
