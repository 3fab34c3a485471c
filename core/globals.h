#pragma once
// The game's shared state: every global that screens share, under the game's own name, with
// its start value. One Globals lives in the Game; tests build a fresh one per test.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/render/renderer.h"
#include "engine/storage/storage.h"

namespace engine {
class DisplayObject;
}

namespace velmora {

// One team of the team table. Kit colours hold the colour value; two kits match when their
// components match, so a colour read back from a saved slot still counts as the named colour.
struct teamRecord {
    int ID = 0;
    std::string name, shortName, shortName2, flag;
    int level = 1;  // 1 weakest .. 6 strongest
    bool computer = true;
    engine::Color colour1, colour2, colour3, colour4, colour5;
    // Table counters.
    int M = 0, W = 0, D = 0, L = 0, Gf = 0, Ga = 0, Gd = 0, P = 0;
    int position = 0, prevPosition = 0, managerPosition = 0, prevManagerPosition = 0, aimedPosition = 0;
    int managerPoint = 0, managerPointPerformance = 0, managerPointPosition = 0;
    // Carried through saves, read by nothing.
    int cupPosition = 0, modifiedLevel = 0, moral = 0;
    engine::Json furtherData = engine::Json::object();
};

// A team snapshot as a save slot holds it: all 32 fields, colours as [r, g, b].
engine::Json teamRecordToJson(const teamRecord& team);
// Nothing when a field is missing or of the wrong type.
std::optional<teamRecord> teamRecordFromJson(const engine::Json& value);

// One match of a cup or league, keyed by match ID in globalMatchResults.
struct matchRecord {
    int homeTeamID = 0, awayTeamID = 0;
    int homeTeam90minScore = 0, awayTeam90minScore = 0;
    int homeTeamExtraTimeScore = 0, awayTeamExtraTimeScore = 0;
    int homeTeamPenaltyScore = 0, awayTeamPenaltyScore = 0;
    int winner = 0;  // shoot-out winner: 1 home, 2 away
    bool matchIsFinished = false;
};

// What quitting a match would give, for the question of the message overlay.
struct quitMatchRecord {
    std::string homeTeamName, awayTeamName;
    int homeTeamScore = 0, awayTeamScore = 0;
    int homeTeamExtraTimeScore = 0, awayTeamExtraTimeScore = 0;
};

// The one set of options passed with every scene change.
struct TransitionOptions {
    std::string effect = "crossFade";
    int time = 300;  // ms
};

struct CupSettings {
    int teams = 16;  // 8, 16 or 32
    bool groupStage = true;
    bool extras = true;
    std::string pitch = "grass";  // "grass" or "plastic"
};

struct LeagueSettings {
    int teams = 8;                      // 4, 8 or 16
    std::string roundRobin = "single";  // "single" or "double"
    bool extras = true;
    std::string pitch = "grass";
};

struct FriendlySettings {
    bool extraTime = false;
    bool penalty = false;
    bool extras = true;
    std::string pitch = "grass";
};

// The event settings of each mode, remembered for the run only.
struct MenuSettings {
    CupSettings cupSettings;
    LeagueSettings leagueSettings;
    FriendlySettings friendlySettings;
};

// The games-service preferences, the in-memory copy of "gpgsData.json".
struct GpgsData {
    std::string userPref = "logged out";
    bool firstTime = true;
    bool firstCheck = true;
    bool consent = false;
    friend bool operator==(const GpgsData&, const GpgsData&) = default;
};

// The globals are gathered into the slices that rules take, so a rule declares what it reads
// while every global keeps its own name on Globals (`g.globalMatchID` reads as it always did)
// and a screen passes its globals where a slice is asked for.

// The team table.
struct TeamTable {
    std::map<int, teamRecord> globalTeamsData;  // by team ID 1..83
};

// An event's line-up over the team table, and what team selection keeps while it builds it.
struct EventLineUp : TeamTable {
    int globalNumberOfTeams = 0;
    std::map<int, int> globalTeamArray;                 // line-up slot -> team ID, 0 empty
    std::map<int, std::string> globalPlayerDifficulty;  // slot -> "EASY", "MEDIUM", "HARD", "EXPERT"
    int globalNumberOfAvailableTeams = 72;
    std::map<int, bool> globalTeamSelected;                          // by picker row
    int globalNumberOfSelectedTeams = 0;                             // filled slots of the line-up
    std::map<int, bool> global_previousTeamsCPUPlayerSettingsArray;  // by line-up slot
    std::map<int, std::string> global_previousDifficultyLevels;      // by line-up slot
};

// An event (a friendly, a cup or a league) as its rules read and change it. The last match's
// result is not in it: a rule that books or draws one takes it as a MatchResult.
struct EventState : EventLineUp {
    std::string globalChallengeType;  // "friendly", "league", "cup", "improveskillsGK"
    bool global_worldCup = false;

