// The game's heads-up display and swipe gesture: coins, the shake hint, the back button and key,
// the stack of added things and the impulses a swipe gives them.

#include "game/drink_line_handl.h"
#include "game/swipe_manager.h"
#include "game_scene_fixture.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/replay/ui_driver.h"
#include "sound/sound_controller.h"

namespace game_testing {
namespace {

using brimmora::Swipe;
using brimmora::SwipeManager;
using engine::TouchPhase;
using engine::Vec2;

// Gestures start at this point, and the movements in the case tables are offsets from it.
constexpr Vec2 kMiddle{540, 960};

// A weightless-looking thing high above the glass: only the impulses it gets move it.
engine::Rigidbody2D& stackedThing(GameScene& scene, float mass) {
    engine::SceneObject& o = scene.world.createObject("Stacked");
    o.setPosition({0, 30, 0});
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.gravityScale = 0;
    body.mass = mass;
    body.applySettings();
    o.addComponent<engine::CircleCollider2D>().radius = 0.3f;
    o.addComponent<brimmora::Thing>();
    // Stacked last, once the object carries its body and its Thing: shakeSwipe passes over an
    // entry that has no Thing.
    scene.ui()->SetSteck(o);
    return body;
}

// Press and movement get a frame each, so the start of the gesture is read before the finger
// moves. The finger is still down on return: a caller either goes on with the same gesture or ends
// it with release().
void swipe(GameScene& scene, Vec2 movement) {
    scene.app.touch(TouchPhase::Began, kMiddle);
    scene.app.step();
    scene.app.touch(TouchPhase::Moved, kMiddle + movement);
    scene.app.step();
}

// Runs a second frame after the lift, so that the direction is back to None and isSwipe is off
// before a caller checks them or starts another swipe.
void release(GameScene& scene, Vec2 at) {
    scene.app.touch(TouchPhase::Ended, at);
    scene.app.step();
    scene.app.step();
}

TEST_F(GameScene, SwipePushesEveryStackedThingOncePerGesture) {
    struct Case {
        const char* what;
        Vec2 movement;
        float minX, maxX, y;  // impulse bounds
    };
    // The sideways part of a push varies, so x has a range (17 wide for up, left and right), while
    // the upward part is exact. A swipe down gives no impulse at all.
    const Case cases[] = {
        {"up", {0, 200}, -8.5f, 8.5f, 51},
        {"left", {-200, 0}, -34.85f, -17.85f, 17},
        {"right", {200, 0}, 17.85f, 34.85f, 17},
        {"down", {0, -200}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        startFilled(0);
        EXPECT_TRUE(ui()->ReturnList().empty()) << "the drink's own things are not stacked";
        const float mass = 2;
        engine::Rigidbody2D& first = stackedThing(*this, mass);
        engine::Rigidbody2D& second = stackedThing(*this, mass);
        app.step();

        swipe(*this, c.movement);
        for (engine::Rigidbody2D* body : {&first, &second}) {
            // The bodies start at rest without gravity, so velocity times mass is the impulse
            // received: with mass 2, the 51 of a swipe up shows as a velocity of 25.5.
            const Vec2 impulse = body->velocity() * mass;
            EXPECT_GE(impulse.x, c.minX - 1e-3f) << c.what;
            EXPECT_LE(impulse.x, c.maxX + 1e-3f) << c.what;
            EXPECT_NEAR(impulse.y, c.y, 1e-3f) << c.what;
        }

        // The finger goes on, then stops: the direction stays and nothing more is pushed.
        const Vec2 after = first.velocity();
        app.touch(TouchPhase::Moved, kMiddle + c.movement * 1.5f);
        app.step();
        app.touch(TouchPhase::Stationary, kMiddle + c.movement * 1.5f);
        app.step();
        // Compared exactly, because a second push from the same gesture would add to the velocity.
        EXPECT_EQ(first.velocity(), after) << c.what;
        release(*this, kMiddle + c.movement * 1.5f);
        EXPECT_EQ(SwipeManager::swipeDirection, Swipe::None);
        EXPECT_FALSE(ui()->isSwipe);
    }
}

// Compares what one swipe does to two prefabs of the same kind, each with the mass its own
// template gives it, so a difference between the templates shows up as a different speed.
TEST_F(GameScene, ASwipeMovesASpawnedThingAsFarAsTheDrinksOwnThingOfItsKind) {
    startFilled(0);
    // Drink 0 holds an ice cube of its own; the ice button spawns the same kind.
    const engine::Template* own = world.loadTemplate("Prefabs/BuiltIn/Drink_0/0_ice_cube");
    const engine::Template* spawned = world.loadTemplate("Prefabs/Things/ice_cube");
    ASSERT_TRUE(own && spawned);
    std::vector<engine::Rigidbody2D*> bodies;
    for (const engine::Template* t : {own, spawned}) {
        engine::SceneObject& o = world.instantiate(*t, {0, 30, 0});
        auto* body = o.getComponent<engine::Rigidbody2D>();
        ASSERT_TRUE(body);
        body->gravityScale = 0;
        body->applySettings();
        ui()->SetSteck(o);
        bodies.push_back(body);
    }
    app.step();
    swipe(*this, {0, 200});
    // Without this check the comparison below would also hold if neither body had been pushed.
    // Only y is compared, since the sideways part of a push varies.
    EXPECT_GT(bodies[0]->velocity().y, 0);
    EXPECT_FLOAT_EQ(bodies[1]->velocity().y, bodies[0]->velocity().y);
}

TEST_F(GameScene, SwipeDirectionFromTheMovement) {
    struct Case {
        Vec2 movement;
        Swipe expected;
    };
    // The first two movements, 4 and about 4.2 long, are too short to count. In the longer ones
    // the larger axis decides: {20, -50} is Down because 50 exceeds 20, and positive y is up.
    const Case cases[] = {
        {{0, 4}, Swipe::None},     {{3, -3}, Swipe::None},   {{0, 50}, Swipe::Up},
        {{20, -50}, Swipe::Down},  {{-50, 10}, Swipe::Left}, {{50, -20}, Swipe::Right},
        {{100, 100}, Swipe::None},  // 45 degrees: keeps the direction it had
    };
    startFilled(0);
    for (const Case& c : cases) {
        swipe(*this, c.movement);
        EXPECT_EQ(SwipeManager::swipeDirection, c.expected) << c.movement.x << ", " << c.movement.y;
        // Resets the direction before the next case. The diagonal case depends on it: it keeps the
        // direction it finds, so without the release it would still read Right from the case
        // before.
        release(*this, kMiddle + c.movement);
    }
    // A diagonal after a swipe up keeps Up.
    swipe(*this, {0, 50});
    // Same gesture, no release in between. The movement counts from where the finger went down,
    // which makes it {100, 100}, a tie; counted from the last position it would be {100, 50}, a
    // swipe to the right.
    app.touch(TouchPhase::Moved, kMiddle + Vec2{100, 100});
    app.step();
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::Up);
}

TEST_F(GameScene, MouseDragSwipesLikeATouch) {
    startFilled(0);
    auto& in = app.input();
    in.setMousePosition(kMiddle);
    in.setMouseButton(0, true);
    // The press needs a frame of its own before the pointer moves, as in swipe(), and the button's
    // release below gets two frames, as in release().
    app.step();
    in.setMousePosition(kMiddle + Vec2{-80, 0});
    app.step();
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::Left);
    in.setMouseButton(0, false);
    app.step(2);
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::None);
}

