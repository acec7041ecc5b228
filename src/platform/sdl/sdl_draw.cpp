#include "platform/sdl/sdl_draw.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/liquid_geometry.h"
#include "platform/render/liquid_pixels.h"
#include "platform/render/liquid_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/window_screen.h"
#include "platform/sdl/sdl_color_picker.h"
#include "platform/sdl/sdl_pixels.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/world.h"

namespace engine {

namespace {

SDL_Color toSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex vertex(Vec2 drawable, Color color, Vec2 uv = {}) {
    return {{drawable.x, drawable.y}, toSdl(color), {uv.x, uv.y}};
}

// A textured (or plain) quad; corners in drawable pixels, counter-clockwise on screen from the
// bottom left, with texture coordinates for each.
// Drawable pixels a textured quad may cover in one piece: SDL's software renderer (the offscreen
// screenshots) maps the texture of larger triangles wrongly, so a larger quad is drawn as four.
constexpr float kMaxTexturedQuadArea = 250000;

void drawQuad(SDL_Renderer* r, SDL_Texture* texture, const std::array<Vec2, 4>& corners,
              const std::array<Vec2, 4>& uvs, Color color) {
    const Vec2 a = corners[1] - corners[0], b = corners[3] - corners[0];
    if (texture && std::fabs(a.x * b.y - a.y * b.x) > kMaxTexturedQuadArea) {
        // The quads come from rectangles (parallelograms on screen), so the corners and texture
        // coordinates of the four parts interpolate exactly.
        auto mix = [](const std::array<Vec2, 4>& q, float s, float t) {
            return q[0] + (q[1] - q[0]) * s + (q[3] - q[0]) * t;
        };
        for (float s0 : {0.0f, 0.5f})
            for (float t0 : {0.0f, 0.5f}) {
                auto part = [&](const std::array<Vec2, 4>& q) {
                    return std::array<Vec2, 4>{mix(q, s0, t0), mix(q, s0 + 0.5f, t0),
                                               mix(q, s0 + 0.5f, t0 + 0.5f), mix(q, s0, t0 + 0.5f)};
                };
                drawQuad(r, texture, part(corners), part(uvs), color);
            }
        return;
    }
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) v[i] = vertex(corners[i], color, uvs[i]);
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, texture, v.data(), 4, kIndices, 6);
}

constexpr std::array<Vec2, 4> kFullUv{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};

// Where a missing sprite is: a soft magenta quad with a dark cross, so it is seen and not ugly.
void drawPlaceholder(SDL_Renderer* r, const std::array<Vec2, 4>& c, Color tint) {
    drawQuad(r, nullptr, c, kFullUv, {0.85f, 0.2f, 0.75f, 0.55f * tint.a});
    SDL_SetRenderDrawColor(r, 60, 0, 50, 200);
    SDL_RenderDrawLineF(r, c[0].x, c[0].y, c[2].x, c[2].y);
    SDL_RenderDrawLineF(r, c[1].x, c[1].y, c[3].x, c[3].y);
}

