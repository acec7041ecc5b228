#pragma once
// The GStreamer camera backend: the machine's cameras from GStreamer's device monitor and the
// test camera, a videotestsrc pattern turned and flipped as its settings say, so a picture shown
// upright by the camera's rotation angle and mirroring flag comes out upright. Each stream is a
// pipeline ending in an appsink whose pictures (RGBA) go into the texture's frame slot from
// GStreamer's threads. GStreamer is started on the first listing or opening, not before.

#include "platform/gstreamer/layer.h"

#include <memory>
#include <string>

#include "platform/camera/camera_backend.h"

namespace engine {

struct GstCameraOptions {
    // The element that paints the test camera's pattern.
    std::string testSource = "videotestsrc";
    // The picture format asked of the pipeline; only RGBA can be shown (others are for tests of
    // a camera whose pictures cannot be shown).
    std::string pictureFormat = "RGBA";
};

// The name the test camera is listed under.
inline constexpr const char* kTestCameraName = "Test Camera";

std::unique_ptr<CameraBackend> makeGstCameraBackend(const CameraSetup& setup,
                                                    GstCameraOptions options = {});

}  // namespace engine
