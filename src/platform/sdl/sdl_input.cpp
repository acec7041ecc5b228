/*
 * Collects SDL events between frames and turns them into the engine's input once per frame. Keys,
 * mouse position and buttons reach the input state as their events arrive, while touch, mouse
 * speed and tilt gather in the backend's own struct until the frame step hands them over. The
 * latest sensor reading is kept across frames and, once one has arrived, replaces the simulated
 * tilt. Events must therefore be handled before the frame step.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log.h"

namespace engine {

namespace {

// On false the key is left unset, so callers may read it only after true. The back button of a
// phone counts as Escape.
bool mapKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Escape;
            return true;
        case SDLK_f:
            key = Key::F;
            return true;
        case SDLK_s:
            key = Key::S;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_RETURN:
            key = Key::Return;
            return true;
        default:
            return false;
    }
}

// A finger cannot leave the phone's screen: a drag past the picture stays on its edge.
Vec2 toReference(const Letterbox& box, float pixelRatio, int x, int y) {
    // Window coordinates become drawable ones first, since the letterbox works in drawable pixels.
    Vec2 p =
        box.toReference({static_cast<float>(x) * pixelRatio, static_cast<float>(y) * pixelRatio});
    return {std::clamp(p.x, 0.0f, box.reference.x), std::clamp(p.y, 0.0f, box.reference.y)};
}

// SDL reports the reaction to gravity in m/s² (upright: +y); the engine reads gravity in g.
Vec3 toGravity(const float v[3]) {
    // A device held upright and at rest reports about +9.8 on y, which becomes (0, -1, 0), the
    // same as the reading's starting value.
    return {-v[0] / SDL_STANDARD_GRAVITY, -v[1] / SDL_STANDARD_GRAVITY,
            -v[2] / SDL_STANDARD_GRAVITY};
}

}  // namespace

void sdlInputInit(SdlInput& in) {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            // The first accelerometer that opens is kept; one that fails to open lets the search
            // go on.
            if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
            in.sensor = SDL_SensorOpen(i);
            if (in.sensor) {
                Log::info(std::string("input: accelerometer ") + SDL_SensorGetName(in.sensor));
                break;
            }
        }
    }
    // Controllers are tried only when no sensor was opened, so at most one of the two handles is
    // ever set here.
    if (!in.sensor && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* gc = SDL_GameControllerOpen(i);
            if (!gc) continue;
            // SDL leaves a controller's sensors off until they are enabled, so having one is not
            // enough: without this call no readings would arrive.
            if (SDL_GameControllerHasSensor(gc, SDL_SENSOR_ACCEL) &&
                SDL_GameControllerSetSensorEnabled(gc, SDL_SENSOR_ACCEL, SDL_TRUE) == 0) {
                in.controller = gc;
                Log::info(std::string("input: controller accelerometer ") +
                          SDL_GameControllerName(gc));
                break;
            }
            // A controller without a usable accelerometer is closed again at once, as nothing
            // would keep its handle.
            SDL_GameControllerClose(gc);
        }
    }
}

void sdlInputShutdown(SdlInput& in) {
    if (in.sensor) SDL_SensorClose(in.sensor);
    if (in.controller) SDL_GameControllerClose(in.controller);
    // Cleared handles make a second shutdown close nothing and stop later sensor events from being
    // matched.
    in.sensor = nullptr;
    in.controller = nullptr;
}

void sdlInputEvent(SdlInput& in, const SDL_Event& e, const Letterbox& box, float pixelRatio,
                   InputState& state) {
    switch (e.type) {
        case SDL_KEYDOWN: {
            if (e.key.keysym.sym == SDLK_LEFT) in.leftHeld = true;
            if (e.key.keysym.sym == SDLK_RIGHT) in.rightHeld = true;
            // Key repeats end here, so holding S starts one shake and a held key is pressed once.
            // The held flags above may be set again without effect.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_s) desktopMotionShake(in.motion);
            if (e.key.keysym.sym == SDLK_UP) desktopMotionLevel(in.motion);
            Key key;
            if (mapKey(e.key.keysym.sym, key)) state.pressKey(key);
            break;
        }
        case SDL_KEYUP: {
            if (e.key.keysym.sym == SDLK_LEFT) in.leftHeld = false;
            if (e.key.keysym.sym == SDLK_RIGHT) in.rightHeld = false;
            Key key;
            if (mapKey(e.key.keysym.sym, key)) state.releaseKey(key);
            break;
        }
        case SDL_MOUSEWHEEL:
            // The precise value carries fractions of a notch from smooth wheels; when it is zero
            // the whole-notch count is used.
            desktopMotionWheel(in.motion, e.wheel.preciseY != 0 ? e.wheel.preciseY
                                                                : static_cast<float>(e.wheel.y));
            break;
        case SDL_MOUSEMOTION: {
            Vec2 p = toReference(box, pixelRatio, e.motion.x, e.motion.y);
            // Sums the movement of all motion events in the frame, in reference pixels. It uses
            // the relative motion, so the mouse still counts after the position is clamped at the
            // picture's edge.
            in.mouseVelocityX += static_cast<float>(e.motion.xrel) * pixelRatio / box.scale;
            mouseTouchMove(in.finger, p);
            state.setMousePosition(p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                         : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                               : 2;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // A press on the bars beside the picture touches nothing (the edge would take it).
            const Vec2 drawable{static_cast<float>(e.button.x) * pixelRatio,
                                static_cast<float>(e.button.y) * pixelRatio};
            // Only presses are dropped: a release on the bars must get through, or a drag ending
            // there would leave the button and finger down.
            if (down && !box.viewport.contains(drawable)) break;
            const Vec2 p = toReference(box, pixelRatio, e.button.x, e.button.y);
            state.setMousePosition(p);
            state.setMouseButton(button, down);
            // Only the left button acts as the finger; the others stay plain mouse buttons.
            if (button != 0) break;
            if (down)
                mouseTouchPress(in.finger, p);
            else
                mouseTouchRelease(in.finger, p);
            break;
        }
        case SDL_SENSORUPDATE:
            // Events carry the sensor's instance ID, which is not the device index it was opened
            // with.
            if (in.sensor && e.sensor.which == SDL_SensorGetInstanceID(in.sensor)) {
                in.sensorReading = toGravity(e.sensor.data);
                in.sensorSeen = true;
            }
            break;
        case SDL_CONTROLLERSENSORUPDATE:
            if (in.controller && e.csensor.sensor == SDL_SENSOR_ACCEL) {
                in.sensorReading = toGravity(e.csensor.data);
                in.sensorSeen = true;
            }
            break;
        default:
            break;
    }
}

// Fills the same fields as the sensor events, so the frame step treats both sources alike.
void sdlInputSensorReading(SdlInput& in, const float v[3]) {
    in.sensorReading = toGravity(v);
    in.sensorSeen = true;
}

void sdlInputFrame(SdlInput& in, float dt, InputState& state) {
    if (auto touch = mouseTouchFrame(in.finger)) state.addTouch(*touch);

    // Left and right held together cancel to 0. The clamp keeps a key and a held tilt in the same
    // direction from adding up to 2.
    const int arrows =
        std::clamp((in.leftHeld ? 1 : 0) - (in.rightHeld ? 1 : 0) + in.heldTilt, -1, 1);
    // Until now the field holds a distance: 30 pixels in a frame of 0.02 s make 1500 pixels per
    // second. A frame of no length counts as no speed and avoids dividing by zero.
    desktopMotionMouse(in.motion, dt, dt > 0 ? in.mouseVelocityX / dt : 0);
    // Cleared after use, so a frame without motion events sees a still mouse.
    in.mouseVelocityX = 0;
    // Runs even when a sensor drives the tilt, because the keyboard shake below reads this motion.
    desktopMotionStep(in.motion, dt, arrows);
    // Tests for a reading, not an open device, so the desktop motion stays in charge until the
    // first one arrives.
    if (in.sensorSeen) {
        // A copy, so the shake is added for this frame only; the stored reading may serve several
        // frames and would otherwise build up.
        Vec3 a = in.sensorReading;
        // A shake from the keyboard still works on a device with a sensor.
        if (in.motion.shakeLeft > 0) a.z += desktopMotionAcceleration(in.motion).z;
        state.setAcceleration(a);
    } else {
        state.setAcceleration(desktopMotionAcceleration(in.motion));
    }
}

}  // namespace engine
