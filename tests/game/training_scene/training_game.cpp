/*
 * Brings a test from the menu to the goalkeeper training and plays it there. The constructor
 * prepares the harness, globals and game service, then walks through the screens in order; if one
 * does not appear it returns early, and entered_ is not set by startTraining. The scene is looked
 * up afresh on each use, because leaving the training can discard it. playToGameOver repeats start
 * taps and single frames until the end buttons show or time runs out.
 */
#include "tests/game/training_scene/training_game.h"

#include <cmath>

namespace training_test {

TrainingGame::TrainingGame(Options options) {
    testing_support::HarnessOptions ho;
    ho.windowHeight = options.windowHeight;
    ho.seed = options.seed;
    ho.saveDir = options.saveDir;
    h_ = std::make_unique<testing_support::GameHarness>(ho);
    velmora::Globals& gl = g();
    gl.global_isEligible = options.eligible;
    gl.gpgsData.consent = options.consent;
    gl.globalPitch = options.pitch;
    if (!options.standInService) {
        auto service = std::make_unique<engine::FakeGameService>();
        // The runtime takes ownership below, so this plain pointer is good only while the runtime
        // keeps the service.
        fake_ = service.get();
        h_->runtime().setGameService(std::move(service));
        if (options.eligible && options.consent) {
            fake_->initialise();
            gl.global_gpgsInitHasBeenDone = true;
        }
        fake_->setConnected(options.connected);
    }

    // Each screen is waited for by name, and no less long than the shots were taken after.
    h_->game().changeScene("menu");
    h_->waitForScene("menu", {.atLeastMs = 600});
    // The quick slider's fourth icon turns the improve-skills entry to the front.
    driver().tap(4 * gl.width / 6, gl.height - 42);
    driver().tap(gl.centreX, 195 + 0.3f * gl.global_extraVerticalPixels);
    if (!h_->waitForScene("improveskills", {.atLeastMs = 600})) return;
    if (!driver().tapLabel("improve_skills_goalkeeper")) return;
    if (!h_->waitForScene("improveskillssetup", {.atLeastMs = 600}) || !tap(options.level)) return;
    startTraining();
}

void TrainingGame::startTraining() {
    driver().tapLabel("submenu_buttons_start training");
    h_->waitForScene("playimproveskills", {.atLeastMs = 600});
    // The tap's result is not checked above, as a missed label shows here as the wrong scene.
    entered_ = h_->scene() == "playimproveskills" && scene() != nullptr;
}

velmora::playimproveskills* TrainingGame::scene() {
    // A scene that is not found gives null, which the cast passes on.
    return dynamic_cast<velmora::playimproveskills*>(h_->game().scenes().find("playimproveskills"));
}

bool TrainingGame::tap(const std::string& label) {
    // The wait runs even when the label is missing.
    const bool found = driver().tapLabel(label);
    // Whatever the tap leads to, a screen, an overlay or nothing, has settled.
    h_->waitUntil([&] { return !h_->game().scenes().busy(); }, {.atLeastMs = 600});
    return found;
}

bool TrainingGame::inView(const std::string& label) {
    engine::DisplayObject* o = driver().findByLabel(label);
    if (!o) return false;
    // Labels can exist off screen, so the centre of the box must lie strictly inside the view.
    const engine::Bounds b = o->contentBounds();
    const float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    return cx > 0 && cx < g().width && cy > 0 && cy < g().height;
}

bool TrainingGame::startStageShown() {
    engine::DisplayObject* label =
        driver().findByLabel(velmora::training::startStageLabel(scene()->state().trainingBallStage));
    if (!label || !label->parent()) return false;
    // A label still sliding in is not yet centred and does not count.
    return std::fabs(label->parent()->x - g().centreX) < 0.5f;
}

void TrainingGame::playToGameOver(testing_support::KeeperHelper* keeper, double maxMs) {
    const double until = h_->runtime().now() + maxMs;
    while (h_->runtime().now() < until && !endButtonsShown()) {
        velmora::playimproveskills* s = scene();
        if (!s) return;
        const auto& state = s->state();
        // No tap is made while another scene covers the training.
        if (state.stageBreak && !state.runIsOver && startStageShown() && h_->game().scenes().current() == s) {
            if (keeper) keeper->release();
            driver().tapLabel(velmora::training::startStageLabel(state.trainingBallStage));
            continue;
        }
        if (keeper && !state.stageBreak && !state.runIsOver)
            keeper->frame();
        else
            driver().frames(1);
    }
    if (keeper) keeper->release();
}

}  // namespace training_test
