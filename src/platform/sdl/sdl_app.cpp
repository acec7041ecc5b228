/*
 * Opens the game's window and drives the world through it one frame at a time. runSdlWindow checks
 * for a usable display, starts SDL, and calls SdlSession::step until it returns false, sleeping
 * between frames when the pacer asks. A step passes pending events to the overlays or the input,
 * advances the world by the measured time, then draws and presents the result. The session hooks
 * audio, vibration and the host into the world, so the world must outlive it, and it must itself
 * be gone before SDL_Quit. saveSdlScreenshot draws a world without any window.
 */
#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/device_info.h"
#include "platform/frame_pacer.h"
#include "platform/frame_stats.h"
#include "platform/haptics.h"
#include "platform/host/host.h"
#include "platform/host/overlay_input.h"
#include "platform/host/stand_in_host_overlay.h"
#include "platform/host/stand_in_native.h"
#include "platform/host/stand_in_native_overlay.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/render/draw_data.h"
#include "platform/render/frame_drawing.h"
#include "platform/render/stats_overlay.h"
#include "platform/render/window_screen.h"
#include "platform/replay/replay_recorder.h"
#include "platform/sdl/channel_settings.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_rumble.h"
#include "platform/sdl/sdl_stats.h"
#include "platform/sdl/sdl_window_icon.h"
#include "platform/world.h"

namespace engine {

namespace {

// Owns both handles and destroys the renderer before the window it draws to. As a member of State
// it goes after the body of ~SdlSession has run, so the drawing resources released there still
// have their renderer.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// The window starts in the shape of the device's screen, fitted to the desktop.
WindowSize firstWindowSize(const SdlWindowSettings& s, Vec2 screen) {
    if (s.width > 0 && s.height > 0) return {s.width, s.height};
    // These bounds stand in when SDL cannot report the desktop's.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    return initialWindowSize(screen, s.height, usable.w, usable.h);
}

// Drawable pixels per window point: a window 800 points wide with a 1600 pixel output gives 2. A
// window without width gives 1, which avoids dividing by zero.
float pixelRatio(const Window& w) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(w.window, &ww, &wh);
    SDL_GetRendererOutputSize(w.renderer, &dw, &dh);
    return ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
}

// What the game reads of the device: the desktop's language, and the display's density seen
// through the fit of its screen into the window.
void describeDevice(DeviceInfo& device, const Window& w, const Letterbox& box) {
    device.systemLanguage = desktopSystemLanguage();
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w.window), &ddpi, nullptr, nullptr) != 0)
        ddpi = 0;
    describeWindowScreen(device, box, ddpi, pixelRatio(w));
}

// A game that asks the screen never to sleep keeps the screensaver off while it runs.
void applySleepTimeout(int wanted, int& applied) {
    // The last applied value is remembered so that SDL is called only when the wish changes, not
    // on every frame.
    if (wanted == applied) return;
    if (wanted == DeviceInfo::kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    applied = wanted;
}

// Sleeps for `seconds` to within a few microseconds: the thread sleeps until shortly before the
// end (a sleep may overrun by a scheduler tick's slack) and yields for the rest.
void sleepPrecisely(double seconds) {
    using Clock = std::chrono::steady_clock;
    // For a wait of 5 ms the thread sleeps about 4.7 ms and yields through the last 0.3 ms. Waits
    // no longer than the slack are spent yielding entirely.
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    const auto slack = std::chrono::microseconds(300);
    if (seconds > 0.0003) std::this_thread::sleep_until(end - slack);
    while (Clock::now() < end) std::this_thread::yield();
}

// Reads the steady clock, so a change of the system's time cannot upset the pacing.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What an event says of the app's life: the window losing the focus or minimised, a phone's
// system sending the app away; none for other events.
std::optional<LifecycleEvent> lifecycleOf(const SDL_Event& e) {
    // Window events share one type and carry their kind in a second field, hence the separate
    // switch.
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return LifecycleEvent::Paused;
            case SDL_WINDOWEVENT_MINIMIZED:
                return LifecycleEvent::Background;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                return LifecycleEvent::Resumed;
            default:
                return std::nullopt;
        }
    }
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            return LifecycleEvent::Background;
        case SDL_APP_DIDENTERFOREGROUND:
            return LifecycleEvent::Resumed;
        case SDL_APP_LOWMEMORY:
            return LifecycleEvent::LowMemory;
        default:
            return std::nullopt;
    }
}

