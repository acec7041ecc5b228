#include "platform/web/web_page.h"

#include <SDL.h>
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/device_info.h"
#include "platform/float_text.h"
#include "platform/haptics.h"
#include "platform/key_value_store.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/render/window_screen.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_input.h"
#include "platform/web/web_host.h"
#include "platform/world.h"

namespace engine {

namespace {

// The page script's readings, taken once a frame (web_page.js keeps them in Module.brimmora).
// clang-format off
EM_JS(int, webTakeMotion, (float* out), {
    var b = Module.brimmora;
    if (!b || !b.motion) return 0;
    HEAPF32[(out >> 2) + 0] = b.motion[0];
    HEAPF32[(out >> 2) + 1] = b.motion[1];
    HEAPF32[(out >> 2) + 2] = b.motion[2];
    return 1;
});
EM_JS(int, webTakeBackPresses, (), {
    var b = Module.brimmora;
    if (!b) return 0;
    var n = b.backPresses | 0;
    b.backPresses = 0;
    return n;
});
EM_JS(int, webInnerWidth, (), { return window.innerWidth | 0; });
EM_JS(int, webInnerHeight, (), { return window.innerHeight | 0; });
EM_JS(float, webPixelRatio, (), { return window.devicePixelRatio || 1; });
// The CSS pixels a notch or home bar covers along an edge (0 left, 1 bottom, 2 right, 3 top).
EM_JS(float, webSafeInset, (int edge), {
    var probe = document.createElement('div');
    var side = ['left', 'bottom', 'right', 'top'][edge];
    probe.style.cssText = 'position:fixed;visibility:hidden;padding-' + side +
                          ':env(safe-area-inset-' + side + ')';
    document.body.appendChild(probe);
    var px = parseFloat(getComputedStyle(probe)['padding-' + side]) || 0;
    document.body.removeChild(probe);
    return px;
});
EM_JS(void, webSaveStore, (), { if (Module.brimmora) Module.brimmora.saveStore(); });
EM_JS(void, webFirstFrame, (), { if (Module.brimmora) Module.brimmora.firstFrame(); });
EM_JS(void, webKeepAwake, (int on), { if (Module.brimmora) Module.brimmora.keepAwake(!!on); });
EM_JS(void, webFrameStart, (), { if (Module.brimmora) Module.brimmora.frameStart(); });
EM_JS(void, webFrameDone, (), { if (Module.brimmora) Module.brimmora.frameDone(); });
EM_JS(void, webLeave, (), { if (Module.brimmora) Module.brimmora.leave(); });
// 1 once the page has stayed after the game quit (it had nowhere to go back to).
EM_JS(int, webStayed, (), {
    var b = Module.brimmora;
    if (!b || !b.stayed) return 0;
    b.stayed = false;
    return 1;
});
EM_JS(void, webKeepSnapshot, (const char* json), {
    if (Module.brimmora) Module.brimmora.keepSnapshot(UTF8ToString(json));
});
// The quick copy of the progress as a C string the caller frees, or null when there is none.
EM_JS(char*, webTakeSnapshot, (), {
    var text = Module.brimmora ? Module.brimmora.takeSnapshot() : null;
    if (text === null || text === undefined) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    if (out) stringToUTF8(text, out, size);
    return out;
});
EM_JS(void, webVibrateFor, (int ms), { if (Module.brimmora) Module.brimmora.vibrate(ms); });
// 0 when the page found no WebGL: the game then draws in software into a 2D canvas.
EM_JS(int, webHasWebGL, (), { return Module.brimmora && !Module.brimmora.webgl ? 0 : 1; });
EM_JS(float, webCanvasRatio, (), {
    var b = Module.brimmora;
    return b && b.pixelRatio ? b.pixelRatio() : (window.devicePixelRatio || 1);
});
EM_JS(void, webSceneShown, (const char* name), {
    if (Module.brimmora) Module.brimmora.sceneShown(UTF8ToString(name));
});
// The touch screen's tilt held at an edge (+1 left, -1 right, 0 none) and its shakes since the
// last call.
EM_JS(int, webTouchTilt, (), { return Module.brimmora ? Module.brimmora.touchTilt | 0 : 0; });
EM_JS(int, webTakeTouchShakes, (), {
    var b = Module.brimmora;
    if (!b) return 0;
    var n = b.touchShakes | 0;
    b.touchShakes = 0;
    return n;
});
EM_JS(void, webFlushStore, (), { if (Module.brimmora) Module.brimmora.flush(); });
// clang-format on

struct Page {
    explicit Page(World& w) : world(w) {}
    World& world;
    std::unique_ptr<SdlSession> session;
    std::function<std::string()> probe;
    std::uint64_t savedWrites = 0;  // the store's writes saved so far (those of the start too)
    bool changed = false;           // a value changed since the quick copy was last written
    bool drawn = false;
    bool leaving = false;  // the game quit and the page is going back in the history
    bool awake = false;    // the screen is kept on
    std::string probeText;
    std::string sceneShown;  // the scene the page was last told of
};

Page* thePage = nullptr;

void pushKey(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
}

// The store's values as one JSON object (integers as numbers, texts as strings).
std::string snapshotOf(const KeyValueStore& store) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : store.values())
        std::visit([&values, &key = key](const auto& v) { values[key] = v; }, value);
    return values.dump();
}