TEST_F(GameScene, StackRemovesTheFirstOccurrenceAndDestroysAnyObject) {
    startFilled(0);
    engine::SceneObject& a = world.createObject("A");
    engine::SceneObject& b = world.createObject("B");
    engine::SceneObject& loose = world.createObject("Loose");
    ui()->SetSteck(a);
    ui()->SetSteck(b);
    ui()->SetSteck(a);
    // The stack is A, B, A here. This call drops the first entry and destroys the object, leaving
    // B and an entry whose object is gone. The next call destroys an object that was never stacked
    // and leaves the list as it is.
    ui()->DestroyStack(a);
    ui()->DestroyStack(loose);
    app.step();
    ASSERT_EQ(ui()->ReturnList().size(), 2u);
    EXPECT_EQ(ui()->ReturnList()[0].get(), &b);
    EXPECT_FALSE(ui()->ReturnList()[1]) << "the second entry of A now reads none";
    EXPECT_EQ(world.findObject("Loose"), nullptr);
    ui()->shakeSwipe({0, 0.6f});  // skips the dead entry and the thing-less one
    // The flag is set even though neither remaining entry could be pushed.
    EXPECT_TRUE(ui()->isSwipe);
}

TEST_F(GameScene, BackKeyAndBackButtonLeaveForTheTitle) {
    for (const bool button : {false, true}) {
        startFilled(0);
        auto& audio = engine::RecordingAudio::of(world);
        auto& host = engine::RecordingHost::of(world);
        // Gives the exit a sounding clip to stop, so the restart checked at the end can be told
        // from music that simply played on.
        brimmora::SoundController::Instance->Play("idle", true);
        app.step();
        ASSERT_TRUE(audio.isSounding("idle"));
        // Emptied so that front() below is the first command sent by leaving. The sound counts are
        // baselines for the same reason, as starting the scene and the call above may already have
        // added to them.
        host.clear();
        const int clicks = audio.count("click");
        const int idles = audio.count("idle");
        if (button) {
            ASSERT_TRUE(engine::tapByName(app, "Back"));
            app.step();  // the release, and the click, come in the second frame
        } else {
            app.pressKey(engine::Key::Escape);
            app.step();
        }
        EXPECT_EQ(audio.count("click"), clicks + 1) << button;
        ASSERT_FALSE(host.commands().empty());
        EXPECT_EQ(host.commands().front(), (engine::RecordingHost::Command{"ADShowNative", "106"}));
        EXPECT_EQ(world.sceneName(), "Start") << button;
        // Every sound stopped; on its first frame the title's mute button starts the music again
        // from its beginning.
        app.step();
        // The count proves a new start; isSounding alone would also be true if the music had never
        // stopped.
        EXPECT_EQ(audio.count("idle"), idles + 1) << button;
        EXPECT_TRUE(audio.isSounding("idle")) << button;
    }
}

