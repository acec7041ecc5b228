// The share button with the game's content: one tap hands one portrait picture to the platform's
// share, drawn without any control (only the game's and the drink's names as text, no button or
// coin picture), with the drink in it and the glass's frosted pane under its floor hiding the
// drink there, as on the screen; the coins and the store stay as they were.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/content/content.h"
#include "coins/global_stats.h"
#include "decoration/glass_base.h"
#include "game/game.h"
#include "platform/headless/headless_app.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/render/draw_data.h"
#include "platform/replay/ui_driver.h"

namespace {

TEST(DrinkShare, OneTapSharesOnePictureOfTheDrinkWithoutControls) {
    engine::HeadlessApp app;
    app.world().setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(app.world());
    brimmora::Game::itemIndex = 2;
    std::vector<engine::DrawData> pictures;
    engine::StandInNative::of(app.world())
        .setPictureShare([&](const engine::DrawData& picture, const std::string&) {
            pictures.push_back(picture);
            return engine::PictureShareResult{true, "", 1080, 1350, "", ""};
        });
    app.start("Game");
    app.runFor(1.0);
    brimmora::GlobalStats::Scores(40);
    app.step();
    const auto storedBefore = app.world().store().values();

    ASSERT_TRUE(engine::tapByName(app, "shareButton"));
    app.step(3);
    ASSERT_EQ(pictures.size(), 1u);
    const engine::DrawData& picture = pictures[0];
    EXPECT_EQ(picture.screen().width, 1080);
    EXPECT_EQ(picture.screen().height, 1350);
    const brimmora::GlassBase* base = app.world().findFirst<brimmora::GlassBase>();
    ASSERT_NE(base, nullptr);
    std::vector<std::string> texts, textures;
    int fills = 0, frostedPanes = 0;
    for (const engine::DrawCommand& c : picture.commands()) {
        if (const auto* t = std::get_if<engine::DrawTextRun>(&c.shape)) texts.push_back(t->text);
        if (const auto* i = std::get_if<engine::DrawImage>(&c.shape))
            textures.push_back(i->texture);
        fills += std::holds_alternative<engine::DrawFill>(c.shape) ||
                 std::holds_alternative<engine::DrawMesh>(c.shape);
        if (const auto* f = std::get_if<engine::DrawFill>(&c.shape))
            frostedPanes += f->paint.isFlat() && f->paint.fromColor == base->frost;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Brimmora", "Orange juice"}));
    for (const std::string& t : textures)
        EXPECT_TRUE(t.rfind("button_", 0) != 0 && t != "coin" && t != "dock") << t;
    EXPECT_GT(fills, 2) << "the backdrop alone, no drink";
    EXPECT_EQ(frostedPanes, 1) << "the drink shows below the glass's floor";
    EXPECT_EQ(brimmora::GlobalStats::Scores(), 40);
    EXPECT_EQ(app.world().store().values(), storedBefore);
}

}  // namespace
