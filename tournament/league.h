#pragma once
// The scene `league`: the home of a running league. One of three views at a time (the table,
// the matches of one round, the manager table), PLAY NEXT MATCH, the last result, the save and
// the way back to the main menu. Its module load builds the league's records afresh from the
// globals; show takes in a match the match scene has booked, checks the league's end and, after
// a load, resumes the saved league. It holds no rule: it draws what the league rules return.

#include <memory>
#include <optional>

#include "core/chrome.h"
#include "core/game.h"
#include "core/press_button.h"
#include "core/touch_blocker.h"
#include "tournament/league_displays.h"
#include "tournament/league_rules.h"
#include "tournament/result_block.h"
#include "tournament/striped_panel.h"

namespace velmora {

class league : public GameScene {
public:
    enum class View { table, fixtures, managers };

    league(engine::SceneEnv& env, Game& game);
    void create(const engine::SceneParams& params) override;
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    void hide(engine::Phase phase) override;

    // What tests read.
    View currentView() const { return view_; }
    int roundOnView() const { return roundOnView_; }
    bool leagueOver() const { return leagueOver_; }
    LeagueTable& table() { return *table_; }
    LeagueFixturesList& fixtures() { return *fixtures_; }
    LeagueManagerTable& managers() { return *managers_; }
    PressButton& playButton() { return *play_; }
    PressButton& arrow(int side) { return side < 0 ? *back_ : *forward_; }
    ResultBlock& resultBlock() { return *resultBlock_; }
    TablePanel& panel(View v) { return *panels_[static_cast<int>(v)]; }

private:
    void buildPanels();
    void buildButtons();
    std::shared_ptr<PressButton> addButton(const std::string& image, float w, float h, float x, float y,
                                           std::function<void()> action);
    void buildDisplays();
    void placeDisplays();

    // Views and their buttons.
    void showView(View v);
    void tableView();
    void fixturesView();
    void managersView();
    void turnRound(int step);
    void refreshResultBlockVisibility();

    // PLAY NEXT MATCH and what a booking changes on screen.
    void playNextMatch();
    void showBooking(const LeagueBooking& booking, bool simulated);
    void showManagers(const ManagerTableRefresh& refresh);
    void enterLeagueOver();
    void saveGame();
    void mainMenu();
    void resumeSavedEvent();
    void showLastResult(int homeTeam, int awayTeam, int homeGoals, int awayGoals);

    Chrome chrome_;
    std::unique_ptr<TouchBlocker> blocker_;
    ControlIcons icons_;
    std::shared_ptr<TablePanel> panels_[3];
    std::shared_ptr<LeagueTable> table_;
    std::shared_ptr<LeagueFixturesList> fixtures_;
    std::shared_ptr<LeagueManagerTable> managers_;
    std::shared_ptr<ResultBlock> resultBlock_;
    std::shared_ptr<PressButton> play_, save_, menu_, tableButton_, fixturesButton_, managersButton_;
    std::shared_ptr<PressButton> back_, forward_;
    View view_ = View::table;
    int roundOnView_ = 0;
    bool leagueOver_ = false;
    // The `globalMatchID` of the last booking this screen has shown: a show takes in a played
    // match only when the match scene has booked one since.
    int shownMatchID_ = 1;
};

}  // namespace velmora
