// The cost of drawing the frames a player sees with SDL's software renderer, each beside the
// least a frame of the same size costs (BM_SoftwareFloor): the game upright, tilted, pouring and
// with turned things, the title and the selection, and the first frame after a scene switch.
// Every drawing benchmark takes the screen's width and height as its two arguments.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/content/content.h"
#include "decoration/drink_share.h"
#include "game/drink.h"
#include "game/game.h"
#include "game/liquid_motion.h"
#include "game/thing.h"
#include "names/scene_names.h"
#include "platform/camera/cameras.h"
#include "platform/desktop_motion.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_host.h"
#include "platform/key_value_store.h"
#include "platform/replay/ui_driver.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_picture.h"
#include "platform/template.h"

using namespace engine;
using brimmora::Drink;
using brimmora::Game;
using brimmora::Thing;

namespace {

constexpr std::size_t kThings = 10;

// A world of the game's content on a screen of the benchmark's size, not started yet.
std::unique_ptr<HeadlessApp> gameApp(int width, int height, HeadlessSettings settings = {}) {
    auto app = std::make_unique<HeadlessApp>(settings);
    World& world = app->world();
    world.device().screenWidth = width;
    world.device().screenHeight = height;
    world.setStore(KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    return app;
}

// Adds floating things of every built-in kind until the glass holds ten.
void addThings(HeadlessApp& app) {
    World& world = app.world();
    const std::vector<const Template*> kinds = world.loadAllTemplates("Prefabs/BuiltIn");
    for (std::size_t i = 0; !kinds.empty() && world.findAll<Thing>().size() < kThings; ++i) {
        float x = -2.0f + static_cast<float>(i % 5);
        float y = 1.0f + static_cast<float>(i / 5);
        world.instantiate(*kinds[i % kinds.size()], Vec3{x, y, 0});
        app.step();
    }
}

// A filled glass of the drink with exactly ten floating things, settled.
std::unique_ptr<HeadlessApp> gameWithTenThings(int drink, HeadlessSettings settings = {}) {
    auto app = gameApp(1080, 1920, settings);
    Game::itemIndex = drink;
    app->start("Game");
    app->runFor(3.5);
    addThings(*app);
    app->runFor(1.0);
    return app;
}

// The picture of the benchmark's screen size, or nullptr (the benchmark skipped).
std::unique_ptr<SdlOffscreen> pictureFor(benchmark::State& state) {
    auto picture = std::make_unique<SdlOffscreen>(static_cast<int>(state.range(0)),
                                                  static_cast<int>(state.range(1)));
    if (!picture->ok()) {
        state.SkipWithError("no offscreen software renderer");
        return nullptr;
    }
    return picture;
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

// The two screens every drawing benchmark runs at: a common phone and a tall one of many pixels.
void screens(benchmark::internal::Benchmark* b) {
    b->Args({1080, 1920})->Args({1440, 3200})->Unit(benchmark::kMillisecond);
}

// The same frame with the surface rippling (a shake's worth of pushes, a quarter second on) and
// sloshing, leaning by the argument's degrees: the curved surface's pieces.
void BM_DrawGameFrameRippling(benchmark::State& state) {
    auto app = gameWithTenThings(3);
    World& world = app->world();
    auto* motion = world.findFirst<brimmora::LiquidMotion>();
    if (!motion) {
        state.SkipWithError("no liquid motion");
        return;
    }
    for (float x = -2.5f; x <= 2.5f; x += 0.8f) motion->ripple(x, x > 0 ? 1.6f : -1.6f);
    motion->kick(0.01f * static_cast<float>(state.range(0)));
    app->runFor(0.25);
    SdlOffscreen picture(1080, 1920);
    if (!picture.ok()) {
        state.SkipWithError("no offscreen software renderer");
        return;
    }
    picture.draw(world);
    for (auto _ : state) picture.draw(world);
    state.counters["ripples"] = static_cast<double>(motion->ripples().size());
}
BENCHMARK(BM_DrawGameFrameRippling)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// The least a software frame of a full-screen picture costs with the same renderer on a picture
// of the same size: a clear and one full-screen blended copy of a translucent texture.
void BM_SoftwareFloor(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("SDL cannot start");
        return;
    }
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                        SDL_TEXTUREACCESS_STATIC, width, height)
                                    : nullptr;
    if (texture) {
        // A translucent orange with some variation, so no copy can be skipped.
        std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xEB20A0F0u ^ static_cast<Uint32>((i * 2654435761u) >> 27);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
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
BENCHMARK(BM_SoftwareFloor)->Apply(screens);

// The game scene of water on the benchmark's screen, filled and settled with the phone held at
// `tilt` degrees.
std::unique_ptr<HeadlessApp> filledGame(benchmark::State& state, float tilt) {
    auto app = gameApp(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    app->setAcceleration(accelerationForTilt(tilt));
    Game::itemIndex = 0;
    app->start(brimmora::scenes::kGame);
    app->runFor(4.0);
    return app;
}

// Draws a frame per iteration; between two frames (not timed) the world runs one frame on, so
// the surface, stream and drops move as a player sees them; `between` runs there too.
template <typename Between>
void drawMoving(benchmark::State& state, HeadlessApp& app, Between between) {
    auto picture = pictureFor(state);
    if (!picture) return;
    picture->draw(app.world());  // sprites and texts are cached from here on
    for (auto _ : state) {
        state.PauseTiming();
        between();
        app.step();
        state.ResumeTiming();
        picture->draw(app.world());
    }
}

void BM_DrawGameUpright(benchmark::State& state) {
    auto app = filledGame(state, 0);
    drawMoving(state, *app, [] {});
}
BENCHMARK(BM_DrawGameUpright)->Apply(screens);

void BM_DrawGameTilted(benchmark::State& state) {
    auto app = filledGame(state, 0);
    // Tipped from upright to 20 degrees just now: the surface still sloshes while it is drawn.
    app->setAcceleration(accelerationForTilt(20));
    app->runFor(0.5);
    int frames = 0;
    drawMoving(state, *app, [&] {
        // Tipped back and forth every two seconds, so it never settles.
        if (++frames % 120 == 0) app->setAcceleration(accelerationForTilt(frames % 240 ? 14 : 20));
    });
}
BENCHMARK(BM_DrawGameTilted)->Apply(screens);

void BM_DrawGamePouring(benchmark::State& state) {
    auto app = filledGame(state, 0);
    app->setAcceleration(accelerationForTilt(75));
    app->runFor(0.6);
    Drink* drink = app->world().findFirst<Drink>();
    if (!drink) return state.SkipWithError("no drink");
    const float kept = drink->space;
    // Topped up before every frame, so the drink pours on for as long as the benchmark runs.
    drawMoving(state, *app, [&] { drink->space = std::max(drink->space, kept); });
}
BENCHMARK(BM_DrawGamePouring)->Apply(screens);

void BM_DrawGameTenThings(benchmark::State& state) {
    auto app = filledGame(state, 0);
    addThings(*app);
    app->runFor(1.0);
    // Each at its own turn, as the physics leaves them; the frame drawn again without stepping.
    int i = 0;
    for (Thing* thing : app->world().findAll<Thing>())
        thing->object().setRotation(static_cast<float>(17 + 37 * i++));
    auto picture = pictureFor(state);
    if (!picture) return;
    picture->draw(app->world());
    for (auto _ : state) picture->draw(app->world());
    state.counters["things"] = static_cast<double>(app->world().findAll<Thing>().size());
}
BENCHMARK(BM_DrawGameTenThings)->Apply(screens);

// A menu screen as the player sees it once it has come in.
void drawMenu(benchmark::State& state, const char* scene) {
    auto app = gameApp(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    app->start(scene);
    app->runFor(2.0);
    drawMoving(state, *app, [] {});
}

void BM_DrawTitle(benchmark::State& state) {
    drawMenu(state, brimmora::scenes::kStart);
}
BENCHMARK(BM_DrawTitle)->Apply(screens);

void BM_DrawSelect(benchmark::State& state) {
    drawMenu(state, brimmora::scenes::kSelect);
}
BENCHMARK(BM_DrawSelect)->Apply(screens);

// A folder of its own for the run's caches, removed at the end.
struct CacheFolder {
    std::filesystem::path path;
    std::string previous;
    bool hadPrevious = false;
    CacheFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brimmora-bench-XXXXXX");
        if (const char* made = mkdtemp(pattern.data())) path = made;
        if (const char* old = std::getenv("XDG_CACHE_HOME")) previous = old, hadPrevious = true;
        if (!path.empty()) setenv("XDG_CACHE_HOME", path.c_str(), 1);
    }
    ~CacheFolder() {
        if (hadPrevious)
            setenv("XDG_CACHE_HOME", previous.c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

const char* const kSwitchScenes[] = {brimmora::scenes::kStart, brimmora::scenes::kSelect,
                                     brimmora::scenes::kGame};

// From asking for a scene to its first frame drawn (milliseconds), at 1080 x 1920, with the
// drawing's memory fresh as at the start of a run: the scene is built, runs its first frame and
// is drawn. With `keepDiskCache` the pictures an earlier run left on disk are there.
void sceneSwitch(benchmark::State& state, bool keepDiskCache) {
    const char* scene = kSwitchScenes[state.range(0)];
    CacheFolder cache;
    auto app = gameApp(1080, 1920);
    app->start(brimmora::scenes::kStart);
    app->runFor(1.0);
    const char* from =
        scene == brimmora::scenes::kStart ? brimmora::scenes::kGame : brimmora::scenes::kStart;
    // A run before, which showed the scene for a moment and left its pictures on disk.
    if (SdlOffscreen earlier(1080, 1920); earlier.ok()) {
        app->world().loadScene(scene);
        for (int frame = 0; frame < 30; ++frame) {
            app->step();
            earlier.draw(app->world());
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        app->world().loadScene(from);
        app->step(2);
        if (!keepDiskCache) {
            std::error_code ignored;
            std::filesystem::remove_all(cache.path / "brimmora", ignored);
        }
        auto picture = std::make_unique<SdlOffscreen>(1080, 1920);
        if (!picture->ok()) return state.SkipWithError("no offscreen software renderer");
        state.ResumeTiming();
        app->world().loadScene(scene);
        app->step(2);  // the frame that switches, and the new scene's first frame
        picture->draw(app->world());
        state.PauseTiming();
        picture.reset();
        state.ResumeTiming();
    }
}

// Argument 0: the title, 1: the selection, 2: the game.
void BM_SceneSwitch(benchmark::State& state) {
    sceneSwitch(state, true);
}
BENCHMARK(BM_SceneSwitch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same on a machine that never ran the game: nothing on disk either.
void BM_SceneSwitchFirstRun(benchmark::State& state) {
    sceneSwitch(state, false);
}
BENCHMARK(BM_SceneSwitchFirstRun)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A shared drink's whole cost as the share button pays it: the 1080 x 1350 picture's commands
// drawn from the scene, rasterised by the software renderer and written as PNG.
void BM_ShareDrinkPicture(benchmark::State& state) {
    auto app = gameWithTenThings(1);
    brimmora::DrinkShare* share = app->world().findFirst<brimmora::DrinkShare>();
    char folder[] = "/tmp/brimmora_share_bench_XXXXXX";
    if (!share || !::mkdtemp(folder)) {
        state.SkipWithError("no share button or no scratch folder");
        return;
    }
    const std::string png = std::string(folder) + "/drink.png";
    for (auto _ : state)
        if (!sdlSavePicture(app->world(), share->drawPicture(), png))
            state.SkipWithError("the picture was not saved");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ShareDrinkPicture)->Unit(benchmark::kMillisecond);

}  // namespace
