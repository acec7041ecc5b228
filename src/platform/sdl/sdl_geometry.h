#pragma once
// Triangles for an SDL renderer (SDL_RenderGeometry), in drawable pixels: quads, textured or
// plain, fans over convex polygons, discs and the placeholder of a missing picture.

#include "platform/sdl/layer.h"

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/math.h"

namespace engine {

SDL_Color sdlColor(Color c);
SDL_Vertex sdlVertex(Vec2 drawable, Color color, Vec2 uv = {});
// A quad, its corners counter-clockwise on screen from the bottom left with the texture
// coordinates at each; a null texture fills it in the colour, else the colour tints it.
void sdlDrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                 const std::array<Vec2, 4>& uvs, Color color);
// A convex polygon with a colour at each corner.
void sdlFillPolygon(SDL_Renderer* renderer, const std::vector<Vec2>& drawable,
                    const std::vector<Color>& colors);
void sdlFillDisc(SDL_Renderer* renderer, Vec2 center, float radius, Color color);
// Fills the renderer's whole output but `inside` in its draw colour.
void sdlFillOutside(SDL_Renderer* renderer, const SDL_Rect& inside);
// Where a missing picture is: a soft magenta quad with a dark cross, so it is seen and not ugly.
void sdlDrawPlaceholder(SDL_Renderer* renderer, const std::array<Vec2, 4>& corners, Color tint);

}  // namespace engine
