// Camera textures on a hand-driven backend: starting, faults, pictures of the wrong size.
#include <gtest/gtest.h>

#include <memory>

#include "platform/camera/cameras.h"
#include "platform/log.h"
#include "platform/world.h"
#include "support/fake_camera.h"

using namespace engine;
using testing_support::FakeCameraBackend;
using testing_support::FakeCameraControl;

namespace {

// Each test gets its own World with a fake backend in place of real devices. The test and the
// backend share one FakeCameraControl, so a test can still deliver pictures and cause faults after
// the backend has been moved into the cameras.
struct CameraTextures : ::testing::Test {
    World world;
    std::shared_ptr<FakeCameraControl> fake = std::make_shared<FakeCameraControl>();
    Cameras& cameras = Cameras::of(world);
    std::vector<LogLine> log;
    // The sink writes into log, so log has to stay declared above it: members are built in that
    // order, and the vector must exist before a line can arrive.
    int sink = Log::addSink([this](const LogLine& l) { log.push_back(l); });

    CameraTextures() { cameras.setBackend(std::make_unique<FakeCameraBackend>(fake)); }
    // The sink holds this fixture's address. Left registered, it would push lines from later tests
    // into a destroyed vector.
    ~CameraTextures() override { Log::removeSink(sink); }

    bool logged(LogLevel level, const std::string& part) const {
        for (const LogLine& l : log)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CameraTextures, PlayStopAndTheNewestPictureAtTheFrameStart) {
    auto texture = cameras.createTexture("Fake Front");
    EXPECT_EQ(texture->width(), 640);
    EXPECT_EQ(texture->height(), 480);
    EXPECT_FALSE(texture->isPlaying());
    texture->play();
    EXPECT_TRUE(texture->isPlaying());
    EXPECT_EQ(cameras.find(texture->textureName()), texture);
    EXPECT_TRUE(texture->frame().empty());  // nothing before a picture comes
    fake->deliver(640, 480, 1);
    // Two pictures arrive before one frame, each filled with its own number. Reading 2 below shows
    // that the later one replaced the earlier one and was not queued behind it.
    fake->deliver(640, 480, 2);
    world.frame(0.016f);
    ASSERT_FALSE(texture->frame().empty());
    EXPECT_EQ(texture->frame().rgba[0], 2);
    texture->stop();
    EXPECT_FALSE(texture->isPlaying());
    EXPECT_EQ(fake->slot, nullptr);
    // The name is copied first because the texture is gone after the reset. The lookup then gives
    // null, so the cameras do not keep a texture alive once its last user lets go.
    const std::string name = texture->textureName();
    texture.reset();
    EXPECT_EQ(cameras.find(name), nullptr);
}

TEST_F(CameraTextures, FaultsAreLoggedAndStopTheCamera) {
    struct Case {
        const char* what;
        std::function<void(FakeCameraControl&)> fault;
        std::string logPart;
    };
    const Case cases[] = {
        {"fails to start", [](FakeCameraControl& c) { c.startFails = true; }, "the device is busy"},
        {"unplugged while playing", [](FakeCameraControl& c) { c.fault = "device removed"; },
         "device removed"},
        {"capture side fails",
         [](FakeCameraControl& c) {
             // The slot is null while no camera is playing, as the previous test checks after
             // stop, so it is tested before use.
             if (c.slot) c.slot->fail("pictures of an unknown format");
         },
         "unknown format"},
    };
    for (const Case& c : cases) {
        *fake = FakeCameraControl{};
        // Lines from the case before would otherwise satisfy this case's search of the log.
        log.clear();
        auto texture = cameras.createDefaultTexture();
        // A failure to start only matters if it is set before play(), while the other two faults
        // need a camera that already plays. Setting the start failure again after play() changes
        // nothing.
        if (std::string(c.what) == "fails to start") c.fault(*fake);
        texture->play();
        c.fault(*fake);
        // Faults raised while playing are taken up by the world's frame, so the checks come after
        // it.
        world.frame(0.016f);
        EXPECT_FALSE(texture->isPlaying()) << c.what;
        EXPECT_TRUE(logged(LogLevel::Error, c.logPart)) << c.what;
    }
    // A device that cannot be opened still gives a texture, which says why when played.
    auto missing = cameras.createTexture("No Such Camera");
    missing->play();
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_TRUE(logged(LogLevel::Error, "no camera named \"No Such Camera\""));
}

TEST_F(CameraTextures, APictureOfAnotherSizeNeverWritesPastTheTexture) {
    auto texture = cameras.createDefaultTexture();
    texture->play();
    // One size is larger than the texture in both directions and one smaller. The texture must
    // stay 640 x 480, which is 1,228,800 bytes, and keep playing in both cases.
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{32, 16}}) {
        fake->deliver(w, h, 0x33);
        world.frame(0.016f);
        EXPECT_EQ(texture->frame().width, 640);
        EXPECT_EQ(texture->frame().height, 480);
        EXPECT_EQ(texture->frame().rgba.size(), 640u * 480u * 4u);
        EXPECT_TRUE(texture->isPlaying());
    }
    EXPECT_TRUE(logged(LogLevel::Warning, "showing the part that fits"));
}

// With no backend set, asking for a texture still gives a usable object: play() leaves it stopped,
// and the caller needs no null check.
TEST(CameraSetup, NoBackendMeansNoCameras) {
    World world;
    Cameras& cameras = Cameras::of(world);
    EXPECT_TRUE(cameras.devices().empty());
    auto texture = cameras.createDefaultTexture();
    texture->play();
    EXPECT_FALSE(texture->isPlaying());
}

// The accepted text is a size, then optionally an angle, "mirrored" and "back", in that order and
// each at most once. The camera faces front unless "back" is given, so "640x480,270,mirrored,back"
// gives 640, 480, 270, true, false.
TEST(CameraSetup, TestCameraOptionText) {
    struct Case {
        const char* text;
        bool ok;
        TestCameraSettings want;
    };
    const Case cases[] = {
        {"1280x720", true, {1280, 720, 0, false, true}},
        {"1280x720,90,mirrored", true, {1280, 720, 90, true, true}},
        {"640x480,270,mirrored,back", true, {640, 480, 270, true, false}},
        {"640x480,back", true, {640, 480, 0, false, false}},
        {"640x480,45", false, {}},
        {"640x480,mirrored,90", false, {}},
        {"640x480,,", false, {}},
        {"640x480,mirrored,mirrored", false, {}},
        {"8x8", false, {}},
        {"1280*720", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto s = parseTestCamera(c.text, error);
        // This has to be an ASSERT, since s is dereferenced below when a value was expected.
        ASSERT_EQ(s.has_value(), c.ok) << c.text << ": " << error;
        if (!s) {
            EXPECT_FALSE(error.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(s->width, c.want.width) << c.text;
        EXPECT_EQ(s->height, c.want.height) << c.text;
        EXPECT_EQ(s->rotationAngle, c.want.rotationAngle) << c.text;
        EXPECT_EQ(s->verticallyMirrored, c.want.verticallyMirrored) << c.text;
        EXPECT_EQ(s->isFrontFacing, c.want.isFrontFacing) << c.text;
    }
}

}  // namespace
