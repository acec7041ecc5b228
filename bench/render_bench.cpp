// The cost of drawing one frame of the game scene at the reference size with SDL's software
// renderer: the liquid body with its surface (and bubbles or foam), ten floating things and the
// display on top.
#include <benchmark/benchmark.h>

#include "app/content/content.h"
#include "game/game.h"
#include "game/thing.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/template.h"

using namespace engine;
using brimmora::Game;
using brimmora::Thing;

namespace {

constexpr std::size_t kThings = 10;

// A filled glass of the drink with exactly ten floating things, settled.
std::unique_ptr<HeadlessApp> gameWithTenThings(int drink) {
    auto app = std::make_unique<HeadlessApp>();
    World& world = app->world();
    world.setStore(KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    Game::itemIndex = drink;
    app->start("Game");
    app->runFor(3.5);
    const std::vector<const Template*> kinds = world.loadAllTemplates("Prefabs/BuiltIn");
    for (std::size_t i = 0; !kinds.empty() && world.findAll<Thing>().size() < kThings; ++i) {
        float x = -2.0f + static_cast<float>(i % 5);
        float y = 1.0f + static_cast<float>(i / 5);
        world.instantiate(*kinds[i % kinds.size()], Vec3{x, y, 0});
        app->step();
    }
    app->runFor(1.0);
    return app;
}

void BM_DrawGameFrame(benchmark::State& state) {
    auto app = gameWithTenThings(static_cast<int>(state.range(0)));
    SdlOffscreen picture(1080, 1920, std::string(BRIMMORA_ASSET_DIR) + "/sprites");
    if (!picture.ok()) {
        state.SkipWithError("no offscreen software renderer");
        return;
    }
    picture.draw(app->world());  // sprites and texts are cached from here on
    for (auto _ : state) picture.draw(app->world());
    state.counters["things"] = static_cast<double>(app->world().findAll<Thing>().size());
}
// Water (plain), cola (bubbles), milk (foam).
BENCHMARK(BM_DrawGameFrame)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
