// The drink names on the selection screen's cells, measured in the desktop backend's own fonts:
// every name, English and Chinese, fits its plate at the size the cell gives it, on at most two
// lines wrapped at the plate's width (long names used to run out of the cell or under the price
// tag).
#ifdef BRIMMORA_SDL_TESTS

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/content/content.h"
#include "game/drink_catalogue.h"
#include "localization/language_text_component.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/sdl/sdl_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace {

TEST(SelectNames, EveryDrinkNameFitsItsPlateOnAtMostTwoLines) {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f}};
    engine::World& world = app.world();
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    app.start("Select");
    app.step(2);

    // The reference screen is drawn at its own size, so canvas pixels are picture pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    engine::SdlText fonts;
    ASSERT_TRUE(engine::sdlTextInit(fonts, renderer));

    int names = 0;
    for (engine::Text* text : world.findAll<engine::Text>(true)) {
        if (text->object().name() != "Name") continue;
        const auto* words = text->object().getComponent<brimmora::LanguageTextComponent>();
        const auto* rect = text->object().getComponent<engine::RectTransform>();
        ASSERT_NE(words, nullptr);
        ASSERT_NE(rect, nullptr);
        ++names;
        for (const std::string& shown : {words->EnglishText, words->ChineseText}) {
            SCOPED_TRACE(shown);
            const int size = static_cast<int>(std::lround(text->fontSize));
            const engine::SdlTextTexture* line =
                engine::sdlTextTexture(fonts, shown, size, text->bold, 0);
            const engine::SdlTextTexture* wrapped = engine::sdlTextTexture(
                fonts, shown, size, text->bold, static_cast<int>(rect->sizeDelta.x));
            ASSERT_NE(line, nullptr);
            ASSERT_NE(wrapped, nullptr);
            EXPECT_LE(static_cast<float>(wrapped->width), rect->sizeDelta.x)
                << "at " << text->fontSize << " px";
            EXPECT_LE(wrapped->height, 2 * line->height + 2) << "more than two lines";
            EXPECT_LE(static_cast<float>(wrapped->height), rect->sizeDelta.y + 12);
        }
    }
    EXPECT_EQ(names, static_cast<int>(brimmora::content::drinkCatalogue().drinks.size()))
        << "one name a drink cell";

    engine::sdlTextShutdown(fonts);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace

#endif  // BRIMMORA_SDL_TESTS
