// The cost of drawing one frame of the game scene at the reference size with SDL's software
// renderer: the liquid body with its surface (and bubbles or foam), ten floating things and the
// display on top.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "app/content/content.h"
#include "game/game.h"
#include "game/thing.h"
#include "platform/camera/cameras.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_host.h"
#include "platform/key_value_store.h"
#include "platform/replay/ui_driver.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/template.h"

using namespace engine;
using brimmora::Game;
using brimmora::Thing;

namespace {

constexpr std::size_t kThings = 10;

// A filled glass of the drink with exactly ten floating things, settled.
std::unique_ptr<HeadlessApp> gameWithTenThings(int drink, HeadlessSettings settings = {}) {
    auto app = std::make_unique<HeadlessApp>(settings);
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
    SdlOffscreen picture(1080, 1920);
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

// The same frame of cola with the test camera's picture behind it (1280 x 720, sent as a camera
// turned by the angle sends it, so the game stands it upright and turns it on screen).
void BM_DrawGameFrameWithCamera(benchmark::State& state) {
    HeadlessSettings settings;
    settings.camera.testDevice =
        TestCameraSettings{.rotationAngle = static_cast<int>(state.range(0))};
    auto app = gameWithTenThings(1, settings);
    World& world = app->world();
    if (!tapByName(*app, "UICameraButton")) {
        state.SkipWithError("no camera button");
        return;
    }
    app->step(2);
    if (!RecordingHost::of(world).answerPermission(true)) {
        state.SkipWithError("no permission request");
        return;
    }
    app->step();
    if (!Cameras::of(world).awaitPictures(5)) {
        state.SkipWithError("no camera picture");
        return;
    }
    app->step();
    SdlOffscreen picture(1080, 1920);
    if (!picture.ok()) {
        state.SkipWithError("no offscreen software renderer");
        return;
    }
    picture.draw(world);  // the camera picture is taken in here; later frames reuse it
    for (auto _ : state) picture.draw(world);
}
BENCHMARK(BM_DrawGameFrameWithCamera)->Arg(0)->Arg(90)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The least a software frame of a full-screen picture costs with the same renderer on the same
// 1080 x 1920 picture: a clear and one full-screen blended copy of a translucent texture.
void BM_SoftwareFloor(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("SDL cannot start");
        return;
    }
    constexpr int kWidth = 1080, kHeight = 1920;
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                        SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)
                                    : nullptr;
    if (texture) {
        // A translucent orange with some variation, so no copy can be skipped.
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xEB20A0F0u ^ static_cast<Uint32>((i * 2654435761u) >> 27);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (auto _ : state) {
            SDL_SetRenderDrawColor(renderer, 236, 240, 244, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
    } else {
        state.SkipWithError("no software renderer");
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (picture) SDL_FreeSurface(picture);
    SDL_Quit();
}
BENCHMARK(BM_SoftwareFloor)->Unit(benchmark::kMillisecond);

}  // namespace