void fillPolygon(SDL_Renderer* r, const std::vector<Vec2>& drawable,
                 const std::vector<Color>& colors) {
    if (drawable.size() < 3) return;
    std::vector<SDL_Vertex> v(drawable.size());
    for (std::size_t i = 0; i < drawable.size(); ++i) v[i] = vertex(drawable[i], colors[i]);
    std::vector<int> indices = fanTriangles(drawable.size());
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void fillCircle(SDL_Renderer* r, Vec2 center, float radius, Color color) {
    constexpr int kSegments = 18;
    std::vector<Vec2> points;
    points.reserve(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / kSegments;
        points.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    fillPolygon(r, points, std::vector<Color>(points.size(), color));
}

struct View {
    SdlDraw& draw;
    const Camera& camera;
    Vec2 toDrawable(Vec2 world) const { return draw.box.toDrawable(camera.worldToScreen(world)); }
    // Drawable pixels per world unit.
    float pixelsPerUnit() const {
        return draw.box.reference.y * draw.box.scale / (2 * camera.orthographicSize);
    }
};

// A sprite's quad drawn from its kept pixels straight into a software renderer's picture: many
// times faster there than the renderer's textured triangles. False when it cannot be.
bool drawSpritePixels(SdlDraw& d, const std::string& name, const std::array<Vec2, 4>& corners,
                      const std::array<Vec2, 4>& uvs, Color tint) {
    if (!d.sprites.keepPixels) return false;
    // Upright and the right way round: copied pixel for pixel at the size it is drawn, placed on
    // whole pixels.
    const Vec2 lo = corners[3], hi = corners[1];
    if (uvs == kFullUv && std::fabs(corners[0].y - hi.y) < 1e-3f &&
        std::fabs(corners[0].x - lo.x) < 1e-3f && hi.x > lo.x && hi.y > lo.y) {
        const int x = static_cast<int>(std::lround(lo.x)), y = static_cast<int>(std::lround(lo.y));
        const int w = static_cast<int>(std::lround(hi.x)) - x,
                  h = static_cast<int>(std::lround(hi.y)) - y;
        if (const SdlSpritePixels* sized = sdlSpritePixelsSized(d.sprites, name, w, h)) {
            LockedPixels pixels(d);
            if (!pixels.surface) return false;
            blitImage(pixels.target, x, y, {sized->pixels.data(), sized->width, sized->height},
                      tint);
            return true;
        }
    }
    const SdlSpritePixels* kept =
        sdlSpritePixels(d.sprites, name, distance(corners[0], corners[1]));
    if (!kept) return false;
    LockedPixels pixels(d);
    return pixels.surface && fillImage(pixels.target, corners, uvs,
                                       {kept->pixels.data(), kept->width, kept->height}, tint);
}

void drawSprite(const View& view, const SpriteRenderer& s) {
    const SpriteData& sprite = *s.sprite;
    Affine2 m = s.object().localToWorld();
    Vec2 lo{-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y};
    Vec2 hi = lo + sprite.size;
    std::array<Vec2, 4> c{view.toDrawable(m.apply(lo)), view.toDrawable(m.apply({hi.x, lo.y})),
                          view.toDrawable(m.apply(hi)), view.toDrawable(m.apply({lo.x, hi.y}))};
    std::array<Vec2, 4> uv = kFullUv;
    if (s.flipX) std::swap(uv[0].x, uv[1].x), std::swap(uv[3].x, uv[2].x);
    if (s.flipY) std::swap(uv[0].y, uv[3].y), std::swap(uv[1].y, uv[2].y);
    if (drawSpritePixels(view.draw, sprite.name, c, uv, s.color)) return;
    SDL_Texture* texture = sdlSprite(view.draw.sprites, sprite.name, distance(c[0], c[1]));
    if (!texture) return drawPlaceholder(view.draw.renderer, c, s.color);
    drawQuad(view.draw.renderer, texture, c, uv, s.color);
}

// A band hanging below the surface line, fading from `top` to `bottom` colour.
void drawBand(const View& view, const LiquidRenderer& l, float thickness, Color top, Color bottom) {
    std::vector<Vec2> band = surfaceBand(l, thickness);
    if (band.empty()) return;
    std::vector<Vec2> d;
    for (Vec2 p : band) d.push_back(view.toDrawable(p));
    fillPolygon(view.draw.renderer, d, {bottom, bottom, top, top});
}

// The camera's map of world points to drawable pixels.
Affine2 worldToDrawable(const View& view) {
    Vec2 o = view.toDrawable({0, 0}), x = view.toDrawable({1, 0}), y = view.toDrawable({0, 1});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

void drawLiquid(const View& view, const LiquidRenderer& l, double time) {
    if (LockedPixels pixels(view.draw); pixels.surface) {
        SdlSprites& sprites = view.draw.sprites;
        return drawLiquidPixels(pixels.target, l, worldToDrawable(view), time, [&](float width) {
            const SdlSpritePixels* kept = sdlSpritePixels(sprites, "bubble", width);
            return kept ? ImagePixels{kept->pixels.data(), kept->width, kept->height}
                        : ImagePixels{};
        });
    }
    SDL_Renderer* r = view.draw.renderer;
    // About one flat band per 24 pixels of height: steps of a colour level or two, unseen.
    const float heightPixels = (l.topY() - l.bottomY()) * view.pixelsPerUnit();
    const int bandCount = std::clamp(static_cast<int>(heightPixels / 24), 1, 96);
    for (const LiquidBand& band : liquidShadeBands(l, bandCount)) {
        std::vector<Vec2> body;
        body.reserve(band.polygon.size());
        for (Vec2 p : band.polygon) body.push_back(view.toDrawable(p));
        fillPolygon(r, body, std::vector<Color>(body.size(), band.color));
    }

    if (l.bubbles) {
        float ppu = view.pixelsPerUnit();
        for (const LiquidBubble& b : liquidBubbles(l, time)) {
            Vec2 c = view.toDrawable(b.center);
            float rad = b.radius * ppu;
            Color tint = l.bubbleColor;
            tint.a *= b.alpha;
            if (SDL_Texture* t = sdlSprite(view.draw.sprites, "bubble", 2 * rad)) {
                drawQuad(r, t,
                         {Vec2{c.x - rad, c.y + rad}, Vec2{c.x + rad, c.y + rad},
                          Vec2{c.x + rad, c.y - rad}, Vec2{c.x - rad, c.y - rad}},
                         kFullUv, tint);
            } else {
                fillCircle(r, c, rad, tint);
            }
        }
    }
    const SurfaceLook look = surfaceLook(l);
    for (const SurfaceBandLook& band : look.foam)
        drawBand(view, l, band.thickness, band.top, band.bottom);
    for (const FoamBlob& blob : look.blobs)
        fillCircle(r, view.toDrawable(blob.center), blob.radius * view.pixelsPerUnit(),
                   look.blobColor);
    for (const SurfaceBandLook& band : look.line)
        drawBand(view, l, band.thickness, band.top, band.bottom);
}

SDL_Rect toSdlRect(const SdlDraw& d, Rect screen) {
    Vec2 tl = d.box.toDrawable({screen.x, screen.y + screen.height});
    return {static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
            static_cast<int>(std::ceil(screen.width * d.box.scale)),
            static_cast<int>(std::ceil(screen.height * d.box.scale))};
}

std::array<Vec2, 4> quadOf(const SdlDraw& d, Rect s) {
    return {d.box.toDrawable({s.x, s.y}), d.box.toDrawable({s.x + s.width, s.y}),
            d.box.toDrawable({s.x + s.width, s.y + s.height}),
            d.box.toDrawable({s.x, s.y + s.height})};
}

Rect scaled(Rect r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void drawImage(SdlDraw& d, const Image& image, Rect screen) {
    if (!image.sprite) return sdlFillRect(d, screen, image.color);
    if (image.preserveAspect && image.sprite->size.x > 0 && image.sprite->size.y > 0) {
        float aspect = image.sprite->size.x / image.sprite->size.y;
        float w = std::min(screen.width, screen.height * aspect), h = w / aspect;
        screen = {screen.x + (screen.width - w) / 2, screen.y + (screen.height - h) / 2, w, h};
    }
    sdlDrawSprite(d, image.sprite->name, screen, image.color);
}

// Where a raw image puts its texture's texels: the UV rectangle's texels (whole ones) copied
// into the screen rectangle, flipped where the rectangle runs backwards, and turned about the
// rectangle's centre by the object's rotation (`angle` clockwise on screen, as SDL turns).
struct RawPlacement {
    SDL_Rect src{};
    SDL_FRect dst{};
    int flip = 0;
    double angle = 0;
};

RawPlacement placeRawImage(const SdlDraw& d, const RawImage& raw, Rect screen, int tw, int th) {
    const Rect uv = raw.uvRect;
    RawPlacement p;
    const float u0 = std::min(uv.x, uv.x + uv.width), v1 = std::max(uv.y, uv.y + uv.height);
    p.src = {static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
             static_cast<int>(std::lround((1 - v1) * static_cast<float>(th))),
             static_cast<int>(std::lround(std::abs(uv.width) * static_cast<float>(tw))),
             static_cast<int>(std::lround(std::abs(uv.height) * static_cast<float>(th)))};
    const Vec2 topLeft = d.box.toDrawable({screen.x, screen.y + screen.height});
    p.dst = {topLeft.x, topLeft.y, screen.width * d.box.scale, screen.height * d.box.scale};
    p.flip = (uv.width < 0 ? SDL_FLIP_HORIZONTAL : 0) | (uv.height < 0 ? SDL_FLIP_VERTICAL : 0);
    // The object turns counter-clockwise with the y axis up; SDL turns clockwise on screen.
    p.angle = -static_cast<double>(raw.object().rotation());
    return p;
}

// The placement drawn with the span fill into a software renderer's pixels: the same corners
// and texels as SDL's turned copy, sampled between texels.
void fillRawImage(const PixelTarget& target, const RawPlacement& p, const ImagePixels& image,
                  Color tint) {
    const double a = p.angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double cx = p.dst.x + p.dst.w / 2.0, cy = p.dst.y + p.dst.h / 2.0;
    auto turned = [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        return Vec2{static_cast<float>(cx + dx * c - dy * s),
                    static_cast<float>(cy + dx * s + dy * c)};
    };
    const double x0 = p.dst.x, y0 = p.dst.y, x1 = x0 + p.dst.w, y1 = y0 + p.dst.h;
    const std::array<Vec2, 4> corners{turned(x0, y0), turned(x1, y0), turned(x1, y1),
                                      turned(x0, y1)};
    const auto w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    float uL = static_cast<float>(p.src.x) / w, uR = static_cast<float>(p.src.x + p.src.w) / w;
    float vT = static_cast<float>(p.src.y) / h, vB = static_cast<float>(p.src.y + p.src.h) / h;
    if (p.flip & SDL_FLIP_HORIZONTAL) std::swap(uL, uR);
    if (p.flip & SDL_FLIP_VERTICAL) std::swap(vT, vB);
    fillImage(target, corners, {Vec2{uL, vT}, Vec2{uR, vT}, Vec2{uR, vB}, Vec2{uL, vB}}, image,
              tint);
}

void drawRawImage(SdlDraw& d, World& world, const RawImage& raw, Rect screen) {
    // No texture yet (a camera picture that is off) shows nothing: the scene behind stays seen.
    if (raw.texture.empty()) return;
    SDL_Texture* t = nullptr;
    if (raw.texture.starts_with("camera:")) {
        // A live camera picture; nothing is drawn until its first picture has come. A software
        // renderer's turned copy of a full-screen picture costs many times the span fill's.
        if (LockedPixels pixels(d); pixels.surface) {
            const auto image = sdlCameraPixels(d.cameras, world, raw.texture, pixels.target);
            if (image)
                fillRawImage(pixels.target,
                             placeRawImage(d, raw, screen, image->width, image->height), *image,
                             raw.color);
            return;
        }
        t = sdlCameraTexture(d.cameras, d.renderer, world, raw.texture);
        if (!t) return;
    } else if (sdlValidSpriteName(raw.texture)) {
        t = sdlSprite(d.sprites, raw.texture,
                      screen.width * d.box.scale / std::max(std::abs(raw.uvRect.width), 0.01f));
    }
    if (!t) return sdlFillRect(d, screen, raw.color);
    // A copy of the UV rectangle's texels, turned about the rectangle's centre: exact in every
    // renderer, also for a picture far larger than the screen (a camera picture covering it).
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    const RawPlacement p = placeRawImage(d, raw, screen, tw, th);
    const SDL_Color tint = toSdl(raw.color);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_RenderCopyExF(d.renderer, t, &p.src, &p.dst, p.angle, nullptr,
                      static_cast<SDL_RendererFlip>(p.flip));
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
}

// The UI items of the canvases drawn behind the scene, or of the others.
void drawUi(SdlDraw& d, World& world, const std::vector<UiDrawItem>& items, bool behindScene,
            const SDL_Rect& viewport) {
    for (const UiDrawItem& item : items) {
        if ((item.canvas && item.canvas->behindScene) != behindScene) continue;
        float s = item.canvas ? item.canvas->scaleFactor() : 1.0f;
        Rect screen = scaled(item.rect, s);
        if (item.clipped) {
            SDL_Rect clip = toSdlRect(d, scaled(item.clip, s)), shown{};
            SDL_IntersectRect(&clip, &viewport, &shown);
            SDL_RenderSetClipRect(d.renderer, &shown);
        }
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
            drawImage(d, *image, screen);
        } else if (auto* picker = dynamic_cast<const ColorPicker*>(item.graphic)) {
            sdlDrawColorPicker(d, *picker, screen);
        } else if (auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
            drawRawImage(d, world, *raw, screen);
        } else if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
            float px = text->fontSize * s;
            // Alignment: the texture is placed inside the rectangle by the text's anchor.
            int align = static_cast<int>(text->alignment);
            const SdlTextTexture* t = sdlTextTexture(
                d.text, text->text, static_cast<int>(std::lround(px * d.box.scale)), text->bold,
                static_cast<int>(screen.width * d.box.scale), static_cast<SdlLineAlign>(align % 3));
            if (t) {
                float w = static_cast<float>(t->width) / d.box.scale;
                float h = static_cast<float>(t->height) / d.box.scale;
                float fx = static_cast<float>(align % 3) * 0.5f;
                float fy = 1.0f - static_cast<float>(align / 3) * 0.5f;
                Rect at{screen.x + (screen.width - w) * fx, screen.y + (screen.height - h) * fy, w,
                        h};
                drawQuad(d.renderer, t->texture, quadOf(d, at), kFullUv, text->color);
            }
        }
        if (item.clipped) SDL_RenderSetClipRect(d.renderer, &viewport);
    }
}

}  // namespace

bool sdlDrawInit(SdlDraw& d, SDL_Renderer* renderer, const std::string& spriteFolder,
                 SDL_Surface* surface) {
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
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    sdlSpritesInit(d.sprites, renderer, spriteFolder);
    bool fonts = sdlTextInit(d.text, renderer);
    sdlDrawFit(d);
    return fonts;
}

void sdlDrawShutdown(SdlDraw& d) {
    sdlCameraTexturesShutdown(d.cameras);
    sdlTextShutdown(d.text);
    sdlSpritesShutdown(d.sprites);
}

void sdlDrawFit(SdlDraw& d) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(d.renderer, &w, &h);
    d.box = Letterbox::fit(w, h, d.box.reference);
}