    // The format, mirrored from globalMenuSettings by the setup screen.
    bool globalGroupStage = false;
    std::string globalRoundRobin = "single";
    bool globalExtras = false;
    std::string globalPitch = "grass";
    bool globalIsThereExtraTime = false;
    bool globalIsTherePenaltyShootout = false;

    // The hand-over into the match; player 1 is the home side.
    int globalHomeTeam = 0, globalAwayTeam = 0;
    bool globalIsAgainstCPU = false;
    bool globalSwappedPair = false;

    // Records and progress.
    std::map<int, matchRecord> globalMatchResults;  // by match ID
    int globalCupRound = 0;
    int globalLeagueRound = 1;
    int globalMatchID = 0;
    int globalMatchesPlayedInTheRound = 0;
    std::array<int, 8> globalMatchesPlayedInTheGroupArray{};  // index g - 1 holds group g
    int globalMatchesPlayedInTheCup = 0;
    int globalTotalNumberOfCupMatches = 0;
    int globalNumberOfEventRounds = 0;
    bool globalCupStartVar = false;
    int globalWinnerID = 0;
    // Index g - 1 holds group g: group position 1..4 -> team ID, only the positions present.
    std::array<std::map<int, int>, 8> orderOfTeamsArray{};
    int globalCurrentFixtureRound = 1;
    int globalFixtureRoundToSee = 0;
    // A loaded event waits for its screen to resume it.
    bool global_continueCupWithLoadedData = false;
    bool global_continueLeagueWithLoadedData = false;
};

// The named kit colours.
struct KitColours {
    engine::Color cWHITE, cGREEN, cDGREEN, cRED, cDRED, cBLUE, cDBLUE, cEMPTY;

    // The named kit colour with these components ("cRED", ...), or empty for any other colour.
    std::string kitColourName(const engine::Color& colour) const;
    // The named kit colour itself, or null for an unknown name.
    const engine::Color* kitColour(const std::string& name) const;
};

// The two coin counts and the coin file's image.
struct Coins {
    int global_SilverCoins = 0;
    int global_GoldCoins = 0;
    engine::Json global_SavedDataMiscArray;  // null until the coin file is read or written
};

// The guest teams and what unlocks them: their unlock state, order and gold prices, the image
// of "data_base.json", and the coin exchange's offers, over the coins that pay for both.
struct GuestTeams : Coins {
    int global_numberOfGuestTeams = 18;
    int global_numberOfGuestTeamsUnlocked = 18;
    // Lists by guest order position: index p - 1 holds position p (1..18).
    std::vector<int> global_guestTeamsArray;  // 0 not offered, 1 offered for gold, 2 unlocked
    std::vector<int> global_guestTeamsAlphabeticalAndStrengthOrder;
    std::vector<int> global_guestTeamGoldenCoinPrice;
    engine::Json global_SavedDataBaseArray;  // null until the save loader sets it
    // Lists by coin-exchange offer: index k - 1 holds offer k (1..5).
    std::vector<int> global_coinExchangeSilverValues;
    std::vector<int> global_coinExchangeGoldValues;
};

// The online gates: the age check's eligibility and the games service's consent and start.
struct OnlineGates {
    bool global_isEligible = false;
    std::string global_Errorcode;
    GpgsData gpgsData;
    bool global_gpgsInitHasBeenDone = false;
};

// The tuning the match's rules change while it runs: the sticks' force dividers, the ball's
// speeds (normal, powerstick, the cap), the computer's divider and the shoot-out's side kick.
struct MatchTuning {
    double global_p1_forceDivider = 15;
    double global_p2_forceDivider = 15;
    double global_BallBaseSpeed = 200;
    double global_BallBaseSpeedNormal = 200;
    double global_BallBaseSpeedPowerstick = 300;
    double global_BallAllowedOverSpeed = 200;
    double global_CPUSpeedDivider = 200;
    double global_CPUSpeedDividerBaseStored = 200;
    // Side-kick force of the penalty shoot-out (x across, y along the pitch); set by the pitch.
    double leftrightPenaltyPowerX = 24, leftrightPenaltyPowerY = 40;
};

struct Globals : EventState, KitColours, GuestTeams, OnlineGates, MatchTuning {
    // Start values only; start-up fills the team table (loadTeamsTable) and the save images.
    explicit Globals(const engine::ContentSize& content = {});
    // Every global back to its start value, the layout numbers taken from the content area.
    // The team table is left empty.
    void resetToStartValues(const engine::ContentSize& content);

