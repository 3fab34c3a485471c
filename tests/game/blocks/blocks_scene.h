/*
 * Registers the scene under a fixed name, switches to it and waits until it is current, so each
 * test body starts with a view ready to take blocks.
 */
#pragma once
// An empty game scene that the block tests fill after opening it, and a harness that opens it.

#include <gtest/gtest.h>

#include "core/game.h"
#include "tests/support/game_harness.h"

class BlocksScene : public velmora::GameScene {
public:
    using velmora::GameScene::GameScene;
    velmora::Game& theGame() { return game; }
};

class BlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.game().defineScene("blocks_test", [](engine::SceneEnv& env, velmora::Game& game) {
            return std::make_unique<BlocksScene>(env, game);
        });
        h.game().changeScene("blocks_test");
        h.waitForScene("blocks_test");
        ASSERT_EQ(h.scene(), "blocks_test");
        // The cast relies on the factory above building a BlocksScene; the harness's game keeps
        // the scene, and this pointer only borrows it.
        scene = static_cast<BlocksScene*>(h.game().scenes().find("blocks_test"));
    }
    velmora::Game& game() { return h.game(); }
    velmora::Globals& g() { return h.g(); }
    engine::Group& view() { return scene->view(); }

    testing_support::GameHarness h;
    BlocksScene* scene = nullptr;
};