TEST_F(GameScene, CoinTextAndShakeHint) {
    // Set before the scene starts, and the second language below gets a new start too, because the
    // hint is checked as the scene sets it up. One frame is enough there, as the check needs the
    // display but not the drink.
    world.device().systemLanguage = "Russian";
    startFilled(0);
    EXPECT_EQ(ui()->shakeText->text, "Потряси!");
    // A whole number of coins shows no decimals, a fraction does.
    for (const auto& [value, text] : {std::pair{12.0, "12"}, std::pair{12.5, "12.5"}}) {
        brimmora::GlobalStats::Scores(value);
        app.step();
        EXPECT_EQ(ui()->scorestextInGame->text, text);
    }
    world.device().systemLanguage = "English";
    startGame(0);
    app.step();
    EXPECT_EQ(ui()->shakeText->text, "Shake!");
}

TEST(ShakeHint, AlphaPulsesOverOnePointSixSeconds) {
    // The alpha rises from 0.2 to 1 in the first 0.8 s and is back at 0.2 after 1.6 s. The last
    // case checks the repeat: 2.4 is 1.6 + 0.8, so it reads like 0.8.
    const std::pair<double, float> cases[] = {{0, 0.2f},   {0.4, 0.6f}, {0.8, 1.0f},
                                              {1.2, 0.6f}, {1.6, 0.2f}, {2.4, 1.0f}};
    for (const auto& [time, alpha] : cases)
        EXPECT_NEAR(brimmora::GameUI::shakeHintAlpha(time), alpha, 1e-5f) << time;
}