SdlOverlayScope::SdlOverlayScope(SdlDraw& draw) : draw_(draw), screen_(draw.box) {
    const OverlaySpace space = OverlaySpace::of(screen_.reference);
    draw_.box.reference = space.size;
    draw_.box.scale = screen_.scale * space.scale;
}

SdlOverlayScope::~SdlOverlayScope() {
    draw_.box = screen_;
}

void sdlFillRect(SdlDraw& d, Rect screen, Color color) {
    if (color.a <= 0) return;
    const std::array<Vec2, 4> quad = quadOf(d, screen);
    // A software renderer's geometry fill is slow: the span fill does it into its pixels.
    if (LockedPixels pixels(d); pixels.surface)
        return fillConvex(pixels.target, {quad.begin(), quad.end()}, LinearPaint::flat(color));
    drawQuad(d.renderer, nullptr, quad, kFullUv, color);
}

void sdlDrawSprite(SdlDraw& d, const std::string& name, Rect screen, Color tint) {
    auto quad = quadOf(d, screen);
    if (drawSpritePixels(d, name, quad, kFullUv, tint)) return;
    SDL_Texture* t = sdlSprite(d.sprites, name, screen.width * d.box.scale);
    if (!t) return drawPlaceholder(d.renderer, quad, tint);
    drawQuad(d.renderer, t, quad, kFullUv, tint);
}

