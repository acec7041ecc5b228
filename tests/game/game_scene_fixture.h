#pragma once
// The game scene run headless with the real content: an in-memory store, the bootstrap's services
// and the chosen drink, at 60 frames per second.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/content/content.h"
#include "coins/global_stats.h"
#include "game/drink.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/thing.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/math.h"

namespace game_testing {

// An accelerometer reading for a phone tilted by `degrees` (positive leans it to the left, which
// turns the drink counter-clockwise).
inline engine::Vec3 tiltReading(float degrees) {
    const float r = degrees * engine::kDegToRad;
    return {-std::sin(r), -std::cos(r), 0};
}

struct GameScene : ::testing::Test {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 7}};
    engine::World& world = app.world();

    GameScene() {
        world.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(world);
    }

    // Starts the scene "Game" with drink `index`; the drink appears on the second frame.
    void startGame(int index = 0) {
        brimmora::Game::itemIndex = index;
        app.start("Game");
    }
    // Starts the scene and runs until the first filling has ended.
    void startFilled(int index = 0) {
        startGame(index);
        app.step(3);  // created in the second frame, started in the third
        ASSERT_NE(drink(), nullptr);
        ASSERT_TRUE(drink()->isFilling);
        ASSERT_TRUE(app.runUntil([&] { return !drink()->isFilling; }, 10));
    }

    brimmora::Drink* drink() const { return world.findFirst<brimmora::Drink>(); }
    brimmora::GameUI* ui() const { return brimmora::GameUI::Instance.get(); }
    double coins() const { return brimmora::GlobalStats::Scores(); }

    void tilt(float degrees) { app.setAcceleration(tiltReading(degrees)); }
    // Tilts far enough to pour the glass out and runs until it counts as empty.
    bool pourOut(double limitSeconds = 20) {
        tilt(150);
        return app.runUntil([&] { return drink()->isEmpty; }, limitSeconds);
    }
};

}  // namespace game_testing
