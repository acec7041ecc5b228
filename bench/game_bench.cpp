// The game scene's cost per tick: a drink at 0.8 tilted by 30 degrees with ten floating things
// (its two ice cubes and eight more), measured as a frame that runs exactly one physics tick and
// as a frame tick alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/content/content.h"
#include "game/drink.h"
#include "game/drink_catalogue.h"
#include "game/game.h"
#include "game/thing.h"
#include "game/thing_builder.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"

namespace {

constexpr float kPhysicsTick = 0.02f;

std::unique_ptr<engine::HeadlessApp> filledGlassWithTenThings() {
    auto app = std::make_unique<engine::HeadlessApp>();
    engine::World& world = app->world();
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    const float tilt = 30 * engine::kDegToRad;
    app->setAcceleration({-std::sin(tilt), -std::cos(tilt), 0});
    brimmora::Game::itemIndex = 0;
    app->start("Game");
    app->step(3);

    const brimmora::DrinkCatalogue& catalogue = brimmora::content::drinkCatalogue();
    const char* kinds[] = {"lemon_slice", "strawberry", "mint_leaf", "raspberry"};
    for (int i = 0; i < 8; ++i) {
        const brimmora::ThingKind* kind = catalogue.thing(kinds[i % 4]);
        if (!kind) break;
        engine::SceneObject& o = world.createObject("Added");
        o.setPosition(
            {-2.0f + 0.55f * static_cast<float>(i), 1.0f + 0.3f * static_cast<float>(i % 3), 0});
        brimmora::buildFloatingThing(o, *kind);
    }
    app->runFor(6);  // filled, and the things afloat
    return app;
}

void requireTenThings(benchmark::State& state, engine::HeadlessApp& app) {
    if (app.world().findAll<brimmora::Thing>().size() != 10)
        state.SkipWithError("the scene does not hold ten floating things");
}

void BM_GameFrameWithOnePhysicsTick(benchmark::State& state) {
    auto app = filledGlassWithTenThings();
    requireTenThings(state, *app);
    app->setFrameSeconds(kPhysicsTick);
    for (auto _ : state) app->step();
}
BENCHMARK(BM_GameFrameWithOnePhysicsTick);

void BM_GameFrameTickOnly(benchmark::State& state) {
    auto app = filledGlassWithTenThings();
    requireTenThings(state, *app);
    // Frames this short reach a physics tick only once in 2000.
    app->setFrameSeconds(kPhysicsTick / 2000);
    for (auto _ : state) app->step();
}
BENCHMARK(BM_GameFrameTickOnly);

}  // namespace
