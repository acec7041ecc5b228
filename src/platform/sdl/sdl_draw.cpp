#include "platform/sdl/sdl_draw.h"

#include <SDL.h>

#include <cmath>
#include <variant>

#include "platform/render/draw_data.h"
#include "platform/render/span_fill_shapes.h"
#include "platform/sdl/sdl_draw_image.h"
#include "platform/sdl/sdl_geometry.h"
#include "platform/sdl/sdl_pixels.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// Screen points to drawable pixels, as the span fill takes them.
Affine2 screenToDrawable(const Letterbox& box) {
    // The y axis flips: y' = viewport.y + (reference.y - y) * scale. With scale 2, viewport.y 10
    // and a screen 100 high, y = 0 lands on 210 and y = 100 on 10.
    return {
        box.scale, 0, 0, -box.scale, box.viewport.x, box.viewport.y + box.reference.y * box.scale};
}

SDL_Rect toSdlRect(const SdlDraw& d, Rect screen) {
    // SDL rectangles start at the top left, which is y + height on a screen whose y points up.
    Vec2 tl = d.box.toDrawable({screen.x, screen.y + screen.height});
    return {static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
            static_cast<int>(std::ceil(screen.width * d.box.scale)),
            static_cast<int>(std::ceil(screen.height * d.box.scale))};
}

struct Drawer {
    SdlDraw& d;
    World& world;
    SDL_Rect viewport;

    void operator()(const DrawClear& c) const {
        // An opaque clear: a plain rectangle fill, much cheaper than geometry.
        const SDL_Color color = sdlColor(c.color);
        SDL_SetRenderDrawColor(d.renderer, color.r, color.g, color.b, 255);
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(d.renderer, &viewport);
        // Blending must come back on: SDL uses this mode for untextured geometry and lines, so
        // later translucent shapes would otherwise overwrite what is below them.
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    }

    void operator()(const DrawFill& f) const {
        // A software renderer's geometry fill is slow: the span fill does it into its pixels.
        if (LockedPixels pixels(d); pixels.surface)
            return spanFill(pixels.target, f, screenToDrawable(d.box));
        std::vector<Vec2> points;
        std::vector<Color> colors;
        for (Vec2 p : f.polygon) {
            points.push_back(d.box.toDrawable(p));
            // The paint is sampled at the corner in screen units, before the mapping; between
            // corners the renderer only interpolates these colours.
            colors.push_back(f.paint.at(p));
        }
        sdlFillPolygon(d.renderer, points, colors);
    }

    void operator()(const DrawDisc& c) const {
        if (LockedPixels pixels(d); pixels.surface)
            return spanFill(pixels.target, c, screenToDrawable(d.box));
        sdlFillDisc(d.renderer, d.box.toDrawable(c.center), c.radius * d.box.scale, c.color);
    }

    void operator()(const DrawImage& image) const { sdlDrawImage(d, world, image); }

