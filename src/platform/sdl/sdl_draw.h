#pragma once
// The SDL scene drawer: draws what a world holds into the letterboxed viewport of a renderer —
// every camera in depth order with the sprite and liquid renderers, then the UI canvases on top.
// Its state is one struct: the renderer, the sprite cache, the text cache and the current fit.

#include "platform/render/letterbox.h"
#include "platform/sdl/sdl_camera_textures.h"
#include "platform/sdl/sdl_sprites.h"
#include "platform/sdl/sdl_text.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class World;

struct SdlDraw {
    SDL_Renderer* renderer = nullptr;
    SdlSprites sprites;
    SdlText text;
    SdlCameraTextures cameras;
    Letterbox box;
    Color barColor{0.02f, 0.02f, 0.03f, 1};
    // Whether the renderer draws in software; it then draws into `surface` (a picture's) or its
    // window's surface, and liquids are filled straight into those pixels.
    bool software = false;
    SDL_Surface* surface = nullptr;
};

// Sets up the caches for a renderer; sprites come from `spriteFolder`. `surface` is the picture
// a software renderer made for a surface draws into (a window's renderer finds its own).
bool sdlDrawInit(SdlDraw& draw, SDL_Renderer* renderer, const std::string& spriteFolder,
                 SDL_Surface* surface = nullptr);
void sdlDrawShutdown(SdlDraw& draw);
// Fits the screen `draw.box.reference` into the renderer's output (call when the drawable size
// changes; drawing a world refits to the world's device screen by itself).
void sdlDrawFit(SdlDraw& draw);
// Draws one frame of the world (does not present).
void sdlDrawWorld(SdlDraw& draw, World& world);

// While alive, the drawing helpers below take the pixels of the overlay space (OverlaySpace in
// platform/render/window_screen.h) of the screen being drawn instead of screen pixels.
class SdlOverlayScope {
  public:
    explicit SdlOverlayScope(SdlDraw& draw);
    ~SdlOverlayScope();
    SdlOverlayScope(const SdlOverlayScope&) = delete;
    SdlOverlayScope& operator=(const SdlOverlayScope&) = delete;
    // The overlay space's size.
    Vec2 size() const { return draw_.box.reference; }

  private:
    SdlDraw& draw_;
    Letterbox screen_;
};

// Drawing helpers in screen pixels (origin bottom left), for overlays.
void sdlFillRect(SdlDraw& draw, Rect screen, Color color);
void sdlDrawSprite(SdlDraw& draw, const std::string& name, Rect screen, Color tint);
void sdlDrawText(SdlDraw& draw, const std::string& utf8, Rect screen, float fontSize, Color color,
                 bool bold = false);

}  // namespace engine
