/*
 * Draws one textured quad by the cheapest route that works. Corners go from reference-screen to
 * drawable pixels, then the texture name picks a live camera picture or a cached sprite. When the
 * renderer's pixels can be locked, the picture is filled straight into them; otherwise a texture
 * is drawn as triangles. Whatever yields no picture ends in the fallback that the command itself
 * asks for.
 */
#include "platform/sdl/sdl_draw_image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_data.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_geometry.h"
#include "platform/sdl/sdl_pixels.h"

namespace engine {

namespace {

using Quad = std::array<Vec2, 4>;

// A sprite's quad drawn from its kept pixels straight into a software renderer's picture: many
// times faster there than the renderer's textured triangles. False when it cannot be.
bool drawSpritePixels(SdlDraw& d, const std::string& name, const Quad& corners, const Quad& uvs,
                      Color tint, float pixelWidth) {
    // The false returns here send the caller on to the textured quad, so each must come before
    // anything is drawn.
    if (!d.sprites.keepPixels) return false;
    // Upright and the right way round: copied pixel for pixel at the size it is drawn, placed on
    // whole pixels.
    const Vec2 lo = corners[3], hi = corners[1];
    // Corners run from the bottom left and drawable y grows downwards, so corner 3 is the top left
    // and corner 1 the bottom right. Requiring hi beyond lo on both axes keeps mirrored and empty
    // quads out of the plain copy.
    if (uvs == kWholePicture && std::fabs(corners[0].y - hi.y) < 1e-3f &&
        std::fabs(corners[0].x - lo.x) < 1e-3f && hi.x > lo.x && hi.y > lo.y) {
        const int x = static_cast<int>(std::lround(lo.x)), y = static_cast<int>(std::lround(lo.y));
        // The size comes from the rounded edges, not from rounding the width, so neighbours
        // sharing an edge leave no gap: 10.4 to 20.6 gives x 10 and w 11.
        const int w = static_cast<int>(std::lround(hi.x)) - x,
                  h = static_cast<int>(std::lround(hi.y)) - y;
        if (const SdlSpritePixels* sized = sdlSpritePixelsSized(d.sprites, name, w, h)) {
            LockedPixels pixels(d);
            if (!pixels.surface) return false;
            blitImage(pixels.target, x, y,
                      {sized->pixels.data(), sized->width, sized->height, &sized->runs}, tint);
            return true;
        }
    }
    const SdlSpritePixels* kept = sdlSpritePixels(d.sprites, name, pixelWidth);
    if (!kept) return false;
    LockedPixels pixels(d);
    return pixels.surface && fillImage(pixels.target, corners, uvs,
                                       {kept->pixels.data(), kept->width, kept->height}, tint);
}

void drawMissing(SdlDraw& d, const DrawImage& image, const Quad& corners) {
    using Missing = DrawImage::Missing;
    switch (image.missing) {
        case Missing::Nothing:
            return;
        case Missing::Placeholder:
            return sdlDrawPlaceholder(d.renderer, corners, image.tint);
        case Missing::TintedQuad:
            if (LockedPixels pixels(d); pixels.surface)
                return fillConvex(pixels.target, {corners.begin(), corners.end()},
                                  LinearPaint::flat(image.tint));
            return sdlDrawQuad(d.renderer, nullptr, corners, kWholePicture, image.tint);
        case Missing::TintedDisc: {
            const Vec2 center = (corners[0] + corners[2]) * 0.5f;
            // The bottom edge alone sets the disc's size, whatever the quad's height.
            const float radius = distance(corners[0], corners[1]) / 2;
            if (LockedPixels pixels(d); pixels.surface)
                return fillDisc(pixels.target, center, radius, image.tint);
            return sdlFillDisc(d.renderer, center, radius, image.tint);
        }
    }
}

}  // namespace

// The width asked of the sprite cache is that of the whole picture: a 50 pixel quad showing a
// quarter of its width asks for 200. The 0.01 floor limits this to 100 times the quad's width and
// avoids dividing by zero.
void sdlDrawImage(SdlDraw& d, World& world, const DrawImage& image) {
    Quad corners = image.corners;
    for (Vec2& c : corners) c = d.box.toDrawable(c);
    // The picture is rasterised about as wide as the whole of it is drawn.
    const float pixelWidth = distance(corners[0], corners[1]) /
                             std::max(std::fabs(image.uvs[1].x - image.uvs[0].x), 0.01f);
    SDL_Texture* t = nullptr;
    if (image.texture.starts_with("camera:")) {
        if (LockedPixels pixels(d); pixels.surface) {
            const auto picture = sdlCameraPixels(d.cameras, world, image.texture, pixels.target);
            if (!picture || !fillImage(pixels.target, corners, image.uvs, *picture, image.tint))
                drawMissing(d, image, corners);
            return;
        }
        // Reached only when no pixels could be locked.
        t = sdlCameraTexture(d.cameras, d.renderer, world, image.texture);
    } else if (sdlValidSpriteName(image.texture)) {
        if (drawSpritePixels(d, image.texture, corners, image.uvs, image.tint, pixelWidth)) return;
        t = sdlSprite(d.sprites, image.texture, pixelWidth);
    }
    // Also catches names that are neither a camera nor a valid sprite.
    if (!t) return drawMissing(d, image, corners);
    sdlDrawQuad(d.renderer, t, corners, image.uvs, image.tint);
}

}  // namespace engine