void sdlDrawText(SdlDraw& d, const std::string& utf8, Rect screen, float fontSize, Color color,
                 bool bold) {
    const SdlTextTexture* t =
        sdlTextTexture(d.text, utf8, static_cast<int>(std::lround(fontSize * d.box.scale)), bold,
                       static_cast<int>(screen.width * d.box.scale), SdlLineAlign::Center);
    if (!t) return;
    float w = static_cast<float>(t->width) / d.box.scale,
          h = static_cast<float>(t->height) / d.box.scale;
    Rect at{screen.x + (screen.width - w) / 2, screen.y + (screen.height - h) / 2, w, h};
    drawQuad(d.renderer, t->texture, quadOf(d, at), kFullUv, color);
}

void sdlDrawWorld(SdlDraw& d, World& world) {
    // The picture shows the device's screen, which a replay may change.
    if (const Vec2 screen = deviceScreen(world.device()); screen != d.box.reference) {
        d.box.reference = screen;
        sdlDrawFit(d);
    }
    SDL_Renderer* r = d.renderer;
    SDL_RenderSetClipRect(r, nullptr);
    SDL_Color bar = toSdl(d.barColor);
    SDL_SetRenderDrawColor(r, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(r);

    const double time = world.clock().time();
    std::vector<DrawItem> items = collectDrawItems(world);
    layoutUI(world);
    const std::vector<UiDrawItem> ui = collectUiDrawList(world);
    SDL_Rect viewport = toSdlRect(d, {0, 0, d.box.reference.x, d.box.reference.y});
    SDL_RenderSetClipRect(r, &viewport);
    // Every camera draws the whole screen, so one that clears hides all drawn before it.
    std::vector<const Camera*> cameras = camerasInDrawOrder(world);
    auto firstShown = std::find_if(cameras.rbegin(), cameras.rend(),
                                   [](const Camera* c) { return c->clearBackground; });
    if (firstShown != cameras.rend()) cameras.erase(cameras.begin(), std::prev(firstShown.base()));
    bool behindDrawn = false;
    for (const Camera* camera : cameras) {
        if (camera->clearBackground) {
            // An opaque clear of the viewport: a plain rectangle fill, much cheaper than geometry.
            SDL_Color c = toSdl({camera->backgroundColor.r, camera->backgroundColor.g,
                                 camera->backgroundColor.b, 1});
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(r, &viewport);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }
        // What lies behind the scene goes over the clear, under the first sprite.
        if (!behindDrawn) {
            drawUi(d, world, ui, true, viewport);
            behindDrawn = true;
        }
        View view{d, *camera};
        for (const DrawItem& item : items) {
            if (item.sprite)
                drawSprite(view, *item.sprite);
            else
                drawLiquid(view, *item.liquid, time);
        }
    }
    if (!behindDrawn) drawUi(d, world, ui, true, viewport);
    drawUi(d, world, ui, false, viewport);
    SDL_RenderSetClipRect(r, nullptr);
    sdlTextEndFrame(d.text);
    sdlSpritesEndFrame(d.sprites);
    sdlCameraTexturesEndFrame(d.cameras);
}

}  // namespace engine