TEST_F(GameScene, DrinkLineShowsItsFramesInTurn) {
    startFilled(0);
    engine::SceneObject& o = world.createObject("Line");
    auto& renderer = o.addComponent<engine::SpriteRenderer>();
    auto& line = o.addComponent<brimmora::DrinkLineHandl>();
    line.SpList = {engine::makeSprite("line_0"), engine::makeSprite("line_1"),
                   engine::makeSprite("line_2")};
    line.stepSecond = 0.1f;
    line.spRender = renderer;
    std::vector<std::string> shown;
    // At 60 frames per second a picture of 0.1 s lasts about six frames, so 30 frames reach the
    // fifth picture. Only changes are recorded, not each frame.
    for (int frame = 0; frame < 30; ++frame) {
        app.step();
        if (renderer.sprite && (shown.empty() || shown.back() != renderer.sprite->name))
            shown.push_back(renderer.sprite->name);
    }
    const std::vector<std::string> expected = {"line_0", "line_1", "line_2", "line_0", "line_1"};
    // Must come before the resize, which would pad a short list with empty names. The resize
    // itself drops a sixth picture if the run just reached it.
    ASSERT_GE(shown.size(), expected.size());
    shown.resize(expected.size());
    EXPECT_EQ(shown, expected);
}

TEST_F(GameScene, TheGameSceneHasItsDrinkLineGlinting) {
    startFilled(0);
    const auto lines = world.findAll<brimmora::DrinkLineHandl>();
    ASSERT_EQ(lines.size(), 1u);
    const engine::SpriteRenderer* renderer = lines.front()->spRender.get();
    ASSERT_NE(renderer, nullptr);
    std::set<std::string> shown;
    for (int frame = 0; frame < 120; ++frame) {
        app.step();
        if (renderer->sprite) shown.insert(renderer->sprite->name);
    }
    EXPECT_EQ(shown.size(), lines.front()->SpList.size());
    // Keeps the check above from passing on a list with one picture or none, where nothing would
    // glint.
    EXPECT_GE(shown.size(), 2u);
}

// A disable does not end the animation for good: enabled again, it goes on with the frame its
// clock has reached, and it keeps changing frames until the component is destroyed.
TEST_F(GameScene, DrinkLineGoesOnAfterADisable) {
    startFilled(0);
    engine::SceneObject& o = world.createObject("Line");
    auto& renderer = o.addComponent<engine::SpriteRenderer>();
    auto& line = o.addComponent<brimmora::DrinkLineHandl>();
    line.SpList = {engine::makeSprite("line_0"), engine::makeSprite("line_1"),
                   engine::makeSprite("line_2"), engine::makeSprite("line_3")};
    line.stepSecond = 0.25f;
    line.spRender = renderer;
    app.step(2);
    ASSERT_TRUE(renderer.sprite);
    EXPECT_EQ(renderer.sprite->name, "line_0");
    line.setEnabled(false);
    app.runFor(0.6);
    EXPECT_EQ(renderer.sprite->name, "line_0") << "nothing changes while disabled";
    line.setEnabled(true);
    app.step();
    // The clock ran on while the component was disabled: roughly 0.65 s at 0.25 s a picture is 2.6
    // steps, which is index 2. A clock that paused would still show line_0.
    EXPECT_EQ(renderer.sprite->name, "line_2") << "about 0.6 s in";
    std::set<std::string> later;
    // 60 frames are one second, a full round of four pictures at 0.25 s each, so all four names
    // must turn up.
    for (int frame = 0; frame < 60; ++frame) {
        app.step();
        later.insert(renderer.sprite->name);
    }
    EXPECT_EQ(later.size(), 4u);
    EXPECT_EQ(line.frameAt(0.0), 0u);
    EXPECT_EQ(line.frameAt(0.26), 1u);
    // The index wraps round: 1.1 / 0.25 is 4.4, and step 4 of four pictures is the first again.
    EXPECT_EQ(line.frameAt(1.1), 0u);
}

}  // namespace
}  // namespace game_testing
