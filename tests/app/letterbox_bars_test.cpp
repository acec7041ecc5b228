// A picture of another shape than the screen shows the screen letterboxed: the bars around it in
// the bar colour, frame after frame, and the screen's own drawing inside them.
#ifdef BRIMMORA_SDL_TESTS

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/content/content.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/sdl/sdl_offscreen.h"
#include "support/bmp_picture.h"

namespace {

using testing_support::BmpPicture;
using testing_support::Rgb;

BmpPicture drawnInto(engine::World& world, engine::SdlOffscreen& picture) {
    char folder[] = "/tmp/brimmora-bars-XXXXXX";
    if (!mkdtemp(folder)) return {};
    const std::filesystem::path file = std::filesystem::path(folder) / "shot.bmp";
    picture.draw(world);
    picture.save(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove_all(folder);
    return BmpPicture::read(bytes);
}

TEST(LetterboxBars, SurroundTheScreenInEveryFrame) {
    engine::HeadlessApp app;
    engine::World& world = app.world();
    world.device().screenWidth = 1080;
    world.device().screenHeight = 1920;
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    app.start("Start");
    app.runFor(1.0);
    // Wider than the screen: bars left and right of a 225 pixel wide screen in the middle.
    engine::SdlOffscreen picture(600, 400);
    ASSERT_TRUE(picture.ok());
    const Rgb bar{5, 5, 8};
    for (int frame = 0; frame < 2; ++frame) {
        const BmpPicture p = drawnInto(world, picture);
        ASSERT_EQ(p.width, 600);
        for (int y : {0, 200, 399}) {
            for (int x : {0, 100, 185, 416, 599}) EXPECT_EQ(p.at(x, y), bar) << x << "," << y;
            EXPECT_FALSE(p.at(300, y) == bar) << y;
        }
        app.step();
    }
}

}  // namespace

#endif
