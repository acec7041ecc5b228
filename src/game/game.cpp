/*
 * Sets up the game scene: start() fits the camera first, then starts a routine that creates the
 * drink for itemIndex a frame later. Both statics belong to no scene object, so the reset below is
 * what returns them to their defaults. Without a template, the routine logs a warning and drink
 * stays as it was.
 */
#include "game/game.h"

#include <cstdlib>

#include "game/drink.h"
#include "names/template_paths.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

engine::Handle<Game> Game::Instance;
int Game::itemIndex = 0;

namespace {
engine::StaticReset resetGame([] {
    Game::Instance.reset();
    Game::itemIndex = 0;
});

const engine::Vec3 kDrinkPosition{0, 0, 200};
}  // namespace

std::string Game::drinkTemplatePath(int index) {
    // Widened so the most negative index has a magnitude.
    const long long value = index;
    std::string digits = std::to_string(std::llabs(value));
    // Padding is done before the sign is added: 7 gives "07", -3 gives "-03", and 123 stays as it
    // is.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return std::string(templates::kDrinkPrefix) + (value < 0 ? "-" : "") + digits;
}

void Game::awake() {
    Instance = this;
}

void Game::start() {
    UPDbackAndCam();
    startRoutine(Wt());
}

void Game::UPDbackAndCam() {
    engine::Camera* cam = engine::Camera::main();
    if (cam && bgRenderer) {
        const float s0 = cam->orthographicSize;
        const float viewWidth = (s0 + s0) * cam->aspect();
        const float bw = bgRenderer->bounds().size().x;
        if (viewWidth > bw && bw > 0) {
            // With size 5, a view 6 wide and a background 4.8 wide, the size becomes 5 * 4.8 / 6 =
            // 4. The camera then moves to y = 4 - 5 = -1, so a bottom edge at -5 stays there.
            cam->orthographicSize = s0 * bw / viewWidth;
            const float newSize = cam->orthographicSize;
            cam->object().setPosition({0, newSize - s0, 0});
        }
    }
    if (bgRenderer) bgRenderer->object().setActive(false);
}

engine::Routine Game::Wt() {
    co_await engine::nextFrame();
    const std::string path = drinkTemplatePath(itemIndex);
    const engine::Template* tmpl = world().loadTemplate(path);
    if (!tmpl) {
        engine::Log::warning("Game: no drink template at " + path);
        co_return;
    }
    engine::SceneObject& copy = world().instantiate(*tmpl, kDrinkPosition, 0);
    drink = copy.getComponent<Drink>();
}

}  // namespace brimmora
