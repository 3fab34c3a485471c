/*
 * Runs the screen of a league in progress: it builds three displays once, then redraws them from
 * what the league rules return. The records live in the globals `g`, and the displays read them
 * again at each refresh. A booking arrives either from a press of PLAY NEXT MATCH that was
 * simulated on the spot, or in `show` after the match scene has played one; `shownMatchID_` keeps
 * the second kind from being taken in twice. The constructor must have filled `icons_` before
 * `create` hands it to the displays.
 */
#include "tournament/league.h"

#include <string>

#include "core/coinblock.h"
#include "core/match_result.h"
#include "core/scene_registry.h"
#include "core/slot_files.h"
#include "core/team_lookup.h"
#include "engine/core/log.h"
#include "tournament/league_schedule.h"
#include "tournament/resume.h"
#include "tournament/stored_result.h"
#include "tournament/striped_panel.h"

namespace velmora {

namespace {

constexpr float kDisplaysTop = 66;  // every panel's frame starts here, just under the coin band
constexpr float kResultBlockY = 318;
constexpr float kViewRowY = 362, kCommandRowY = 426, kButtonSpacing = 95;
constexpr float kButtonWidth = 75, kButtonHeight = 60;
constexpr float kArrowWidth = 60, kArrowHeight = 28, kArrowX = 118;
constexpr float kDimmed = 0.2f;

}  // namespace

league::league(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
    defineMethod("stopAnimationTimer", [this](const engine::SceneParams&) {
        // The handler is defined before `create` has built the chrome, so the title may still be
        // null here.
        if (chrome_.title) chrome_.title->pause();
    });
    // The module load: the league's fresh records and aims, and each team's control icon, from
    // the saved slot's snapshots while a loaded league waits to be resumed.
    createLeague(g);
    std::optional<EventSlot> slot;
    if (g.global_continueLeagueWithLoadedData)
        slot = readEventSlot(g.global_SavedDataLeaguesArray, EventKind::league, g.global_selectedSlotID);
    // The line-up counts from 1 and the saved list from 0, so line-up slot 1 reads saved entry 0.
    // A line-up slot with no entry gives id 0.
    for (int i = 1; i <= g.globalNumberOfTeams; ++i) {
        const int id = g.globalTeamArray.count(i) ? g.globalTeamArray.at(i) : 0;
        const auto at = static_cast<std::size_t>(i - 1);
        if (slot && at < slot->globalTeamsDataItems.size())
            icons_[id] = slot->globalTeamsDataItems[at].computer;
        else if (auto t = g.globalTeamsData.find(id); t != g.globalTeamsData.end())
            icons_[id] = t->second.computer;
    }
}

// `placeDisplays` and `showView` reach into the panels, arrows, displays and result block, so all
// of these must have been built before them.
void league::create(const engine::SceneParams&) {
    ChromeOptions options;
    options.title = "LEAGUE OF NATIONS";
    chrome_ = buildChrome(*this, game, view(), options);
    buildPanels();
    blocker_ = std::make_unique<TouchBlocker>(g, view());
    buildButtons();
    buildDisplays();
    placeDisplays();
    showView(View::table);
}

// The Did phase restores the volume and nothing else; the rest runs in the phase before it. A
// played match is taken in before the end check, so that the check runs on the league as it stands
// afterwards.
void league::show(engine::Phase phase, const engine::SceneParams&) {
    if (phase == engine::Phase::Did) {
        game.audio().setMasterVolume(1);
        return;
    }
    blocker_->setActive(true);
    chrome_.title->start();
    game.discardScene("play");
    // Once the league is over the button must keep the dimmed alpha that `enterLeagueOver` gave
    // it.
    if (!leagueOver_) play_->alpha = 1;
    roundOnView_ = g.globalLeagueRound;
    game.reseedFromClock();
    // A booking is taken in when no load is waiting, a match has been booked and `globalMatchID`
    // differs from the last one shown. Coming back with the same id skips it, so a result is not
    // booked on screen again.
    if (!g.global_continueLeagueWithLoadedData && leagueHasBookedMatch(g) &&
        g.globalMatchID != shownMatchID_) {
        if (auto booking = takeInPlayedLeagueMatch(g, storedMatchResult(g))) showBooking(*booking, false);
    }
    if (endOfLeagueCheck(g)) enterLeagueOver();
    chrome_.silver->refreshCoinValues();
    chrome_.gold->refreshCoinValues();
    if (g.global_continueLeagueWithLoadedData) resumeSavedEvent();
}

void league::hide(engine::Phase phase) {
    if (phase == engine::Phase::Will) blocker_->setActive(false);
}

// --- building

void league::buildPanels() {
    // Each panel's index is the value of its `View`, as `panel()` casts one to the other: 0 table,
    // 1 fixtures, 2 managers. The fixtures panel has a row for each match, so 16 teams need 8.
    const int n = g.globalNumberOfTeams;
    const LineSizes sizes = teamTableSizes(n);
    panels_[0] = view().insert(createTablePanel(g, n, sizes.line, kDisplayWidth));
    panels_[1] =
        view().insert(createTablePanel(g, n / 2, kFixtureLineSizes.line, kDisplayWidth, kFixturesTitleRoom));
    panels_[2] = view().insert(createTablePanel(g, n, sizes.line, kDisplayWidth));
}

std::shared_ptr<PressButton> league::addButton(const std::string& image, float w, float h, float x, float y,
                                               std::function<void()> action) {
    auto button = view().insert(imageButton(game, g, image, w, h, PressForm::Plain, std::move(action)));
    button->x = x;
    button->y = y;
    return button;
}

void league::buildButtons() {
    // Spare screen height is shared out: the buttons move down by two thirds of it, the displays
    // by one third in `placeDisplays`. With 30 spare units that is 20 and 10.
    const float cx = g.centreX, lower = 2 * g.global_extraVerticalPixels / 3;
    const float w = kButtonWidth, h = kButtonHeight;
    play_ = addButton("submenu_buttons_play next match", w, h, cx, kCommandRowY + lower,
                      [this] { playNextMatch(); });
    menu_ = addButton("submenu_buttons_main menu", w, h, cx + kButtonSpacing, kCommandRowY + lower,
                      [this] { mainMenu(); });
    fixturesButton_ = addButton("submenu_buttons_fixtures results", w, h, cx, kViewRowY + lower,
                                [this] { fixturesView(); });
    tableButton_ = addButton("submenu_buttons_league table", w, h, cx - kButtonSpacing, kViewRowY + lower,
                             [this] { tableView(); });
    managersButton_ = addButton("submenu_buttons_manager points", w, h, cx + kButtonSpacing,
                                kViewRowY + lower, [this] { managersView(); });
    // The arrows get their height in `placeDisplays`, since it depends on the title line of the
    // fixtures list, which is not built yet.
    back_ = addButton("penalty_buttons_left", kArrowWidth, kArrowHeight, cx - kArrowX, 0,
                      [this] { turnRound(-1); });
    forward_ = addButton("penalty_buttons_right", kArrowWidth, kArrowHeight, cx + kArrowX, 0,
                         [this] { turnRound(1); });
    save_ = addButton("submenu_buttons_save game", w, h, cx - kButtonSpacing, kCommandRowY + lower,
                      [this] { saveGame(); });
}

void league::buildDisplays() {
    table_ = view().insert(std::make_shared<LeagueTable>(g, icons_));
    fixtures_ = view().insert(std::make_shared<LeagueFixturesList>(g, icons_));
    managers_ = view().insert(std::make_shared<LeagueManagerTable>(g, icons_));
    resultBlock_ = view().insert(createResultBlock(*this, g, ResultBlockForm::league));
}

void league::placeDisplays() {
    const float upper = g.global_extraVerticalPixels / 3;
    const LineSizes sizes = teamTableSizes(g.globalNumberOfTeams);
    // A panel's frame starts half a line above its heading line, less its title room.
    const float tableY = kDisplaysTop - (sizes.line / 2 - 1) + upper;
    const float fixturesY = kDisplaysTop - (kFixtureLineSizes.line / 2 - kFixturesTitleRoom - 1) + upper;
    const engine::DisplayRef onTableLine[] = {table_, panels_[0], managers_, panels_[2]};
    for (const engine::DisplayRef& d : onTableLine) {
        d->x = g.centreX;
        d->y = tableY;
    }
    fixtures_->x = panels_[1]->x = g.centreX;
    fixtures_->y = panels_[1]->y = fixturesY;
    back_->y = forward_->y = fixturesY + fixtures_->titleY();
    resultBlock_->place(g.centreX, kResultBlockY + upper);
}

// --- views

void league::showView(View v) {
    view_ = v;
    table_->isVisible = panels_[0]->isVisible = v == View::table;
    fixtures_->isVisible = panels_[1]->isVisible = v == View::fixtures;
    managers_->isVisible = panels_[2]->isVisible = v == View::managers;
    back_->isVisible = forward_->isVisible = v == View::fixtures;
    // In the fixtures view `roundOnView_` counts from 0 while `globalLeagueRound` and `refresh`
    // count from 1, so round 3 is stored as 2. Opening the view starts again at the current round,
    // whichever round the arrows had reached.
    switch (v) {
        case View::table:
            roundOnView_ = g.globalLeagueRound;
            break;
        case View::fixtures:
            fixtures_->refresh(g.globalLeagueRound);
            roundOnView_ = g.globalLeagueRound - 1;
            break;
        case View::managers:
            roundOnView_ = 0;
            break;
    }
}

void league::tableView() {
    showView(View::table);
    refreshResultBlockVisibility();
}

void league::fixturesView() {
    showView(View::fixtures);
    refreshResultBlockVisibility();
}

void league::managersView() {
    showView(View::managers);
    refreshResultBlockVisibility();
}

// Steps through the rounds and wraps at both ends. The remainder of a negative number is negative
// in C++, hence the second addition: with 6 rounds, a step back from 0 gives -1, then 5, and round
// 6 is drawn; a step on from 5 gives 0 and round 1.
void league::turnRound(int step) {
    const int rounds = g.globalNumberOfEventRounds;
    // With no rounds the remainder would divide by zero.
    if (rounds <= 0) return;
    roundOnView_ = ((roundOnView_ + step) % rounds + rounds) % rounds;
    fixtures_->refresh(roundOnView_ + 1);
}

void league::refreshResultBlockVisibility() {
    resultBlock_->refreshResultBlockVisibility();
}

// --- matches

void league::playNextMatch() {
    if (leagueOver_) return;
    const LeagueDispatch d = withStoredMatchResult(g, [&](MatchResult& lastResult) {
        return playNextLeagueMatch(g, lastResult, g.global_SilverCoins,
                                   {g.global_outdoorMatchPrice, g.global_indoorMatchPrice},
                                   drawsFrom(game.rng()));
    });
    switch (d.kind) {
        case DispatchKind::none:
            break;
        case DispatchKind::notEnoughMoney:
            g.global_WarningType = "playmatch_notenoughmoney";
            game.openOverlay("warning", g.global_overlay_timer);
            break;
        case DispatchKind::play:
            chrome_.silver->refreshCoinValues();
            chrome_.gold->refreshCoinValues();
            game.changeScene("play");
            break;
        case DispatchKind::simulated:
            if (d.booking) showBooking(*d.booking, true);
            break;
    }
}

// A simulated match leaves the current view open and moves the fixtures list to the booked round;
// a match from the match scene brings the table to the front. Storing `nextMatchID` marks the
// booking as shown for the test in `show`.
void league::showBooking(const LeagueBooking& b, bool simulated) {
    shownMatchID_ = b.nextMatchID;
    showLastResult(b.homeTeam, b.awayTeam, b.homeGoals, b.awayGoals);
    if (simulated) {
        // Turns a round counted from 1 into the index `turnRound` works on: after a booking in
        // round 3 the index is 2, and the forward arrow draws round 4 if there is one.
        roundOnView_ = b.bookedRound - 1;
        // A played match needs no test here because `show` runs `endOfLeagueCheck` right after
        // this call.
        if (b.leagueOver) enterLeagueOver();
        fixtures_->refresh(b.bookedRound);
        table_->refresh(b.table);
    } else {
        table_->refresh(b.table);
        showView(View::table);
    }
    if (b.managers) showManagers(*b.managers);
}

void league::showManagers(const ManagerTableRefresh& refresh) {
    // Pos and Dif stay dashes until a round has been scored.
    managers_->refresh(refresh, g.globalLeagueRound > 1);
}

// Nothing in this scene sets `leagueOver_` back, so the state lasts as long as the scene object;
// calling this again changes nothing more.
void league::enterLeagueOver() {
    leagueOver_ = true;
    play_->alpha = kDimmed;
    play_->isEnabled = false;
}

void league::saveGame() {
    g.global_DataSaveLoadType = "leagueSave";
    game.openOverlay("data_save_load", g.global_overlay_timer);
}

void league::mainMenu() {
    g.global_WarningType = "mainmenu";
    game.openOverlay("warning", g.global_overlay_timer);
}

void league::resumeSavedEvent() {
    const auto slot =
        readEventSlot(g.global_SavedDataLeaguesArray, EventKind::league, g.global_selectedSlotID);
    if (!slot) {
        // The load never offers a slot that fails its checks; should one get here, the league
        // stays the fresh one the screen was built for.
        engine::log(engine::LogLevel::Warning, "league slot ", g.global_selectedSlotID,
                    " cannot be resumed; a new league is shown");
        g.global_continueLeagueWithLoadedData = false;
        return;
    }
    // The resume comes before the refreshes, as the table and manager displays read the team
    // records from `g` while they redraw.
    const LeagueResume r = withStoredMatchResult(
        g, [&](MatchResult& lastResult) { return resumeLeague(g, lastResult, *slot, g); });
    if (r.leagueOver) enterLeagueOver();
    table_->refresh(r.table);
    showManagers(r.managers);
    if (r.showsLastMatch) {
        const MatchResult last = storedMatchResult(g);
        showLastResult(g.globalHomeTeam, g.globalAwayTeam, last.goals1, last.goals2);
    } else {
        resultBlock_->isVisible = false;
    }
    // Marks the resumed state as shown, so that the next `show` takes in a match only if the id
    // has changed since.
    shownMatchID_ = g.globalMatchID;
}

void league::showLastResult(int homeTeam, int awayTeam, int homeGoals, int awayGoals) {
    auto name = [this](int id) { return teamOrBlank(g, id).shortName2; };
    resultBlock_->refreshLastMatchPlayedResult(name(homeTeam), name(awayTeam), homeGoals, awayGoals);
}

namespace {
static RegisterScene<league> registered("league");
}  // namespace

}  // namespace velmora
