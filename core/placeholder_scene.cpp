/*
 * Builds simple screens from rows of a table. create() lays out the fixed parts around the screen
 * centre and wires the one button to the scene its row names. A row that asks for a result also
 * gets a text, which create() leaves empty and show() fills from the globals.
 */
#include "core/placeholder_scene.h"

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"

namespace velmora {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<PlaceholderSpec>& placeholderScenes() {
    static const std::vector<PlaceholderSpec> specs = {
        {"cup", "CUP", "BACK TO MENU", "menu", true},
        {"league", "LEAGUE", "BACK TO MENU", "menu", true},
    };
    return specs;
}

PlaceholderScene::PlaceholderScene(engine::SceneEnv& env, Game& owner, PlaceholderSpec spec)
    : GameScene(env, owner), spec_(std::move(spec)) {}

void PlaceholderScene::create(const engine::SceneParams&) {
    auto backdrop = view().insert(std::make_shared<engine::Rect>(g.width, g.height));
    backdrop->x = g.centreX;
    backdrop->y = g.centreY;
    backdrop->setFillColor(g.Colour1);

    auto title = view().insert(std::make_shared<engine::Text>(spec_.title, g.myFont2, 22, g.Colour12));
    title->x = g.centreX;
    title->y = g.centreY - 60;

    auto note = view().insert(std::make_shared<engine::Text>("(coming soon)", g.myFont2, 12, g.Colour12));
    note->x = g.centreX;
    note->y = g.centreY - 30;

    engine::ButtonOptions options;
    options.width = 220;
    options.height = 44;
    options.defaultFile = "button_base_200x40_default.png";
    options.overFile = "button_base_200x40_over.png";
    options.label = spec_.button;
    options.font = g.myFont2;
    options.fontSize = g.globalButtonTextSize;
    // The click sounds as the press begins, but the scene changes only on a release within the
    // button.
    options.onEvent = [this](const engine::ButtonEvent& e) {
        if (e.phase == engine::TouchPhase::Began) game.playClick();
        if (e.phase == engine::TouchPhase::Ended && e.isWithinBounds) game.changeScene(spec_.leadsTo);
    };
    auto button = view().insert(engine::Button::create(options));
    button->x = g.centreX;
    button->y = g.centreY + 40;

    // result_ stays null without showsResult, which is why show() tests it first.
    if (spec_.showsResult) {
        result_ = view().insert(std::make_shared<engine::Text>("", g.myFont2, 14, g.Colour12));
        result_->x = g.centreX;
        result_->y = g.centreY - 5;
        result_->myName = "lastResult";
    }
}

void PlaceholderScene::show(engine::Phase phase, const engine::SceneParams&) {
    if (phase == engine::Phase::Will && result_) result_->setText(lastResultLine(g));
}

std::string lastResultLine(const Globals& g) {
    // An id not in the team table yields "?" instead of failing.
    auto name = [&g](int id) {
        auto t = g.globalTeamsData.find(id);
        return t == g.globalTeamsData.end() ? std::string("?") : t->second.shortName2;
    };
    // Extra-time goals are added to the others: 1 plus 1 against 1 plus 0 reads "2 : 1".
    std::string line = name(g.globalHomeTeam) + "  " +
                       std::to_string(g.globalGoalPlayer1 + g.globalGoalExtraTimePlayer1) + " : " +
                       std::to_string(g.globalGoalPlayer2 + g.globalGoalExtraTimePlayer2) + "  " +
                       name(g.globalAwayTeam);
    // Shoot-out goals are appended, never added to the score. Testing their sum lets a one-sided
    // 3:0 show, while 0:0 leaves the line without brackets.
    if (g.globalGoalPenaltyShootOutPlayer1 + g.globalGoalPenaltyShootOutPlayer2 > 0)
        line += "  (" + std::to_string(g.globalGoalPenaltyShootOutPlayer1) + ":" +
                std::to_string(g.globalGoalPenaltyShootOutPlayer2) + " pen.)";
    return line;
}

}  // namespace velmora
