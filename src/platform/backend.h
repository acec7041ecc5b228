#pragma once
// The backend contract: what a platform provides so the engine and the game run on it. The core
// knows no platform; a backend (headless/, sdl/, web/, gstreamer/, stub/) implements the
// interfaces below and wires them into the world it runs, before the first frame:
//
//   window and drawing   Each frame, after world.frame(dt), the backend draws what the world
//                        holds: the cameras and renderers of render/draw_list.h, then the UI of
//                        ui/ui_draw_list.h (after layoutUI). It sets world.device()'s screen to
//                        the screen the game sees (render/window_screen.h for a letterboxed
//                        window) and runs the frames: world.start(), then world.frame(seconds).
//   input and motion     Before each frame it fills world.input() (InputState): touches in screen
//                        pixels, the accelerometer in g in the phone's axes (a desktop can make
//                        one from keys and the mouse, desktop_motion.h), keys, the mouse.
//   audio output         An AudioOutput (audio/audio_output.h), set with
//                        world.service<AudioSystem>().setOutput() or given as the world's
//                        BackendDefaults::audioOutput (backend_defaults.h); none is silent.
//   host activity        A HostActivity (host/host_activity.h), the publisher's application:
//                        Host::of(world).setActivity() or BackendDefaults::hostActivity; none
//                        answers every command with NoHost and refuses every permission.
//   native support       A NativeSupport (host/native_support.h): toasts, dialogs, sharing,
//                        notifications; Native::of(world).setSupport(). The default stand-in
//                        keeps what it shows for the backend to draw.
//   picture share        A PictureShare (host/picture_share.h): how a picture the game drew (a
//                        shared drink) leaves the game, a PNG file or the browser's share;
//                        StandInNative::of(world).setPictureShare(); none: it cannot share.
//   camera               makeCameraBackend (camera/camera_backend.h): exactly one definition is
//                        linked into each program; it lists devices and opens streams.
//   device information   world.device() (device_info.h): the system language, the screen size and
//                        density; the backend acts on sleepTimeout and quitRequested.
//   store location       Where the world's KeyValueStore (key_value_store.h) keeps its file: the
//                        backend chooses it (the desktop by the XDG rules, sdl/store_path.h),
//                        opens it and sets it with world.setStore() before the first scene.
//   asset reading        readAsset(path) (asset_reader.h) reads every asset by its path inside
//                        the asset folder: files of assetFolder() by default (setAssetFolder,
//                        asset_folder.h); a packaged platform installs its own setAssetReader.
//
// stub/stub_backend.h is the smallest backend that fills every part; it builds with the rest so
// the contract stays whole.

#include "platform/asset_folder.h"
#include "platform/asset_reader.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/backend_defaults.h"
#include "platform/camera/camera_backend.h"
#include "platform/device_info.h"
#include "platform/host/host.h"
#include "platform/host/host_activity.h"
#include "platform/host/native_support.h"
#include "platform/host/picture_share.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/render/draw_list.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/world.h"