    // Layout numbers, in content units.
    float centreX = 160, centreY = 240, width = 320, height = 480;
    float global_extraVerticalPixels = 0;    // height less 480, never below 0
    float global_extraHorizontalPixels = 0;  // width less 320
    float global_headerPixelSize = 62;
    float global_footerPixelSize = 14;
    int global_overlay_timer = 0;  // ms; 0 opens and closes overlays at once
    // Scroll positions: the scroll models work in double.
    double global_MenuPosition = 537.5;
    double global_NationsSelectionVertPosition = 0;
    float global_coinsBlockTextSize = 14;
    float global_coinsBlockCoinDiameter = 14;

    // Prices, extras and the unlocking screen's choice.
    int global_outdoorMatchPrice = 0;
    int global_indoorMatchPrice = 0;
    int global_numberOfAdditionalExtras = 5;
    int global_coinExchangeSelectedID = 0;
    int global_unlockTeamID = 0;
    std::string global_unlockTeamName;

    // Match tuning values.
    double global_Damping = 30;
    double global_SpeedMultiplier = 5;
    double global_Ball_LinearDamping = 0.3;
    double global_PlayerDensity = 0.5;

    // Overlay and save-slot state.
    std::string global_WarningType = "randomize";
    quitMatchRecord global_quitMatchArray;
    std::string global_DataSaveLoadType;
    int global_selectedSlotID = 0;
    std::string global_previousScreen;

    // Save images: whole files, written back whole after each change.
    engine::Json global_SavedDataTeamsArray = engine::Json::array();
    engine::Json global_SavedDataCupsArray = engine::Json::array();
    engine::Json global_SavedDataLeaguesArray = engine::Json::array();
    engine::Json global_SavedDataWorldCupsArray = engine::Json::array();
    engine::Json global_SavedDataImproveSkills = engine::Json::object();

    // Footers and sound.
    std::string global_footer_text_about;
    std::string global_footer_text;
    std::string global_buttonClickStart = "Hit_Hurt_ball_sound_own.mp3";

    // Start-up data: screen colours.
    engine::Color Colour1, Colour2, Colour3, Colour4, Colour6, Colour7, Colour8, Colour9, Colour11, Colour12,
        Colour13, Colour15, Colour16, Colour20, Colour21, Colour25, Colour26, ColourHighlight;
    std::string myFont2;
    float globalButtonTextSize = 16;
    std::string globalMainBackgroundImage;
    TransitionOptions transitionOptions;
    float vertPos1 = 0;
    float vertPos4 = 0;
    float blockRotation = 0;
    MenuSettings globalMenuSettings;
    bool menuItemHasJustBeenSelected = false;

    // The cup's group tables as drawn, the sound switch and the training's level.
    std::map<int, std::weak_ptr<engine::DisplayObject>> cupGroupsTable;  // by group
    bool globalIsVolumeMuted = false;
    std::string globalImproveSkillsLevel = "easy";

    // The last match's result, played, simulated or resumed: player 1 is the home side. Only
    // storeMatchResult writes them and storedMatchResult reads them (core/match_result.h).
    int globalGoalPlayer1 = 0, globalGoalPlayer2 = 0;
    int globalGoalExtraTimePlayer1 = 0, globalGoalExtraTimePlayer2 = 0;
    int globalGoalPenaltyShootOutPlayer1 = 0, globalGoalPenaltyShootOutPlayer2 = 0;
    int globalPenaltyWinner = 0;

private:
    struct Blank {};
    explicit Globals(Blank) {}
};

}  // namespace velmora
