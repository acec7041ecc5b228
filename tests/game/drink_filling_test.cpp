// The drink's liquid over time in the running scene: filling over the pouring sound, draining
// over the rim, paying once per emptying, and refilling on a shake or key F while empty.

#include <cmath>

#include "game_scene_fixture.h"
#include "platform/headless/recording_audio.h"
#include "platform/replay/ui_driver.h"
#include "sound/sound_controller.h"

namespace game_testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST_F(GameScene, FillsToEightTenthsOverTheLengthOfItsPouringSound) {
    struct Case {
        int drink;
        const char* clip;
        float seconds;
    };
    const Case cases[] = {{0, "pour_water", 2.3f},
                          {1, "pour_cola", 2.8f},
                          {2, "pour_juice", 2.0f},
                          {3, "pour_milk", 2.6f}};
    for (const Case& c : cases) {
        startGame(c.drink);
        app.step(3);  // the drink's first frame runs in the third
        brimmora::Drink& d = *drink();
        auto& audio = engine::RecordingAudio::of(world);
        ASSERT_TRUE(d.inSound);
        EXPECT_EQ(d.inSound->name, c.clip);
        EXPECT_NEAR(d.fillRate, 0.8f / c.seconds, 1e-4f) << c.clip;
        EXPECT_NEAR(d.timer, std::ceil(c.seconds) - kFrame, 1e-4f) << c.clip;
        EXPECT_TRUE(d.isFilling);
        EXPECT_TRUE(audio.isSounding(c.clip));

        int frames = 0;
        while (d.isFilling && frames < 600) {
            app.step();
            ++frames;
        }
        // The step that crosses 0.8 is followed by the frame that ends the filling.
        EXPECT_NEAR(static_cast<float>(frames) * kFrame, c.seconds, 2.5f * kFrame) << c.clip;
        EXPECT_GT(d.relativeSpace, 0.8f);
        EXPECT_LE(d.relativeSpace, 0.8f + d.fillRate * kFrame + 1e-5f);
        EXPECT_FALSE(audio.isSounding(c.clip)) << "the pouring stops with the filling";
        EXPECT_FALSE(d.isEmpty);
    }
}

TEST_F(GameScene, FillDuringAFillingChangesNothing) {
    startGame(0);
    app.step(30);
    brimmora::Drink& d = *drink();
    auto& audio = engine::RecordingAudio::of(world);
    const float timer = d.timer;
    const int pours = audio.count("pour_water");
    const auto things = world.findAll<brimmora::Thing>().size();
    d.Fill();
    EXPECT_EQ(d.timer, timer);
    EXPECT_EQ(audio.count("pour_water"), pours);
    app.step();
    EXPECT_EQ(world.findAll<brimmora::Thing>().size(), things);
}

// The drop of the liquid over one frame against the outflow law; the frame's physics tick has
// already set the coverage it drains by.
float drainRate(GameScene& scene) {
    brimmora::Drink& d = *scene.drink();
    const float before = d.relativeSpace;
    scene.app.step();
    return (before - d.relativeSpace) / kFrame;
}

TEST_F(GameScene, DrainRateGrowsWithTheCoveredRim) {
    startFilled(0);
    brimmora::Drink& d = *drink();
    tilt(90);
    ASSERT_TRUE(app.runUntil([&] { return d.bandwidth > 0; }, 2));
    for (int frame = 0; frame < 20; ++frame) {
        const float rate = drainRate(*this);
        if (d.bandwidth > 0) {
            EXPECT_NEAR(rate, (d.bandwidth * 0.8f + 0.2f) * 0.5f, 1e-3f);
        }
    }

    startFilled(0);
    tilt(180);  // the whole rim under the surface
    ASSERT_TRUE(app.runUntil([&] { return drink()->bandwidth >= 1; }, 2));
    EXPECT_NEAR(drainRate(*this), 0.5f, 1e-3f);
}

TEST_F(GameScene, SliverOfRimDrainsJustOverATenthPerSecond) {
    startFilled(0);
    brimmora::Drink& d = *drink();
    // Tilt slowly until the surface first reaches the rim; that frame drains by the sliver.
    float rate = 0;
    for (float degrees = 0; d.bandwidth <= 0 && degrees < 90; degrees += 0.05f) {
        tilt(degrees);
        rate = drainRate(*this);
    }
    ASSERT_GT(d.bandwidth, 0);
    ASSERT_LT(d.bandwidth, 0.02f);
    EXPECT_GT(rate, 0.1f);
    EXPECT_LT(rate, 0.11f);
}

TEST_F(GameScene, OutflowSoundLoopsWhileDrainingAndPausesWhenTheRimIsDry) {
    startFilled(0);
    auto& audio = engine::RecordingAudio::of(world);
    EXPECT_FALSE(audio.isSounding("outflow"));
    tilt(120);
    app.runFor(0.3);
    EXPECT_TRUE(audio.isSounding("outflow"));
    EXPECT_TRUE(drink()->outAudioSource->loop());
    tilt(0);
    app.runFor(0.5);
    EXPECT_FALSE(audio.isSounding("outflow"));
    EXPECT_TRUE(drink()->outAudioSource->isPaused());
    tilt(120);
    app.runFor(0.3);
    EXPECT_TRUE(audio.isSounding("outflow"));
    EXPECT_EQ(audio.count("outflow"), 1) << "a paused loop resumes";
}

