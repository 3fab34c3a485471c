#pragma once
// A whole game brought to the goalkeeper training as a player gets there (main menu, hub,
// setup, a level, START TRAINING), with a scripted games service, and the few moves the
// training tests repeat: START STAGE whenever it is back, play to game over, press by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/gameservice/fake_game_service.h"
#include "tests/support/game_harness.h"
#include "tests/support/keeper_helper.h"
#include "training/playimproveskills.h"

namespace training_test {

struct Options {
    int windowHeight = 960;  // 480 content units; 1136 gives 568
    const char* level = "EASY";
    bool eligible = true;
    bool consent = true;
    bool connected = true;
    std::uint64_t seed = 1;
    const char* pitch = "grass";
    // An existing save folder (a restart of the game); empty: a fresh one.
    std::filesystem::path saveDir;
    // The desktop's own stand-in games service instead of the scripted one (service() is then
    // not there); it connects as a returning player's does when its file in saveDir says so.
    bool standInService = false;
};

class TrainingGame {
public:
    explicit TrainingGame(Options options = {});

    testing_support::GameHarness& h() { return *h_; }
    velmora::Globals& g() { return h_->g(); }
    engine::Driver& driver() { return h_->driver(); }
    engine::FakeGameService& service() {
        EXPECT_NE(fake_, nullptr) << "a run with the stand-in service has no script";
        return *fake_;
    }
    velmora::playimproveskills* scene();
    bool entered() const { return entered_; }

    // Opens the training from the setup screen now shown.
    void startTraining();
    bool tap(const std::string& label);
    // A control of the scene is in view (shown and on the screen).
    bool inView(const std::string& label);
    // START STAGE back in its place in the middle.
    bool startStageShown();
    // Plays until the end buttons show or `maxMs` of game time pass: START STAGE is pressed
    // whenever it is back; `keeper`, when given, steers between the presses.
    void playToGameOver(testing_support::KeeperHelper* keeper, double maxMs = 1'200'000);
    bool endButtonsShown() { return inView("submenu_buttons_main menu"); }

private:
    std::unique_ptr<testing_support::GameHarness> h_;
    engine::FakeGameService* fake_ = nullptr;
    bool entered_ = false;
};

// Steps frames until the condition holds; false when maxMs of game time pass first.
template <class Pred>
bool waitFor(TrainingGame& t, Pred pred, double maxMs = 30000) {
    return t.h().waitUntil(pred, maxMs);
}

}  // namespace training_test
