#pragma once
// The scene `cup`: the home of a running cup. It shows one of four views (the group tables of
// one page, the knockout chart, one fixtures page, the manager points), offers the next match,
// books the result the match scene hands back when it is shown again, saves the cup through the
// save overlay and resumes a saved one. The rules (plan, dispatch, booking, standings, manager
// points, resume) are plain functions in cup_plan, cup_rules, standings, manager_points and
// resume; this screen calls them and draws what they return.
//
// Every timer, slide and listener it starts is its own, so the main menu's discard stops them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/chrome.h"
#include "core/game.h"
#include "core/press_button.h"
#include "core/touch_blocker.h"
#include "tournament/cup_fixtures_list.h"
#include "tournament/cup_group_tables.h"
#include "tournament/cup_knockout_chart.h"
#include "tournament/cup_manager_list.h"
#include "tournament/cup_pools.h"
#include "tournament/cup_rules.h"
#include "tournament/result_block.h"

namespace velmora {

class cup : public GameScene {
public:
    cup(engine::SceneEnv& env, Game& game);
    void create(const engine::SceneParams& params) override;
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    void hide(engine::Phase phase) override;

    // The views, as their buttons and the show step open them.
    void showGroupsView();
    void showKnockoutView();
    void showFixturesView();
    void showManagersView();
    // The page arrows: -1 back, +1 forward, wrapping round.
    void turnFixturesPage(int step);
    void turnGroupPage(int step);

    // What tests read.
    const std::string& viewOnDisplay() const { return view_; }
    int currentGroup() const { return currentGroup_; }
    int groupPageOnView() const { return groupPage_; }
    int currentFixturesPage() const { return currentFixturesPage_; }
    int fixturesPageOnView() const { return fixturesPageOnView_; }
    const std::vector<int>& managerOrder() const { return managerOrder_; }
    GroupTable& groupTable(int which) { return which == 0 ? *upperTable_ : *lowerTable_; }
    KnockoutChart& chart() { return *chart_; }
    FixturesList& fixtures() { return *fixtures_; }
    ManagerPointsList& managers() { return *managers_; }
    ListSlider& slider() { return *slider_; }
    ManagerListScroll& scroll() { return scroll_; }
    ResultBlock& resultBlock() { return *block_; }
    CupWinnerDisplay& winner() { return *winner_; }
    CupPools& pools() { return *pools_; }
    PressButton& playButton() { return *play_; }
    engine::Text& groupPageHeading() { return *groupHeading_; }
    PressButton& fixturesArrow(int side) { return side < 0 ? *fixturesBack_ : *fixturesForward_; }
    PressButton& groupArrow(int side) { return side < 0 ? *groupBack_ : *groupForward_; }
    bool hasGroupTablesButton() const { return groupsButton_ != nullptr; }
    LedTitleStrip& titleStrip() { return *chrome_.title; }

private:
    std::shared_ptr<PressButton> addButton(const std::string& image, float w, float h, float x, float y,
                                           std::function<void()> action);
    void buildButtons();
    void playNextMatchReleased();
    void saveReleased();
    void mainMenuReleased();

    // What a booking changed, onto the screen: block, managers, the play button, the pages and
    // the view on display.
    void takeBooking(const CupBooking& booking);
    void refreshViewAfterBooking();
    void drawGroupPage();
    void setPlayEnabled(bool enabled);
    void resumeSavedEvent();
    void hideAllViews();
    void beginView(const std::string& word);
    void endView();
    void stopGlide(const engine::ButtonEvent& e);
    void onSwipe(const engine::TouchEvent& e);
    void scrollMomentumStep();

    Chrome chrome_;
    std::unique_ptr<TouchBlocker> blocker_;
    std::shared_ptr<GroupTable> upperTable_, lowerTable_;
    std::shared_ptr<KnockoutChart> chart_;
    std::shared_ptr<FixturesList> fixtures_;
    std::shared_ptr<ManagerPointsList> managers_;
    std::shared_ptr<ListSlider> slider_;
    std::shared_ptr<ResultBlock> block_;
    std::shared_ptr<CupWinnerDisplay> winner_;
    engine::GroupRef poolLayer_;
    std::unique_ptr<CupPools> pools_;
    engine::TextRef groupHeading_;
    std::shared_ptr<PressButton> play_, save_, mainMenu_, groupsButton_, knockoutButton_, fixturesButton_,
        managersButton_, fixturesBack_, fixturesForward_, groupBack_, groupForward_;

    std::string view_;
    int currentGroup_ = 1;
    int groupPage_ = 0;
    int groupPages_ = 1;
    int currentFixturesPage_ = 1;
    int fixturesPageOnView_ = 0;
    std::vector<int> managerOrder_;
    std::optional<KnockoutLabels> labels_;
    ManagerListScroll scroll_;
    engine::FrameHandle momentum_;
    bool swiping_ = false;
};

}  // namespace velmora
