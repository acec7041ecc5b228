// The GStreamer backend with its test camera: the device list, a real picture whose corners show
// the camera's mounting, and the faults of a missing element and of pictures that cannot be shown.
#include <gtest/gtest.h>

#include <array>

#include "platform/camera/cameras.h"
#include "platform/gstreamer/gst_camera_backend.h"
#include "platform/log.h"
#include "platform/world.h"

using namespace engine;

namespace {

struct GstCamera : ::testing::Test {
    World world;
    Cameras& cameras = Cameras::of(world);
    std::vector<LogLine> log;
    int sink = Log::addSink([this](const LogLine& l) { log.push_back(l); });
    ~GstCamera() override { Log::removeSink(sink); }

    bool loggedError(const std::string& part) const {
        for (const LogLine& l : log)
            if (l.level == LogLevel::Error && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    void use(TestCameraSettings test, GstCameraOptions options = {}) {
        cameras.setBackend(
            makeGstCameraBackend({.systemDevices = false, .testDevice = test}, std::move(options)));
    }
};

// The colour class of a pixel of the test pattern's bars: the light grey bar is at the upright
// picture's top left, the blue bar at its top right.
char bar(const CameraFrame& f, int x, int y) {
    const std::uint8_t* p = f.rgba.data() + (static_cast<std::size_t>(y) * f.width + x) * 4;
    if (p[0] > 150 && p[1] > 150 && p[2] > 150) return 'g';
    if (p[0] < 60 && p[1] < 60 && p[2] > 150) return 'b';
    return '?';
}

TEST_F(GstCamera, TheTestCameraIsTheOnlyDeviceByDefault) {
    use({});
    EXPECT_EQ(cameras.devices(), (std::vector<CameraDevice>{{kTestCameraName, true}}));
    use({.isFrontFacing = false});
    EXPECT_EQ(cameras.devices(), (std::vector<CameraDevice>{{kTestCameraName, false}}));
    cameras.setBackend(makeGstCameraBackend({.systemDevices = false, .testDevice = std::nullopt}));
    EXPECT_TRUE(cameras.devices().empty());
    // With the machine's cameras (none, or some, on a build machine) the test camera comes last.
    cameras.setBackend(
        makeGstCameraBackend({.systemDevices = true, .testDevice = TestCameraSettings{}}));
    const auto all = cameras.devices();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), (CameraDevice{kTestCameraName, true}));
}

TEST_F(GstCamera, PicturesComeTurnedAndFlippedAsTheCameraIsMounted) {
    // Where the upright picture's top-left (grey) and top-right (blue) bars land in the texture:
    // corners of the texture top-left, top-right, bottom-left, bottom-right.
    struct Case {
        int angle;
        bool mirrored;
        std::array<char, 4> corners;
    };
    const Case cases[] = {
        {0, false, {'g', 'b', '?', '?'}},
        {0, true, {'?', '?', 'g', 'b'}},
        {90, false, {'b', '?', 'g', '?'}},  // turned counter-clockwise: the top edge is the left
        {90, true, {'g', '?', 'b', '?'}},
    };
    for (const Case& c : cases) {
        use({.width = 160,
             .height = 96,
             .rotationAngle = c.angle,
             .verticallyMirrored = c.mirrored});
        auto texture = cameras.createTexture(kTestCameraName);
        EXPECT_EQ(texture->videoRotationAngle(), c.angle);
        EXPECT_EQ(texture->videoVerticallyMirrored(), c.mirrored);
        texture->play();
        ASSERT_TRUE(texture->isPlaying());
        ASSERT_TRUE(cameras.awaitPictures(20)) << "no picture from the test camera";
        const CameraFrame& f = texture->frame();
        ASSERT_EQ(f.width, 160);
        ASSERT_EQ(f.height, 96);
        const int r = f.width - 3, b = f.height - 3;
        // The bottom of the upright picture holds other bars, so only the top corners are known.
        std::array<char, 4> seen{bar(f, 2, 2), bar(f, r, 2), bar(f, 2, b), bar(f, r, b)};
        for (std::size_t i = 0; i < 4; ++i) {
            if (c.corners[i] == '?') continue;
            EXPECT_EQ(seen[i], c.corners[i])
                << "angle " << c.angle << (c.mirrored ? " mirrored" : "") << " corner " << i;
        }
        texture->stop();
    }
}

TEST_F(GstCamera, AMissingElementOrPicturesThatCannotBeShownStopTheCamera) {
    use({}, {.testSource = "no_such_pattern_source"});
    auto missing = cameras.createTexture(kTestCameraName);
    missing->play();
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_TRUE(loggedError("the GStreamer element \"no_such_pattern_source\" is missing"));

    use({.width = 64, .height = 48}, {.pictureFormat = "I420"});
    auto unshowable = cameras.createTexture(kTestCameraName);
    unshowable->play();
    ASSERT_TRUE(unshowable->isPlaying());
    cameras.awaitPictures(20);  // returns once the camera has stopped
    EXPECT_FALSE(unshowable->isPlaying());
    EXPECT_TRUE(loggedError("cannot be shown"));
    EXPECT_TRUE(unshowable->frame().empty());
}

}  // namespace
