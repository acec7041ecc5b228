#pragma once
// The SDL drawer: draws a frame's drawing commands (platform/render/draw_data.h) into the
// letterboxed viewport of a renderer. An accelerated renderer gets triangles (SDL_RenderGeometry);
// a software one gets fills, discs and pictures from the span fill straight into its pixels, and
// triangles for the rest. Its state is one struct: the renderer, the sprite, text and camera
// texture caches and the current fit.

#include "platform/sdl/layer.h"

#include "platform/render/letterbox.h"
#include "platform/sdl/sdl_camera_textures.h"
#include "platform/sdl/sdl_sprites.h"
#include "platform/sdl/sdl_text.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class DrawData;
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

// Sets up the caches for a renderer (sprites and fonts come through the asset reader). `surface`
// is the picture a software renderer made for a surface draws into (a window's renderer finds its
// own).
bool sdlDrawInit(SdlDraw& draw, SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
void sdlDrawShutdown(SdlDraw& draw);
// Fits the screen `draw.box.reference` into the renderer's output (call when the drawable size
// changes; drawing a frame refits to the frame's screen by itself).
void sdlDrawFit(SdlDraw& draw);
// Draws one frame (does not present): the bars around the viewport, then the commands in order.
// The world gives the camera pictures that "camera:" textures show.
void sdlDrawFrame(SdlDraw& draw, World& world, const DrawData& data);

}  // namespace engine
