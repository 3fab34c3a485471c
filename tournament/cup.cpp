// The scene `cup`: its lifecycle, the four views and their page arrows, PLAY NEXT MATCH, the
// booking of a handed-back result at the show, the save and main-menu controls and the resume
// of a saved cup. The displays are cup_group_tables, cup_knockout_chart, cup_fixtures_list,
// cup_manager_list and result_block; the flags and icons they place come from cup_pools.

#include "tournament/cup.h"

#include <cmath>

#include "core/coinblock.h"
#include "core/draw_source.h"
#include "core/match_result.h"
#include "core/scene_registry.h"
#include "core/slot_files.h"
#include "tournament/cup_plan.h"
#include "tournament/resume.h"
#include "tournament/stored_result.h"

namespace velmora {

namespace {

// Builds every display of the cup once, hidden, and then switches between them as views. A match
// result reaches the screen by one of two ways: a played match is booked at the next show, a
// simulated one at once, and both go through takeBooking. The views share one pool of flags and
// icons, so each switch parks them before the new view places its own. currentFixturesPage_ counts
// from 1, while fixturesPageOnView_ and groupPage_ count from 0.
RegisterScene<cup> registered("cup");

// Layout on a 320 by 480 screen; tables and lists move down by a third of the extra height,
// the two button rows by two thirds.
constexpr float kGroupHeadingY = 78, kUpperTableY = 88, kLowerTableY = 185;
constexpr float kChartY = 205;
constexpr float kFixturesY = 86;
constexpr float kManagersY = 66, kManagersLeft = 8, kSliderRight = 146;
constexpr float kBlockY = 330;
constexpr float kViewRowY = 377, kCommandRowY = 437;
constexpr float kButtonW = 75, kButtonH = 60, kArrowW = 60, kArrowH = 28;
constexpr float kGroupArrowX = 115, kFixturesArrowX = 120;
constexpr float kBannerGap = 8;
constexpr float kDimmed = 0.2f;

}  // namespace

cup::cup(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
    defineMethod("stopAnimationTimer", [this](const engine::SceneParams&) {
        // The method can be called by name before create has built the chrome, hence the check for
        // a title.
        if (chrome_.title) chrome_.title->pause();
    });
}

std::shared_ptr<PressButton> cup::addButton(const std::string& image, float w, float h, float x, float y,
                                            std::function<void()> action) {
    auto button = view().insert(imageButton(game, g, image, w, h, PressForm::Plain, std::move(action)));
    button->x = x;
    button->y = y;
    // Every button made here also reports its touch phases to stopGlide, so pressing one stops a
    // manager list that is still gliding.
    button->onPhase = [this](const engine::ButtonEvent& e) { stopGlide(e); };
    return button;
}

void cup::create(const engine::SceneParams&) {
    const float upper = g.global_extraVerticalPixels / 3;

    // The chrome, its title strip and the coin blocks.
    ChromeOptions options;
    options.title = g.global_worldCup ? "WORLD CUP" : "EUROPEAN CUP";
    chrome_ = buildChrome(*this, game, view(), options);

    // The cup itself: records, group order, plan, manager order, aims, round.
    const CupStart start = createCup(g);
    // Kept here because each later redraw of the manager list needs the order again.
    managerOrder_ = start.managerOrder;
    labels_ = start.knockoutAims;

    // The tables, the chart and the lists with their panels, behind the controls.
    upperTable_ = view().insert(std::make_shared<GroupTable>(g));
    upperTable_->x = g.centreX;
    upperTable_->y = kUpperTableY + upper;
    lowerTable_ = view().insert(std::make_shared<GroupTable>(g));
    lowerTable_->x = g.centreX;
    lowerTable_->y = kLowerTableY + upper;
    chart_ = view().insert(std::make_shared<KnockoutChart>(g));
    chart_->x = g.centreX;
    chart_->y = kChartY + upper;
    fixtures_ = view().insert(std::make_shared<FixturesList>(g));
    fixtures_->x = g.centreX;
    fixtures_->y = kFixturesY + upper;
    managers_ = view().insert(std::make_shared<ManagerPointsList>(g));
    // The list of more than 16 teams moves 8 units left to make room for the slider at its right.
    managers_->x = g.globalNumberOfTeams > 16 ? g.centreX - kManagersLeft : g.centreX;
    managers_->y = kManagersY + upper;

    // The touch blocker, whose swipes also scroll the 32-team manager list; the controls over it.
    blocker_ = std::make_unique<TouchBlocker>(g, view());
    blocker_->passOn = [this](const engine::TouchEvent& e) { onSwipe(e); };
    buildButtons();
    groupHeading_ = view().insert(std::make_shared<engine::Text>("", g.myFont2, 15, g.Colour16));
    groupHeading_->x = g.centreX;
    groupHeading_->y = kGroupHeadingY + upper;
    groupHeading_->isVisible = false;
    winner_ = view().insert(std::make_shared<CupWinnerDisplay>(g));
    block_ = view().insert(createResultBlock(*this, g, ResultBlockForm::cup));
    block_->place(g.centreX, kBlockY + upper);

    // The flags and icons, above the tables and lists, all parked.
    poolLayer_ = view().insert(std::make_shared<engine::Group>());
    pools_ = std::make_unique<CupPools>(g, *poolLayer_);

    // The manager list shows the group aims, or the first round's knockout aims.
    if (g.globalGroupStage) {
        managers_->setUpBaseAimsForGroupTeams();
    } else if (labels_) {
        managers_->refreshAims(labels_->current, labels_->next);
    }
    managers_->showItems(managerOrder_, 0);

    // Group pages.
    groupPages_ = std::max(1, g.globalNumberOfTeams / 8);

    // The side slider of the 32-team list, hidden until the managers view.
    slider_ = view().insert(std::make_shared<ListSlider>(scroll_));
    slider_->x = g.centreX + kSliderRight;
    slider_->y = managers_->y + managers_->panel().rowY(0) + managers_->size().pitch * 8;
    slider_->isVisible = false;

    hideAllViews();
}

void cup::buildButtons() {
    // With 90 extra pixels the button rows move down 60 and the group arrows 30, so the arrows
    // stay level with the group heading.
    const float lower = 2 * g.global_extraVerticalPixels / 3;
    const float upper = g.global_extraVerticalPixels / 3;
    const float cx = g.centreX;
    save_ = addButton("submenu_buttons_save game", kButtonW, kButtonH, cx - 100, kCommandRowY + lower,
                      [this] { saveReleased(); });
    play_ = addButton("submenu_buttons_play next match", kButtonW, kButtonH, cx, kCommandRowY + lower,
                      [this] { playNextMatchReleased(); });
    mainMenu_ = addButton("submenu_buttons_main menu", kButtonW, kButtonH, cx + 100, kCommandRowY + lower,
                          [this] { mainMenuReleased(); });
    const std::vector<float> xs =
        g.globalGroupStage ? std::vector<float>{-120, -40, 40, 120} : std::vector<float>{-80, 0, 80};
    // i advances only for buttons that are made. With a group stage the knockout button lands at
    // -40, without one at -80.
    std::size_t i = 0;
    if (g.globalGroupStage)
        groupsButton_ = addButton("submenu_buttons_group tables", kButtonW, kButtonH, cx + xs[i++],
                                  kViewRowY + lower, [this] { showGroupsView(); });
    knockoutButton_ = addButton("submenu_buttons_knockout chart", kButtonW, kButtonH, cx + xs[i++],
                                kViewRowY + lower, [this] {
                                    showKnockoutView();
                                    block_->refreshResultBlockVisibility();
                                });
    fixturesButton_ = addButton("submenu_buttons_fixtures results", kButtonW, kButtonH, cx + xs[i++],
                                kViewRowY + lower, [this] { showFixturesView(); });
    managersButton_ = addButton("submenu_buttons_manager points", kButtonW, kButtonH, cx + xs[i++],
                                kViewRowY + lower, [this] { showManagersView(); });

    // The arrows take their height from the fixtures list, so the list must be built and placed
    // before the buttons.
    const float fixturesArrowY = fixtures_->headingY();
    fixturesBack_ = addButton("penalty_buttons_left", kArrowW, kArrowH, cx - kFixturesArrowX, fixturesArrowY,
                              [this] { turnFixturesPage(-1); });
    fixturesForward_ = addButton("penalty_buttons_right", kArrowW, kArrowH, cx + kFixturesArrowX,
                                 fixturesArrowY, [this] { turnFixturesPage(1); });
    groupBack_ = addButton("penalty_buttons_left", kArrowW, kArrowH, cx - kGroupArrowX,
                           kGroupHeadingY + upper, [this] { turnGroupPage(-1); });
    groupForward_ = addButton("penalty_buttons_right", kArrowW, kArrowH, cx + kGroupArrowX,
                              kGroupHeadingY + upper, [this] { turnGroupPage(1); });
    for (auto* arrow : {fixturesBack_.get(), fixturesForward_.get(), groupBack_.get(), groupForward_.get()})
        arrow->isVisible = false;
}

// Only the volume waits until the scene has appeared. The rest runs beforehand, so the scene comes
// up with its result booked and its view drawn.
void cup::show(engine::Phase phase, const engine::SceneParams&) {
    if (phase == engine::Phase::Did) {
        game.audio().setMasterVolume(1);
        return;
    }
    blocker_->setActive(true);
    chrome_.title->start();
    game.discardScene("play");
    play_->alpha = 1;
    // Page 3 of the fixtures is index 2 here.
    fixturesPageOnView_ = currentFixturesPage_ - 1;
    groupHeading_->isVisible = false;
    groupBack_->isVisible = groupForward_->isVisible = false;
    game.reseedFromClock();

    // Booking comes before a view is chosen, because takeBooking moves the current group and the
    // fixtures page that the views open on.
    if (cupHasResultToBook(g)) {
        if (auto booking = registerCupMatchResult(g, storedMatchResult(g), drawsFrom(game.rng()))) {
            // Without a booking, rounds after the third still get their knockout aims worked out
            // afresh, so the manager list has labels to show.
            takeBooking(*booking);
        } else if (g.globalCupRound > 3) {
            labels_ = setKnockoutAims(g);
            if (labels_) managers_->refreshAims(labels_->current, labels_->next);
        }
    }
    // The next match's ID decides the opening view: group tables below the first knockout ID, the
    // chart from there on.
    if (g.globalMatchID < kFirstKnockoutMatchID) {
        showGroupsView();
    } else {
        showKnockoutView();
    }
    g.globalSwappedPair = false;
    block_->refreshResultBlockVisibility();
    chrome_.silver->refreshCoinValues();
    chrome_.gold->refreshCoinValues();

    // The manager list's scroll starts at the top, nothing held.
    slider_->isVisible = view_ == "managers" && g.globalNumberOfTeams > 16;
    scroll_.reset();
    slider_->removeHighlightSlider();
    slider_->followOffset();
    managers_->showItems(managerOrder_, scroll_.percent);
    // The frame callback runs only while the scene is shown; hide removes it. Smaller cups have
    // nothing to scroll and add none.
    if (g.globalNumberOfTeams > 16) momentum_ = onFrame([this](double) { scrollMomentumStep(); });

    // Loading runs after the ordinary set-up because it replaces the pages, manager order and view
    // set above. The check for a finished cup follows, so that it sees the loaded state.
    if (g.global_continueCupWithLoadedData) resumeSavedEvent();
    if (cupIsOver(g)) setPlayEnabled(false);
}

// Clearing swiping_ drops a drag cut short by the scene change: later moves are ignored until a
// new touch begins.
void cup::hide(engine::Phase phase) {
    if (phase != engine::Phase::Will) return;
    env().frames.remove(momentum_);
    swiping_ = false;
    blocker_->setActive(false);
}

void cup::setPlayEnabled(bool enabled) {
    play_->alpha = enabled ? 1 : kDimmed;
    play_->isEnabled = enabled;
}

void cup::playNextMatchReleased() {
    // The flag is tested here as well, so a release that still arrives while the button is dimmed
    // starts nothing.
    if (!play_->isEnabled) return;
    // The last result is lent to playNextCupMatch by reference, and the returned kind tells
    // whether a match must be played on screen or has already been simulated.
    const CupDispatch dispatch = withStoredMatchResult(
        g, [&](MatchResult& lastResult) { return playNextCupMatch(g, lastResult, drawsFrom(game.rng())); });
    switch (dispatch.kind) {
        case DispatchKind::play:
            // Nothing is booked on this path. The result is picked up when this scene is shown
            // again.
            game.changeScene("play");
            break;
        case DispatchKind::simulated:
            // The scene stays up for a simulated match, so its booking and a possible winner are
            // shown straight away.
            if (dispatch.booking) takeBooking(*dispatch.booking);
            winner_->showCupWinner(view_, *fixtures_, *chart_);
            break;
        default:
            break;
    }
}

// Shared by played and simulated matches. The new manager order is stored before the list is laid
// out, and the present scroll position is passed on so that the list does not jump.
void cup::takeBooking(const CupBooking& booking) {
    block_->refreshLastMatchPlayedResult(booking.lastMatch);
    managerOrder_ = booking.managerOrder;
    managers_->refreshManagerPoints();
    managers_->showItems(managerOrder_, scroll_.percent);
    if (booking.cupOver) setPlayEnabled(false);
    currentFixturesPage_ = booking.page;
    // Both page counters follow the booking: page 4 gives index 3, so a page the player had turned
    // to is left.
    fixturesPageOnView_ = booking.page - 1;
    // A booking without a group leaves the current group alone, so the group view still opens
    // where it last was.
    if (booking.group > 0) currentGroup_ = booking.group;
    refreshViewAfterBooking();
    if (booking.knockoutAims) {
        labels_ = booking.knockoutAims;
        managers_->refreshAims(labels_->current, labels_->next);
    }
}

// Redraws only the view on display, since the others are drawn afresh when opened. The managers
// view has no case because takeBooking has already refreshed that list.
void cup::refreshViewAfterBooking() {
    if (view_ == "knockout") {
        chart_->refresh(*pools_);
    } else if (view_ == "groups") {
        groupPage_ = groupPageOf(currentGroup_);
        drawGroupPage();
    } else if (view_ == "fixtures") {
        fixtures_->refreshFixturesPage(currentFixturesPage_, *pools_);
    }
}

void cup::drawGroupPage() {
    // Flags and icons lie in a layer above the tables, so those of the previous page must be
    // parked before this page places its own.
    pools_->parkAll();
    // Page 0 shows groups 1 and 2, page 3 shows groups 7 and 8.
    upperTable_->refresh(2 * groupPage_ + 1, *pools_, 1);
    lowerTable_->refresh(2 * groupPage_ + 2, *pools_, 5);
    // Up to 8 teams fit on one page, so the heading and arrows are shown only above that number.
    const bool paged = g.globalNumberOfTeams > 8;
    groupHeading_->setText(groupPageTitle(groupPage_));
    groupHeading_->isVisible = groupBack_->isVisible = groupForward_->isVisible = paged;
}

// Flags and icons are not touched here; beginView parks them. The winner display and the result
// block are updated by endView.
void cup::hideAllViews() {
    upperTable_->isVisible = lowerTable_->isVisible = false;
    chart_->isVisible = false;
    fixtures_->isVisible = false;
    managers_->isVisible = false;
    slider_->isVisible = false;
    groupHeading_->isVisible = false;
    for (auto* arrow : {fixturesBack_.get(), fixturesForward_.get(), groupBack_.get(), groupForward_.get()})
        arrow->isVisible = false;
}

// Each view opens with this and closes with endView. It also returns the fixtures to the current
// page, so a page turned to earlier is forgotten when the view changes.
void cup::beginView(const std::string& word) {
    pools_->parkAll();
    hideAllViews();
    fixturesPageOnView_ = currentFixturesPage_ - 1;
    view_ = word;
    block_->setViewOnDisplay(word);
}

// Runs last because the winner display is handed the fixtures list and the chart, which must
// already show their new contents.
void cup::endView() {
    winner_->showCupWinner(view_, *fixtures_, *chart_);
    block_->refreshResultBlockVisibility();
}

void cup::showGroupsView() {
    beginView("groups");
    upperTable_->isVisible = lowerTable_->isVisible = true;
    // Opens on the page that holds the current group, not on the page last turned to.
    groupPage_ = groupPageOf(currentGroup_);
    drawGroupPage();
    endView();
}

void cup::showKnockoutView() {
    beginView("knockout");
    chart_->isVisible = true;
    chart_->refresh(*pools_);
    endView();
}

void cup::showFixturesView() {
    beginView("fixtures");
    fixtures_->isVisible = true;
    fixtures_->refreshFixturesPage(currentFixturesPage_, *pools_);
    fixturesBack_->isVisible = fixturesForward_->isVisible = true;
    // The list's bottom is read after the refresh, so the banner sits 8 units below the page just
    // laid out.
    winner_->placeBanner(g.centreX, fixtures_->bottomY() + kBannerGap);
    endView();
}

// Nothing is laid out here, because show and takeBooking keep the list's rows current even while
// it is hidden.
void cup::showManagersView() {
    beginView("managers");
    managers_->isVisible = true;
    slider_->isVisible = g.globalNumberOfTeams > 16;
    endView();
}

void cup::turnFixturesPage(int step) {
    const int pages = std::max(1, g.globalNumberOfEventRounds);
    // Adding pages before the modulo keeps the index from going negative: with 5 pages, stepping
    // back from 0 gives (0 + 5 - 1) % 5 = 4, shown as page 5.
    fixturesPageOnView_ = (fixturesPageOnView_ + pages + step) % pages;
    pools_->parkIcons();
    fixtures_->refreshFixturesPage(fixturesPageOnView_ + 1, *pools_);
    winner_->placeBanner(g.centreX, fixtures_->bottomY() + kBannerGap);
    winner_->showCupWinner(view_, *fixtures_, *chart_);
}

void cup::turnGroupPage(int step) {
    // Wraps both ways like the fixtures: with 4 pages, stepping on from 3 gives (3 + 4 + 1) % 4 =
    // 0.
    groupPage_ = (groupPage_ + groupPages_ + step) % groupPages_;
    drawGroupPage();
}

void cup::saveReleased() {
    // The save type and both page numbers are set before the overlay opens. The first page number
    // counts from 1, the second from 0.
    g.global_DataSaveLoadType = "cupSave";
    g.globalCurrentFixtureRound = currentFixturesPage_;
    g.globalFixtureRoundToSee = fixturesPageOnView_;
    game.openOverlay("data_save_load", g.global_overlay_timer);
    winner_->showCupWinner(view_, *fixtures_, *chart_);
}

// Does not leave the cup itself: it names the kind of warning and opens that overlay.
void cup::mainMenuReleased() {
    g.global_WarningType = "mainmenu";
    game.openOverlay("warning", g.global_overlay_timer);
}

void cup::resumeSavedEvent() {
    // The cup kind is part of the lookup, so the slot is read as a World Cup or a European Cup
    // according to the current choice.
    const auto slot =
        readEventSlot(g.global_SavedDataCupsArray, cupKind(g.global_worldCup), g.global_selectedSlotID);
    if (!slot) {
        // A slot the checks refuse is never offered for loading; should one get here, the cup
        // starts afresh with the line-up the load handed over.
        g.global_continueCupWithLoadedData = false;
        return;
    }
    // resumeCup fills the game state and the last result from the slot. Everything below redraws
    // from that state, so it has to come first.
    const CupResume r =
        withStoredMatchResult(g, [&](MatchResult& lastResult) { return resumeCup(g, lastResult, *slot, g); });
    currentFixturesPage_ = r.currentFixturesPage;
    fixturesPageOnView_ = r.fixturesPageOnView;
    if (r.cupOver) setPlayEnabled(false);
    // The view is opened again because show drew it before the load.
    if (g.globalGroupStage) {
        showGroupsView();
    } else {
        showKnockoutView();
    }
    managerOrder_ = r.managerOrder;
    managers_->refreshManagerPoints();
    managers_->refreshCPUPlayerIcons();
    managers_->showItems(managerOrder_, scroll_.percent);
    if (g.globalGroupStage) managers_->setUpBaseAimsForGroupTeams();
    // Knockout aims are applied after the group's base aims, so they have the last word when the
    // slot yields them.
    if (r.knockoutAims) {
        labels_ = r.knockoutAims;
        managers_->refreshAims(labels_->current, labels_->next);
    }
    if (r.lastMatch) block_->refreshLastMatchPlayedResult(*r.lastMatch);
}

void cup::stopGlide(const engine::ButtonEvent& e) {
    // Only the start of a press counts, and only for a list long enough to scroll.
    if (e.phase == engine::TouchPhase::Began && g.globalNumberOfTeams > 16) scroll_.stop();
}

void cup::onSwipe(const engine::TouchEvent& e) {
    if (g.globalNumberOfTeams <= 16) return;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            scroll_.press(e.y);
            swiping_ = true;
            break;
        case engine::TouchPhase::Moved:
            // A move counts only after a touch that began here, so a finger already down when the
            // scene appears does not drag the list.
            if (swiping_) scroll_.move(e.y);
            break;
        case engine::TouchPhase::Ended:
        // A cancelled touch ends the drag like a lifted finger; otherwise the list would stay
        // held.
        case engine::TouchPhase::Cancelled:
            swiping_ = false;
            scroll_.release();
            slider_->removeHighlightSlider();
            break;
    }
}

// Runs once a frame while the scene is shown. Rows are laid out again only when step() returns
// true, and the slider is moved from here only while the scroll is not held.
void cup::scrollMomentumStep() {
    const bool relay = scroll_.step();
    if (!scroll_.held) slider_->followOffset();
    if (relay) managers_->showItems(managerOrder_, scroll_.percent);
}

}  // namespace velmora