TEST_F(GameScene, EmptyingPaysOncePerGlassful) {
    struct Case {
        bool withThings;
        double pays;
    };
    for (const Case c : {Case{true, 1}, Case{false, 3}}) {
        startGame(0);
        app.step(2);
        if (!c.withThings) drink()->things.clear();
        app.step();
        ASSERT_TRUE(app.runUntil([&] { return !drink()->isFilling; }, 5));
        // Things poured out pay their own value: count the glass's payment alone.
        for (auto* thing : world.findAll<brimmora::Thing>()) thing->SetUpScores(0, false);
        const double before = coins();
        ASSERT_TRUE(pourOut());
        app.step();
        EXPECT_EQ(coins() - before, c.pays) << c.withThings;
        EXPECT_TRUE(ui()->shakeText->object().activeSelf());
        tilt(0);
        app.runFor(4);
        EXPECT_EQ(coins() - before, c.pays) << "once, however long it stays empty";
    }
}

TEST_F(GameScene, EachGlassfulPaysForTheThingsOfItsOwn) {
    startGame(0);
    app.step(2);
    drink()->things.clear();
    app.step();
    struct Glassful {
        bool withThing;
        double pays;
    };
    for (const Glassful g : {Glassful{false, 3}, Glassful{true, 1}, Glassful{false, 3}}) {
        ASSERT_TRUE(app.runUntil([&] { return !drink()->isFilling; }, 5));
        if (g.withThing) {
            // A thing that floats for a while and is gone before the glass is drunk empty.
            engine::SceneObject& visitor = world.createObject("Visitor");
            visitor.addComponent<brimmora::Thing>();
            app.runFor(0.2);
            world.destroy(visitor);
            app.step();
        }
        const double before = coins();
        ASSERT_TRUE(pourOut());
        app.step();
        EXPECT_EQ(coins() - before, g.pays) << g.withThing;
        tilt(0);
        app.runFor(1);
        app.pressKey(engine::Key::F);
        app.step();
    }
}

TEST_F(GameScene, ShakeHintShowsExactlyWhileEmpty) {
    startFilled(0);
    EXPECT_FALSE(ui()->shakeText->object().activeSelf());
    ASSERT_TRUE(pourOut());
    app.step();
    EXPECT_TRUE(ui()->shakeText->object().activeSelf());
    app.pressKey(engine::Key::F);
    app.step(2);
    EXPECT_FALSE(drink()->isEmpty);
    EXPECT_FALSE(ui()->shakeText->object().activeSelf());
}

// One frame of a shake along the screen's normal (so the tilt stays), of `g` against rest.
void shake(GameScene& scene, float g) {
    scene.app.setAcceleration({0, -1, g});
    scene.app.step();
    scene.app.setAcceleration({0, -1, 0});
}

TEST_F(GameScene, RefillsOnAShakeOrKeyFOnlyWhileEmpty) {
    struct Case {
        const char* what;
        bool empty;
        float shakeG;  // 0: press F instead
        bool refills;
    };
    const Case cases[] = {
        {"shake, empty", true, 2.05f, true},     {"weak shake, empty", true, 1.95f, false},
        {"shake, holding", false, 2.05f, false}, {"key F, empty", true, 0, true},
        {"key F, holding", false, 0, false},
    };
    for (const Case& c : cases) {
        startFilled(0);
        tilt(0);
        if (c.empty) {
            ASSERT_TRUE(pourOut());
            tilt(0);
            app.runFor(1);
        }
        if (c.shakeG > 0) {
            shake(*this, c.shakeG);
        } else {
            app.pressKey(engine::Key::F);
            app.step();
        }
        EXPECT_EQ(drink()->isFilling, c.refills) << c.what;
    }
}

TEST_F(GameScene, ShakeSoundWhileHoldingAboveThreeTenths) {
    startFilled(0);
    app.runFor(3);  // bubbling or shaking from the filling is over
    auto& audio = engine::RecordingAudio::of(world);
    const int before = audio.count("shake");
    shake(*this, 2.5f);
    EXPECT_EQ(audio.count("shake"), before + 1);
    EXPECT_TRUE(drink()->isShaked);
    EXPECT_FALSE(drink()->isFilling);

    drink()->relativeSpace = 0.25f;
    app.runFor(3);
    const int low = audio.count("shake");
    shake(*this, 2.5f);
    EXPECT_EQ(audio.count("shake"), low) << "no shake sound at 0.25";
}

TEST_F(GameScene, DrinkSourcesFollowTheMuteSwitch) {
    startFilled(0);
    brimmora::Drink& d = *drink();
    // The screen's mute button holds the state: each click flips it.
    for (const bool muted : {true, false}) {
        ASSERT_TRUE(engine::tapByName(app, "soumdMuteButton"));
        app.step(2);  // the press, then the release that clicks
        app.step();   // the drink follows within a frame
        EXPECT_EQ(brimmora::SoundController::Instance->isMute(), muted);
        EXPECT_EQ(d.inAudioSource->mute(), muted);
        EXPECT_EQ(d.outAudioSource->mute(), muted);
        EXPECT_EQ(d.shakeAudioSource->mute(), muted);
    }
}

TEST_F(GameScene, DestroyedBuiltInThingComesBackAtTheNextFilling) {
    startFilled(0);
    brimmora::Drink& d = *drink();
    ASSERT_EQ(d.things.size(), 2u);
    auto& audio = engine::RecordingAudio::of(world);
    world.destroy(*d.things[0].thing);
    app.step();
    EXPECT_FALSE(d.things[0].thing);
    const int drops = audio.count("things_drop");
    ASSERT_TRUE(pourOut());
    tilt(0);
    app.pressKey(engine::Key::F);
    app.step();
    EXPECT_TRUE(d.things[0].thing);
    EXPECT_EQ(audio.count("things_drop"), drops + 1);
}

}  // namespace
}  // namespace game_testing
