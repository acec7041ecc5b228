#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/device_info.h"
#include "platform/frame_stats.h"
#include "platform/host/host.h"
#include "platform/host/stand_in_native.h"
#include "platform/log.h"
#include "platform/render/window_screen.h"
#include "platform/sdl/channel_settings.h"
#include "platform/sdl/desktop_host.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_native.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_stats.h"
#include "platform/world.h"

namespace engine {

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

int initialHeight(const SdlWindowSettings& s) {
    if (s.height > 0) return s.height;
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    return std::clamp(usable.h * 85 / 100, 480, 1920);
}

float pixelRatio(const Window& w) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(w.window, &ww, &wh);
    SDL_GetRendererOutputSize(w.renderer, &dw, &dh);
    return ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
}

// What the game reads of the device: the desktop's language, and as the screen the portrait
// phone the letterboxed picture shows, with the display's density seen through the fit.
void describeDevice(DeviceInfo& device, const Window& w, const Letterbox& box) {
    device.systemLanguage = desktopSystemLanguage();
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w.window), &ddpi, nullptr, nullptr) != 0)
        ddpi = 0;
    describeWindowScreen(device, box, ddpi, pixelRatio(w));
}

// A game that asks the screen never to sleep keeps the screensaver off while it runs.
void applySleepTimeout(int wanted, int& applied) {
    if (wanted == applied) return;
    if (wanted == DeviceInfo::kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    applied = wanted;
}

Vec2 eventPoint(const SdlDraw& draw, float ratio, int x, int y) {
    return draw.box.toReference({static_cast<float>(x) * ratio, static_cast<float>(y) * ratio});
}

}  // namespace

int runSdlWindow(World& world, const SdlWindowSettings& settings) {
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("window: SDL cannot start: ") + SDL_GetError());
        return 1;
    }
    int exitCode = 0;
    {
        Window w;
        int h = initialHeight(settings), wd = h * 9 / 16;
        w.window =
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             wd, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (w.window) {
            w.renderer = SDL_CreateRenderer(w.window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!w.window || !w.renderer) {
            Log::error(std::string("window: cannot open: ") + SDL_GetError());
            SDL_Quit();
            return 1;
        }
        SDL_SetWindowMinimumSize(w.window, 180, 320);
        SdlDraw draw;
        sdlDrawInit(draw, w.renderer, settings.spriteFolder);
        describeDevice(world.device(), w, draw.box);
        SdlInput input;
        sdlInputInit(input);
        world.service<AudioSystem>().setOutput(std::make_unique<SdlAudio>());
        auto hostOwned = std::make_unique<DesktopHost>(channelSettingsPath());
        DesktopHost& host = *hostOwned;
        world.service<Host>().setActivity(std::move(hostOwned));
        if (settings.firstScene.empty()) {
            world.start();
        } else {
            world.loadScene(settings.firstScene);
            world.frame(0);
        }

        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        FrameStats stats;
        stats.renderer = sdlRendererKind(w.renderer);
        bool statsShown = settings.stats, firstFrame = true;
        std::vector<std::string> statsLines;
        double statsAge = 1e9;  // seconds since the shown lines were taken
        bool running = true;
        int appliedSleep = DeviceInfo::kSystemSetting;
        while (running && !world.device().quitRequested) {
            applySleepTimeout(world.device().sleepTimeout, appliedSleep);
            float ratio = pixelRatio(w);
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) running = false;
                // F3 shows or hides the frame statistics; the game never sees it.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3) {
                    if (!e.key.repeat) statsShown = !statsShown;
                    continue;
                }
                if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                  e.window.event == SDL_WINDOWEVENT_RESIZED)) {
                    sdlDrawFit(draw);
                    describeDevice(world.device(), w, draw.box);
                    ratio = pixelRatio(w);
                }
                // While the host shows something, it takes the pointer and the back key.
                if (host.blocking()) {
                    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
                        host.pointer(eventPoint(draw, ratio, e.button.x, e.button.y),
                                     e.type == SDL_MOUSEBUTTONDOWN);
                        continue;
                    }
                    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) {
                        if (!e.key.repeat) host.back();
                        continue;
                    }
                }
                // So does an alert of the native support, above the host's overlay.
                if (StandInNative* native = sdlStandInNative(world); native && native->alert()) {
                    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
                        sdlNativePointer(*native,
                                         eventPoint(draw, ratio, e.button.x, e.button.y),
                                         e.type == SDL_MOUSEBUTTONDOWN);
                        continue;
                    }
                    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) {
                        if (!e.key.repeat) native->dismissAlert();
                        continue;
                    }
                }
                sdlInputEvent(input, e, draw.box, ratio, world.input());
            }
            Uint64 now = SDL_GetPerformanceCounter();
            auto dt = static_cast<float>(static_cast<double>(now - last) / frequency);
            last = now;
            if (!firstFrame) stats.addFrame(dt);
            firstFrame = false;
            Stopwatch watch;
            sdlInputFrame(input, dt, world.input());
            world.frame(dt);
            stats.addSimulation(watch.lap());

            sdlDrawWorld(draw, world);
            host.draw(draw);
            if (const StandInNative* native = sdlStandInNative(world)) sdlDrawNative(draw, *native);
            if (statsShown) {
                // New figures twice a second: readable, and no new text pictures every frame.
                statsAge += dt;
                if (statsAge >= 0.5) statsLines = stats.overlayLines(), statsAge = 0;
                sdlDrawStatsOverlay(draw, statsLines);
            }
            stats.addDrawing(watch.lap());
            SDL_RenderPresent(w.renderer);
        }
        if (settings.stats) std::cout << stats.report() << std::endl;
        // The world's sources stop before the mixer closes.
        world.service<AudioSystem>().setOutput(nullptr);
        sdlInputShutdown(input);
        sdlDrawShutdown(draw);
    }
    SDL_Quit();
    return exitCode;
}

bool saveSdlScreenshot(World& world, const std::filesystem::path& png,
                       const std::string& spriteFolder, FrameStats* stats) {
    SdlOffscreen picture(1080, 1920, spriteFolder);
    if (!picture.ok()) return false;
    Stopwatch watch;
    picture.draw(world);
    if (stats) {
        stats->addDrawing(watch.lap());
        stats->renderer = "software";
    }
    return picture.save(png);
}

}  // namespace engine
