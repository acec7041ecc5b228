// A placed sticker shows its first picture, and one with several changes to another of them every
// 0.7 s of game time; one with a single picture stays.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/animation_stickers.h"
#include "platform/headless/headless_app.h"
#include "platform/ui/image.h"

namespace {

TEST(AnimationStickers, SeveralPicturesChangeEverySevenTenthsOfASecond) {
    // At 0.05 s a frame, 14 frames make one 0.7 s step. The fixed seed makes the choice of
    // pictures the same in each run.
    engine::HeadlessApp app({.frameSeconds = 0.05f, .seed = 3});
    engine::World& world = app.world();
    world.registerScene("Main", [](engine::World&) {});
    app.start();
    struct Case {
        int pictures;
        bool changes;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{4, true}}) {
        engine::SceneObject& o = world.createObject("Sticker");
        auto& image = o.addComponent<engine::Image>();
        auto& animation = o.addComponent<brimmora::animationStickers>();
        // Gives the new components a frame in the world before they are handed their pictures.
        app.step();
        std::vector<engine::Sprite> list;
        for (int i = 0; i < c.pictures; ++i)
            list.push_back(engine::makeSprite("p" + std::to_string(i)));
        animation.InitializeANimation(list);
        const double placedAt = world.clock().time();
        EXPECT_EQ(image.sprite, list[0]);
        std::set<std::string> seen{image.sprite->name};
        int changes = 0;
        engine::Sprite last = image.sprite;
        // 3.5 s: five steps of 0.7 s.
        for (int frame = 0; frame < 70; ++frame) {
            app.step();
            // Only a different sprite counts, so reaching five changes also proves that a step
            // never picks the picture already showing.
            if (image.sprite != last) {
                ++changes;
                last = image.sprite;
                seen.insert(last->name);
                // A change shows on a frame boundary and may come up to one frame off; 0.051 is
                // that frame plus room for rounding.
                EXPECT_NEAR(world.clock().time() - placedAt, 0.7 * changes, 0.051)
                    << "changes come every 0.7 s";
            }
        }
        EXPECT_EQ(changes, c.changes ? 5 : 0) << c.pictures << " pictures";
        if (c.pictures == 4) {
            // Rules out swapping between the same two pictures when four are given.
            EXPECT_GE(seen.size(), 3u);
        }
        world.destroy(o);
        app.step();
    }
}

}  // namespace