    void operator()(const DrawMesh& mesh) const {
        std::vector<SDL_Vertex> v;
        v.reserve(mesh.vertices.size());
        for (const DrawVertex& p : mesh.vertices)
            v.push_back(sdlVertex(d.box.toDrawable(p.position), p.color));
        SDL_RenderGeometry(d.renderer, nullptr, v.data(), static_cast<int>(v.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    }

    void operator()(const DrawTextRun& run) const {
        // The lines line up by the alignment's column; the block sits in the rectangle by it.
        const int align = static_cast<int>(run.align);
        const Rect r = run.rect;
        // The lines come laid out (DrawData::text); they are drawn as they are.
        const SdlTextTexture* t = sdlTextTexture(
            d.text, run.text, static_cast<int>(std::lround(run.fontSize * d.box.scale)), run.bold,
            0, static_cast<SdlLineAlign>(align % 3));
        if (!t) return;
        float w = static_cast<float>(t->width) / d.box.scale;
        float h = static_cast<float>(t->height) / d.box.scale;
        // Rounding to whole pixel sizes may make a line a little wider than it was measured.
        if (r.width > 0 && w > r.width) {
            h *= r.width / w;
            w = r.width;
        }
        const float fx = static_cast<float>(align % 3) * 0.5f;
        const float fy = 1.0f - static_cast<float>(align / 3) * 0.5f;
        const Rect at{r.x + (r.width - w) * fx, r.y + (r.height - h) * fy, w, h};
        std::array<Vec2, 4> corners = cornersOf(at);
        for (Vec2& c : corners) c = d.box.toDrawable(c);
        // In software the rendering is copied pixel for pixel, placed on whole pixels.
        if (!t->pixels.empty())
            if (LockedPixels pixels(d); pixels.surface)
                return blitImage(pixels.target, static_cast<int>(std::lround(corners[3].x)),
                                 static_cast<int>(std::lround(corners[3].y)),
                                 {t->pixels.data(), t->width, t->height}, run.color);
        sdlDrawQuad(d.renderer, t->texture, corners, kWholePicture, run.color);
    }
};

}  // namespace

bool sdlDrawInit(SdlDraw& d, SDL_Renderer* renderer, SDL_Surface* surface) {
    d.renderer = renderer;
    SDL_RendererInfo info{};
    d.software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    d.surface = surface;
    PixelTarget layout;
    if (sdlSoftwareSurface(d, layout)) {
        d.sprites.keepPixels = true;
        d.sprites.rShift = layout.rShift;
        d.sprites.gShift = layout.gShift;
        d.sprites.bShift = layout.bShift;
        d.sprites.aShift = layout.aShift;
        d.text.keepPixels = true;
        d.text.rShift = layout.rShift;
        d.text.gShift = layout.gShift;
        d.text.bShift = layout.bShift;
        d.text.aShift = layout.aShift;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    sdlSpritesInit(d.sprites, renderer);
    bool fonts = sdlTextInit(d.text, renderer);
    // Texts are laid out in the fonts they are drawn in.
    if (fonts) setTextMeasure(std::make_shared<SdlTextMeasure>(d.text));
    sdlDrawFit(d);
    return fonts;
}

void sdlDrawShutdown(SdlDraw& d) {
    sdlCameraTexturesShutdown(d.cameras);
    setTextMeasure(nullptr);
    sdlTextShutdown(d.text);
    sdlSpritesShutdown(d.sprites);
}

void sdlDrawFit(SdlDraw& d) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(d.renderer, &w, &h);
    d.box = Letterbox::fit(w, h, d.box.reference);
}

void sdlDrawFrame(SdlDraw& d, World& world, const DrawData& data) {
    // The picture shows the frame's screen (the device's, which a replay may change).
    if (const Vec2 screen{data.screen().width, data.screen().height}; screen != d.box.reference) {
        d.box.reference = screen;
        sdlDrawFit(d);
    }
    SDL_Renderer* r = d.renderer;
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Color bar = sdlColor(d.barColor);
    SDL_SetRenderDrawColor(r, bar.r, bar.g, bar.b, 255);
    const SDL_Rect viewport = toSdlRect(d, {0, 0, d.box.reference.x, d.box.reference.y});
    // A frame that starts by clearing the whole screen needs only the bars around it cleared: a
    // pass less over every pixel.
    const bool clearsFirst = !data.commands().empty() &&
                             std::holds_alternative<DrawClear>(data.commands().front().shape) &&
                             data.commands().front().clip == data.screen();
    if (clearsFirst)
        sdlFillOutside(r, viewport);
    else
        SDL_RenderClear(r);

    Drawer drawer{d, world, viewport};
    bool clipSet = false;
    Rect clip;
    for (const DrawCommand& command : data.commands()) {
        if (!clipSet || !(command.clip == clip)) {
            clip = command.clip;
            clipSet = true;
            SDL_Rect wanted = toSdlRect(d, clip), shown{};
            SDL_IntersectRect(&wanted, &viewport, &shown);
            SDL_RenderSetClipRect(r, &shown);
        }
        std::visit(drawer, command.shape);
    }
    SDL_RenderSetClipRect(r, nullptr);
    sdlTextEndFrame(d.text);
    sdlSpritesEndFrame(d.sprites);
    sdlCameraTexturesEndFrame(d.cameras);
}

}  // namespace engine