// Takes the quick copy of the progress into the store when the page has one: it is written at
// every change, so it is never older than the browser storage's copy. A copy that is not an
// object of texts and integers is logged and left alone.
void takeSnapshot(KeyValueStore& store) {
    char* raw = webTakeSnapshot();
    if (!raw) return;
    const std::string text(raw);
    std::free(raw);
    const nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) {
        Log::warning("progress: the quick copy in the page's storage is unreadable; ignored");
        return;
    }
    for (const auto& [key, value] : values.items())
        if (!value.is_string() && !value.is_number_integer()) {
            Log::warning("progress: the quick copy holds a value of another kind under \"" + key +
                         "\"; ignored");
            return;
        }
    for (const auto& [key, value] : store.values())
        if (!values.contains(key)) store.deleteKey(key);
    for (const auto& [key, value] : values.items()) {
        if (value.is_string())
            store.setString(key, value.get<std::string>());
        else if (value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX)
            store.setInt(key, static_cast<int>(value.get<long long>()));
    }
}

void frame(void* arg) {
    Page& page = *static_cast<Page*>(arg);
    webFrameStart();
    if (page.leaving) {
        // The page is going back in the history; if it stays after all, the game is alive
        // again on its title, as on a first start.
        if (!webStayed()) return;
        page.leaving = false;
        page.world.device().quitRequested = false;
        page.world.loadScene("Start");
    }
    float motion[3];
    if (webTakeMotion(motion)) sdlInputSensorReading(page.session->input(), motion);
    // A finger held at an edge of a touch screen tilts as an arrow key does; letting go puts
    // the phone upright again, as a hand does.
    SdlInput& input = page.session->input();
    const int touchTilt = webTouchTilt();
    if (input.heldTilt != 0 && touchTilt == 0) desktopMotionLevel(input.motion);
    input.heldTilt = touchTilt;
    for (int n = webTakeTouchShakes(); n > 0; --n) desktopMotionShake(input.motion);
    // The browser's back button is the phone's back key: pressed and released in one frame.
    for (int n = webTakeBackPresses(); n > 0; --n) {
        pushKey(SDL_KEYDOWN);
        pushKey(SDL_KEYUP);
    }
    if (!page.session->step()) {
        // A quit: the page leaves the game the way a phone app closes. The frames go on, so
        // the page is never a frozen picture.
        Log::info("page: the game quits; the page goes back past its own history entries");
        page.leaving = true;
        webLeave();
        return;
    }
    if (!page.drawn) {
        page.drawn = true;
        webFirstFrame();
    }
    webFrameDone();
    if (const std::string& scene = page.world.sceneName(); scene != page.sceneShown) {
        page.sceneShown = scene;
        webSceneShown(scene.c_str());
    }
    // A game that asks the screen never to sleep keeps it on (the desktop turns the screensaver
    // off instead).
    if (bool awake = page.world.device().sleepTimeout == DeviceInfo::kNeverSleep;
        awake != page.awake) {
        page.awake = awake;
        webKeepAwake(awake ? 1 : 0);
    }
    // Every changed value is in the quick copy before the frame ends, and its save to the
    // browser storage has started.
    KeyValueStore& store = page.world.store();
    if (auto writes = store.diskWrites(); writes != page.savedWrites || page.changed) {
        page.savedWrites = writes;
        page.changed = false;
        webKeepSnapshot(snapshotOf(store).c_str());
        webSaveStore();
    }
}

