#pragma once
// The title screen `about`: the logo over a small pitch where two sticks pass the ball in a
// short intro, and the one button that leads through the first-start gates to the main menu.
// Its module load lays the letterbox covers.

#include <memory>
#include <vector>

#include "core/game.h"
#include "engine/audio/audio.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/time/timers.h"

namespace velmora {

class PressButton;
class TouchBlocker;

class about : public GameScene {
public:
    explicit about(engine::SceneEnv& env, Game& game);
    ~about() override;

    void create(const engine::SceneParams& params) override;
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    void hide(engine::Phase phase) override;

    bool isPulsing() { return env().timers.isActive(pulseTimer_); }

private:
    void playIntroOpening();
    void startIntro();
    void pulseTick();
    void pressStart();

    std::shared_ptr<engine::Rect> backdrop_;
    std::shared_ptr<engine::Image> background_, logo_, pitch_, ball_;
    engine::DisplayRef stick1_, stick2_;
    std::vector<engine::DisplayRef> pitchLines_;
    std::unique_ptr<TouchBlocker> blocker_;
    std::shared_ptr<PressButton> startButton_;

    engine::Sound whistle_, goal_, velmora1_, velmora3_;

    bool introShown_ = false;
    // Set at the first hide: from then on the screen never pulses again in this run.
    bool hiddenOnce_ = false;
    engine::TimerHandle pulseTimer_;
    int pulseCounter_ = -1;
};

}  // namespace velmora
