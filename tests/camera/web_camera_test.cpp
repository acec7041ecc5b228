// The camera background through the headless backend with its test camera: the game scene's
// WebCamera and camera button, and rawBtn on the camera check screen.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

#include "app/content/content.h"
#include "camera/raw_btn.h"
#include "camera/ui_camera_button.h"
#include "camera/upright_placement.h"
#include "camera/web_camera.h"
#include "game/game.h"
#include "platform/camera/cameras.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_host.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/ui_driver.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "support/fake_camera.h"

using namespace brimmora;

namespace {

// Runs the real game content with a test camera, while the test gives the permission answers. A
// test may call make again to get a new app with another camera. The log keeps growing across
// those apps, so tests that loop clear it themselves.
struct CameraScene : ::testing::Test {
    std::unique_ptr<engine::HeadlessApp> app;
    std::vector<engine::LogLine> log;
    // Declared after log, so the vector exists before the first line can arrive.
    int sink = engine::Log::addSink([this](const engine::LogLine& l) { log.push_back(l); });

    CameraScene() { make({}); }
    // The sink captures this, so it goes first. The app is declared before log and is destroyed
    // after it, and lines logged during its shutdown must not reach a vector that is gone.
    ~CameraScene() override { engine::Log::removeSink(sink); }

    void make(engine::TestCameraSettings camera) {
        // The old app is destroyed before the new one is built, so two never exist side by side.
        app.reset();
        engine::HeadlessSettings settings;
        settings.camera.testDevice = camera;
        app = std::make_unique<engine::HeadlessApp>(settings);
        app->world().setStore(engine::KeyValueStore::inMemory());
        content::registerAll(app->world());
    }
    engine::World& world() { return app->world(); }
    engine::RecordingHost& host() { return engine::RecordingHost::of(world()); }

