#pragma once
// Stand-ins for screens that are not built yet: each shows its title and one button that
// leads where the real screen would (the main menu for most), and writes nothing. A name
// that a real scene registers is skipped, so a finished screen's row can simply go.

#include <string>
#include <vector>

#include "core/game.h"
#include "engine/display/text.h"

namespace velmora {

struct PlaceholderSpec {
    std::string name;          // scene name
    std::string title;         // shown on screen
    std::string button;        // label of the one button
    std::string leadsTo;       // scene it changes to
    bool showsResult = false;  // the last match's result, as the match handed it back
};

// "HOME  2 : 1  AWAY" from the result globals, with the shoot-out goals when there were any.
std::string lastResultLine(const Globals& g);

const std::vector<PlaceholderSpec>& placeholderScenes();

class PlaceholderScene : public GameScene {
public:
    PlaceholderScene(engine::SceneEnv& env, Game& game, PlaceholderSpec spec);
    void create(const engine::SceneParams& params) override;
    void show(engine::Phase phase, const engine::SceneParams& params) override;

private:
    PlaceholderSpec spec_;
    std::shared_ptr<engine::Text> result_;
};

}  // namespace velmora
