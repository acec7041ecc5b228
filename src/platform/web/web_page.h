#pragma once
// The game in a browser page: the SDL session on the page's canvas, driven by the browser's
// animation frames, with what only a page has — the device-motion accelerometer, the browser's
// back button, and saved progress on the page's persistent storage (with a quick copy in its
// local storage, written at every change). The page's script (web_page.js) collects the browser
// events this reads each frame. When the game quits, the page goes back in the tab's history
// past its own entries; a page with nowhere to go shows the title again.

#include "platform/web/layer.h"

#include <functional>
#include <string>

namespace engine {

class World;

struct WebPageSettings {
    // The scene to start in; empty: the bootstrap scene.
    std::string firstScene;
    // What the page's test hook brimmora_probe() returns: a JSON text of the game's state.
    std::function<std::string()> probe;
    // The device's screen is the page's own shape in device pixels, with its safe-area insets;
    // false keeps the screen the world's device already has (a --screen in the query).
    bool screenFromPage = true;
};

// Where the store file lives: a folder the page keeps in the browser's persistent storage (the
// page's script loads it before the game starts).
inline constexpr const char* kWebStoreFile = "/persist/store.sqlite";

// Starts the world on the page's canvas and hands its frames to the browser. Returns at once
// (false, logged, when SDL cannot start); the world must live as long as the page.
bool runWebPage(World& world, const WebPageSettings& settings);

// Device pixels per CSS pixel that the canvas draws at now (the page's cap of the device's own).
float webCanvasScale();

}  // namespace engine
