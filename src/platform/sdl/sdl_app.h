#pragma once
// The playable game in a window: SDL video, the renderer, audio, input and the desktop host,
// around a world whose scenes are registered. Also the offscreen screenshot of a world.

#include <filesystem>
#include <string>

namespace engine {

class World;
class FrameStats;

struct SdlWindowSettings {
    std::string title = "Brimmora";
    // Window height in screen points; 0 fits about 85 % of the display.
    int height = 0;
    std::string spriteFolder;
    // The scene to start in; empty: the bootstrap scene.
    std::string firstScene;
    // Frame statistics shown from the start (F3 toggles them) and printed at the end.
    bool stats = false;
};

// Attaches the SDL audio output and the desktop host to the world, starts it and runs frames
// until the window closes or the game quits. Returns the process exit code.
int runSdlWindow(World& world, const SdlWindowSettings& settings);

// Draws the world as it stands into a 1080 x 1920 picture with SDL's software renderer on the
// offscreen video driver, and writes it as PNG. False (logged) on failure. With `stats`, the
// drawing is timed into them and their renderer set.
bool saveSdlScreenshot(World& world, const std::filesystem::path& png, const std::string& spriteFolder,
                       FrameStats* stats = nullptr);

}  // namespace engine