    void startGame() {
        // A static value outlives the app, so it is set here and not left to whatever an earlier
        // test chose.
        Game::itemIndex = 0;
        app->start("Game");
        app->step();
    }
    WebCamera& camera() { return *world().findFirst<WebCamera>(); }
    // The camera button's picture: "Play", "Stop" or "none".
    std::string button() {
        engine::SceneObject* o = engine::uiObjectNamed(world(), "UICameraButton");
        auto* pictures = o ? o->getComponent<UICameraButton>() : nullptr;
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        if (!pictures || !image || !image->sprite) return "none";
        // Compares sprite pointers with the two pictures held by the button. A sprite that is
        // neither gives "?", which matches no expectation and so shows up as a failure.
        return image->sprite == pictures->Play   ? "Play"
               : image->sprite == pictures->Stop ? "Stop"
                                                 : "?";
    }
    // A tap on the camera button: pressed in one frame, clicked in the next.
    void tapCamera() {
        ASSERT_TRUE(engine::tapByName(*app, "UICameraButton"));
        app->step(2);
    }
    void answer(bool grant) {
        ASSERT_TRUE(host().answerPermission(grant));
        app->step();  // the answer arrives and the start runs in this frame
    }
    // The value is static, published for all listeners and not read from one camera, so it can be
    // asked for at any stage of the scene.
    bool playing() { return WebCamera::IsPlaying().value(); }
    // The long toasts asked for so far, oldest first.
    std::vector<std::string> longToasts() {
        std::vector<std::string> texts;
        for (const auto& toast : engine::StandInNative::of(world()).toastsAsked())
            if (toast.isLong) texts.push_back(toast.text);
        return texts;
    }
    // Searches errors alone, by a part of their text, over the lines gathered since the log was
    // last cleared.
    bool loggedError(const std::string& part) const {
        for (const auto& l : log)
            if (l.level == engine::LogLevel::Error && l.text.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(CameraScene, AGrantStartsTheCameraAndOneFrameTickLaterItPlays) {
    startGame();
    EXPECT_EQ(button(), "Play");
    tapCamera();
    EXPECT_EQ(host().permissionRequests(), (std::vector<std::string>{"CAMERA"}));
    // Waiting for any number of frames must not start the camera; the answer is what moves it on.
    app->step(10);
    EXPECT_FALSE(playing());  // waiting for the answer
    answer(true);
    ASSERT_TRUE(camera().cameraTexture);
    EXPECT_TRUE(camera().cameraTexture->isPlaying());
    EXPECT_EQ(camera().raw->texture, camera().cameraTexture->textureName());
    // The texture already runs in the frame of the grant, but the published flag and the button
    // follow on the next one. Both sides of that step are checked.
    EXPECT_FALSE(playing());
    EXPECT_EQ(button(), "Play");
    app->step();
    EXPECT_TRUE(playing());
    EXPECT_EQ(button(), "Stop");
    EXPECT_NEAR(camera().ratio->aspectRatio, 1280.0f / 720.0f, 1e-4);
    EXPECT_NEAR(camera().ratio->aspectRatio, 1.7778f, 1e-4);

    // Once granted, a later start asks nothing.
    tapCamera();
    EXPECT_FALSE(playing());
    // A start after the earlier grant: no call to answer comes in between, and the camera plays
    // all the same.
    tapCamera();
    app->step();
    EXPECT_TRUE(playing());
    EXPECT_EQ(host().permissionRequests().size(), 1u);
}

TEST_F(CameraScene, ARefusalLeavesPlayAndTheNextPressAsksAgain) {
    startGame();
    tapCamera();
    answer(false);
    app->step(3);
    EXPECT_FALSE(playing());
    EXPECT_EQ(button(), "Play");
    EXPECT_FALSE(camera().cameraTexture);
    // Comparing the whole list also shows that the refusal is told once, not on each of the frames
    // that passed.
    EXPECT_EQ(longToasts(), std::vector<std::string>{"Camera access was not allowed"});
    tapCamera();
    // A refusal is not remembered, so the second press asks the host again.
    EXPECT_EQ(host().permissionRequests().size(), 2u);
    answer(true);
    app->step();
    EXPECT_TRUE(playing());
}

TEST_F(CameraScene, PressingWhilePlayingStopsEmptiesThePictureAndShowsPlay) {
    startGame();
    tapCamera();
    answer(true);
    app->step();
    // Held aside so that the same texture can be examined after the stop.
    auto texture = camera().cameraTexture;
    tapCamera();
    EXPECT_FALSE(playing());
    EXPECT_FALSE(texture->isPlaying());
    EXPECT_EQ(camera().cameraTexture, texture);  // kept after Stop
    // The picture lets go of the texture's name, so the last camera frame does not stay on the
    // screen.
    EXPECT_TRUE(camera().raw->texture.empty());
    EXPECT_EQ(button(), "Play");
}

TEST_F(CameraScene, DisablingWhilePlayingStopsAndPublishesFalse) {
    startGame();
    tapCamera();
    answer(true);
    app->step();
    ASSERT_TRUE(playing());
    std::vector<bool> published;
    engine::Subscription watch =
        WebCamera::IsPlaying().subscribe([&](bool v) { published.push_back(v); });
    camera().setEnabled(false);
    // Subscribing delivers the current true at once, and disabling adds false. No frame is stepped
    // in between, so the false is published within setEnabled itself.
    EXPECT_EQ(published, (std::vector<bool>{true, false}));
    EXPECT_FALSE(camera().cameraTexture->isPlaying());
    app->step();
    EXPECT_EQ(button(), "Play");
}

TEST_F(CameraScene, ThePictureIsPutUprightFromTheCamerasMounting) {
    struct Case {
        int angle;
        bool mirrored;
        float rotation;
        engine::Rect uv;
    };
    // The rotation is the negative of the camera's angle, with 180 added when the picture is
    // mirrored: 90 gives -90, or -90 + 180 = 90 mirrored, and 270 mirrored gives -270 + 180 = -90.
    // Mirroring also flips the picture sideways by starting at the right edge, x = 1, with a width
    // of -1.
    const Case cases[] = {
        {90, false, -90, {0, 0, 1, 1}},
        {90, true, 90, {1, 0, -1, 1}},
        {0, false, 0, {0, 0, 1, 1}},
        {270, true, -90, {1, 0, -1, 1}},
    };
    for (const Case& c : cases) {
        // The camera's mounting is part of the app's settings, so each case needs a new app.
        make({.rotationAngle = c.angle, .verticallyMirrored = c.mirrored});
        startGame();
        tapCamera();
        answer(true);
        app->step();
        ASSERT_TRUE(playing()) << c.angle;
        EXPECT_FLOAT_EQ(camera().object().localRotation(), c.rotation) << c.angle << c.mirrored;
        EXPECT_EQ(camera().raw->uvRect, c.uv) << c.angle << c.mirrored;
        EXPECT_NEAR(camera().ratio->aspectRatio, 1.7778f, 1e-4);
        // The mirroring flag is logged as the engine writes booleans.
        bool flagLogged = false;
        for (const auto& l : log) flagLogged |= l.text == (c.mirrored ? "True" : "False");
        EXPECT_TRUE(flagLogged);
        // Otherwise a flag logged by this case could satisfy the search in the next one.
        log.clear();
    }
    // The half turns are checked on the function directly: -180 plain, and -180 + 180 = 0 when
    // mirrored.
    EXPECT_EQ(uprightPlacement(180, false).rotation, -180);
    EXPECT_EQ(uprightPlacement(180, true).rotation, 0);
}

TEST_F(CameraScene, NoCameraOfTheWantedFacingStartsNothing) {
    // The one camera present does not face the front, which is the side the game asks for. The
    // permission is granted, so the missing camera is the sole reason that nothing starts.
    make({.isFrontFacing = false});
    startGame();
    tapCamera();
    answer(true);
    app->step(2);
    EXPECT_FALSE(playing());
    EXPECT_FALSE(camera().cameraTexture);
    EXPECT_EQ(button(), "Play");
    EXPECT_EQ(longToasts(), std::vector<std::string>{"No camera found"});
}

TEST_F(CameraScene, ACameraThatFailsOrGoesAwayStopsCleanlyAndTheGameGoesOn) {
    // The first round fails while the camera starts, the second once it already plays. Both must
    // end in the same stopped state.
    for (bool failsToStart : {true, false}) {
        make({});
        // Shared between the test and the backend, so the test can still change the faults after
        // the backend has been handed over.
        auto fake = std::make_shared<testing_support::FakeCameraControl>();
        fake->devices = {{"Desk Webcam", true}};
        fake->startFails = failsToStart;
        // Installed before the game starts, so the scene finds the fake device from the beginning.
        engine::Cameras::of(world()).setBackend(
            std::make_unique<testing_support::FakeCameraBackend>(fake));
        startGame();
        tapCamera();
        answer(true);
        app->step();
        if (!failsToStart) {
            ASSERT_TRUE(playing());
            // The fault shows itself on the next frame, when the running camera is looked at
            // again.
            fake->fault = "the device was unplugged";
            app->step();
        }
        EXPECT_FALSE(playing()) << failsToStart;
        EXPECT_EQ(button(), "Play") << failsToStart;
        EXPECT_TRUE(camera().raw->texture.empty()) << failsToStart;
        EXPECT_TRUE(loggedError(failsToStart ? "the device is busy" : "unplugged"));
        // The game goes on, and the camera can be started again.
        fake->startFails = false;
        fake->fault.clear();
        // The permission was granted earlier in this round, so the new start needs no answer.
        tapCamera();
        app->step();
        EXPECT_TRUE(playing()) << failsToStart;
        EXPECT_EQ(world().sceneName(), "Game");
        log.clear();
    }
}

// The same setup for the camera check screen, where rawBtn starts the camera by being enabled,
// with no button to tap.
struct CameraCheck : CameraScene {
    rawBtn* btn() { return rawBtn::inst.get(); }
};

TEST_F(CameraCheck, RawBtnAsksOnEveryEnableAndARefusalDeactivatesItsObject) {
    app->start("CameraCheck");
    ASSERT_NE(btn(), nullptr);
    // No tap was made: enabling the object during the scene's start has already asked.
    EXPECT_EQ(host().permissionRequests().size(), 1u);
    // Kept as a reference, since the refusal deactivates the object and the test later enables it
    // again through this.
    engine::SceneObject& o = btn()->object();
    answer(false);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_FALSE(btn()->CameraTexture);
    o.setActive(true);  // enabled again: asks again
    // Counted without stepping a frame, so the request is made within setActive.
    EXPECT_EQ(host().permissionRequests().size(), 2u);
    answer(true);
    EXPECT_FALSE(btn()->CameraTexture);  // a frame tick after the grant
    app->step();
    ASSERT_TRUE(btn()->CameraTexture);
    EXPECT_TRUE(btn()->CameraTexture->isPlaying());
    EXPECT_TRUE(btn()->isEnable);
    EXPECT_EQ(o.getComponent<engine::RawImage>()->texture, btn()->CameraTexture->textureName());
    o.setActive(false);
    // Disabling stops the texture but keeps it, as it can still be asked here.
    EXPECT_FALSE(btn()->CameraTexture->isPlaying());
    EXPECT_FALSE(btn()->isEnable);
}

TEST_F(CameraCheck, TheBackKeyLeadsToTheTitle) {
    app->start("CameraCheck");
    answer(true);
    app->step(2);
    // Drops what the check screen sent at its start, so a match below comes from the back key.
    host().clear();
    app->pressKey(engine::Key::Escape);
    app->step(2);
    EXPECT_EQ(app->world().sceneName(), "Start");
    const auto& sent = host().commands();
    // Searched for anywhere in the list, because the title sends commands of its own when it
    // loads.
    EXPECT_NE(
        std::find(sent.begin(), sent.end(), engine::RecordingHost::Command{"ADShowNative", "106"}),
        sent.end())
        << "the home placement";
}

TEST_F(CameraCheck, RawBtnPutsThePictureUprightOnEveryTick) {
    // Replaces the app made by the constructor, which has to happen before the scene starts. An
    // angle of 90 with mirroring gives -90 + 180 = 90.
    make({.rotationAngle = 90, .verticallyMirrored = true});
    app->start("CameraCheck");
    answer(true);
    app->step(2);
    engine::SceneObject& o = btn()->object();
    EXPECT_FLOAT_EQ(o.localRotation(), 90);
    EXPECT_EQ(o.getComponent<engine::RawImage>()->uvRect, (engine::Rect{1, 0, -1, 1}));
    o.setLocalRotation(12);  // read from the texture anew each tick
    app->step();
    // The wrong rotation set above is gone after one frame, so a later change in the camera's
    // angle would be followed as well.
    EXPECT_FLOAT_EQ(o.localRotation(), 90);
    EXPECT_NEAR(o.getComponent<engine::AspectRatioFitter>()->aspectRatio, 1.7778f, 1e-4);
}

}  // namespace