// Mouse events come in window points while the letterbox works in drawable pixels, so the ratio is
// applied first: at ratio 2 the point (100, 50) becomes pixel (200, 100) before it is mapped to
// the reference screen.
Vec2 eventPoint(const SdlDraw& draw, float ratio, int x, int y) {
    return draw.box.toReference({static_cast<float>(x) * ratio, static_cast<float>(y) * ratio});
}

}  // namespace

// Lives on the heap at a fixed address, which the vibrator callback relies on, as it keeps a
// reference to it.
struct SdlSession::State {
    World& world;
    Window w;
    SdlDraw draw;
    SdlInput input;
    SdlRumble rumble;
    // Not owned: the world's Host service holds the object, and this pointer serves for drawing
    // it.
    DesktopHost* host = nullptr;
    bool windowLifecycle = true;
    bool ok = false;
    bool running = true;
    Uint64 last = 0;
    int appliedSleep = DeviceInfo::kSystemSetting;
    FrameStats stats;
    bool reportStats = false, statsShown = false, firstFrame = true;
    std::vector<std::string> statsLines;
    // Starts far above the refresh interval, so the first frame that shows the statistics fetches
    // lines at once.
    double statsAge = 1e9;  // seconds since the shown lines were taken
    ReplayRecorder* recorder = nullptr;
    std::function<void(World&)> beforeEvents, afterFrame;
    std::function<float(float)> frameLength;
    std::function<std::vector<std::string>()> moreStatsLines;

    explicit State(World& wld) : world(wld) {}
};

// Nothing is attached to the world until both window and renderer exist. On failure ok stays
// false, which makes step refuse to run and the destructor skip its cleanup.
SdlSession::SdlSession(World& world, const SdlWindowSettings& settings)
    : state_(std::make_unique<State>(world)) {
    State& s = *state_;
    Window& w = s.w;
    const WindowSize size = firstWindowSize(settings, deviceScreen(world.device()));
    w.window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.window) {
        w.renderer =
            SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without an accelerated renderer the game still runs on SDL's software one.
        if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w.window || !w.renderer) {
        Log::error(std::string("window: cannot open: ") + SDL_GetError());
        return;
    }
    s.ok = true;
    SDL_SetWindowMinimumSize(w.window, 180, 320);
    sdlSetWindowIcon(w.window);
    sdlDrawInit(s.draw, w.renderer);
    // The reference size has to be set before the fit, which computes scale and viewport from it.
    // The fit inside sdlDrawInit ran before this size was known.
    s.draw.box.reference = deviceScreen(world.device());
    sdlDrawFit(s.draw);
    describeDevice(world.device(), w, s.draw.box);
    sdlInputInit(s.input);
    // The callback refers to this session's state, so the destructor must take it back.
    Haptics::of(world).setVibrator([&s](int ms) { sdlRumble(s.rumble, ms); });
    s.windowLifecycle = settings.windowLifecycle;
    world.service<AudioSystem>().setOutput(std::make_unique<SdlAudio>());
    auto hostOwned = settings.makeHost ? settings.makeHost(channelSettingsPath())
                                       : std::make_unique<DesktopHost>(channelSettingsPath());
    // The plain pointer is taken before ownership moves to the world.
    s.host = hostOwned.get();
    world.service<Host>().setActivity(std::move(hostOwned));
    s.recorder = settings.recorder;
    s.beforeEvents = settings.beforeEvents;
    s.afterFrame = settings.afterFrame;
    s.frameLength = settings.frameLength;
    s.moreStatsLines = settings.statsLines;
    if (s.recorder)
        s.recorder->begin(world,
                          settings.recordingStart ? *settings.recordingStart : RecordingStart{});
    if (settings.firstScene.empty()) {
        world.start();
    } else {
        world.loadScene(settings.firstScene);
        // A frame of zero length runs the named scene once without advancing its time.
        world.frame(0);
    }
    s.stats.renderer = sdlRendererKind(w.renderer);
    s.reportStats = s.statsShown = settings.stats;
    // The clock starts after loading, so the first step does not count the load as elapsed time.
    s.last = SDL_GetPerformanceCounter();
}

