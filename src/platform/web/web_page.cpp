#include "platform/web/web_page.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "platform/device_info.h"
#include "platform/key_value_store.h"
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
// clang-format on

struct Page {
    explicit Page(World& w) : world(w) {}
    World& world;
    std::unique_ptr<SdlSession> session;
    std::function<std::string()> probe;
    std::uint64_t savedWrites = 0;  // the store's writes saved so far (those of the start too)
    bool drawn = false;
    bool awake = false;  // the screen is kept on
    std::string probeText;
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

void frame(void* arg) {
    Page& page = *static_cast<Page*>(arg);
    float motion[3];
    if (webTakeMotion(motion)) sdlInputSensorReading(page.session->input(), motion);
    // The browser's back button is the phone's back key: pressed and released in one frame.
    for (int n = webTakeBackPresses(); n > 0; --n) {
        pushKey(SDL_KEYDOWN);
        pushKey(SDL_KEYUP);
    }
    if (!page.session->step()) {
        Log::info("page: the game has ended");
        emscripten_cancel_main_loop();
        return;
    }
    if (!page.drawn) {
        page.drawn = true;
        webFirstFrame();
    }
    // A game that asks the screen never to sleep keeps it on (the desktop turns the screensaver
    // off instead).
    if (bool awake = page.world.device().sleepTimeout == DeviceInfo::kNeverSleep;
        awake != page.awake) {
        page.awake = awake;
        webKeepAwake(awake ? 1 : 0);
    }
    // Every changed write is on the page's storage before the next frame's writes start.
    if (auto writes = page.world.store().diskWrites(); writes != page.savedWrites) {
        page.savedWrites = writes;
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("page: SDL cannot start: ") + SDL_GetError());
        return false;
    }
    SdlWindowSettings window;
    window.spriteFolder = settings.spriteFolder;
    window.firstScene = settings.firstScene;
    window.makeHost = [](std::filesystem::path channelFile) -> std::unique_ptr<DesktopHost> {
        return std::make_unique<WebHost>(std::move(channelFile));
    };
    window.width = webInnerWidth();
    window.height = webInnerHeight();
    if (settings.screenFromPage) describePageScreen(world.device());
    thePage = new Page{world};
    thePage->probe = settings.probe;
    thePage->session = std::make_unique<SdlSession>(world, window);
    if (!thePage->session->ok()) return false;
    emscripten_set_main_loop_arg(frame, thePage, 0, 0);
    return true;
}

}  // namespace engine

// The page's test hook: the game's state as JSON (an empty object before the game runs).
extern "C" EMSCRIPTEN_KEEPALIVE const char* brimmora_probe() {
    using engine::thePage;
    if (!thePage || !thePage->probe) return "{}";
    thePage->probeText = thePage->probe();
    return thePage->probeText.c_str();
}
