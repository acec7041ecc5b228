/*
 * Connects a Backend to a World and runs frames on it. attachBackend hands over the objects the
 * backend makes, while asset reading, picture sharing and vibration remain callbacks that hold a
 * reference to the backend. runBackendFrame then passes events and input to the world, ticks it
 * and gives the resulting drawing back to the backend.
 */
#include "platform/backend.h"

#include "platform/asset_reader.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/camera/camera_backend.h"
#include "platform/camera/cameras.h"
#include "platform/device_info.h"
#include "platform/haptics.h"
#include "platform/host/host.h"
#include "platform/host/host_activity.h"
#include "platform/host/native_support.h"
#include "platform/host/stand_in_native.h"
#include "platform/host/stand_in_native_overlay.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/render/draw_data.h"
#include "platform/render/frame_drawing.h"
#include "platform/world.h"

namespace engine {

void attachBackend(World& world, Backend& backend) {
    backend.describeScreen(world.device());
    world.setStore(backend.openStore());
    setAssetReader(
        [&backend](const std::filesystem::path& path) { return backend.readAsset(path); });
    // A null output is accepted: AudioSystem then makes its default one.
    world.service<AudioSystem>().setOutput(backend.audioOutput());
    Host::of(world).setActivity(backend.hostActivity());
    Native::of(world).setSupport(backend.nativeSupport());
    if (StandInNative* native = standInNativeOf(world))
        native->setPictureShare([&backend](const DrawData& picture, const std::string& title) {
            return backend.sharePicture(picture, title);
        });
    Cameras::of(world).setBackend(backend.cameras());
    Haptics::of(world).setVibrator([&backend](int ms) { backend.vibrate(ms); });
}

void runBackendFrame(World& world, Backend& backend, float seconds) {
    // Events go out before the input is read and the world ticks, so listeners hear of a pause or
    // resume ahead of that frame.
    for (LifecycleEvent event : backend.takeLifecycleEvents())
        Lifecycle::of(world).notify(world, event);
    backend.readInput(world.input());
    world.frame(seconds);
    DrawData frame = drawFrame(world);
    if (const StandInNative* native = standInNativeOf(world)) drawStandInNative(frame, *native);
    backend.present(frame);
}

}  // namespace engine