// Detaches from the world what the constructor attached, then shuts the backends down. The
// renderer and window follow when the state itself is destroyed.
SdlSession::~SdlSession() {
    State& s = *state_;
    if (!s.ok) return;
    if (s.reportStats) std::cout << s.stats.report() << std::endl;
    if (s.recorder) s.recorder->finish();
    // The world's sources stop before the mixer closes.
    s.world.service<AudioSystem>().setOutput(nullptr);
    Haptics::of(s.world).setVibrator(nullptr);
    sdlRumbleShutdown(s.rumble);
    sdlInputShutdown(s.input);
    sdlDrawShutdown(s.draw);
}

bool SdlSession::ok() const {
    return state_->ok;
}

SdlInput& SdlSession::input() {
    return state_->input;
}

// A display reporting 60 Hz gives about 0.0167. A missing window, a failed query or a rate of zero
// gives 0.
double SdlSession::displayPeriod() const {
    SDL_DisplayMode mode{};
    const int display = state_->w.window ? SDL_GetWindowDisplayIndex(state_->w.window) : -1;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return 0;
    return 1.0 / mode.refresh_rate;
}

bool SdlSession::step() {
    State& s = *state_;
    World& world = s.world;
    // The game's quit request is looked at only here, so the frame that raised it is still drawn
    // and presented.
    if (!s.ok || !s.running || world.device().quitRequested) return false;
    applySleepTimeout(world.device().sleepTimeout, s.appliedSleep);
    if (s.beforeEvents) s.beforeEvents(world);
    float ratio = pixelRatio(s.w);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The loop goes on draining events after a quit; the check behind it then returns before
        // another frame runs.
        if (e.type == SDL_QUIT) s.running = false;
        if (auto event = lifecycleOf(e); event && s.windowLifecycle)
            Lifecycle::of(world).notify(world, *event);
        // F3 shows or hides the frame statistics; the game never sees it.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3) {
            // Key repeats are swallowed without toggling, or holding F3 would make the statistics
            // flicker.
            if (!e.key.repeat) s.statsShown = !s.statsShown;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            sdlDrawFit(s.draw);
            describeDevice(world.device(), s.w, s.draw.box);
            // Later events in this same loop must be converted with the new ratio.
            ratio = pixelRatio(s.w);
        }
        // What shows over the game takes the pointer and the back key first.
        if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
            overlayPointer(world, eventPoint(s.draw, ratio, e.button.x, e.button.y),
                           e.type == SDL_MOUSEBUTTONDOWN, s.draw.box.reference))
            continue;
        // Only the first press may act as back on an overlay. Repeats are swallowed while an
        // overlay holds the input and otherwise reach the game.
        if (e.type == SDL_KEYDOWN &&
            (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
            (e.key.repeat ? overlayHoldsInput(world) : overlayBack(world)))
            continue;
        sdlInputEvent(s.input, e, s.draw.box, ratio, world.input());
    }
    if (!s.running) return false;
    // The time is measured from the same point of the previous step, so it includes that frame's
    // present and any pacing sleep.
    Uint64 now = SDL_GetPerformanceCounter();
    auto dt = static_cast<float>(static_cast<double>(now - s.last) /
                                 static_cast<double>(SDL_GetPerformanceFrequency()));
    s.last = now;
    // The replacement comes before all users of dt, so statistics, input, recorder and world see
    // the same length.
    if (s.frameLength) dt = s.frameLength(dt);
    // The first frame has no predecessor to measure against and is left out of the statistics.
    if (!s.firstFrame) s.stats.addFrame(dt);
    s.firstFrame = false;
    Stopwatch watch;
    // Input is brought up to date first, then the recorder runs, and only then does the world
    // advance.
    sdlInputFrame(s.input, dt, world.input());
    if (s.recorder) s.recorder->frame(world, dt);
    world.frame(dt);
    if (s.afterFrame) s.afterFrame(world);
    s.stats.addSimulation(watch.lap());

    // Commands are drawn in the order they were added, so the host, the native overlay and the
    // statistics each cover what came before.
    DrawData frame = drawFrame(world);
    drawStandInHost(frame, *s.host);
    if (const StandInNative* native = standInNativeOf(world)) drawStandInNative(frame, *native);
    if (s.statsShown) {
        // New figures twice a second: readable, and no new text pictures every frame.
        s.statsAge += dt;
        if (s.statsAge >= 0.5) {
            s.statsLines = s.stats.overlayLines();
            if (s.moreStatsLines)
                for (std::string& line : s.moreStatsLines())
                    s.statsLines.push_back(std::move(line));
            s.statsAge = 0;
        }
        drawStatsOverlay(frame, s.statsLines);
    }
    sdlDrawFrame(s.draw, world, frame);
    // The lap is taken before the present, which keeps a wait for vsync out of the drawing time.
    s.stats.addDrawing(watch.lap());
    SDL_RenderPresent(s.w.renderer);
    return true;
}

