#pragma once
// The SDL input backend: turns SDL events into the engine's input state for a frame. The mouse is
// a touch (finger 0) and the mouse, in reference-screen pixels through the letterbox; keys map to
// engine keys; the accelerometer comes from a real sensor (a phone, a game controller with motion
// sensors) when there is one, else from the desktop motion of the arrows, wheel and S.

#include "platform/sdl/layer.h"

#include "platform/desktop_motion.h"
#include "platform/input.h"
#include "platform/mouse_touch.h"
#include "platform/render/letterbox.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace engine {

struct SdlInput {
    DesktopMotion motion;
    MouseTouch finger;
    float mouseVelocityX = 0;
    int arrows = 0;  // +1 left held, -1 right held
    bool leftHeld = false, rightHeld = false;
    int heldTilt =
        0;  // a tilt held by other means than the keys (a touch screen's edge), as arrows
    _SDL_GameController* controller = nullptr;
    _SDL_Sensor* sensor = nullptr;
    bool sensorSeen = false;  // a real reading arrived: it drives the tilt
    Vec3 sensorReading{0, -1, 0};
};

// Opens a sensor or controller accelerometer if the system has one.
void sdlInputInit(SdlInput& input);
void sdlInputShutdown(SdlInput& input);
// Handles one event; the letterbox maps window pixels (drawable = window * pixelRatio).
void sdlInputEvent(SdlInput& input, const SDL_Event& event, const Letterbox& box, float pixelRatio,
                   InputState& state);
// A reading of an accelerometer that SDL does not know (a browser's device motion), in SDL's
// terms: the reaction to gravity in m/s², +y when upright. From then on it drives the tilt.
void sdlInputSensorReading(SdlInput& input, const float metresPerSecond2[3]);
// Completes the frame's input: touch phase, accelerometer. Call after the events, before the frame.
void sdlInputFrame(SdlInput& input, float dt, InputState& state);

}  // namespace engine