// The page's shape as the device's screen, in device pixels, and the insets of its safe area;
// a page of another shape shows the nearest portrait one centred, whose insets are what of the
// page's reach into it.
void describePageScreen(DeviceInfo& device) {
    const float ratio = webPixelRatio();
    const float pageW = static_cast<float>(webInnerWidth()) * ratio,
                pageH = static_cast<float>(webInnerHeight()) * ratio;
    const Vec2 screen = screenOfPage(pageW, pageH);
    device.screenWidth = static_cast<int>(screen.x);
    device.screenHeight = static_cast<int>(screen.y);
    const float barX = std::max(0.0f, (pageW - screen.x) / 2),
                barY = std::max(0.0f, (pageH - screen.y) / 2);
    device.safeInsets = {std::max(0.0f, webSafeInset(0) * ratio - barX),
                         std::max(0.0f, webSafeInset(1) * ratio - barY),
                         std::max(0.0f, webSafeInset(2) * ratio - barX),
                         std::max(0.0f, webSafeInset(3) * ratio - barY)};
}

}  // namespace

bool runWebPage(World& world, const WebPageSettings& settings) {
    // Keys go to the game while its canvas has the focus (it takes it when the page is ready),
    // so the browser's own shortcuts still work elsewhere on the page.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    // Without WebGL the accelerated renderer cannot start (and the browser's WebGL glue throws
    // trying): the software renderer draws into the canvas's 2D context instead.
    if (!webHasWebGL()) {
        Log::info("page: no WebGL here; drawing in software");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("page: SDL cannot start: ") + SDL_GetError());
        return false;
    }
    SdlWindowSettings window;
    window.firstScene = settings.firstScene;
    window.makeHost = [](std::filesystem::path channelFile) -> std::unique_ptr<DesktopHost> {
        return std::make_unique<WebHost>(std::move(channelFile));
    };
    // The page's visibility is the app's life (brimmora_lifecycle), not the canvas's focus.
    window.windowLifecycle = false;
    window.width = webInnerWidth();
    window.height = webInnerHeight();
    window.statsLines = [] {
        return std::vector<std::string>{"canvas " + formatFixed(webCanvasRatio(), 1) +
                                        " device px per CSS px"};
    };
    if (settings.screenFromPage) describePageScreen(world.device());
    takeSnapshot(world.store());
    thePage = new Page{world};
    thePage->probe = settings.probe;
    // Deletes count as disk writes; sets of a store that runs in memory only are seen here.
    world.store().setWriteObserver(
        [](const std::string&, const std::string&) { thePage->changed = true; });
    thePage->session = std::make_unique<SdlSession>(world, window);
    if (!thePage->session->ok()) return false;
    Haptics::of(world).setVibrator(webVibrateFor);
    // Hidden, a tab may be frozen or closed without a word: the quick copy and the browser
    // storage's copy are written now.
    Lifecycle::of(world).listen([](LifecycleEvent event) {
        if (event != LifecycleEvent::Background && event != LifecycleEvent::Paused) return;
        webKeepSnapshot(snapshotOf(thePage->world.store()).c_str());
        webFlushStore();
    });
    emscripten_set_main_loop_arg(frame, thePage, 0, 0);
    return true;
}

float webCanvasScale() {
    return webCanvasRatio();
}

}  // namespace engine

// The page's test hook: the game's state as JSON (an empty object before the game runs).
extern "C" EMSCRIPTEN_KEEPALIVE const char* brimmora_probe() {
    using engine::thePage;
    if (!thePage || !thePage->probe) return "{}";
    thePage->probeText = thePage->probe();
    return thePage->probeText.c_str();
}

// The page's report of its visibility (web_page.js): 1 hidden (gone to the background: the page
// gets no frames until it shows again), 0 shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void brimmora_lifecycle(int hidden) {
    using engine::thePage;
    if (!thePage) return;
    engine::Lifecycle::of(thePage->world)
        .notify(thePage->world,
                hidden ? engine::LifecycleEvent::Background : engine::LifecycleEvent::Resumed);
}