int runSdlWindow(World& world, const SdlWindowSettings& settings) {
    // Without a display SDL would settle on a driver that shows nothing, and the game would run
    // unseen, holding its store, until killed. A driver named in SDL_VIDEODRIVER is taken as
    // asked (a console's kmsdrm, the tests' offscreen).
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set.
    const bool driverAsked = asked && *asked;
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!driverAsked && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        Log::error(
            "window: no display to open it on (neither DISPLAY nor WAYLAND_DISPLAY is set; "
            "--headless and --screenshot need none)");
        return 1;
    }
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("window: no display to open it on: ") + SDL_GetError());
        return 1;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string chosen = driver ? driver : "";
    if (!driverAsked && (chosen == "offscreen" || chosen == "dummy" || chosen.empty())) {
        Log::error("window: no display to open it on (SDL found only the \"" + chosen +
                   "\" video driver)");
        SDL_Quit();
        return 1;
    }
    int exitCode = 0;
    {
        // The inner block ends the session, and with it the window and audio, before SDL_Quit.
        SdlSession session(world, settings);
        // No early return is needed: step returns false at once for a session that failed to open.
        if (!session.ok()) exitCode = 1;
        // Where the present waits for the display the pacer never waits; where it returns at
        // once (no vsync, the offscreen driver) it keeps the loop from burning a core.
        FramePacer pacer(1.0 / 60.0);
        while (session.step()) {
            if (!settings.capFrameRate) continue;
            // The period is read anew each frame because the window may have moved to another
            // display.
            pacer.setPeriod(session.displayPeriod());
            if (double wait = pacer.waitAfterFrame(steadySeconds()); wait > 0) sleepPrecisely(wait);
        }
    }
    SDL_Quit();
    return exitCode;
}

bool saveSdlScreenshot(World& world, const std::filesystem::path& png, FrameStats* stats) {
    const Vec2 screen = deviceScreen(world.device());
    SdlOffscreen picture(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (!picture.ok()) return false;
    // The watch starts once the offscreen target exists, so its setup is not counted as drawing.
    Stopwatch watch;
    picture.draw(world);
    if (stats) {
        stats->addDrawing(watch.lap());
        stats->renderer = "software";
    }
    // Checked after the drawing, so the timings are filled in even when no picture is written.
    if (std::string missing = picture.missingAssets(); !missing.empty()) {
        Log::error("screenshot: no picture written to " + png.string() +
                   ": assets failed to load (" + missing + ")");
        return false;
    }
    return picture.save(png);
}

}  // namespace engine
